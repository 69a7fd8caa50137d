/*
 * Builds one window with two faces, a waiting text and a splitter of results, and switches between
 * them. The constructor makes every widget once, and Follow only refills them. All texts and both
 * tables come from a single AnalysisTexts call, so they describe the same run in the same number
 * view.
 */
#include "analysis/analysis_window.h"

#include "platform/page_parts.h"
#include "platform/string_grid.h"
#include "platform/table_grid.h"
#include "report/analysis_tables.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

QPlainTextEdit* AddTextView(QWidget* Parent, QBoxLayout* Layout, int Stretch) {
  auto* View = new QPlainTextEdit(Parent);
  View->setReadOnly(true);
  View->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Layout->addWidget(View, Stretch);
  return View;
}

}  // namespace

TAnalysisWindow::TAnalysisWindow(QWidget* Parent) : QWidget(Parent, Qt::Window) {
  setWindowTitle(tr("Анализ решения"));
  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(6, 6, 6, 6);
  Waiting = AddTextLabel(this, Layout, false);
  Waiting->setText(
      tr("Анализ решения строится в оптимуме: двойственная задача, её решение и диапазоны, "
         "в которых базис остаётся оптимальным. Доведите решение до оптимума."));
  // While the splitter is hidden the label has the whole window to itself; this keeps it at the
  // top.
  Layout->setAlignment(Waiting, Qt::AlignTop);

  // Made without a parent: the splitter takes ownership when the widget is added to it.
  auto* Texts = new QWidget;
  auto* TextColumn = new QVBoxLayout(Texts);
  TextColumn->setContentsMargins(0, 0, 0, 0);
  DualCaption = AddTextLabel(Texts, TextColumn, true);
  Dual = AddTextView(Texts, TextColumn, 1);
  ChecksCaption = AddTextLabel(Texts, TextColumn, true);
  Checks = AddTextView(Texts, TextColumn, 2);

  auto* Page = new QWidget;
  auto* Column = new QVBoxLayout(Page);
  Degeneracy = AddTextLabel(Page, Column, false);
  CostsCaption = AddTextLabel(Page, Column, true);
  Costs = AddTableGrid(Page, Column);
  RowsCaption = AddTextLabel(Page, Column, true);
  Rows = AddTableGrid(Page, Column);
  // Spare height goes below the tables instead of spreading them apart.
  Column->addStretch();
  auto* Scroll = new QScrollArea;
  Scroll->setWidget(Page);
  Scroll->setWidgetResizable(true);

  Parts = new QSplitter(Qt::Vertical, this);
  Parts->addWidget(Texts);
  Parts->addWidget(Scroll);
  Parts->setChildrenCollapsible(false);
  Layout->addWidget(Parts, 1);
  resize(900, 700);
  // Starts in the waiting state; with a null run the number view is not used.
  Follow(nullptr, TNumberView::Decimals);
}

void TAnalysisWindow::Follow(const TExactRun* Optimum, TNumberView View) {
  // Exactly one of the label and the splitter is visible after each call.
  Waiting->setVisible(!Optimum);
  Parts->setVisible(Optimum != nullptr);
  if (!Optimum) {
    return;
  }
  const TAnalysisTexts Texts = AnalysisTexts(*Optimum, View);
  DualCaption->setText(Texts.DualCaption);
  Dual->setPlainText(Texts.Dual);
  ChecksCaption->setText(Texts.ChecksCaption);
  Checks->setPlainText(Texts.Checks);
  Degeneracy->setText(Texts.Degeneracy);
  // Hidden when empty, so that a blank label takes no room above the first table.
  Degeneracy->setVisible(!Texts.Degeneracy.isEmpty());
  CostsCaption->setText(Texts.CostsCaption);
  ShowTable(*Costs, Texts.Costs);
  RowsCaption->setText(Texts.RowsCaption);
  ShowTable(*Rows, Texts.Rows);
}
