/*
 * Carries problems between files and the main window. Opening reads the file, enters it into the
 * form and reports the result in the status line; saving gathers the problem and writes it in the
 * format that the path gives. Errors travel as exceptions, so a step that throws keeps the later
 * ones from running, WorkSaved among them. Files dropped on the window or named on the command
 * line are checked here too.
 */
#include "window/problem_files.h"

#include "files/file_access.h"
#include "files/file_format.h"
#include "files/problem_reading.h"
#include "files/problem_writer.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "sentences/counts.h"
#include "window/dialog.h"
#include "window/entered_problem.h"
#include "window/file_entry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

namespace {

// That the file opened, with its size, what opening changed (one sentence
// each) and what to press next, where the user sees it.
void ShowFileRemarks(TMainForm& Form, const QString& Path, const TProblemFile& File) {
  const QString Opened =
      //: %2 and %3 are counts: "3 переменные", "2 ограничения".
      QCoreApplication::translate("WindowProblemFiles", "Задача открыта из файла %1: %2, %3.")
          .arg(FileLabel(Path),
               CountText(File.Problem.VarCount(),
                         QCoreApplication::translate("WindowProblemFiles", "переменная"),
                         QCoreApplication::translate("WindowProblemFiles", "переменные"),
                         QCoreApplication::translate("WindowProblemFiles", "переменных")),
               CountText(File.Problem.ConCount(),
                         QCoreApplication::translate("WindowProblemFiles", "ограничение"),
                         QCoreApplication::translate("WindowProblemFiles", "ограничения"),
                         QCoreApplication::translate("WindowProblemFiles", "ограничений")));
  const QString Next = QCoreApplication::translate(
      "WindowProblemFiles", "Решение — «Пошаговый режим» или «Пакетный режим».");
  QStringList Said{Opened};
  Said << File.Remarks << Next;
  Form.Hint->setText(Said.join(QLatin1Char(' ')));
}

}  // namespace

// The file is read and parsed in full before the form is touched, so an error in it leaves the
// entered problem as it was.
void OpenProblemFile(const QString& Path) {
  const TFileFormat Format = FileFormatOf(Path);
  const TProblemFile File = ReadProblemFile(ReadWholeFile(Path), Format, Path);
  EnterProblemFile(*MainForm, File);
  ShowFileRemarks(*MainForm, Path, File);
  MainForm->WorkSaved();
}

void SaveProblemFile(const QString& Path) {
  const TFileFormat Format = FileFormatOf(Path);
  if (Problem.VarCount == 0) {
    throw EProgramError(QCoreApplication::translate(
        "WindowProblemFiles", "Задача не сохранена: не введено ни одного ограничения"));
  }
  // The whole text is built before WriteWholeFile is called. A cell that does not read makes
  // EnteredProblem throw, and the file on disk is then not touched.
  WriteWholeFile(Path, ProblemFileText(ProblemToSave(), MainForm->Session().Notes.Integer, Format));
  MainForm->WorkSaved();
}

TExactProblem ProblemToSave() {
  // A run holds its problem, the added constraints included; before one the grids do.
  const TSession& S = MainForm->Session();
  TExactProblem Saved = S.Run.VarCount() > 0 ? S.Run.Problem() : EnteredProblem(*MainForm);
  // Pending constraints go after those already added. If a file brought three and one has been
  // appended, the run holds one and Pending two, and all three are saved in their order.
  Saved.Added.insert(Saved.Added.end(), S.Notes.Pending.begin(), S.Notes.Pending.end());
  return Saved;
}

// Gives a path only for a single local file with a problem file's suffix; for no data, several
// files or a web address the result is empty.
QString DroppedProblemFile(const QMimeData* Data) {
  if (Data == nullptr || !Data->hasUrls() || Data->urls().size() != 1) {
    return {};
  }
  const QUrl Url = Data->urls().front();
  if (!Url.isLocalFile() || !HasProblemFileSuffix(Url.toLocalFile())) {
    return {};
  }
  return Url.toLocalFile();
}

void OpenCommandLineFiles(const QStringList& Files) {
  if (Files.isEmpty()) {
    return;
  }
  RunHandler([&Files] {
    // Several files are refused together, instead of opening the first and dropping the rest.
    if (Files.size() > 1) {
      throw EProgramError(
          QCoreApplication::translate("WindowProblemFiles",
                                      "Программа открывает один файл задачи, а в командной "
                                      "строке их %1")
              .arg(Files.size()));
    }
    MainForm->OpenFile(Files.front());
  });
}

QString CommandLineRefusal(const QString& ErrorText, const QStringList& Arguments) {
  QString Said = ErrorText;
  // The first argument is the program itself, so the search starts at the second.
  for (const QString& Argument : Arguments.mid(1)) {
    // What follows "--" is already taken as a file name, so no advice is needed for it.
    if (Argument == QLatin1String("--")) {
      break;
    }
    if (Argument.startsWith(QLatin1Char('-')) && Argument.size() > 1) {
      // Both values go through one arg call, so a %2 inside the file name is not replaced in its
      // turn. For "-a.txt" the advice ends in "-- -a.txt"; only the first such argument gets it.
      Said +=
          QLatin1Char('\n') + QCoreApplication::translate(
                                  "WindowProblemFiles",
                                  "Если «%1» — имя файла задачи, напишите его после «--»: %2 -- %1")
                                  .arg(Argument, QFileInfo(Arguments.value(0)).fileName());
      break;
    }
  }
  return Said;
}
