#pragma once

#include "history/run_log.h"
#include "method/rational_text.h"

#include <QWidget>

#include <vector>

class QLabel;
class QListWidget;
class QScrollArea;
class QVBoxLayout;
class TStringGrid;

// The journal of the run: a window of its own (also when it has a parent),
// resizable, with the list of the events the window has shown on the left
// and, for the chosen one, the tableau before it with the step's marks, the
// ratio test, the sentence that says why, and the tableau after it.
class TJournalWindow : public QWidget {
  Q_OBJECT

 public:
  TJournalWindow(const TRunLog& Log, TNumberView View, QWidget* Parent = nullptr);

  // Takes the events up to the log's position, numbers in View. The last
  // entry stays chosen when it was; another chosen entry stays while it exists.
  void Follow(TNumberView View);

  QListWidget* Entries;
  QLabel* BeforeCaption;
  TStringGrid* Before;
  QLabel* RatiosCaption;
  TStringGrid* Ratios;
  QLabel* Sentence;
  QLabel* Student;
  QLabel* Origin;
  QLabel* AfterCaption;
  TStringGrid* After;

 private:
  void ShowEntry(int k);

  // The texts wrap within the width in view, however wide the tableaux are.
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void FitTextsToView();

  const TRunLog& FLog;
  // The view the entries are written in, as Follow last gave it.
  TNumberView FView;
  QScrollArea* FScroll;
  QVBoxLayout* FColumn;
  // The captions and the sentences, which wrap.
  std::vector<QLabel*> FTexts;
};
