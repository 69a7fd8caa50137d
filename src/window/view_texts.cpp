#include "window/view_texts.h"

#include <QLabel>

#include <utility>

namespace {

// Lives with its label: how its text is written, and what was written last.
class TViewText : public QObject {
  Q_OBJECT

 public:
  TViewText(QLabel* Label, std::function<QString()> Text)
      : QObject(Label), FLabel(Label), FText(std::move(Text)) {
    Show();
  }

  // Nothing else has been written into the label since.
  bool Current() const { return FLabel->text() == FWritten; }

  void Show() {
    FWritten = FText();
    FLabel->setText(FWritten);
  }

 private:
  QLabel* FLabel;
  std::function<QString()> FText;
  QString FWritten;
};

}  // namespace

void ShowInView(QLabel* Label, std::function<QString()> Text) {
  delete Label->findChild<TViewText*>(QString(), Qt::FindDirectChildrenOnly);
  new TViewText(Label, std::move(Text));
}

void ShowViewTextsAgain(QWidget* Window) {
  for (TViewText* Kept : Window->findChildren<TViewText*>()) {
    if (Kept->Current()) {
      Kept->Show();
    } else {
      delete Kept;
    }
  }
}

#include "view_texts.moc"
