#include "files/zero_read_numbers.h"

#include "method/rational.h"

#include <QList>
#include <QRegularExpression>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// A number below the smallest normal double, not zero: the decimal exponent
// of its first digit that is not 0 tells when from_chars finds it out of range.
bool Tiny(const QByteArray& Number) {
  double Value = 0.0;
  const char* const End = Number.constData() + Number.size();
  const std::from_chars_result Read = std::from_chars(Number.constData(), End, Value);
  if (Read.ec == std::errc()) {
    return Value != 0.0 && std::fabs(Value) < DBL_MIN;
  }
  if (Read.ec != std::errc::result_out_of_range) {
    return false;
  }
  const qsizetype E = std::max(Number.indexOf('e'), Number.indexOf('E'));
  const QByteArray Mantissa = E < 0 ? Number : Number.left(E);
  const long Exponent = E < 0 ? 0 : Number.mid(E + 1).toLong();
  const qsizetype Point = Mantissa.contains('.') ? Mantissa.indexOf('.') : Mantissa.size();
  for (qsizetype k = 0; k < Mantissa.size(); ++k) {
    if (Mantissa[k] >= '1' && Mantissa[k] <= '9') {
      return Exponent + (k < Point ? Point - k - 1 : Point - k) < 0;
    }
  }
  return false;
}

// Whether an exact note gives the number its value: the double of the
// note's value is the number's own.
bool Noted(const QByteArray& Number, const std::vector<TExactNote>& Notes) {
  double Value = 0.0;
  const char* const End = Number.constData() + Number.size();
  if (std::from_chars(Number.constData(), End, Value).ec != std::errc() || Value == 0.0) {
    return false;
  }
  for (const TExactNote& Note : Notes) {
    if (std::fabs(NearestDouble(Note.Value)) == std::fabs(Value)) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<TZeroReadNumber> NumbersReadAsZero(const QByteArray& Text, TFileFormat Format,
                                               const std::vector<TExactNote>& Notes) {
  // In an LP file a number is not part of a name: no name character before it.
  static const QRegularExpression LpNumber(QStringLiteral(
      "(?<![A-Za-z0-9_.!\"#$%&()/,;?@'`{}|~])(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?(?![0-9.])"));
  static const QRegularExpression MpsNumber(
      QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
  std::vector<TZeroReadNumber> Found;
  const QList<QByteArray> Lines = Text.split('\n');
  for (qsizetype k = 0; k < Lines.size(); ++k) {
    QList<QByteArray> Numbers;
    if (Format == TFileFormat::Lp) {
      // A comment runs from a backslash to the end of the line.
      const QByteArray& Line = Lines[k];
      const qsizetype Comment = Line.indexOf('\\');
      const QString Code = QString::fromLatin1(Comment < 0 ? Line : Line.left(Comment));
      for (const QRegularExpressionMatch& Match : LpNumber.globalMatch(Code)) {
        Numbers << Match.captured(0).toLatin1();
      }
    } else if (!Lines[k].startsWith('*')) {
      const QList<QByteArray> Fields = Lines[k].simplified().split(' ');
      for (qsizetype f = 1; f < Fields.size(); ++f) {
        if (MpsNumber.match(QString::fromLatin1(Fields[f])).hasMatch()) {
          Numbers << (Fields[f].startsWith('+') || Fields[f].startsWith('-') ? Fields[f].mid(1)
                                                                             : Fields[f]);
        }
      }
    }
    for (const QByteArray& Number : Numbers) {
      if (Tiny(Number) && !Noted(Number, Notes)) {
        Found.push_back({static_cast<int>(k + 1), Number});
      }
    }
  }
  return Found;
}
