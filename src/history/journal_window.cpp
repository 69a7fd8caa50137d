/*
 * Shows the log as a list of titles beside a scrolling page for the chosen entry. Follow brings
 * the list in line with the log's position and then has ShowEntry fill the page; choosing another
 * row reaches ShowEntry through the list's signal. Entries are rebuilt from the log at each
 * showing, so the log must outlive the window. A filter on the scroll area's viewport keeps the
 * wrapping labels as wide as the visible page.
 */
#include "history/journal_window.h"

#include "history/journal_entry.h"
#include "platform/page_parts.h"
#include "platform/string_grid.h"
#include "platform/table_grid.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A table with its caption, both hidden when it is empty.
void ShowPart(QLabel* Caption, const QString& Text, TStringGrid* Grid, const TTextTable& Table) {
  const bool Shown = !Table.Empty();
  Caption->setText(Text);
  Caption->setVisible(Shown);
  Grid->setVisible(Shown);
  // An empty table is not handed to the grid, which is merely hidden until a later entry has
  // something to show.
  if (Shown) {
    ShowTable(*Grid, Table);
  }
}

}  // namespace

TJournalWindow::TJournalWindow(const TRunLog& Log, TNumberView View, QWidget* Parent)
    : QWidget(Parent, Qt::Window), FLog(Log), FView(View) {
  setWindowTitle(tr("Журнал решения"));
  Entries = new QListWidget(this);
  Entries->setMinimumWidth(220);

  auto* Page = new QWidget;
  auto* Column = FColumn = new QVBoxLayout(Page);
  BeforeCaption = AddTextLabel(Page, Column, true);
  Before = AddTableGrid(Page, Column);
  RatiosCaption = AddTextLabel(Page, Column, true);
  Ratios = AddTableGrid(Page, Column);
  Sentence = AddTextLabel(Page, Column, false);
  Student = AddTextLabel(Page, Column, false);
  Origin = AddTextLabel(Page, Column, false);
  AfterCaption = AddTextLabel(Page, Column, true);
  After = AddTableGrid(Page, Column);
  Column->addStretch();
  FTexts = {BeforeCaption, RatiosCaption, Sentence, Student, Origin, AfterCaption};
  for (QLabel* Label : FTexts) {
    Column->setAlignment(Label, Qt::AlignLeft);
  }
  FScroll = new QScrollArea(this);
  FScroll->setWidget(Page);
  FScroll->setWidgetResizable(true);
  // The viewport is watched rather than the window, since moving the splitter or a scroll bar
  // appearing changes its width too. The filter uses FScroll, FColumn and FTexts, so all three are
  // set before this.
  FScroll->viewport()->installEventFilter(this);

  auto* Split = new QSplitter(this);
  Split->addWidget(Entries);
  Split->addWidget(FScroll);
  Split->setStretchFactor(1, 1);
  Split->setChildrenCollapsible(false);
  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(6, 6, 6, 6);
  Layout->addWidget(Split);

  connect(Entries, &QListWidget::currentRowChanged, this, &TJournalWindow::ShowEntry);
  resize(980, 640);
  Follow(View);
}

bool TJournalWindow::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == FScroll->viewport() && Event->type() == QEvent::Resize) {
    FitTextsToView();
  }
  return QWidget::eventFilter(Watched, Event);
}

void TJournalWindow::FitTextsToView() {
  const QMargins Margins = FColumn->contentsMargins();
  const int Width = FScroll->viewport()->width() - Margins.left() - Margins.right();
  for (QLabel* Label : FTexts) {
    // At least 1, because the margins can exceed the width of a very narrow viewport and make the
    // difference negative.
    Label->setFixedWidth(std::max(Width, 1));
  }
}

void TJournalWindow::Follow(TNumberView View) {
  FView = View;
  const int Count = FLog.Empty() ? 0 : FLog.Position();
  const int Chosen = Entries->currentRow();
  // Taken before the list changes. With 3 entries and row 2 chosen, growth to 5 moves the choice
  // to row 4; with row 1 chosen it stays at 1. No choice at all counts as being at the end.
  const bool AtEnd = Chosen < 0 || Chosen == Entries->count() - 1;
  {
    // Removing items and setting the row would otherwise call ShowEntry in the middle of the
    // update.
    const QSignalBlocker Quiet(Entries);
    while (Entries->count() > Count) {
      // takeItem gives up the list's ownership of the item, so it must be deleted here.
      delete Entries->takeItem(Entries->count() - 1);
    }
    for (int k = 0; k < Count; ++k) {
      const QString Title = EntryTitle(FLog.Events()[static_cast<std::size_t>(k)], FView);
      if (k < Entries->count()) {
        // Kept rows are rewritten too, as the number view or the event at that position may have
        // changed.
        Entries->item(k)->setText(Title);
      } else {
        Entries->addItem(Title);
      }
    }
    // With no events both branches give -1, which clears the choice.
    Entries->setCurrentRow(AtEnd ? Count - 1 : std::min(Chosen, Count - 1));
  }
  // Called directly because the signal was blocked, and because the same row may now need other
  // contents.
  ShowEntry(Entries->currentRow());
}

void TJournalWindow::ShowEntry(int k) {
  if (k < 0) {
    ShowPart(BeforeCaption, QString(), Before, {});
    ShowPart(RatiosCaption, QString(), Ratios, {});
    ShowPart(AfterCaption, QString(), After, {});
    Sentence->setText(
        tr("Журнал пуст: он заполняется с первой итерацией решения — нажмите «Пошаговый режим» или "
           "«Пакетный режим»."));
    Student->hide();
    Origin->hide();
    return;
  }
  const TJournalEntry Entry = JournalEntry(FLog, k, FView);
  ShowPart(BeforeCaption, Entry.BeforeCaption, Before, Entry.Before);
  ShowPart(RatiosCaption, RatioTestCaption(), Ratios, Entry.Ratios);
  Sentence->setText(Entry.Sentence);
  //: %1 is how the student made the step, e.g. "строка — верно; столбец — верно"
  Student->setText(tr("Решаю сам: %1").arg(Entry.Student));
  Student->setVisible(!Entry.Student.isEmpty());
  //: %1 is where the proposed constraint came from
  Origin->setText(tr("Откуда это ограничение: %1").arg(Entry.Origin));
  Origin->setVisible(!Entry.Origin.isEmpty());
  ShowPart(AfterCaption, Entry.AfterCaption, After, Entry.After);
}
