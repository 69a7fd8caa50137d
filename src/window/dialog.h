#pragma once

#include "method/exact_run.h"
#include "platform/string_grid.h"
#include "state/problem_state.h"

#include <QWidget>

class QEvent;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

// The one window of the program: every control of the laboratory, and the
// handlers that the controls, the grids' editors and the timer raise. Each
// handler takes the object that raised it and ignores it.
class TMainForm : public QWidget {
  Q_OBJECT

 public:
  TMainForm();
  ~TMainForm() override;

  QWidget* Panel1;
  QGroupBox* Execute;
  QGroupBox* Info;
  QGroupBox* Manage;
  QGroupBox* dop;
  QGroupBox* RadioGroup1;

  QPushButton* Step;
  QPushButton* Paket;
  QPushButton* ButRepeat;
  QPushButton* next;
  QPushButton* dopogr;
  QPushButton* Add;

  QLabel* error;
  QLabel* Z;
  QRadioButton* Small;
  QRadioButton* Big;
  QTimer* Timer;

  TStringGrid* TableZ;
  TStringGrid* TableB;
  TStringGrid* TableCP;
  TStringGrid* TableGB;
  TStringGrid* TableNB;
  TStringGrid* TableNF;
  TStringGrid* TableBR;
  TStringGrid* stringDop;
  TStringGrid* b;

  void FormCreate(QObject* Sender);
  void ButRepeatClick(QObject* Sender);
  void AddClick(QObject* Sender);
  void StepClick(QObject* Sender);
  void PaketClick(QObject* Sender);
  void nextClick(QObject* Sender);
  void TimerTimer(QObject* Sender);
  void dopogrClick(QObject* Sender);
  void TableGBGetEditText(QObject* Sender, int ACol, int ARow, QString& Value);
  void TableGBSetEditText(QObject* Sender, int ACol, int ARow, const QString& Value);
  void TableCPGetEditText(QObject* Sender, int ACol, int ARow, QString& Value);
  void TableCPSetEditText(QObject* Sender, int ACol, int ARow, const QString& Value);

 protected:
  bool event(QEvent* Event) override;

 private:
  void CreateControls();
  void ConnectHandlers();
  bool FCentred = false;
};

extern TMainForm* MainForm;
extern TProblemState Problem;
// The one run of the method: it decides every step, and Problem holds the
// nearest doubles of its values.
extern TExactRun ExactRun;

// Puts the window and the counts back into the state in which a new problem
// is entered.
void ResetProblem();
