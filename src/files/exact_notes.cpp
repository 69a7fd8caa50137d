/*
 * Writes exact values as comment lines of a problem file and reads them back. Both directions
 * share the comment mark and the keyword, so a change to either must keep files already saved
 * readable. Reading is lenient: a line that does not fit is skipped without an error.
 */
#include "files/exact_notes.h"

#include "files/exact_numbers.h"

#include <QCoreApplication>
#include <QList>

namespace {

const QByteArray Keyword = QByteArrayLiteral("exact");

char CommentMark(TFileFormat Format) {
  return Format == TFileFormat::Lp ? '\\' : '*';
}

// "-p/q" or "p" as FractionText writes it; false for anything else.
bool ReadFraction(QByteArray Text, TRational& Value) {
  const bool Negative = Text.startsWith('-');
  if (Negative) {
    Text.remove(0, 1);
  }
  const QList<QByteArray> Parts = Text.split('/');
  // Parts is never empty, so Parts[0] exists. "1/2/3" has too many parts, and "1/" fails because
  // its second part has no digits.
  if (Parts.size() > 2 || !IsDigits(Parts[0]) || (Parts.size() == 2 && !IsDigits(Parts[1]))) {
    return false;
  }
  const mpz_class Numerator(Parts[0].toStdString(), 10);
  const mpz_class Denominator =
      Parts.size() == 2 ? mpz_class(Parts[1].toStdString(), 10) : mpz_class(1);
  // Must come before canonicalize, which divides by zero on a zero denominator.
  if (Denominator == 0) {
    return false;
  }
  Value = TRational(Negative ? mpz_class(-Numerator) : Numerator, Denominator);
  // GMP compares and computes correctly only with reduced fractions: 2/6 becomes 1/3.
  Value.canonicalize();
  return true;
}

}  // namespace

QByteArray ExactNotesText(TFileFormat Format, const std::vector<TExactNote>& Notes) {
  if (Notes.empty()) {
    return {};
  }
  const QByteArray Mark(1, CommentMark(Format));
  //: A comment line of a saved problem file, before the lines of exact numbers
  QByteArray Text = Mark + ' ' +
                    QCoreApplication::translate(
                        "FileComments",
                        "Точные значения чисел, которых нет среди десятичных дробей до 17 "
                        "цифр; в задаче ниже записаны ближайшие к ним дроби:")
                        .toUtf8() +
                    '\n';
  for (const TExactNote& Note : Notes) {
    Text += Mark + ' ' + Keyword + ' ' + Note.Row + ' ' + Note.Column + ' ' +
            QByteArray::fromStdString(Note.Value.get_str(10)) + '\n';
  }
  return Text;
}

std::vector<TExactNote> ReadExactNotes(const QByteArray& Text, TFileFormat Format) {
  std::vector<TExactNote> Notes;
  const char Mark = CommentMark(Format);
  for (const QByteArray& Line : Text.split('\n')) {
    if (!Line.startsWith(Mark)) {
      continue;
    }
    // simplified also drops the "\r" of a Windows line end, which would otherwise stick to the
    // fraction.
    const QList<QByteArray> Words = Line.mid(1).simplified().split(' ');
    TExactNote Note;
    // Row and column must be single words: a name with a space would make five words, and the note
    // would be skipped.
    if (Words.size() == 4 && Words[0] == Keyword && ReadFraction(Words[3], Note.Value)) {
      Note.Row = Words[1];
      Note.Column = Words[2];
      Notes.push_back(std::move(Note));
    }
  }
  return Notes;
}
