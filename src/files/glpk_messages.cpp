#include "files/glpk_messages.h"

#include <QRegularExpression>

#include <vector>

namespace {

// One row of the table. English is a regular expression, so literal parentheses and plus signs are
// escaped, as in "symbol\\(s\\)". Every unescaped pair of parentheses is a capture group,
// including a choice such as (RHS|RANGES|BOUNDS), and needs its placeholder in Russian.
// RussianReason fills in two groups at most.
struct TReason {
  const char* English;  // a pattern; each (.*) is kept as %1, %2 in the Russian text
  const char* Russian;
};

// The reasons of GLPK's LP and MPS readers.
const TReason Reasons[] = {
    {"'minimize' or 'maximize' keyword missing", "нет слова Minimize или Maximize"},
    {"constraints section missing", "нет раздела ограничений Subject To"},
    {"missing variable name", "пропущено имя переменной"},
    {"missing constraint sense", "пропущен знак ограничения <=, >= или ="},
    {"missing right-hand side", "пропущена правая часть"},
    {"invalid symbol\\(s\\) beyond right-hand side", "лишние символы после правой части"},
    {"missing upper bound", "пропущена верхняя граница"},
    {"missing lower bound", "пропущена нижняя граница"},
    {"missing fixed value", "пропущено значение переменной"},
    {"invalid bound definition", "неверная запись границы"},
    {"invalid use of '\\+inf' as lower bound", "+inf не может быть нижней границей"},
    {"invalid use of '-inf' as upper bound", "-inf не может быть верхней границей"},
    {"missing '<', '<=', or '=<' after lower bound", "после нижней границы нужен знак <="},
    {"lower bound of variable '(.*)' redefined", "нижняя граница переменной «%1» задана дважды"},
    {"upper bound of variable '(.*)' redefined", "верхняя граница переменной «%1» задана дважды"},
    {"keyword 'end' missing", "нет слова End в конце"},
    {"extra symbol\\(s\\) detected beyond 'end'", "лишние символы после End"},
    {"keyword 'subject to' incomplete", "неполное слово subject to"},
    {"keyword 'such that' incomplete", "неполное слово such that"},
    {"keyword '(.*)' not recognized", "неизвестное слово «%1»"},
    {"constraint '(.*)' multiply defined", "ограничение «%1» задано дважды"},
    {"multiple use of variable '(.*)' not allowed", "переменная «%1» повторяется в одной строке"},
    {"symbol '(.*)' in wrong position", "«%1» стоит не на своём месте"},
    {"numeric constant '(.*)' incomplete", "число «%1» не дописано"},
    {"numeric constant '(.*)' out of range", "число «%1» слишком велико"},
    {"invalid use of decimal point", "десятичная точка не на своём месте"},
    {"character '(.*)' not recognized", "недопустимый символ «%1»"},
    {"invalid control character (.*)", "недопустимый управляющий символ %1"},
    {"token '(.*)' too long", "слишком длинное слово «%1»"},
    {"missing final end of line", "нет перевода строки в конце файла"},
    {"unexpected end of file", "файл обрывается раньше конца"},
    {"invalid indicator record", "неизвестный раздел"},
    {"missing NAME indicator record", "нет раздела NAME"},
    {"missing ROWS indicator record", "нет раздела ROWS"},
    {"missing COLUMNS indicator record", "нет раздела COLUMNS"},
    {"unable to determine objective row", "нет строки целевой функции (типа N)"},
    {"objective row '(.*)' not found", "нет строки целевой функции «%1»"},
    {"invalid use of (.*) indicator record", "раздел %1 не на своём месте"},
    {"missing row type in field 1", "пропущен тип строки"},
    {"invalid row type in field 1", "неизвестный тип строки"},
    {"missing row name in field (.*)", "пропущено имя строки в поле %1"},
    {"row '(.*)' multiply specified", "строка «%1» задана дважды"},
    {"row '(.*)' not found", "нет строки «%1»"},
    {"missing column name in field (.*)", "пропущено имя столбца в поле %1"},
    {"column '(.*)' multiply specified", "столбец «%1» задан дважды"},
    {"column '(.*)' not found", "нет столбца «%1»"},
    {"duplicate coefficient in row '(.*)'", "коэффициент в строке «%1» задан дважды"},
    {"duplicate right-hand side for row '(.*)'", "правая часть строки «%1» задана дважды"},
    {"duplicate range for row '(.*)'", "диапазон строки «%1» задан дважды"},
    {"duplicate lower bound for column '(.*)'", "нижняя граница столбца «%1» задана дважды"},
    {"duplicate upper bound for column '(.*)'", "верхняя граница столбца «%1» задана дважды"},
    {"missing numeric value in field (.*)", "пропущено число в поле %1"},
    {"cannot convert '(.*)' to floating-point number", "«%1» не является числом"},
    {"field (.*) must be blank", "поле %1 должно быть пустым"},
    {"missing keyword in field 5", "пропущено слово 'INTORG' или 'INTEND'"},
    {"invalid keyword in field 5", "нужно слово 'INTORG' или 'INTEND'"},
    {"missing bound type in field 1", "пропущен тип границы"},
    {"invalid bound type in field 1", "неизвестный тип границы"},
    {"missing (RHS|RANGES|BOUNDS) vector name in field 2", "пропущено имя вектора %1"},
    {"multiple (RHS|RANGES|BOUNDS) vectors not supported",
     "несколько векторов %1 не поддерживаются"},
    {"length of field (.*) exceeds 255 characters", "поле %1 длиннее 255 символов"},
    {"in fixed MPS format record must not be longer than 80 characters",
     "в фиксированном формате MPS строка длиннее 80 символов"},
    {"in fixed MPS format positions (.*)-(.*) must be blank",
     "в фиксированном формате MPS позиции %1–%2 должны быть пустыми"},
    {"in fixed MPS format white-space character (.*) is not allowed",
     "в фиксированном формате MPS недопустим пробельный символ %1"},
};

// The patterns, made once.
const std::vector<QRegularExpression>& Patterns() {
  // A local static is initialized on the first call only, and C++ guarantees this even when
  // several threads call at once.
  static const std::vector<QRegularExpression> Made = [] {
    std::vector<QRegularExpression> List;
    for (const TReason& Reason : Reasons) {
      // The anchors make a pattern cover the whole message; without them "row '(.*)' not found"
      // would also match inside "objective row 'cost' not found". A choice must stay inside
      // parentheses, or each anchor would hold for one alternative only.
      List.emplace_back(QLatin1Char('^') + QLatin1String(Reason.English) + QLatin1Char('$'));
    }
    return List;
  }();
  return Made;
}

}  // namespace

// Tries the rows in table order, so where two patterns could match one message, the narrower must
// stand first. For example, "column 'x3' not found" passes over the rows before "column '(.*)' not
// found", captures x3 and gives "нет столбца «x3»".
QString RussianReason(const QString& GlpkReason) {
  for (std::size_t I = 0; I < Patterns().size(); ++I) {
    const QRegularExpressionMatch Match = Patterns()[I].match(GlpkReason);
    if (!Match.hasMatch()) {
      continue;
    }
    // The Russian texts are plain char strings and have to be decoded as UTF-8; the patterns are
    // ASCII, so QLatin1String is enough for them.
    const QString Russian = QString::fromUtf8(Reasons[I].Russian);
    // One pass over the text, so a captured name with a "%" in it stays as it is.
    switch (Patterns()[I].captureCount()) {
      // captureCount is a property of the pattern, not of this match. A text without placeholders
      // is returned as it is, because arg() would find nothing to replace and print a warning.
      case 0:
        return Russian;
      case 1:
        return Russian.arg(Match.captured(1));
      default:
        // Two groups: "positions 13-14 must be blank" in the fixed format captures 13 and 14. A
        // third group would be dropped here, so a row with three needs its own case.
        return Russian.arg(Match.captured(1), Match.captured(2));
    }
  }
  // The message is appended rather than passed to arg().
  return QStringLiteral("GLPK не принимает запись: ") + GlpkReason;
}
