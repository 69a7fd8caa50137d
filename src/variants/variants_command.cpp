/*
 * Runs the making of variants from the command line, without a window. AddVariantsOptions declares
 * the options on the caller's parser; once that has parsed the arguments, VariantsAsked tells
 * whether RunVariantsCommand applies. The run turns options into settings, lets MakeVariants check
 * and build the batch, and hands the result to WriteVariantFiles. An EProgramError from any of
 * these steps becomes a message on stderr and a nonzero exit code.
 */
#include "variants/variants_command.h"

#include "platform/errors.h"
#include "variants/variant_batch.h"
#include "variants/variant_files.h"
#include "variants/variant_texts.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <tuple>

namespace {

// The codes tell a script which stage failed: 2 covers everything before writing (a malformed
// option, no folder, a broken limit, a variant not found), 1 covers making or writing the files.
constexpr int ExitWritten = 0;
constexpr int ExitNotWritten = 1;
constexpr int ExitCannotBeMet = 2;

void Say(std::FILE* Stream, const QString& Text) {
  std::fputs(Text.toLocal8Bit().constData(), Stream);
  std::fputc('\n', Stream);
  // Flushing at once makes the message appear even when the stream is redirected and therefore
  // buffered.
  std::fflush(Stream);
}

QString Name(const char* Option) {
  return QString::fromLatin1(Option);
}

// An absent option gives Default, but one that is present must parse as a whole: "3x" or an empty
// value raises an error. Limits are not checked here; MakeVariants does that for the settings and
// counts.
int Integer(const QCommandLineParser& Parser, const char* Option, int Default) {
  if (!Parser.isSet(Name(Option))) {
    return Default;
  }
  bool Read = false;
  const int Value = Parser.value(Name(Option)).toInt(&Read);
  if (!Read) {
    throw EProgramError(TVariantTexts::tr("У параметра --%1 должно быть целое число, а не «%2».")
                            .arg(Name(Option), Parser.value(Name(Option))));
  }
  return Value;
}

// "2-4" (or "2–4"), or one number "3" for both ends.
std::pair<int, int> Range(const QCommandLineParser& Parser, const char* Option,
                          std::pair<int, int> Default) {
  if (!Parser.isSet(Name(Option))) {
    return Default;
  }
  const QString Text = Parser.value(Name(Option)).trimmed();
  // Each end may carry its own minus, and the separator is a hyphen or an en dash. So "-3-5" reads
  // as -3 and 5, and "-5--2" as -5 and -2.
  const QRegularExpression Pattern(QStringLiteral("^(-?\\d+)(?:\\s*[-–]\\s*(-?\\d+))?$"));
  const QRegularExpressionMatch Match = Pattern.match(Text);
  if (!Match.hasMatch()) {
    throw EProgramError(
        TVariantTexts::tr("У параметра --%1 должен быть диапазон вида 2-4, а не «%2».")
            .arg(Name(Option), Text));
  }
  const int From = Match.captured(1).toInt();
  // Without a second number the one given serves as both ends: "3" gives {3, 3}. The order of the
  // ends is not compared here.
  return {From, Match.captured(2).isEmpty() ? From : Match.captured(2).toInt()};
}

TVariantSettings Settings(const QCommandLineParser& Parser) {
  TVariantSettings S;
  S.Vars = Integer(Parser, "vars", S.Vars);
  // Vars has to be read first, as the default row count follows it: with --vars 4 and no --rows it
  // is 5, unless MaxVariantRows is lower.
  S.Rows = Integer(Parser, "rows", std::min(S.Vars + 1, MaxVariantRows));
  std::tie(S.MinSteps, S.MaxSteps) = Range(Parser, "steps", {S.MinSteps, S.MaxSteps});
  std::tie(S.Low, S.High) = Range(Parser, "numbers", {S.Low, S.High});
  S.Numbers =
      Parser.isSet(Name("decimal")) ? TVariantNumbers::OneDecimal : TVariantNumbers::Integers;
  S.MaxDenominator = Integer(Parser, "denominator", S.MaxDenominator);
  S.Added = Parser.isSet(Name("added"));
  S.Integer = Parser.isSet(Name("integer"));
  S.MaxCuts = Integer(Parser, "cuts", S.MaxCuts);
  S.Degenerate = Parser.isSet(Name("degenerate"));
  return S;
}

}  // namespace

// Works on the raw arguments, so it can be asked before any parser exists. It only looks for the
// option's presence and validates nothing.
bool NeedsNoWindow(int argc, char** argv) {
  for (int k = 1; k < argc; ++k) {
    for (const char* Option :
         {"--variants", "--help", "-h", "-?", "--help-all", "--version", "-v"}) {
      const std::size_t Length = std::strlen(Option);
      // The character after the matched prefix must end the argument or be '=', so "--variants=5"
      // counts and "--variantsX" does not. The comparison comes first because a match guarantees
      // that argv[k][Length] is within the string.
      if (std::strncmp(argv[k], Option, Length) == 0 &&
          (argv[k][Length] == '\0' || argv[k][Length] == '=')) {
        return true;
      }
    }
  }
  return false;
}

void AddVariantsOptions(QCommandLineParser& Parser) {
  // An option with an empty Value is a plain switch that takes no argument, which is how Settings
  // reads decimal, added, integer and degenerate. The names here must match those passed to
  // Integer, Range and isSet, and the defaults quoted in the descriptions are plain text to keep
  // in step with the real ones.
  const auto Add = [&Parser](const char* Option, const QString& Description,
                             const QString& Value = QString()) {
    Parser.addOption(QCommandLineOption(Name(Option), Description, Value));
  };
  Add("variants",
      TVariantTexts::tr("Составить столько вариантов (1–%1) без окна.").arg(MaxVariantCount),
      QStringLiteral("COUNT"));
  Add("first", TVariantTexts::tr("Номер первого варианта (1 по умолчанию)."), QStringLiteral("N"));
  Add("vars",
      TVariantTexts::tr("Число переменных, %1–%2 (3).").arg(MinVariantVars).arg(MaxVariantVars),
      QStringLiteral("n"));
  //: As the others in --help, the default in brackets; n is the number of variables.
  Add("rows", TVariantTexts::tr("Число ограничений, n–%1 (n + 1).").arg(MaxVariantRows),
      QStringLiteral("m"));
  Add("steps", TVariantTexts::tr("Шагов до оптимума, диапазон (2-3)."), QStringLiteral("A-B"));
  Add("numbers", TVariantTexts::tr("Диапазон чисел в данных (0-9)."), QStringLiteral("LOW-HIGH"));
  Add("decimal", TVariantTexts::tr("Числа с одним знаком после запятой, а не целые."));
  Add("denominator", TVariantTexts::tr("Наибольший знаменатель в таблицах решения (10)."),
      QStringLiteral("D"));
  Add("added", TVariantTexts::tr("Вторая часть: дополнительное ограничение «<=»."));
  Add("integer", TVariantTexts::tr("Целочисленный ответ через сечения Гомори."));
  Add("cuts", TVariantTexts::tr("Сечений Гомори не больше K (3)."), QStringLiteral("K"));
  Add("degenerate", TVariantTexts::tr("В каждом варианте вырожденный шаг: Z на нём не меняется."));
  Add("out", TVariantTexts::tr("Папка, в которую записать варианты."), QStringLiteral("DIR"));
}

bool VariantsAsked(const QCommandLineParser& Parser) {
  return Parser.isSet(Name("variants"));
}

int RunVariantsCommand(const QCommandLineParser& Parser) {
  std::optional<std::vector<TVariant>> Variants;
  TVariantSettings S;
  QString Folder;
  try {
    S = Settings(Parser);
    Folder = Parser.value(Name("out"));
    if (Folder.isEmpty()) {
      //: "ПАПКА" stands for the value of --out, which --help names DIR.
      throw EProgramError(TVariantTexts::tr("Укажите папку для вариантов: --out ПАПКА."));
    }
    // A missing --variants becomes 0, which MakeVariants refuses. No progress function is passed,
    // so nobody can ask the batch to stop, and the code below relies on that when it dereferences
    // Variants.
    Variants = MakeVariants(S, Integer(Parser, "first", 1), Integer(Parser, "variants", 0));
  } catch (const EProgramError& Error) {
    Say(stderr, Error.Message());
    return ExitCannotBeMet;
  }
  try {
    WriteVariantFiles(Folder, *Variants, S);
  } catch (const EProgramError& Error) {
    Say(stderr, Error.Message());
    return ExitNotWritten;
  }
  // The vector has at least one element here, since MakeVariants rejects a Count below 1. Numbers
  // are consecutive, so the first and last names describe the whole set: --first 5 with --variants
  // 3 gives "variant-5.lp … variant-7.lp".
  const int FirstNumber = Variants->front().Number;
  const int LastNumber = Variants->back().Number;
  const QString Problems = FirstNumber == LastNumber
                               ? VariantFileName(FirstNumber)
                               : QStringLiteral("%1 … %2").arg(VariantFileName(FirstNumber),
                                                               VariantFileName(LastNumber));
  //: %1 the folder, %2 tasks.pdf, %3 answers.pdf, %4 "variant-1.lp … variant-30.lp".
  Say(stdout, TVariantTexts::tr("Записано в папку «%1»: %2, %3 и %4.")
                  .arg(QDir::toNativeSeparators(Folder), TasksFileName, AnswersFileName, Problems));
  return ExitWritten;
}
