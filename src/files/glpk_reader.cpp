#include "files/glpk_reader.h"

#include "files/c_number_locale.h"
#include "files/glpk_messages.h"
#include "files/memory_copy.h"
#include "platform/errors.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace {

// GLPK's terminal output while it reads, kept instead of printed.
class TTerminalCapture {
 public:
  TTerminalCapture() { glp_term_hook(&Append, this); }
  ~TTerminalCapture() { glp_term_hook(nullptr, nullptr); }
  TTerminalCapture(const TTerminalCapture&) = delete;
  TTerminalCapture& operator=(const TTerminalCapture&) = delete;

  std::string Output;

 private:
  static int Append(void* Info, const char* Text) {
    static_cast<TTerminalCapture*>(Info)->Output += Text;
    return 1;
  }
};

struct TRefusal {
  int Line = 0;
  // As GLPK wrote it: a byte it quotes may be one of a character's several.
  std::string Reason;
};

// GLPK reports "NAME:LINE: reason" (and "NAME:LINE: warning: ..." for what it
// accepts); the last report that is not a warning is the refusal.
TRefusal RefusalIn(const std::string& Output, const std::string& Name) {
  TRefusal Refusal;
  const std::string Prefix = Name + ':';
  for (std::size_t At = Output.find(Prefix); At != std::string::npos;
       At = Output.find(Prefix, At + 1)) {
    std::size_t Digits = At + Prefix.size();
    std::size_t End = Digits;
    while (End < Output.size() && Output[End] >= '0' && Output[End] <= '9') {
      ++End;
    }
    if (End == Digits || Output.compare(End, 2, ": ") != 0) {
      continue;
    }
    const std::size_t Start = End + 2;
    if (Output.compare(Start, 9, "warning: ") == 0) {
      continue;
    }
    const std::size_t Stop = Output.find('\n', Start);
    Refusal.Line = std::stoi(Output.substr(Digits, std::min<std::size_t>(End - Digits, 9)));
    Refusal.Reason = Output.substr(Start, Stop - Start);
  }
  return Refusal;
}

// GLPK names a character it does not take by the one byte it stopped at, and
// a Cyrillic letter is two bytes: the character is shown whole, as the line
// of the file has it, with its code; a byte that begins no character of
// UTF-8 (a binary file, another encoding) by its value.
QString UnrecognizedCharacter(const QByteArray& Body, int Line, char Byte) {
  const QByteArray Text = Body.split('\n').value(Line - 1);
  const qsizetype At = Text.indexOf(Byte);
  const auto Lead = static_cast<unsigned char>(Byte);
  const int Length = Lead >= 0xF0 ? 4 : Lead >= 0xE0 ? 3 : Lead >= 0xC0 ? 2 : 1;
  const QString Character = At < 0 ? QString() : QString::fromUtf8(Text.mid(At, Length));
  const QList<uint> Codes = Character.toUcs4();
  if (Codes.size() == 1 && Codes.front() != QChar::ReplacementCharacter) {
    //: %1 is the character, %2 its code in hex
    return QCoreApplication::translate("FileMessages", "недопустимый символ «%1» (U+%2)")
        .arg(Character, QStringLiteral("%1").arg(Codes.front(), 4, 16, QLatin1Char('0')).toUpper());
  }
  //: %1 is the byte's value in hex
  return QCoreApplication::translate(
             "FileMessages", "недопустимый байт 0x%1: файл не текстовый или не в кодировке UTF-8")
      .arg(QStringLiteral("%1").arg(Lead, 2, 16, QLatin1Char('0')).toUpper());
}

// The refusal in Russian words.
QString RefusalReason(const TRefusal& Refusal, const QByteArray& Body) {
  if (Refusal.Reason.empty()) {
    return QCoreApplication::translate("FileMessages", "GLPK не принимает запись задачи");
  }
  const std::string Quoted = "character '";
  const std::string NotRecognized = "' not recognized";
  if (Refusal.Reason.size() == Quoted.size() + 1 + NotRecognized.size() &&
      Refusal.Reason.compare(0, Quoted.size(), Quoted) == 0 &&
      Refusal.Reason.compare(Quoted.size() + 1, NotRecognized.size(), NotRecognized) == 0 &&
      static_cast<unsigned char>(Refusal.Reason[Quoted.size()]) >= 0x80) {
    return UnrecognizedCharacter(Body, Refusal.Line, Refusal.Reason[Quoted.size()]);
  }
  return RussianReason(QString::fromUtf8(Refusal.Reason.c_str()));
}

// One reading; false with the refusal when GLPK does not take the text.
bool Read(glp_prob* Lp, TFileFormat Format, int MpsFormat, const std::string& Name,
          TRefusal& Refusal) {
  TTerminalCapture Capture;
  const TCNumberLocale Numbers;
  // GLPK's MPS reader drops numbers below 1e-12 unless told not to; the LP reader keeps them.
  glp_mpscp Parameters;
  glp_init_mpscp(&Parameters);
  Parameters.tol_mps = 0.0;
  const int Code = Format == TFileFormat::Lp
                       ? glp_read_lp(Lp, nullptr, Name.c_str())
                       : glp_read_mps(Lp, MpsFormat, &Parameters, Name.c_str());
  if (Code == 0) {
    return true;
  }
  Refusal = RefusalIn(Capture.Output, Name);
  return false;
}

// GLPK's LP reader names the line of the token it read next. When something
// is missing and that token opens its line, what is missing belongs after the
// token before it, which may stand lines earlier ("r1: x1 + 2 x2 >=" with the
// next row below): the line of that token is the one named.
bool Missing(const TRefusal& Refusal) {
  return Refusal.Reason.compare(0, 8, "missing ") == 0;
}

bool NameCharacter(char C) {
  return std::isalnum(static_cast<unsigned char>(C)) || std::strchr("!\"#$%&()/,.;?@_`'{}|~", C);
}

// Where the first token of Line ends in Text: a name or number, a sign of
// two characters or one character; -1 when the line holds none.
qsizetype FirstTokenEnd(const QByteArray& Text, qsizetype Line) {
  qsizetype At = Line;
  while (At < Text.size() && Text[At] != '\n' &&
         std::isspace(static_cast<unsigned char>(Text[At]))) {
    ++At;
  }
  if (At >= Text.size() || Text[At] == '\n' || Text[At] == '\\') {
    return -1;
  }
  if (NameCharacter(Text[At])) {
    while (At < Text.size() && NameCharacter(Text[At])) {
      ++At;
    }
    return At;
  }
  const QByteArray Two = Text.mid(At, 2);
  return At + (Two == "<=" || Two == ">=" || Two == "=<" || Two == "=>" ? 2 : 1);
}

// The line before Line that holds a token, lines counted from 1; 0 for none.
int LineOfTokenBefore(const QList<QByteArray>& Lines, int Line) {
  for (int k = Line - 1; k >= 1; --k) {
    const QByteArray Text = Lines.value(k - 1);
    if (!Text.left(Text.indexOf('\\') < 0 ? Text.size() : Text.indexOf('\\')).trimmed().isEmpty()) {
      return k;
    }
  }
  return 0;
}

// Refusal's line, or the line of the token before when the token GLPK read
// next opens its line: a line break after that token, read again, leaves the
// refusal on the same line only then.
int MissingLine(const QByteArray& Body, const TRefusal& Refusal) {
  const QList<QByteArray> Lines = Body.split('\n');
  qsizetype Start = 0;
  for (int k = 1; k < Refusal.Line; ++k) {
    Start = Body.indexOf('\n', Start) + 1;
  }
  const qsizetype End = FirstTokenEnd(Body, Start);
  const int Before = LineOfTokenBefore(Lines, Refusal.Line);
  if (End < 0 || Before == 0) {
    return Refusal.Line;
  }
  QByteArray Probe = Body;
  Probe.insert(End, '\n');
  TMemoryCopy Copy;
  if (!Copy.Hold(Probe)) {
    return Refusal.Line;
  }
  TGlpkProblem Lp(glp_create_prob());
  TRefusal Again;
  if (Read(Lp.get(), TFileFormat::Lp, GLP_MPS_FILE, Copy.Name(), Again) ||
      Again.Reason != Refusal.Reason || Again.Line != Refusal.Line) {
    return Refusal.Line;
  }
  return Before;
}

}  // namespace

TGlpkProblem ReadWithGlpk(const QByteArray& Text, TFileFormat Format, const QString& Path) {
  // A byte-order mark, as some editors write, would be GLPK's first "character".
  const QByteArray Bom = QByteArrayLiteral("\xEF\xBB\xBF");
  const QByteArray Body = Text.startsWith(Bom) ? Text.mid(Bom.size()) : Text;
  if (Body.trimmed().isEmpty()) {
    throw EProgramError(
        QCoreApplication::translate("FileMessages", "Файл %1 пуст").arg(FileLabel(Path)));
  }
  TMemoryCopy Copy;
  if (!Copy.Hold(Body)) {
    throw EProgramError(QCoreApplication::translate(
                            "FileMessages", "Файл %1 не прочитан: не хватает памяти для его копии")
                            .arg(FileLabel(Path)));
  }
  const std::string& Name = Copy.Name();

  TGlpkProblem Lp(glp_create_prob());
  TRefusal Refusal;
  if (Read(Lp.get(), Format, GLP_MPS_FILE, Name, Refusal)) {
    return Lp;
  }
  if (Format == TFileFormat::Mps) {
    TGlpkProblem Fixed(glp_create_prob());
    TRefusal FixedRefusal;
    if (Read(Fixed.get(), Format, GLP_MPS_DECK, Name, FixedRefusal)) {
      return Fixed;
    }
    // The reading that got further tells more about the file.
    if (FixedRefusal.Line > Refusal.Line) {
      Refusal = FixedRefusal;
    }
  }
  if (Format == TFileFormat::Lp && Missing(Refusal)) {
    Refusal.Line = MissingLine(Body, Refusal);
  }
  const QString Reason = RefusalReason(Refusal, Body);
  //: %1 is the file's name, %2 the line's number, %3 why the line is refused
  throw EProgramError(Refusal.Line > 0
                          ? QCoreApplication::translate("FileMessages", "Файл %1, строка %2: %3")
                                .arg(FileLabel(Path), QString::number(Refusal.Line), Reason)
                          //: %1 is the file's name, %2 why it is refused
                          : QCoreApplication::translate("FileMessages", "Файл %1: %2")
                                .arg(FileLabel(Path), Reason));
}
