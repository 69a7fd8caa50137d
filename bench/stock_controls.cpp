/*
 * Flattens a window's tree of widgets into a list of plain records, streams it to a file, and
 * rebuilds the same layout from that file out of stock Qt widgets. On the writing side Describe
 * walks the tree and takes the shared properties through Common; on the reading side NewControl
 * constructs each widget and Apply gives it its font, palette and background fill. Records refer
 * to their parents by list index, so both sides depend on a parent standing before its children.
 */
#include "stock_controls.h"

#include <QAbstractButton>
#include <QDataStream>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QList>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// The numeric values go into the file, so writer and reader must agree on their order. A kind
// without its own case in NewControl is built as a plain QWidget.
enum TKind : qint32 { Container, Group, Grid, Button, Radio, Label, MenuBar, Scroll };

// One control: its parent's index in the list (the window is the first, with
// none), its kind, and what the stock control takes from it.
struct TControl {
  qint32 Parent = -1;
  qint32 Kind = Container;
  QRect Geometry;
  bool Hidden = false;
  bool Enabled = true;
  bool AutoFill = false;
  QString Font;  // QFont::toString(), empty when inherited
  bool OwnPalette = false;
  QList<quint32> Colours;  // pairs of (group << 8 | role) and RGBA that differ from the default
  QString Text;
  qint32 FrameStyle = 0;
  qint32 Alignment = 0;
  bool WordWrap = false;
  bool Checked = false;
  qint32 Rows = 0;
  qint32 Cols = 0;
  qint32 CellWidth = 0;
  qint32 CellHeight = 0;
  qint32 HorizontalPolicy = 0;
  qint32 VerticalPolicy = 0;
  QStringList Menus;
};

// The stream holds bare values with no field names, so the order here must match operator>>
// exactly; a new field has to be added to both at the same place.
QDataStream& operator<<(QDataStream& Out, const TControl& C) {
  return Out << C.Parent << C.Kind << C.Geometry << C.Hidden << C.Enabled << C.AutoFill << C.Font
             << C.OwnPalette << C.Colours << C.Text << C.FrameStyle << C.Alignment << C.WordWrap
             << C.Checked << C.Rows << C.Cols << C.CellWidth << C.CellHeight << C.HorizontalPolicy
             << C.VerticalPolicy << C.Menus;
}

QDataStream& operator>>(QDataStream& In, TControl& C) {
  return In >> C.Parent >> C.Kind >> C.Geometry >> C.Hidden >> C.Enabled >> C.AutoFill >> C.Font >>
         C.OwnPalette >> C.Colours >> C.Text >> C.FrameStyle >> C.Alignment >> C.WordWrap >>
         C.Checked >> C.Rows >> C.Cols >> C.CellWidth >> C.CellHeight >> C.HorizontalPolicy >>
         C.VerticalPolicy >> C.Menus;
}

// Font and palette are taken only where the widget sets its own, or for a window; other widgets
// are left to inherit from their rebuilt parent.
TControl Common(const QWidget& Widget, int Parent, TKind Kind) {
  TControl C;
  C.Parent = Parent;
  C.Kind = Kind;
  C.Geometry = Widget.geometry();
  // isHidden() rather than isVisible(): a child of a window that is not shown is not visible, yet
  // need not be hidden itself.
  C.Hidden = Widget.isHidden();
  C.Enabled = Widget.isEnabled();
  C.AutoFill = Widget.autoFillBackground();
  if (Widget.testAttribute(Qt::WA_SetFont) || Widget.isWindow())
    C.Font = Widget.font().toString();
  C.OwnPalette = Widget.testAttribute(Qt::WA_SetPalette) || Widget.isWindow();
  if (C.OwnPalette) {
    const QPalette Default = QGuiApplication::palette();
    for (int Group = 0; Group < QPalette::NColorGroups; ++Group) {
      for (int Role = 0; Role < QPalette::NColorRoles; ++Role) {
        const QColor Colour =
            Widget.palette().color(QPalette::ColorGroup(Group), QPalette::ColorRole(Role));
        // Group and role share one number: group 1 with role 10 is stored as 1 << 8 | 10 = 266,
        // and Apply gets them back as 266 >> 8 = 1 and 266 & 0xff = 10.
        if (Colour != Default.color(QPalette::ColorGroup(Group), QPalette::ColorRole(Role)))
          C.Colours << quint32(Group << 8 | Role) << Colour.rgba();
      }
    }
  }
  return C;
}

void Apply(const TControl& C, QWidget& Control) {
  if (!C.Font.isEmpty()) {
    QFont Font;
    Font.fromString(C.Font);
    Control.setFont(Font);
  }
  if (C.OwnPalette) {
    // Only differences were stored, so they are laid over this process's default palette; the
    // colours match the source window if both processes start from the same default.
    QPalette Palette = QGuiApplication::palette();
    // The bound I + 1 keeps an unpaired last entry from being read past the end.
    for (qsizetype I = 0; I + 1 < C.Colours.size(); I += 2)
      Palette.setColor(QPalette::ColorGroup(C.Colours[I] >> 8),
                       QPalette::ColorRole(C.Colours[I] & 0xff),
                       QColor::fromRgba(C.Colours[I + 1]));
    Control.setPalette(Palette);
  }
  Control.setAutoFillBackground(C.AutoFill);
}

// The window's controls in the order they were made, each after its parent.
void Describe(const QWidget& Parent, int ParentIndex, QList<TControl>& Controls) {
  for (const QObject* Child : Parent.children()) {
    const auto* Widget = qobject_cast<const QWidget*>(Child);
    // Layouts, actions and other non-widgets are passed over, and so are dialogs and popups, which
    // are windows of their own.
    if (!Widget || Widget->isWindow()) {
      continue;
    }
    // Taken before the record is appended, so it is the index the record will get, and the parent
    // index for its children.
    const int Index = int(Controls.size());
    // qobject_cast also accepts subclasses, so a program's own class derived from a stock control
    // is recorded as that control. Menu bars, tables, buttons and labels are not descended into.
    if (const auto* Bar = qobject_cast<const QMenuBar*>(Widget)) {
      TControl C = Common(*Bar, ParentIndex, MenuBar);
      for (const QAction* Action : Bar->actions())
        C.Menus << Action->text();
      Controls << C;
    } else if (const auto* View = qobject_cast<const QTableView*>(Widget)) {
      TControl C = Common(*View, ParentIndex, Grid);
      // The sizes are read through the model, so a view must have one by now.
      C.Rows = View->model()->rowCount();
      C.Cols = View->model()->columnCount();
      C.CellWidth = View->horizontalHeader()->defaultSectionSize();
      C.CellHeight = View->verticalHeader()->defaultSectionSize();
      C.HorizontalPolicy = View->horizontalScrollBarPolicy();
      C.VerticalPolicy = View->verticalScrollBarPolicy();
      Controls << C;
    } else if (const auto* Box = qobject_cast<const QGroupBox*>(Widget)) {
      TControl C = Common(*Box, ParentIndex, Group);
      C.Text = Box->title();
      Controls << C;
      Describe(*Box, Index, Controls);
    } else if (const auto* Press = qobject_cast<const QAbstractButton*>(Widget)) {
      TControl C =
          Common(*Press, ParentIndex, qobject_cast<const QRadioButton*>(Press) ? Radio : Button);
      C.Text = Press->text();
      C.Checked = Press->isChecked();
      Controls << C;
    } else if (const auto* Caption = qobject_cast<const QLabel*>(Widget)) {
      TControl C = Common(*Caption, ParentIndex, Label);
      C.Text = Caption->text();
      C.FrameStyle = Caption->frameStyle();
      C.Alignment = int(Caption->alignment());
      C.WordWrap = Caption->wordWrap();
      Controls << C;
    } else if (const auto* Area = qobject_cast<const QScrollArea*>(Widget)) {
      // The panel the window scrolls when the screen is small: a stock scroll area holds it.
      Controls << Common(*Area, ParentIndex, Scroll);
      if (const QWidget* Panel = Area->widget()) {
        // The area's record has just taken Index, so the panel gets Index + 1: with the area at 4
        // the panel is 5, and the panel's children name 5 as their parent.
        Controls << Common(*Panel, Index, Container);
        Describe(*Panel, Index + 1, Controls);
      }
    } else if (Widget->metaObject() == &QWidget::staticMetaObject) {
      // The exact meta-object is compared, so a QWidget subclass with its own Q_OBJECT that
      // matched no branch above is left out together with its children.
      Controls << Common(*Widget, ParentIndex, Container);
      Describe(*Widget, Index, Controls);
    }
  }
}

// The new control belongs to Parent, which deletes it. Geometry, visibility and the other shared
// properties are left to the caller.
QWidget* NewControl(const TControl& C, QWidget* Parent) {
  switch (C.Kind) {
    case Group:
      return new QGroupBox(C.Text, Parent);
    case Grid: {
      auto* View = new QTableView(Parent);
      View->horizontalHeader()->hide();
      View->verticalHeader()->hide();
      // A header's usual minimum depends on style and font; lowering it to 1 leaves room for small
      // cells.
      View->horizontalHeader()->setMinimumSectionSize(1);
      View->verticalHeader()->setMinimumSectionSize(1);
      View->horizontalHeader()->setDefaultSectionSize(C.CellWidth);
      View->verticalHeader()->setDefaultSectionSize(C.CellHeight);
      // setModel() does not take ownership, so the view is made the model's parent and deletes it.
      // The model has the right size but no cell contents.
      View->setModel(new QStandardItemModel(C.Rows, C.Cols, View));
      View->setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy(C.HorizontalPolicy));
      View->setVerticalScrollBarPolicy(Qt::ScrollBarPolicy(C.VerticalPolicy));
      return View;
    }
    case Button:
      return new QPushButton(C.Text, Parent);
    case Radio: {
      auto* Choice = new QRadioButton(C.Text, Parent);
      Choice->setChecked(C.Checked);
      return Choice;
    }
    case Label: {
      auto* Caption = new QLabel(C.Text, Parent);
      Caption->setFrameStyle(C.FrameStyle);
      Caption->setAlignment(Qt::Alignment(C.Alignment));
      Caption->setWordWrap(C.WordWrap);
      return Caption;
    }
    case Scroll: {
      auto* Area = new QScrollArea(Parent);
      // A scroll area has a frame by default, which would take space from the panel. The panel
      // itself is attached later, in BuildStockControls.
      Area->setFrameShape(QFrame::NoFrame);
      return Area;
    }
    case MenuBar: {
      auto* Bar = new QMenuBar(Parent);
      for (const QString& Title : C.Menus)
        Bar->addMenu(Title);
      return Bar;
    }
    default:
      return new QWidget(Parent);
  }
}

}  // namespace

bool WriteControls(const QWidget& Window, const QString& Path) {
  // The window is record 0 with parent -1, which is why Describe starts with parent index 0.
  QList<TControl> Controls{Common(Window, -1, Container)};
  Controls.front().Text = Window.windowTitle();
  Describe(Window, 0, Controls);
  QFile File(Path);
  if (!File.open(QIODevice::WriteOnly)) {
    return false;
  }
  QDataStream Out(&File);
  Out << Controls;
  return Out.status() == QDataStream::Ok;
}

// Window should come in without controls of its own, and the caller shows it. After a false return
// caused by a bad parent index it keeps the title and the controls made up to that record.
bool BuildStockControls(QWidget& Window, const QString& Path) {
  QFile File(Path);
  if (!File.open(QIODevice::ReadOnly)) {
    return false;
  }
  QDataStream In(&File);
  QList<TControl> Controls;
  In >> Controls;
  // A truncated file shows up in the stream status; an empty list has no window record to read.
  if (In.status() != QDataStream::Ok || Controls.isEmpty()) {
    return false;
  }
  const TControl& Top = Controls.front();
  Window.setWindowTitle(Top.Text);
  Apply(Top, Window);
  Window.setFixedSize(Top.Geometry.size());
  // Made[I] is the widget for Controls[I], with Window itself standing for record 0, hence the
  // loop from 1.
  QList<QWidget*> Made{&Window};
  for (qsizetype I = 1; I < Controls.size(); ++I) {
    const TControl& C = Controls[I];
    // Only widgets already made can be parents: at I = 3 Made holds three entries, so 0 to 2 are
    // accepted.
    if (C.Parent < 0 || C.Parent >= Made.size()) {
      return false;
    }
    QWidget* Control = NewControl(C, Made[C.Parent]);
    // setWidget() moves the panel into the area's viewport and turns on its background fill, so it
    // has to come before the geometry, fill and visibility are set below, or it would override
    // them.
    if (auto* Area = qobject_cast<QScrollArea*>(Made[C.Parent])) {
      Area->setWidget(Control);
    }
    Control->setGeometry(C.Geometry);
    Apply(C, *Control);
    Control->setEnabled(C.Enabled);
    Control->setHidden(C.Hidden);
    Made << Control;
  }
  return true;
}
