#pragma once

#include "picture/picture_scene.h"

#include <QWidget>

// The widget the picture is painted into, at whatever size it has.
class TPictureCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit TPictureCanvas(QWidget* Parent = nullptr);

  // Takes the scene and repaints.
  void SetScene(TPictureScene Scene);
  const TPictureScene& Scene() const { return FScene; }

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  TPictureScene FScene;
};
