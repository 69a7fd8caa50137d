#pragma once

#include "picture/picture_model.h"

#include <QString>
#include <QWidget>

class QAction;
class QPushButton;
class TPictureCanvas;

// The window of the picture of a problem in two variables: a window of its
// own (also when it has a parent), resizable, that follows the model it is given.
class TPictureWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TPictureWindow(QWidget* Parent = nullptr);

  // Takes the new model (the problem and the path so far) and repaints; the
  // run calls it after every step, going back included.
  void SetModel(const TPictureModel& Model);
  const TPictureModel& Model() const { return FModel; }

  // Saves the picture as it is shown (the canvas's size), PNG or SVG by the
  // suffix. Raises the program's error with a Russian message naming the file.
  void SaveTo(const QString& Path) const;

  // "Сохранить рисунок…": asks for the file, then saves; errors go to the error box.
  void SaveClick(QObject* Sender);

  TPictureCanvas* Canvas;
  QPushButton* SaveButton;
  QAction* ActSave;

 private:
  TPictureModel FModel;
  QString FFolder;  // where the last picture went, for the next dialog
};
