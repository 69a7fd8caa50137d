#include "window/dialog.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  TMainForm Form;
  Form.show();
  return App.exec();
}
