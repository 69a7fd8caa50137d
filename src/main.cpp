#include "platform/number_text.h"
#include "variants/variants_command.h"
#include "window/dialog.h"
#include "window/problem_files.h"
#include "window/qt_texts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <QTranslator>

#include <cstdio>

int main(int argc, char** argv) {
  // What needs no window needs no display either.
  if (NeedsNoWindow(argc, argv)) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication App(argc, argv);
  QApplication::setApplicationVersion(QStringLiteral(DUALSIMPLEX_VERSION));
  QTranslator QtTexts;
  InstallQtTexts(QtTexts);
  ReadLocaleDecimalSeparator();
  QCommandLineParser Parser;
  Parser.setApplicationDescription(
      QStringLiteral("Лабораторная работа: модифицированный двойственный симплекс-метод."));
  Parser.addHelpOption();
  Parser.addVersionOption();
  // The window's languages; which one shows is not chosen here yet.
  const QStringList Languages{QStringLiteral("ru"), QStringLiteral("en")};
  const QCommandLineOption Language(
      QStringLiteral("lang"), QCoreApplication::translate("CommandLine", "Язык окна: ru или en."),
      QCoreApplication::translate("CommandLine", "язык"));
  Parser.addOption(Language);
  Parser.addPositionalArgument(QStringLiteral("файл"),
                               QStringLiteral("Задача в формате CPLEX LP (.lp) или MPS (.mps); "
                                              "имя, которое начинается с «-», — после «--»."),
                               QStringLiteral("[файл]"));
  AddVariantsOptions(Parser);
  if (!Parser.parse(App.arguments())) {
    std::fprintf(stderr, "%s\n",
                 CommandLineRefusal(Parser.errorText(), App.arguments()).toLocal8Bit().constData());
    return 1;
  }
  Parser.process(App);
  if (Parser.isSet(Language) && !Languages.contains(Parser.value(Language))) {
    std::fprintf(stderr, "%s\n",
                 QCoreApplication::translate("CommandLine",
                                             "Языка «%1» у программы нет: --lang ru или --lang en.")
                     .arg(Parser.value(Language))
                     .toLocal8Bit()
                     .constData());
    return 1;
  }
  if (VariantsAsked(Parser)) {
    return RunVariantsCommand(Parser);
  }
  TMainForm Form;
  Form.show();
  OpenCommandLineFiles(Parser.positionalArguments());
  return App.exec();
}
