#include "platform/number_text.h"
#include "window/dialog.h"
#include "window/problem_files.h"
#include "window/qt_texts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTranslator>

#include <cstdio>

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  QTranslator QtTexts;
  InstallQtTexts(QtTexts);
  ReadLocaleDecimalSeparator();
  QCommandLineParser Parser;
  Parser.setApplicationDescription(
      QStringLiteral("Лабораторная работа: модифицированный двойственный симплекс-метод."));
  Parser.addHelpOption();
  Parser.addPositionalArgument(QStringLiteral("файл"),
                               QStringLiteral("Задача в формате CPLEX LP (.lp) или MPS (.mps); "
                                              "имя, которое начинается с «-», — после «--»."),
                               QStringLiteral("[файл]"));
  const QCommandLineOption Steps(
      QStringLiteral("steps"),
      QCoreApplication::translate("main", "Открыв файл, сделать N шагов в пошаговом режиме."),
      QStringLiteral("N"));
  Parser.addOption(Steps);
  if (!Parser.parse(App.arguments())) {
    std::fprintf(stderr, "%s\n",
                 CommandLineRefusal(Parser.errorText(), App.arguments()).toLocal8Bit().constData());
    return 1;
  }
  Parser.process(App);
  TMainForm Form;
  Form.show();
  if (!Form.OfferRestore()) {
    OpenCommandLineFiles(Parser.positionalArguments());
    Form.TakeSteps(Parser.value(Steps).toInt());
  }
  return App.exec();
}
