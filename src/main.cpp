#include "platform/number_text.h"
#include "window/dialog.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  ReadLocaleDecimalSeparator();
  TMainForm Form;
  Form.show();
  return App.exec();
}
