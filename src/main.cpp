/*
 * Starts the program, either as a command that runs without a window or as the main form with its
 * event loop. The language is settled before the parser's descriptions are built, since these are
 * translated as they are made. Arguments are then parsed and refused with exit code 1 if wrong; a
 * variants request returns its own exit code, and otherwise the form opens.
 */
#include "platform/language.h"
#include "platform/number_text.h"
#include "variants/variants_command.h"
#include "window/app_settings.h"
#include "window/dialog.h"
#include "window/problem_files.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
  // What needs no window needs no display either.
  if (NeedsNoWindow(argc, argv)) {
    // Must come before QApplication is constructed, because Qt picks its platform plugin there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication App(argc, argv);
  QApplication::setApplicationVersion(QStringLiteral(DUALSIMPLEX_VERSION));
  // Before any text is made: the parser's, the window's, the variants'. The
  // numbers keep the user's own separator whatever the language.
  const TLanguageTexts Texts(ChosenLanguage(AskedLanguage(App.arguments()), StoredLanguage(),
                                            QLocale::system().uiLanguages()));
  ReadLocaleDecimalSeparator();
  QCommandLineParser Parser;
  Parser.setApplicationDescription(QCoreApplication::translate(
      "CommandLine", "Лабораторная работа: модифицированный двойственный симплекс-метод."));
  Parser.addHelpOption();
  Parser.addVersionOption();
  const QCommandLineOption Language(
      QStringLiteral("lang"), QCoreApplication::translate("CommandLine", "Язык окна: ru или en."),
      QCoreApplication::translate("CommandLine", "язык"));
  Parser.addOption(Language);
  Parser.addPositionalArgument(
      QCoreApplication::translate("CommandLine", "файл"),
      QCoreApplication::translate("CommandLine",
                                  "Задача в формате CPLEX LP (.lp) или MPS (.mps); имя, которое "
                                  "начинается с «-», — после «--»."),
      QCoreApplication::translate("CommandLine", "[файл]"));
  AddVariantsOptions(Parser);
  const QCommandLineOption Steps(
      QStringLiteral("make-steps"),
      QCoreApplication::translate("CommandLine",
                                  "Открыв файл, сделать N шагов в пошаговом режиме."),
      QStringLiteral("N"));
  Parser.addOption(Steps);
  // parse() only reports an error, which leaves the wording of the refusal to this program;
  // process() would print Qt's message and exit by itself.
  if (!Parser.parse(App.arguments())) {
    std::fprintf(stderr, "%s\n",
                 CommandLineRefusal(Parser.errorText(), App.arguments()).toLocal8Bit().constData());
    return 1;
  }
  // Handles --help and --version, which print and end the program here, before the language code
  // is checked.
  Parser.process(App);
  if (Parser.isSet(Language) && !IsLanguageCode(Parser.value(Language))) {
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
  // When OfferRestore returns true, the files and the steps from the command line are both
  // skipped.
  if (!Form.OfferRestore()) {
    OpenCommandLineFiles(Parser.positionalArguments());
    // Steps come after the files are opened, as they act on the loaded problem; toInt gives 0 for
    // text that is not a number.
    Form.TakeSteps(Parser.value(Steps).toInt());
  }
  return App.exec();
}
