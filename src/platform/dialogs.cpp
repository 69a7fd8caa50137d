#include "platform/dialogs.h"

#include "platform/errors.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>

#include <utility>

namespace {

BoxHook& Hook() {
  static BoxHook Instance;
  return Instance;
}

AnswerHook& Answer() {
  static AnswerHook Instance;
  return Instance;
}

// What Escape gives in a box with these buttons.
QMessageBox::StandardButton EscapeAnswer(QMessageBox::StandardButtons Buttons) {
  return Buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
}

// Room beside the caption for the title bar's icon and buttons.
constexpr int TitleBarButtons = 150;

// A window manager cuts a caption that is wider than its box, and a box with a
// short text is narrow: widen the box to the caption, in a bold face somewhat
// larger than the box's own, as title bars are drawn.
int CaptionWidth(const QMessageBox& Box, const QString& Caption) {
  QFont Title = Box.font();
  Title.setBold(true);
  return QFontMetrics(Title).horizontalAdvance(Caption) * 5 / 4 + TitleBarButtons;
}

void WidenForCaption(QMessageBox& Box, const QString& Caption) {
  if (auto* Grid = qobject_cast<QGridLayout*>(Box.layout())) {
    Grid->addItem(new QSpacerItem(CaptionWidth(Box, Caption), 0, QSizePolicy::Minimum,
                                  QSizePolicy::Expanding),
                  Grid->rowCount(), 0, 1, Grid->columnCount());
  }
}

void ShowBox(BoxKind Kind, const QString& Text, const QString& Caption) {
  if (Hook()) {
    Hook()(Kind, Text, Caption);
    return;
  }
  QMessageBox Box(Kind == BoxKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon, Caption,
                  Text, QMessageBox::Ok, QApplication::activeWindow());
  // A name in the text (a file's, a row's) is shown as it is, never as markup.
  Box.setTextFormat(Qt::PlainText);
  WidenForCaption(Box, Caption);
  Box.exec();
}

}  // namespace

void SetBoxHook(BoxHook NewHook) {
  Hook() = std::move(NewHook);
}

void SetAnswerHook(AnswerHook NewHook) {
  Answer() = std::move(NewHook);
}

QMessageBox::StandardButton AskQuestion(const QString& Text, const QString& Caption,
                                        QMessageBox::StandardButtons Buttons,
                                        QMessageBox::StandardButton Default) {
  if (Hook()) {
    Hook()(BoxKind::Question, Text, Caption);
    return Answer() ? Answer()(Text) : EscapeAnswer(Buttons);
  }
  QMessageBox Box(QMessageBox::Question, Caption, Text, Buttons, QApplication::activeWindow());
  Box.setTextFormat(Qt::PlainText);
  Box.setDefaultButton(Default);
  Box.setEscapeButton(EscapeAnswer(Buttons));
  WidenForCaption(Box, Caption);
  const int Pressed = Box.exec();
  return Buttons.testFlag(static_cast<QMessageBox::StandardButton>(Pressed))
             ? static_cast<QMessageBox::StandardButton>(Pressed)
             : EscapeAnswer(Buttons);
}

void ShowMessageBox(const QString& Text, const QString& Caption) {
  ShowBox(BoxKind::Message, Text, Caption);
}

QString ErrorBoxText(const QString& Message) {
  if (!Message.isEmpty() && Message.back() > QLatin1Char('.')) {
    return Message + QLatin1Char('.');
  }
  return Message;
}

void ShowErrorBox(const QString& Message) {
  ShowBox(BoxKind::Error, ErrorBoxText(Message), QCoreApplication::applicationName());
}

void RunHandler(const std::function<void()>& Handler) {
  try {
    Handler();
  } catch (const EProgramError& Error) {
    ShowErrorBox(Error.Message());
  } catch (const std::exception& Error) {
    ShowErrorBox(QString::fromUtf8(Error.what()));
  }
}
