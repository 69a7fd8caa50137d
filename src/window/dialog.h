#pragma once

#include "platform/string_grid.h"
#include "sentences/cell_places.h"
#include "state/problem_state.h"
#include "variants/variant_choice.h"
#include "window/phases.h"
#include "window/session.h"
#include "window/window_messages.h"

#include <QByteArray>
#include <QWidget>

#include <memory>
#include <vector>

class QAction;
class TAnalysisWindow;
class TJournalWindow;
class TPictureWindow;
class TWindowHistory;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QEvent;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTimer;

// The one window of the program: the menu bar, the panel with every control of
// the laboratory, the status line under it, and the handlers that the
// controls, the grids' editors and the timer raise. Each handler takes the
// object that raised it and ignores it. The window owns the session; its
// switches follow the session's phase.
class TMainForm : public QWidget {
  Q_OBJECT

 public:
  TMainForm();
  ~TMainForm() override;

  QWidget* Panel1;
  QGroupBox* Execute;
  QGroupBox* Info;
  QGroupBox* Manage;
  QGroupBox* dop;
  QGroupBox* RadioGroup1;

  QPushButton* Step;
  QPushButton* Paket;
  QPushButton* ButRepeat;
  QPushButton* next;
  QPushButton* dopogr;
  QPushButton* Back;
  QPushButton* Gomory;
  QPushButton* Add;

  QLabel* error;
  QLabel* Z;
  QRadioButton* Small;
  QRadioButton* Big;
  QTimer* Timer;

  TStringGrid* TableZ;
  TStringGrid* TableB;
  TStringGrid* TableCP;
  TStringGrid* TableGB;
  TStringGrid* TableNB;
  TStringGrid* TableNF;
  TStringGrid* TableBR;
  TStringGrid* stringDop;
  TStringGrid* b;

  // The status line: why a press did not apply, which cell could not be read.
  QLabel* Hint;

  QMenuBar* Menu;
  QAction* ActOpen;
  // Файл → «Недавние файлы»: an item for each file kept (hidden when fewer),
  // each opening its file as Открыть… does; then «Очистить список».
  QMenu* RecentMenu;
  std::vector<QAction*> RecentItems;
  QAction* ActClearRecent;
  QAction* ActSave;
  QAction* ActReport;
  // Файл → «Варианты для группы…» and «Открыть вариант…».
  QAction* ActVariants;
  QAction* ActOpenVariant;
  // Файл → Печать… and Предварительный просмотр: the report through Qt's
  // print and preview dialogs; enabled once a run has begun.
  QAction* ActPrint;
  QAction* ActPrintPreview;
  QAction* ActQuit;
  QAction* ActCopy;
  QAction* ActCopyTableau;
  // Правка → Копировать анализ and Вид → Анализ решения: enabled at an optimum.
  QAction* ActCopyAnalysis;
  QAction* ActAnalysis;
  // The menu's twins of the run buttons: each is enabled when its button is and clicks it.
  QAction* ActStep;
  QAction* ActPaket;
  QAction* ActRepeat;
  QAction* ActNext;
  QAction* ActDopogr;
  QAction* ActBack;
  // Forward again after going back, while nothing new was done; pausing and
  // resuming a batch run.
  QAction* ActForward;
  QAction* ActPause;
  QAction* ActGomory;
  QAction* ActFractions;
  QAction* ActJournal;
  QAction* ActPicture;
  QAction* ActZoomIn;
  QAction* ActZoomOut;
  // Вид → «Язык»: «Русский», «English»; the choice is kept and takes effect at the next start.
  QMenu* LanguageMenu;
  QAction* ActRussian;
  QAction* ActEnglish;
  QAction* ActHelp;
  QAction* ActAbout;
  // «Решаю сам» (Решение) and Файл → Данные студента….
  QAction* ActSelfCheck;
  QAction* ActCheckNumbers;
  QAction* ActClaimOptimum;
  QAction* ActClaimInfeasible;
  QAction* ActCheck;
  QAction* ActShowAnswer;
  QAction* ActHintAnswer;
  QAction* ActStudent;

  void FormCreate(QObject* Sender);
  void ButRepeatClick(QObject* Sender);
  void AddClick(QObject* Sender);
  void StepClick(QObject* Sender);
  void PaketClick(QObject* Sender);
  void nextClick(QObject* Sender);
  void TimerTimer(QObject* Sender);
  void dopogrClick(QObject* Sender);
  // The second press of "Добавить ограничение" once Row is read: appends it
  // to the run, Origin being its derivation when the program proposed it,
  // and says so after Note (the cells read as 0).
  void AppendConstraint(const TExactRow& Row, const QString& Origin, const QString& Note);
  // Starts a run step by step and makes Count steps of it (fewer when it ends first).
  void TakeSteps(int Count);
  // "Сечение Гомори": proposes the cut in the additional-constraint grids.
  void GomoryClick(QObject* Sender);
  // Назад, Вперёд and Пауза: the history of the run.
  void BackClick(QObject* Sender);
  void ForwardClick(QObject* Sender);
  void PauseClick(QObject* Sender);
  // Файл → Открыть… and Сохранить…: a file dialog, then the problem file routine.
  void OpenClick(QObject* Sender);
  void SaveClick(QObject* Sender);
  // Opens the problem file as the user asked for it (a dialog, the recent
  // files, a drop, the command line): its folder and its place at the head of
  // the recent files are kept.
  void OpenFile(const QString& Path);
  void ClearRecentClick(QObject* Sender);
  // Файл → Сохранить отчёт…: a file dialog, then SaveReport.
  void ReportClick(QObject* Sender);
  // Файл → «Варианты для группы…»: the settings, then the variants with
  // progress, written into the folder chosen; «Открыть вариант…»: one
  // variant of the settings entered as its file opens.
  void VariantsClick(QObject* Sender);
  void OpenVariantClick(QObject* Sender);
  // Файл → Печать… and Предварительный просмотр: the dialog, then PrintReport.
  void PrintClick(QObject* Sender);
  void PrintPreviewClick(QObject* Sender);
  // Правка → Копировать: the selected cells of the grid that has the focus;
  // Копировать таблицу целиком: the whole current tableau with its headers.
  void CopyClick(QObject* Sender);
  void CopyTableauClick(QObject* Sender);
  // Копировать анализ: the ranges of the optimum the window stands at, as
  // tab-separated text and HTML.
  void CopyAnalysisClick(QObject* Sender);
  void TableGBGetEditText(QObject* Sender, int ACol, int ARow, QString& Value);
  void TableGBSetEditText(QObject* Sender, int ACol, int ARow, const QString& Value);
  void TableCPGetEditText(QObject* Sender, int ACol, int ARow, QString& Value);
  void TableCPSetEditText(QObject* Sender, int ACol, int ARow, const QString& Value);
  // «Решаю сам»: the mode and its commands; a left click on a cell chooses
  // the pivot row (TableB, TableNB, TableGB) or the entering variable
  // (TableCP, TableGB) as the step's part asks.
  void SelfCheckClick(QObject* Sender);
  void CheckNumbersClick(QObject* Sender);
  void ClaimOptimumClick(QObject* Sender);
  void ClaimInfeasibleClick(QObject* Sender);
  void CheckClick(QObject* Sender);
  void ShowAnswerClick(QObject* Sender);
  void HintAnswerClick(QObject* Sender);
  void CellClick(TStringGrid* Grid, int ACol, int ARow);
  // Файл → Данные студента…: the name and group the report gives.
  void StudentClick(QObject* Sender);
  // Asks for them in a dialog and keeps them between starts; false when cancelled.
  bool AskStudentData();

  // The whole window at Percent of its design size: 100 to 200 in steps of 25.
  void SetZoom(int Percent);
  int Zoom() const { return FZoom; }
  // The window as large as the menu bar, the panel and the status line, and
  // never larger than the room its screen has: the panel scrolls in what is left.
  void FitScreen();

  // What the user chose in the menu Вид, shown and kept for the next start.
  void ChooseZoom(int Percent);
  void ChooseFractions(bool Fractions);
  void ChooseLanguage(const QString& Code);

  // Where a cell of one of the window's grids sits in the problem, in the
  // words of the status line and the tooltips; empty outside the problem.
  QString CellPlace(const TStringGrid* Grid, int ACol, int ARow) const;
  // The same, or the cell's grid, row and column where it has no place in the problem.
  QString CellAddress(const TStringGrid* Grid, int ACol, int ARow) const;
  // What the tooltip of the marked pivot cell adds: the step's pivot element
  // and what the cell holds now.
  QString PivotNote() const;
  // The grid of a part of the tableau, and the part a grid shows.
  TStringGrid* GridOf(TGridPart Part) const;
  TGridPart PartOf(const TStringGrid* Grid) const;

  // The status line says what the run's last event did (the sentence of
  // step_explanation). When the view of numbers changes while it still says
  // so, the sentence is said again in the new view.
  void ExplainRunEvent(const QString& Sentence);
  // Вид → Дроби: every number of the window, the journal and the picture in
  // fractions, or in decimals again; nothing else changes.
  void ShowFractions(bool Fractions);
  // The numbers the window shows written again in the current view and
  // separator (after the view or the locale changed).
  void ShowNumbersAgain();

  // The divider after the structural columns and the shade of the locked
  // cells follow n; called whenever n changes.
  void ShowProblemShape();

  // The problem being typed, the run and all that the window shows of them.
  TSession& Session() { return FSession; }
  const TSession& Session() const { return FSession; }
  // The view every number of the window is written in, as ShowFractions set it.
  TNumberView NumberView() const { return FSession.View; }

  // The session enters Phase, and every switch of the window follows it.
  void EnterPhase(TPhase Phase);
  // Every enabled, shown and checked switch from the session's phase, the run and the history.
  void ShowPhase();
  // What the label «error» says.
  void ShowMessage(TWindowMessage Message);
  // After a press, a start and a state shown again: a status line left with
  // nothing to say says what to do next (NextStepHint).
  void SayNextStep();

  // Every state the run showed, and the window's way back and forth among them.
  TWindowHistory& History() { return *FHistory; }

  // The work the window holds (see work_file.h) is kept in the user's data
  // folder soon after every change, and removed when it is saved or the
  // window closes. At start: the work a crash or a kill left is offered
  // back; true when it was restored.
  bool OfferRestore();
  // What the window holds is what was opened or saved last (nothing, at first).
  void WorkSaved();
  bool UnsavedWork() const;
  // Файл → Сохранить…: true when the problem was saved.
  bool SaveProblem();
  // The work into its file, or the file removed when nothing is unsaved.
  void WriteWork();

 signals:
  // What the window shows of the problem or the run changed: an accepted
  // row, a start, a tick, an added constraint, a reset. The journal and the
  // picture follow it.
  void RunChanged();
  // The locale's decimal separator changed: the numbers are written again.
  void SeparatorChanged();

 protected:
  bool event(QEvent* Event) override;
  // A problem file dropped on the window opens.
  void dragEnterEvent(QDragEnterEvent* Event) override;
  void dropEvent(QDropEvent* Event) override;
  // Closing with unsaved work asks whether to save it first.
  void closeEvent(QCloseEvent* Event) override;

 private:
  // A control as the design places it, at 100 %.
  struct TDesignedControl {
    QWidget* Control;
    QRect Geometry;
    int FontHeight;
  };

  void CreateControls();
  void CreateMenus();
  // Every button, menu item, editor and the timer to its handler, in one place.
  void ConnectHandlers();
  void SetUpGrids();
  // What the last start kept: the view, the language chosen, the place, the
  // student, the variants' folder, the recent files (the zoom comes first, with the design).
  void RestoreSettings();
  // The recent files' items from the settings, each file looked up again.
  void ShowRecentFiles();
  void AddRecentFile(const QString& Path);
  void RecordDesign(QWidget* Parent);
  void ShowHelp();
  void ShowAbout();
  // Вид → График: the picture window, made at its first use, following the run.
  void ShowPicture();
  void FollowInPicture();
  // Вид → Журнал решения, made at its first use, following the run.
  void ShowJournal();
  void FollowInJournal();
  // Вид → Анализ решения, made at its first use, following the run.
  void ShowAnalysis();
  void FollowInAnalysis();
  // Only the window's own work file: until it writes one, the file a crash
  // left waits for the question at start.
  void RemoveWork();

  TSession FSession;
  // Holds the panel, which scrolls when the window is smaller than it.
  QScrollArea* FPanelArea = nullptr;
  std::vector<TDesignedControl> FDesign;
  std::unique_ptr<TWindowHistory> FHistory;
  TPictureWindow* FPicture = nullptr;
  TJournalWindow* FJournal = nullptr;
  TAnalysisWindow* FAnalysis = nullptr;
  // The variants asked for last, offered again.
  TVariantChoice FVariants;
  int FZoom = 100;
  QWidget* FHelp = nullptr;
  // Put in its place: where the last start left it, or else centred when first shown.
  bool FPlaced = false;
  // The work file is written a quarter of a second after the last change,
  // so that writing it (milliseconds at 50 x 50) is not part of a tick, nor
  // of every key typed.
  static constexpr int WorkDelayMs = 250;
  QTimer* FWorkTimer = nullptr;
  // The work as opened or saved last.
  QByteArray FSavedWork;
  // A restore makes its steps again: the work is written once, after it.
  bool FRestoring = false;
  bool FWorkWritten = false;
};

extern TMainForm* MainForm;
extern TProblemState Problem;

// Puts the window and the counts back into the state in which a new problem
// is entered.
void ResetProblem();
