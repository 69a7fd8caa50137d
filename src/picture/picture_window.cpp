/*
 * Shows a scene built from the current model in a window of its own and saves it to a file.
 * SetModel stores the model and hands the canvas a fresh scene; SaveTo takes the scene back from
 * the canvas, so the last one set is saved. The button and the shortcut action both end in
 * SaveClick.
 */
#include "picture/picture_window.h"

#include "picture/picture_canvas.h"
#include "picture/picture_export.h"
#include "platform/dialogs.h"
#include "platform/file_names.h"

#include <QAction>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

TPictureWindow::TPictureWindow(QWidget* Parent)
    : QWidget(Parent, Qt::Window),
      FFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) {
  setWindowTitle(tr("График задачи"));
  Canvas = new TPictureCanvas(this);
  SaveButton = new QPushButton(tr("Сохранить рисунок…"), this);
  SaveButton->setAutoDefault(false);
  ActSave = new QAction(tr("Сохранить рисунок…"), this);
  ActSave->setShortcut(QKeySequence::Save);
  addAction(ActSave);
  // Qt::ActionsContextMenu lists the canvas's own actions, so the window's action is added here
  // too.
  Canvas->addAction(ActSave);
  Canvas->setContextMenuPolicy(Qt::ActionsContextMenu);

  auto* Buttons = new QHBoxLayout;
  Buttons->addStretch();
  Buttons->addWidget(SaveButton);
  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(6, 6, 6, 6);
  Layout->addWidget(Canvas, 1);
  Layout->addLayout(Buttons);

  connect(ActSave, &QAction::triggered, this, [this] { SaveClick(ActSave); });
  connect(SaveButton, &QPushButton::clicked, this, [this] { SaveClick(SaveButton); });
  // Passes the member to itself, so the canvas has a scene of the default model before a caller
  // supplies one.
  SetModel(FModel);
  resize(980, 640);
}

void TPictureWindow::SetModel(const TPictureModel& Model) {
  FModel = Model;
  Canvas->SetScene(BuildScene(FModel));
}

void TPictureWindow::SaveTo(const QString& Path) const {
  SavePicture(Canvas->Scene(), Path, Canvas->size());
}

void TPictureWindow::SaveClick(QObject*) {
  RunHandler([this] {
    //: The name the save dialog proposes for the picture
    const QString Proposed = tr("график.png");
    // FFolder changes as soon as a file is accepted, even if the saving then fails.
    const QString Path =
        AskSavePath(this, tr("Сохранить рисунок"), FFolder, Proposed, PictureFileFilter());
    if (!Path.isEmpty()) {
      SaveTo(Path);
    }
  });
}
