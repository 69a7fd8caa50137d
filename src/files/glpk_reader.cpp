#include "files/glpk_reader.h"

#include "files/c_number_locale.h"
#include "files/glpk_messages.h"
#include "files/memory_copy.h"
#include "platform/errors.h"

#include <algorithm>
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
  QString Reason;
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
    Refusal.Reason = QString::fromUtf8(Output.substr(Start, Stop - Start).c_str());
  }
  return Refusal;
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

}  // namespace

TGlpkProblem ReadWithGlpk(const QByteArray& Text, TFileFormat Format, const QString& Path) {
  // A byte-order mark, as some editors write, would be GLPK's first "character".
  const QByteArray Bom = QByteArrayLiteral("\xEF\xBB\xBF");
  const QByteArray Body = Text.startsWith(Bom) ? Text.mid(Bom.size()) : Text;
  if (Body.trimmed().isEmpty()) {
    throw EProgramError(QStringLiteral("Файл %1 пуст").arg(FileLabel(Path)));
  }
  TMemoryCopy Copy;
  if (!Copy.Hold(Body)) {
    throw EProgramError(QStringLiteral("Файл %1 не прочитан: не хватает памяти для его копии")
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
  const QString Where = Refusal.Line > 0 ? QStringLiteral("Файл %1, строка %2: ")
                                               .arg(FileLabel(Path), QString::number(Refusal.Line))
                                         : QStringLiteral("Файл %1: ").arg(FileLabel(Path));
  throw EProgramError(Where + (Refusal.Reason.isEmpty()
                                   ? QStringLiteral("GLPK не принимает запись задачи")
                                   : RussianReason(Refusal.Reason)));
}
