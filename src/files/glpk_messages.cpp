/*
 * Turns an English reason from GLPK's file readers into a Russian message. Each table entry pairs
 * a regular expression for the English text with a Russian text, and the expressions are compiled
 * into a list parallel to the table. RussianReason tries them in table order, takes the first that
 * matches, and puts the captured names or numbers into the Russian text. A reason that no entry
 * matches is still shown, in English inside a general Russian sentence, so a change in GLPK's
 * wording costs the translation but not the message.
 */
#include "files/glpk_messages.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <vector>

namespace {

// One table entry. The number of groups in English must agree with the markers in Russian: one
// group needs %1, two need %1 and %2. Nothing checks this when the program is built; a marker
// without a group would stay in the message as it is.
struct TReason {
  // Since this is a pattern, literal parentheses and plus signs are escaped, as in
  // "symbol\\(s\\)". Every pair of unescaped parentheses counts as a captured group, also a choice
  // such as (RHS|RANGES|BOUNDS), whose matched word becomes %1.
  const char* English;  // GLPK's own text as a pattern; each (.*) is kept as %1, %2
  // QT_TRANSLATE_NOOP only marks the text for Qt's translation tools and leaves the literal
  // unchanged; the lookup happens in RussianReason, which must use the same context name.
  const char* Russian;  // a message of GlpkMessages
};

// The reasons of GLPK's LP and MPS readers.
const TReason Reasons[] = {
    {"'minimize' or 'maximize' keyword missing",
     QT_TRANSLATE_NOOP("GlpkMessages", "нет слова Minimize или Maximize")},
    {"constraints section missing",
     QT_TRANSLATE_NOOP("GlpkMessages", "нет раздела ограничений Subject To")},
    {"missing variable name", QT_TRANSLATE_NOOP("GlpkMessages", "пропущено имя переменной")},
    {"missing constraint sense",
     QT_TRANSLATE_NOOP("GlpkMessages", "пропущен знак ограничения <=, >= или =")},
    {"missing right-hand side", QT_TRANSLATE_NOOP("GlpkMessages", "пропущена правая часть")},
    {"invalid symbol\\(s\\) beyond right-hand side",
     QT_TRANSLATE_NOOP("GlpkMessages", "лишние символы после правой части")},
    {"missing upper bound", QT_TRANSLATE_NOOP("GlpkMessages", "пропущена верхняя граница")},
    {"missing lower bound", QT_TRANSLATE_NOOP("GlpkMessages", "пропущена нижняя граница")},
    {"missing fixed value", QT_TRANSLATE_NOOP("GlpkMessages", "пропущено значение переменной")},
    {"invalid bound definition", QT_TRANSLATE_NOOP("GlpkMessages", "неверная запись границы")},
    {"invalid use of '\\+inf' as lower bound",
     QT_TRANSLATE_NOOP("GlpkMessages", "+inf не может быть нижней границей")},
    {"invalid use of '-inf' as upper bound",
     QT_TRANSLATE_NOOP("GlpkMessages", "-inf не может быть верхней границей")},
    {"missing '<', '<=', or '=<' after lower bound",
     QT_TRANSLATE_NOOP("GlpkMessages", "после нижней границы нужен знак <=")},
    {"lower bound of variable '(.*)' redefined",
     QT_TRANSLATE_NOOP("GlpkMessages", "нижняя граница переменной «%1» задана дважды")},
    {"upper bound of variable '(.*)' redefined",
     QT_TRANSLATE_NOOP("GlpkMessages", "верхняя граница переменной «%1» задана дважды")},
    {"keyword 'end' missing", QT_TRANSLATE_NOOP("GlpkMessages", "нет слова End в конце")},
    {"extra symbol\\(s\\) detected beyond 'end'",
     QT_TRANSLATE_NOOP("GlpkMessages", "лишние символы после End")},
    {"keyword 'subject to' incomplete",
     QT_TRANSLATE_NOOP("GlpkMessages", "неполное слово subject to")},
    {"keyword 'such that' incomplete",
     QT_TRANSLATE_NOOP("GlpkMessages", "неполное слово such that")},
    {"keyword '(.*)' not recognized", QT_TRANSLATE_NOOP("GlpkMessages", "неизвестное слово «%1»")},
    {"constraint '(.*)' multiply defined",
     QT_TRANSLATE_NOOP("GlpkMessages", "ограничение «%1» задано дважды")},
    {"multiple use of variable '(.*)' not allowed",
     QT_TRANSLATE_NOOP("GlpkMessages", "переменная «%1» повторяется в одной строке")},
    {"symbol '(.*)' in wrong position",
     QT_TRANSLATE_NOOP("GlpkMessages", "«%1» стоит не на своём месте")},
    {"numeric constant '(.*)' incomplete",
     QT_TRANSLATE_NOOP("GlpkMessages", "число «%1» не дописано")},
    {"numeric constant '(.*)' out of range",
     QT_TRANSLATE_NOOP("GlpkMessages", "число «%1» слишком велико")},
    {"invalid use of decimal point",
     QT_TRANSLATE_NOOP("GlpkMessages", "десятичная точка не на своём месте")},
    {"character '(.*)' not recognized",
     QT_TRANSLATE_NOOP("GlpkMessages", "недопустимый символ «%1»")},
    {"invalid control character (.*)",
     QT_TRANSLATE_NOOP("GlpkMessages", "недопустимый управляющий символ %1")},
    {"token '(.*)' too long", QT_TRANSLATE_NOOP("GlpkMessages", "слишком длинное слово «%1»")},
    {"missing final end of line",
     QT_TRANSLATE_NOOP("GlpkMessages", "нет перевода строки в конце файла")},
    {"unexpected end of file", QT_TRANSLATE_NOOP("GlpkMessages", "файл обрывается раньше конца")},
    {"invalid indicator record", QT_TRANSLATE_NOOP("GlpkMessages", "неизвестный раздел")},
    {"missing NAME indicator record", QT_TRANSLATE_NOOP("GlpkMessages", "нет раздела NAME")},
    {"missing ROWS indicator record", QT_TRANSLATE_NOOP("GlpkMessages", "нет раздела ROWS")},
    {"missing COLUMNS indicator record", QT_TRANSLATE_NOOP("GlpkMessages", "нет раздела COLUMNS")},
    {"unable to determine objective row",
     QT_TRANSLATE_NOOP("GlpkMessages", "нет строки целевой функции (типа N)")},
    {"objective row '(.*)' not found",
     QT_TRANSLATE_NOOP("GlpkMessages", "нет строки целевой функции «%1»")},
    {"invalid use of (.*) indicator record",
     QT_TRANSLATE_NOOP("GlpkMessages", "раздел %1 не на своём месте")},
    {"missing row type in field 1", QT_TRANSLATE_NOOP("GlpkMessages", "пропущен тип строки")},
    {"invalid row type in field 1", QT_TRANSLATE_NOOP("GlpkMessages", "неизвестный тип строки")},
    {"missing row name in field (.*)",
     QT_TRANSLATE_NOOP("GlpkMessages", "пропущено имя строки в поле %1")},
    {"row '(.*)' multiply specified",
     QT_TRANSLATE_NOOP("GlpkMessages", "строка «%1» задана дважды")},
    {"row '(.*)' not found", QT_TRANSLATE_NOOP("GlpkMessages", "нет строки «%1»")},
    {"missing column name in field (.*)",
     QT_TRANSLATE_NOOP("GlpkMessages", "пропущено имя столбца в поле %1")},
    {"column '(.*)' multiply specified",
     QT_TRANSLATE_NOOP("GlpkMessages", "столбец «%1» задан дважды")},
    {"column '(.*)' not found", QT_TRANSLATE_NOOP("GlpkMessages", "нет столбца «%1»")},
    {"duplicate coefficient in row '(.*)'",
     QT_TRANSLATE_NOOP("GlpkMessages", "коэффициент в строке «%1» задан дважды")},
    {"duplicate right-hand side for row '(.*)'",
     QT_TRANSLATE_NOOP("GlpkMessages", "правая часть строки «%1» задана дважды")},
    {"duplicate range for row '(.*)'",
     QT_TRANSLATE_NOOP("GlpkMessages", "диапазон строки «%1» задан дважды")},
    {"duplicate lower bound for column '(.*)'",
     QT_TRANSLATE_NOOP("GlpkMessages", "нижняя граница столбца «%1» задана дважды")},
    {"duplicate upper bound for column '(.*)'",
     QT_TRANSLATE_NOOP("GlpkMessages", "верхняя граница столбца «%1» задана дважды")},
    {"missing numeric value in field (.*)",
     QT_TRANSLATE_NOOP("GlpkMessages", "пропущено число в поле %1")},
    {"cannot convert '(.*)' to floating-point number",
     QT_TRANSLATE_NOOP("GlpkMessages", "«%1» не является числом")},
    {"field (.*) must be blank", QT_TRANSLATE_NOOP("GlpkMessages", "поле %1 должно быть пустым")},
    {"missing keyword in field 5",
     QT_TRANSLATE_NOOP("GlpkMessages", "пропущено слово 'INTORG' или 'INTEND'")},
    {"invalid keyword in field 5",
     QT_TRANSLATE_NOOP("GlpkMessages", "нужно слово 'INTORG' или 'INTEND'")},
    {"missing bound type in field 1", QT_TRANSLATE_NOOP("GlpkMessages", "пропущен тип границы")},
    {"invalid bound type in field 1", QT_TRANSLATE_NOOP("GlpkMessages", "неизвестный тип границы")},
    {"missing (RHS|RANGES|BOUNDS) vector name in field 2",
     QT_TRANSLATE_NOOP("GlpkMessages", "пропущено имя вектора %1")},
    {"multiple (RHS|RANGES|BOUNDS) vectors not supported",
     QT_TRANSLATE_NOOP("GlpkMessages", "несколько векторов %1 не поддерживаются")},
    {"length of field (.*) exceeds 255 characters",
     QT_TRANSLATE_NOOP("GlpkMessages", "поле %1 длиннее 255 символов")},
    {"in fixed MPS format record must not be longer than 80 characters",
     QT_TRANSLATE_NOOP("GlpkMessages", "в фиксированном формате MPS строка длиннее 80 символов")},
    {"in fixed MPS format positions (.*)-(.*) must be blank",
     QT_TRANSLATE_NOOP("GlpkMessages",
                       "в фиксированном формате MPS позиции %1–%2 должны быть пустыми")},
    {"in fixed MPS format white-space character (.*) is not allowed",
     QT_TRANSLATE_NOOP("GlpkMessages",
                       "в фиксированном формате MPS недопустим пробельный символ %1")},
};

// The patterns, made once.
const std::vector<QRegularExpression>& Patterns() {
  // A local static is filled on the first call and kept until the program ends, so the expressions
  // are not built again for each message.
  static const std::vector<QRegularExpression> Made = [] {
    std::vector<QRegularExpression> List;
    for (const TReason& Reason : Reasons) {
      List.emplace_back(QLatin1Char('^') + QLatin1String(Reason.English) + QLatin1Char('$'));
    }
    return List;
  }();
  return Made;
}

}  // namespace

// Expects the bare reason, without a file name or line number before it. An empty reason matches
// no entry and ends in the general sentence like an unknown one.
QString RussianReason(const QString& GlpkReason) {
  for (std::size_t I = 0; I < Patterns().size(); ++I) {
    // Matching is case-sensitive, and (.*) is greedy: in "row 'a'b' not found" it captures a'b, up
    // to the last quote that still lets the rest match.
    const QRegularExpressionMatch Match = Patterns()[I].match(GlpkReason);
    if (!Match.hasMatch()) {
      continue;
    }
    // Without an installed translation Qt returns the source text, so the Russian of the table is
    // shown.
    const QString Russian = QCoreApplication::translate("GlpkMessages", Reasons[I].Russian);
    // One pass over the text, so a captured name with a "%" in it stays as it is.
    switch (Patterns()[I].captureCount()) {
      // The text has no marker here, and calling arg on it would only make Qt print a warning.
      case 0:
        return Russian;
      case 1:
        // "row 'r7' not found" captures r7, which replaces %1 in the Russian text.
        return Russian.arg(Match.captured(1));
      default:
        // Two groups occur in the entry for blank positions: "positions 13-14" gives 13 and 14. An
        // entry with three groups would also come here and lose its third.
        return Russian.arg(Match.captured(1), Match.captured(2));
    }
  }
  //: %1 is GLPK's own reason, kept in English as GLPK wrote it
  return QCoreApplication::translate("GlpkMessages", "GLPK не принимает запись: %1")
      .arg(GlpkReason);
}
