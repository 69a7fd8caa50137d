/*
 * Builds the labels and grids of a page, each owned by Parent as its child widget and added to
 * Layout.
 */
#include "platform/page_parts.h"

#include "platform/string_grid.h"

#include <QLabel>
#include <QLayout>

QLabel* AddTextLabel(QWidget* Parent, QLayout* Layout, bool Bold) {
  auto* Label = new QLabel(Parent);
  Label->setWordWrap(true);
  // Qt's default format would take text that looks like markup for rich text.
  Label->setTextFormat(Qt::PlainText);
  Label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  if (Bold) {
    QFont Font = Label->font();
    Font.setBold(true);
    Label->setFont(Font);
  }
  Layout->addWidget(Label);
  return Label;
}

TStringGrid* AddTableGrid(QWidget* Parent, QLayout* Layout) {
  auto* Grid = new TStringGrid(Parent, 1, 1);
  Grid->SetScrollBars(TScrollStyle::None);
  Layout->addWidget(Grid);
  Layout->setAlignment(Grid, Qt::AlignLeft);
  return Grid;
}
