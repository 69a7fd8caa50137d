/*
 * Checks the picture window from outside: what the canvas paints, what it saves, and how saving
 * goes wrong. A test gives the window a model, then reads the result back either as pixels grabbed
 * from the canvas or as the lines and text of a saved SVG. Both are compared with positions
 * computed from the canvas's own scene, so points of the plane, pixels and SVG coordinates share
 * one scale. Message boxes go to a hook that records them, and file dialogs are worked by
 * callbacks set up before the dialog opens. The scene and the canvas size must be current whenever
 * a position is computed.
 */
#include "picture/picture_window.h"
#include "method/rational_text.h"
#include "picture/picture_canvas.h"
#include "picture/picture_painter.h"
#include "picture/picture_style.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/number_text.h"
#include "support/modal_answer.h"
#include "support/typical_picture.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The test's own map from the plane to the canvas: the view stretched over the plot.
QPointF Pixel(const TPictureScene& Scene, const QSize& Size, double X1, double X2) {
  // The plot rectangle comes from PictureLayout, so the expected pixels move with the layout
  // instead of repeating its margins. X2 grows upwards while pixel rows grow downwards, which is
  // why the second coordinate is subtracted from the bottom.
  const QRectF Plot = PictureLayout(QRectF(QPointF(0, 0), Size)).Plot;
  const TExactRect& V = Scene.View;
  const double Left = V.X1Min.get_d(), Right = V.X1Max.get_d();
  const double Bottom = V.X2Min.get_d(), Top = V.X2Max.get_d();
  return {Plot.left() + (X1 - Left) / (Right - Left) * Plot.width(),
          Plot.bottom() - (X2 - Bottom) / (Top - Bottom) * Plot.height()};
}

// The largest of the three channel differences, from 0 to 255. Alpha is left out, so colours must
// be made opaque before they are compared.
int Distance(const QColor& A, const QColor& B) {
  return std::max({std::abs(A.red() - B.red()), std::abs(A.green() - B.green()),
                   std::abs(A.blue() - B.blue())});
}

// A translucent colour painted over an opaque one.
QColor Over(const QColor& Top, const QColor& Bottom) {
  // Each channel is mixed by the top colour's alpha: with alpha 0.25, a top value of 0 over a
  // bottom value of 1 gives 0.75. The result is opaque and can be held against grabbed pixels.
  const double A = Top.alphaF();
  return QColor::fromRgbF(Top.redF() * A + Bottom.redF() * (1 - A),
                          Top.greenF() * A + Bottom.greenF() * (1 - A),
                          Top.blueF() * A + Bottom.blueF() * (1 - A));
}

// How near the colour of the pixel at the point, or of one beside it, comes to Want.
int NearestDistance(const QImage& Image, const QPointF& Point, const QColor& Want) {
  // 256 is more than Distance can return. If the whole 3 x 3 block lies outside the image, 256
  // comes back, which fails a check for a colour being present but passes a check for it being
  // absent.
  int Best = 256;
  // Floor, unlike a plain cast, sends -0.5 to -1 and not to 0, so a point just off the left or top
  // edge is not taken for the first pixel.
  const int X = static_cast<int>(std::floor(Point.x()));
  const int Y = static_cast<int>(std::floor(Point.y()));
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (Image.valid(X + dx, Y + dy)) {
        Best = std::min(Best, Distance(Image.pixelColor(X + dx, Y + dy), Want));
      }
    }
  }
  return Best;
}

// Reads exactly one pixel with no bounds check, so the point has to lie inside the image. It suits
// flat areas; thin lines and dots are looked for with NearestDistance, which forgives an offset of
// one pixel.
QColor PixelAt(const QImage& Image, const QPointF& Point) {
  return Image.pixelColor(static_cast<int>(std::floor(Point.x())),
                          static_cast<int>(std::floor(Point.y())));
}

struct TPolyline {
  // The stroke in force for the line, whether set on the polyline itself or on an element around
  // it.
  QString Stroke;
  std::vector<QPointF> Points;
};

// What a test needs of an SVG file: whether it parses, its size, its lines and its text.
struct TSvg {
  // Empty when the file was opened and parsed to its end, so tests check it before they trust the
  // other fields.
  QString Error;
  QString ViewBox;
  std::vector<TPolyline> Polylines;
  QString Text;
};

// Walks the XML once, keeping a stack of the strokes in force. Transforms are not applied: the
// points are the numbers as written in the file.
TSvg ReadSvg(const QString& Path) {
  TSvg Svg;
  QFile File(Path);
  if (!File.open(QIODevice::ReadOnly)) {
    Svg.Error = QStringLiteral("cannot open ") + Path;
    return Svg;
  }
  QXmlStreamReader Xml(&File);
  // The null string at the bottom gives the root element something to inherit. After that, each
  // start element pushes one entry and its end pops it.
  std::vector<QString> Strokes{QString()};
  while (!Xml.atEnd()) {
    Xml.readNext();
    if (Xml.isStartElement()) {
      const QXmlStreamAttributes Attributes = Xml.attributes();
      QString Stroke = Strokes.back();
      // An element without a stroke of its own keeps its parent's, the way SVG inherits the
      // property.
      if (Attributes.hasAttribute(QStringLiteral("stroke"))) {
        Stroke = Attributes.value(QStringLiteral("stroke")).toString();
      }
      Strokes.push_back(Stroke);
      if (Xml.name() == QLatin1String("svg")) {
        Svg.ViewBox = Attributes.value(QStringLiteral("viewBox")).toString();
      } else if (Xml.name() == QLatin1String("polyline")) {
        TPolyline Line{Stroke, {}};
        const QStringList Pairs = Attributes.value(QStringLiteral("points"))
                                      .toString()
                                      .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& Pair : Pairs) {
          // For a pair such as "12.5,40" this gives the point (12.5, 40). A missing half reads as
          // 0 and raises no error.
          const QStringList XY = Pair.split(QLatin1Char(','));
          Line.Points.emplace_back(XY.value(0).toDouble(), XY.value(1).toDouble());
        }
        Svg.Polylines.push_back(Line);
      } else if (Xml.name() == QLatin1String("text")) {
        // readElementText reads on through the closing tag, so the end-element branch below never
        // sees it and the stroke must be popped here. Without that, later elements would inherit
        // the wrong stroke. The texts are joined with nothing between them.
        Svg.Text += Xml.readElementText();
        Strokes.pop_back();
      }
    } else if (Xml.isEndElement()) {
      Strokes.pop_back();
    }
  }
  if (Xml.hasError()) {
    Svg.Error = Xml.errorString();
  }
  return Svg;
}

// Whether the SVG draws a line in the colour from one pixel to the other (either way round).
bool DrawsLine(const TSvg& Svg, const QColor& Colour, const QPointF& A, const QPointF& B) {
  // Coordinates pass through decimal text in the file, so the ends are compared within a hundredth
  // of a pixel and not for equality.
  const auto Near = [](const QPointF& P, const QPointF& Q) {
    return std::hypot(P.x() - Q.x(), P.y() - Q.y()) < 0.01;
  };
  return std::any_of(Svg.Polylines.begin(), Svg.Polylines.end(), [&](const TPolyline& Line) {
    // QColor::name gives the form #rrggbb in lower case, and the stroke has to be spelled the same
    // way. Only polylines of exactly two points count, so a segment inside a longer path is not
    // found.
    return Line.Stroke == Colour.name() && Line.Points.size() == 2 &&
           ((Near(Line.Points[0], A) && Near(Line.Points[1], B)) ||
            (Near(Line.Points[0], B) && Near(Line.Points[1], A)));
  });
}

struct TRecordedBox {
  BoxKind Kind;
  QString Text;
};

// Gives each test a shown window, an empty folder and a list of the message boxes raised.
class PictureWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    // The separator is a setting outside the fixture, and the tests expect texts such as "1.6".
    // TearDown sets the point again because one test switches to a comma.
    SetDecimalSeparator(QStringLiteral("."));
    // The hook holds a pointer to this fixture, so TearDown must remove it before the fixture
    // goes.
    SetBoxHook([this](BoxKind Kind, const QString& Text, const QString&) {
      Boxes.push_back({Kind, Text});
    });
    ASSERT_TRUE(Folder.isValid());
    Window.resize(980, 640);
    Window.show();
    // Lets the pending show and resize events run, so that the canvas has its real size before a
    // test measures or grabs it.
    QApplication::processEvents();
  }
  void TearDown() override {
    SetBoxHook(nullptr);
    SetDecimalSeparator(QStringLiteral("."));
  }

  // Points from At index this image directly, which requires one image pixel for one widget pixel;
  // the first test asserts that the sizes match.
  QImage Shown() const { return Window.Canvas->grab().toImage(); }
  QSize CanvasSize() const { return Window.Canvas->size(); }
  // Uses the scene and size of this moment, so a point computed before SetModel or a resize must
  // be computed again afterwards.
  QPointF At(double X1, double X2) const {
    return Pixel(Window.Canvas->Scene(), CanvasSize(), X1, X2);
  }
  QString InFolder(const QString& Name) const { return Folder.filePath(Name); }

  // Presses the real save button; Answer then works the file dialog that opens.
  void SaveThroughDialog(const std::function<void(QFileDialog&)>& Answer) {
    EXPECT_TRUE(
        AnswerFileDialog([this] { QTest::mouseClick(Window.SaveButton, Qt::LeftButton); }, Answer))
        << "no file dialog answered";
  }

  QTemporaryDir Folder;
  TPictureWindow Window;
  std::vector<TRecordedBox> Boxes;
};

TEST_F(PictureWindowTest, TypicalProblemAtItsOptimumAtSeveralSizes) {
  Window.SetModel(TypicalPicture());
  // The region's colour is translucent, so the pixels show it mixed with the background and not as
  // RegionFill itself.
  const QColor Filled = Over(RegionFill, PictureBackground);
  for (const QSize Size : {QSize(980, 640), QSize(640, 420), QSize(1400, 900)}) {
    Window.resize(Size);
    QApplication::processEvents();
    SCOPED_TRACE(
        QStringLiteral("window %1 x %2").arg(Size.width()).arg(Size.height()).toStdString());
    const QImage Image = Shown();
    ASSERT_EQ(Image.size(), CanvasSize());
    // Inside the region, filled; outside, below both lines and off the path, the background.
    EXPECT_LE(Distance(PixelAt(Image, At(3.3, 5.4)), Filled), 3);
    EXPECT_LE(Distance(PixelAt(Image, At(0.7, 0.7)), PictureBackground), 3);
    // Every basic solution of the path is a dot, wider than the path between them.
    for (const QPointF& Point :
         {QPointF(0, 0), QPointF(2, 0), QPointF(1.6, 1.2), QPointF(1.9, 0.3)}) {
      EXPECT_LE(NearestDistance(Image, At(Point.x(), Point.y()), PathColour), 30)
          << Point.x() << ", " << Point.y();
    }
    // The path leaves (2, 0) to the left and upwards, and leaves the origin to the right, so
    // pixels below the one and below left of the other can get the colour only from the dots.
    EXPECT_LE(Distance(PixelAt(Image, At(2, 0) + QPointF(0, 2.5)), PathColour), 30);
    EXPECT_LE(Distance(PixelAt(Image, At(0, 0) + QPointF(-2, 2)), PathColour), 30);
    // The level line Z = 2.8 is dashed: many of its points, not all, have its colour.
    int OnLevel = 0;
    // The samples follow x1 + x2 = 2.8 from (2.5, 0.3) to (3.28, -0.48), clear of the optimum at
    // (1.6, 1.2), so that its ring and dot do not hide the dashes.
    for (int i = 0; i < 40; ++i) {
      const double X1 = 2.5 + i * 0.02;
      OnLevel += NearestDistance(Image, At(X1, 2.8 - X1), LevelLineColour) <= 30;
    }
    EXPECT_GT(OnLevel, 10);
    EXPECT_LT(OnLevel, 40);
    // The ring of the optimum, just above the point.
    EXPECT_LE(NearestDistance(Image, At(1.6, 1.2) - QPointF(0, 11), OptimumColour), 30);
    // No added constraint yet: nothing has its colour.
    EXPECT_GT(NearestDistance(Image, At(1, 7), AddedLineColour), 60);
  }
}

TEST_F(PictureWindowTest, SetterFollowsTheRunForwardAndBack) {
  const QColor Filled = Over(RegionFill, PictureBackground);
  Window.SetModel(TypicalPicture());
  EXPECT_LE(Distance(PixelAt(Shown(), At(2.3, 5.4)), Filled), 3);

  Window.SetModel(TypicalPictureWithAddedRow());
  QImage Image = Shown();
  // x1 <= 1 is drawn in its own colour and cuts the point off the region.
  EXPECT_LE(NearestDistance(Image, At(1, 7), AddedLineColour), 10);
  // With x1 = 2.3 this point breaks x1 <= 1 and loses its fill, while the next one, with x1 = 0.6,
  // keeps it.
  EXPECT_LE(Distance(PixelAt(Image, At(2.3, 5.4)), PictureBackground), 3);
  EXPECT_LE(Distance(PixelAt(Image, At(0.6, 7.3)), Filled), 3);
  // The new optimum is (1, 3), and (1.3, 2.1) is the middle of the piece leading to it from (1.6,
  // 1.2), so both the dot and the piece are checked.
  EXPECT_LE(NearestDistance(Image, At(1, 3), PathColour), 30);
  EXPECT_LE(NearestDistance(Image, At(1.3, 2.1), PathColour), 30);
  // Its held side, x1 < 1, carries the strokes; the other side none.
  const auto Greenish = [&](double Dx) {
    int Count = 0;
    for (int i = 0; i < 60; ++i) {
      const QColor C = PixelAt(Image, At(1, 5.5 + i * 0.03) + QPointF(Dx, 0));
      Count += C.green() > C.red() + 40 && C.green() > C.blue() + 20;
    }
    return Count;
  };
  EXPECT_GT(Greenish(-5), 5);
  EXPECT_EQ(Greenish(5), 0);

  // Going back shows the earlier picture again.
  Window.SetModel(TypicalPicture());
  Image = Shown();
  EXPECT_LE(Distance(PixelAt(Image, At(2.3, 5.4)), Filled), 3);
  EXPECT_GT(NearestDistance(Image, At(1, 7), AddedLineColour), 60);
  // Three points again: setting a model replaces the path and does not add to it.
  EXPECT_EQ(Window.Model().Path.size(), 3u);
  EXPECT_TRUE(Boxes.empty());
}

TEST_F(PictureWindowTest, SvgHoldsTheLinesAndTheTexts) {
  Window.SetModel(TypicalPictureWithAddedRow());
  const QString Path = InFolder(QStringLiteral("added.svg"));
  Window.SaveTo(Path);
  const TSvg Svg = ReadSvg(Path);
  ASSERT_TRUE(Svg.Error.isEmpty()) << Svg.Error.toStdString();
  // The view box equals the canvas size, so the pixel positions from At can be compared with the
  // file's coordinates unscaled.
  EXPECT_EQ(Svg.ViewBox,
            QStringLiteral("0 0 %1 %2").arg(CanvasSize().width()).arg(CanvasSize().height()));
  const TPictureScene& Scene = Window.Canvas->Scene();
  for (size_t i = 0; i < Scene.Lines.size(); ++i) {
    // Segments runs parallel to Lines. The dereference relies on each line of this model having a
    // piece inside the view.
    const TExactSegment& Piece = *Scene.Segments[i];
    const QColor Colour = Scene.Lines[i].Added ? AddedLineColour : RowLineColour;
    EXPECT_TRUE(DrawsLine(Svg, Colour, At(Piece.From.X1.get_d(), Piece.From.X2.get_d()),
                          At(Piece.To.X1.get_d(), Piece.To.X2.get_d())))
        << "line " << i + 1;
  }
  const TExactSegment& Level = *Scene.Level->Segment;
  EXPECT_TRUE(DrawsLine(Svg, LevelLineColour, At(Level.From.X1.get_d(), Level.From.X2.get_d()),
                        At(Level.To.X1.get_d(), Level.To.X2.get_d())));
  // Z = 4 is the value at the new optimum, 1 + 3. The text (1.6; 1.2) is the earlier optimum,
  // which must stay listed after the constraint is added.
  for (const char* Text : {"(1)", "(2)", "(3)", "x1 + 2·x2 ≥ 4", "3·x1 + x2 ≥ 6", "x1 ≤ 1",
                           "добавлено", "Z = 4", "(1.6; 1.2)", "оптимум", "x2"}) {
    EXPECT_TRUE(Svg.Text.contains(QString::fromUtf8(Text))) << Text;
  }
}

TEST_F(PictureWindowTest, PngIsThePictureShown) {
  Window.SetModel(TypicalPicture());
  // The suffix is in capitals on purpose: the format must be recognised whatever the case of the
  // letters.
  const QString Path = InFolder(QStringLiteral("optimum.PNG"));
  Window.SaveTo(Path);
  const QImage Saved(Path, "PNG");
  ASSERT_FALSE(Saved.isNull());
  ASSERT_EQ(Saved.size(), CanvasSize());
  const QImage Image = Shown();
  // One point in the filled region, one on the background and two on dots of the path.
  for (const QPointF& Point : {At(3.3, 5.4), At(0.7, 0.7), At(1.6, 1.2), At(2, 0)}) {
    EXPECT_LE(Distance(PixelAt(Saved, Point), PixelAt(Image, Point)), 2);
  }
}

// A name typed without a suffix gets that of the chosen filter; a suffix typed by the user wins
// over the filter, as the last case shows.
struct TDialogCase {
  const char* Typed;
  bool SvgFilter;
  const char* Written;
};

TEST_F(PictureWindowTest, SaveButtonAsksForTheFileAndAddsTheSuffix) {
  Window.SetModel(TypicalPicture());
  const TDialogCase Cases[] = {
      {"graph", true, "graph.svg"},
      {"graph", false, "graph.png"},
      {"chosen.png", true, "chosen.png"},
  };
  for (const TDialogCase& Case : Cases) {
    SCOPED_TRACE(Case.Typed);
    SaveThroughDialog([&](QFileDialog& Dialog) {
      // Relies on the order of the window's filters: PNG at index 0, SVG at index 1.
      Dialog.selectNameFilter(Dialog.nameFilters().value(Case.SvgFilter ? 1 : 0));
      EnterFileName(Dialog, InFolder(QString::fromUtf8(Case.Typed)));
    });
    const QString Written = InFolder(QString::fromUtf8(Case.Written));
    ASSERT_TRUE(QFile::exists(Written));
    if (Written.endsWith(QLatin1String(".svg"))) {
      EXPECT_TRUE(ReadSvg(Written).Error.isEmpty());
    } else {
      EXPECT_FALSE(QImage(Written, "PNG").isNull());
    }
    QFile::remove(Written);
  }
  EXPECT_TRUE(Boxes.empty());
}

// A full disk, as a file size limit makes it: the message says so and the old
// file stays whole, in both formats.
TEST_F(PictureWindowTest, AFullDiskLeavesTheOldFileWhole) {
  Window.SetModel(TypicalPicture());
  for (const char* Name : {"picture.png", "picture.svg"}) {
    SCOPED_TRACE(Name);
    const QString Old = InFolder(QString::fromLatin1(Name));
    {
      // The block closes the file, so its 15 bytes are on disk before the limit is lowered.
      QFile File(Old);
      ASSERT_TRUE(File.open(QIODevice::WriteOnly));
      File.write("an old picture\n");
    }
    rlimit Limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &Limit), 0);
    // Only the soft limit drops to 64 bytes. The hard limit stays as it was, since without it the
    // process could not raise the soft one again.
    const rlimit Small{64, Limit.rlim_max};
    // Going over the limit sends SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error instead, so it must be ignored before the limit is set and restored
    // only after the limit is lifted.
    const auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &Small), 0);
    QString Message;
    try {
      Window.SaveTo(Old);
    } catch (const EProgramError& Error) {
      Message = Error.Message();
    }
    // The limit holds for the whole process, so it is lifted before the checks, whose own output
    // may go to a file.
    setrlimit(RLIMIT_FSIZE, &Limit);
    std::signal(SIGXFSZ, OldHandler);
    EXPECT_TRUE(Message.contains(QStringLiteral("ошибка записи, возможно, нет места на диске")))
        << Message.toStdString();
    QFile File(Old);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_EQ(File.readAll(), QByteArray("an old picture\n"));
  }
  EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList({"picture.png", "picture.svg"}))
      << "no temporary file is left";
}

TEST_F(PictureWindowTest, CancelledDialogWritesNothing) {
  SaveThroughDialog([](QFileDialog& Dialog) { Dialog.reject(); });
  EXPECT_TRUE(QDir(Folder.path()).isEmpty());
  // Cancelling is not a failure, so no message is raised either.
  EXPECT_TRUE(Boxes.empty());
}

TEST_F(PictureWindowTest, UnwritableFilesRaiseARussianMessageNamingTheFile) {
  Window.SetModel(TypicalPicture());
  // The folder in this path does not exist, so opening fails. The other path lies in a folder that
  // can be written, so only its format can be refused.
  const QString Missing = InFolder(QStringLiteral("no such folder/picture.png"));
  const QString Wrong = InFolder(QStringLiteral("picture.bmp"));
  struct TCase {
    QString Path;
    const char* Reason;
  };
  for (const TCase& Case : {TCase{Missing, "файл не открывается для записи"},
                            TCase{Wrong, "только в форматах PNG и SVG"}}) {
    try {
      Window.SaveTo(Case.Path);
      // Reached only when SaveTo returns without throwing.
      ADD_FAILURE() << "saved " << Case.Path.toStdString();
    } catch (const EProgramError& Error) {
      EXPECT_TRUE(
          Error.Message().startsWith(QStringLiteral("Не удалось сохранить рисунок в файл «") +
                                     QDir::toNativeSeparators(Case.Path) + QStringLiteral("»: ")))
          << Error.Message().toStdString();
      EXPECT_TRUE(Error.Message().contains(QString::fromUtf8(Case.Reason)));
    }
    EXPECT_FALSE(QFile::exists(Case.Path));
  }
  // Through the window the message goes into the error box, and the window goes on.
  SaveThroughDialog([&](QFileDialog& Dialog) { EnterFileName(Dialog, Wrong); });
  // Exactly one box: the direct calls to SaveTo above threw their errors and showed nothing, and
  // only the save button turns the error into a box.
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Kind, BoxKind::Error);
  EXPECT_TRUE(Boxes[0].Text.contains(QStringLiteral("picture.bmp")));
  EXPECT_TRUE(Boxes[0].Text.endsWith(QLatin1Char('.')));
  EXPECT_FALSE(QFile::exists(Wrong));
}

TEST_F(PictureWindowTest, ShortcutAndContextMenuOfferSaving) {
  Window.activateWindow();
  // A key press reaches a window's shortcut only while that window is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
  bool Asked = false;
  // Set up before the key press, because a modal dialog keeps control until it is closed. The cast
  // tells a file dialog from any other modal window.
  WhenModal([&](QWidget* Modal) {
    Asked = qobject_cast<QFileDialog*>(Modal) != nullptr;
    Modal->close();
  });
  QTest::keyClick(&Window, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(Asked);

  QStringList Offered;
  WhenModal([&](QWidget* Popup) {
    if (auto* Menu = qobject_cast<QMenu*>(Popup)) {
      for (QAction* Action : Menu->actions()) {
        Offered << Action->text();
      }
    }
    Popup->close();
  });
  QContextMenuEvent Event(QContextMenuEvent::Mouse, Window.Canvas->rect().center(),
                          Window.Canvas->mapToGlobal(Window.Canvas->rect().center()));
  QApplication::sendEvent(Window.Canvas, &Event);
  // The whole list is compared, so a further menu entry would fail the test.
  EXPECT_EQ(Offered, QStringList{QStringLiteral("Сохранить рисунок…")});
}

TEST_F(PictureWindowTest, PicturesWithoutARegionOrWithoutAPlane) {
  struct TCase {
    const char* Name;
    TPictureModel Model;
    const char* Note;
    bool Filled;
  };
  TPictureModel Empty = TypicalPicture();
  // This row is x1 + x2 <= 1. With no negative variables it gives x1 + 2·x2 <= 2, against the
  // problem's own x1 + 2·x2 >= 4, so no point is left.
  Empty.Problem.Rows.push_back({{1, 1}, false, 1});
  Empty.Optimal = false;
  TPictureModel Three;
  Three.Problem.Costs = {1, 1, 1};
  Three.Problem.Rows = {{{1, 1, 1}, true, 1}};
  TPictureModel Huge = TypicalPicture();
  // The row 1E-300·x1 + x2 >= 1E300 meets the x1 axis at 1E600. An exact rational holds that, but
  // a double ends near 1.8E308, so the picture must show a note instead.
  Huge.Problem.Rows = {{{TextToRational(QStringLiteral("1E-300")), 1},
                        true,
                        TextToRational(QStringLiteral("1E300"))}};
  const TCase Cases[] = {
      {"empty region", Empty, "Допустимая область пуста", false},
      {"three variables", Three, "График строится для задачи с двумя переменными.", false},
      {"a vertex beyond the doubles", Huge, "Floating point overflow", false},
      {"before the run",
       [] {
         TPictureModel Entry = TypicalPicture();
         // Without a path there is nothing to trace, but the region must still be filled and
         // named.
         Entry.Path.clear();
         return Entry;
       }(),
       "допустимая область (не ограничена)", true},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Window.SetModel(Case.Model);
    const QImage Image = Shown();
    const QRgb Fill = Over(RegionFill, PictureBackground).rgb();
    bool AnyFill = false;
    // Looking at every third pixel both ways is enough to find an area, and the search stops at
    // the first hit.
    for (int y = 0; y < Image.height() && !AnyFill; y += 3) {
      for (int x = 0; x < Image.width() && !AnyFill; x += 3) {
        AnyFill = Distance(Image.pixelColor(x, y), QColor(Fill)) <= 2;
      }
    }
    EXPECT_EQ(AnyFill, Case.Filled);
    const QString Path = InFolder(QStringLiteral("note.svg"));
    // The note is checked in an SVG because its text can be read back, which pixels do not allow.
    Window.SaveTo(Path);
    const TSvg Svg = ReadSvg(Path);
    ASSERT_TRUE(Svg.Error.isEmpty());
    EXPECT_TRUE(Svg.Text.contains(QString::fromUtf8(Case.Note))) << Svg.Text.toStdString();
  }
}

TEST_F(PictureWindowTest, LegendFollowsTheViewAndMarksARepeatedPointOnce) {
  TPictureModel Degenerate = TypicalPicture();
  // The path becomes (0, 0), (2, 0), (2, 0), (1.6, 1.2), as after a degenerate step. Numbered from
  // 0, the repeated point is both 1 and 2, hence the single label "1, 2:" and then "3:".
  Degenerate.Path.insert(Degenerate.Path.begin() + 2, {2, 0});
  SetDecimalSeparator(QStringLiteral(","));
  Degenerate.Numbers = TNumberView::Fractions;
  Window.SetModel(Degenerate);
  const QString Path = InFolder(QStringLiteral("fractions.svg"));
  Window.SaveTo(Path);
  const TSvg Svg = ReadSvg(Path);
  ASSERT_TRUE(Svg.Error.isEmpty());
  // The same values as fractions: 1.6 = 8/5, 1.2 = 6/5 and 2.8 = 14/5.
  for (const char* Text : {"(8/5; 6/5)", "Z = 14/5", "1, 2:", "3:"}) {
    EXPECT_TRUE(Svg.Text.contains(QString::fromUtf8(Text))) << Text;
  }
  EXPECT_EQ(Svg.Text.count(QStringLiteral("(2; 0)")), 1);
  Degenerate.Numbers = TNumberView::Decimals;
  Window.SetModel(Degenerate);
  Window.SaveTo(Path);
  // Only the number view has changed, and now the comma set above shows: 8/5 is written 1,6.
  EXPECT_TRUE(ReadSvg(Path).Text.contains(QStringLiteral("(1,6; 1,2)")));
}

}  // namespace
