#include "window/view_texts.h"

#include <QLabel>

#include <utility>

namespace {

// Lives with its label: how its text is written, and what was written last.
class TViewText : public QObject {
  Q_OBJECT

 public:
  TViewText(QLabel* Label, const QString& Text, std::function<QString()> Again)
      : QObject(Label), FLabel(Label), FAgain(std::move(Again)) {
    Write(Text);
  }

  // Nothing else has been written into the label since.
  bool Current() const { return FLabel->text() == FWritten; }

  void Show() { Write(FAgain()); }

 private:
  void Write(const QString& Text) {
    FWritten = Text;
    FLabel->setText(FWritten);
  }

  QLabel* FLabel;
  std::function<QString()> FAgain;
  QString FWritten;
};

}  // namespace

void ShowInView(QLabel* Label, const QString& Text, std::function<QString()> Again) {
  delete Label->findChild<TViewText*>(QString(), Qt::FindDirectChildrenOnly);
  new TViewText(Label, Text, std::move(Again));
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
