#include "platform/dialogs.h"

#include "platform/errors.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace {

BoxHook& Hook() {
  static BoxHook Instance;
  return Instance;
}

void ShowBox(BoxKind Kind, const QString& Text, const QString& Caption) {
  if (Hook()) {
    Hook()(Kind, Text, Caption);
    return;
  }
  QMessageBox Box(Kind == BoxKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon, Caption,
                  Text, QMessageBox::Ok, QApplication::activeWindow());
  Box.exec();
}

}  // namespace

void SetBoxHook(BoxHook NewHook) {
  Hook() = std::move(NewHook);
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
