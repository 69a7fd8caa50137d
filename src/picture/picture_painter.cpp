/*
 * Draws a finished scene with a QPainter: the plot on the left, its tick labels beside it and a
 * legend on the right. PaintPicture clears the area and hands it to PaintScene, which splits it
 * with PictureLayout and paints the plot's layers from back to front under a clip. The tick labels
 * and the legend lie outside the plot, so they follow once the clip is lifted. Exact coordinates
 * become pixels through TFrame and PlotPoint. The helpers share one painter and leave their pen,
 * brush and font set, so a new step must set what it needs before it draws.
 */
#include "picture/picture_painter.h"

#include "method/problem_text.h"
#include "method/rational_text.h"
#include "picture/picture_style.h"
#include "picture/picture_texts.h"
#include "platform/errors.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// Room around the plot for the tick labels, in pixels.
constexpr double LeftMargin = 64;
constexpr double BottomMargin = 40;
constexpr double TopMargin = 14;
constexpr double RightMargin = 14;
// The fewest pixels between two ticks, so that their labels never meet.
constexpr double TickSpacingX = 80;
constexpr double TickSpacingY = 44;

constexpr double LineWidth = 2.5;
constexpr double PointRadius = 4.5;
constexpr double CurrentPointRadius = 6;
constexpr double OptimumRingRadius = 11;

// Saves the painter's settings and puts them back however the scope ends.
class TPainterState {
 public:
  // Copying is deleted because a copy's destructor would call restore a second time for a single
  // save.
  explicit TPainterState(QPainter& P) : FP(P) { FP.save(); }
  ~TPainterState() { FP.restore(); }
  TPainterState(const TPainterState&) = delete;
  TPainterState& operator=(const TPainterState&) = delete;

 private:
  QPainter& FP;
};

// The size is in pixels, not points, so the text keeps its proportion to the pixel margins and
// spacings whatever resolution the device reports.
QFont PictureFont(const QFont& Base, int Pixels, bool Bold = false) {
  QFont Font(Base);
  Font.setPixelSize(Pixels);
  Font.setBold(Bold);
  return Font;
}

QColor LineColour(const TConstraintLine& Line) {
  return Line.Added ? AddedLineColour : RowLineColour;
}

QColor Translucent(QColor Colour, int Alpha) {
  Colour.setAlpha(Alpha);
  return Colour;
}

// A zero vector gives a zero vector instead of a division by zero, so offsets built on it collapse
// onto the point itself.
QPointF Unit(const QPointF& Vector) {
  const double Length = std::hypot(Vector.x(), Vector.y());
  return Length > 0 ? Vector / Length : QPointF();
}

// The unit normal of the drawn segment towards its left side in the plane
// (x2 upwards), or towards its right when Left is false. The pixels run
// downwards, so the plane's left of a direction d is (d.y, -d.x) here.
QPointF SideNormal(const QPointF& From, const QPointF& To, bool Left) {
  // For a segment drawn from (0, 10) to (10, 10), D is (1, 0) and Normal is (0, -1): up on the
  // screen, which is the left of someone walking to the right.
  const QPointF D = Unit(To - From);
  const QPointF Normal(D.y(), -D.x());
  return Left ? Normal : -Normal;
}

// A text centred on a point, on a pale box so that it reads over lines and
// fill, kept inside Bounds.
void DrawTag(QPainter& P, const QString& Text, const QPointF& Centre, const QColor& Colour,
             const QRectF& Bounds) {
  // The box is measured with the painter's current font, so the caller has to set the font first.
  const QFontMetricsF Metrics(P.font());
  QRectF Box(0, 0, Metrics.horizontalAdvance(Text) + 6, Metrics.height() + 2);
  Box.moveCenter(Centre);
  // With Bounds from 0 to 100, a box 30 wide centred on 95 would start at 80 and is moved to 70.
  // The inner max keeps the upper limit from falling below the lower one, which std::clamp does
  // not allow; a box wider than Bounds starts at its left edge.
  Box.moveLeft(
      std::clamp(Box.left(), Bounds.left(), std::max(Bounds.left(), Bounds.right() - Box.width())));
  Box.moveTop(
      std::clamp(Box.top(), Bounds.top(), std::max(Bounds.top(), Bounds.bottom() - Box.height())));
  P.setPen(Qt::NoPen);
  P.setBrush(Translucent(PictureBackground, 215));
  P.drawRoundedRect(Box, 3, 3);
  P.setPen(Colour);
  P.drawText(Box, Qt::AlignCenter, Text);
}

void DrawArrowHead(QPainter& P, const QPointF& Tip, const QPointF& Direction, double Size,
                   const QColor& Colour) {
  // The triangle's base lies Size behind the tip and is 0.9 of Size wide: 9 pixels for a head of
  // 10.
  const QPointF D = Unit(Direction);
  const QPointF N(-D.y(), D.x());
  const QPointF Back = Tip - D * Size;
  P.setPen(Qt::NoPen);
  P.setBrush(Colour);
  P.drawPolygon(QPolygonF({Tip, Back + N * (Size * 0.45), Back - N * (Size * 0.45)}));
}

// Maps the view onto the plot.
struct TFrame {
  QRectF Plot;
  // A reference, so a frame must not outlive the scene whose view it was made from.
  const TExactRect& View;

  QPointF Map(const TExactPoint& Point) const { return PlotPoint(Plot, View, Point); }
};

struct TTicks {
  std::vector<TRational> X1;
  std::vector<TRational> X2;
};

TTicks ViewTicks(const TFrame& Frame) {
  // A plot 400 pixels wide asks for at most 400 / 80 = 5 ticks; a plot narrower than one spacing
  // still asks for 1, not 0.
  const int Most1 = std::max(1, static_cast<int>(Frame.Plot.width() / TickSpacingX));
  const int Most2 = std::max(1, static_cast<int>(Frame.Plot.height() / TickSpacingY));
  const TExactRect& V = Frame.View;
  return {TickValues(V.X1Min, V.X1Max, TickStep(V.X1Min, V.X1Max, Most1)),
          TickValues(V.X2Min, V.X2Max, TickStep(V.X2Min, V.X2Max, Most2))};
}

void PaintGrid(QPainter& P, const TFrame& Frame, const TTicks& Ticks) {
  P.setPen(QPen(GridColour, 1));
  for (const TRational& X1 : Ticks.X1) {
    // Only the x of the mapped point is used; X2Min merely completes the point with a value inside
    // the view.
    const double X = Frame.Map({X1, Frame.View.X2Min}).x();
    P.drawLine(QPointF(X, Frame.Plot.top()), QPointF(X, Frame.Plot.bottom()));
  }
  for (const TRational& X2 : Ticks.X2) {
    const double Y = Frame.Map({Frame.View.X1Min, X2}).y();
    P.drawLine(QPointF(Frame.Plot.left(), Y), QPointF(Frame.Plot.right(), Y));
  }
}

void PaintRegion(QPainter& P, const TFrame& Frame, const std::vector<TExactPoint>& Polygon) {
  QPolygonF Pixels;
  for (const TExactPoint& Vertex : Polygon) {
    Pixels << Frame.Map(Vertex);
  }
  // Without a pen, a region that is only a segment or a point covers no area and shows no fill,
  // and an empty polygon draws nothing.
  P.setPen(Qt::NoPen);
  P.setBrush(RegionFill);
  P.drawPolygon(Pixels);
}

void PaintAxes(QPainter& P, const TFrame& Frame) {
  // The axes run through the mapped origin, not along the plot's edges, so they cross inside the
  // plot when the view reaches below zero on both axes.
  const QPointF Origin = Frame.Map({0, 0});
  const QPointF End1(Frame.Plot.right(), Origin.y());
  const QPointF End2(Origin.x(), Frame.Plot.top());
  P.setPen(QPen(AxisColour, 1.5));
  P.drawLine(QPointF(Frame.Plot.left(), Origin.y()), End1);
  P.drawLine(QPointF(Origin.x(), Frame.Plot.bottom()), End2);
  DrawArrowHead(P, End1, QPointF(1, 0), 10, AxisColour);
  DrawArrowHead(P, End2, QPointF(0, -1), 10, AxisColour);
  P.setFont(PictureFont(P.font(), 13, true));
  P.setPen(AxisColour);
  const QFontMetricsF Metrics(P.font());
  P.drawText(End1 + QPointF(-Metrics.horizontalAdvance(QStringLiteral("x1")) - 4, -8),
             QStringLiteral("x1"));
  P.drawText(End2 + QPointF(8, Metrics.ascent() + 2), QStringLiteral("x2"));
}

// Short strokes along the held side, the line over them, its number at the upper end.
void PaintConstraint(QPainter& P, const TFrame& Frame, const TConstraintLine& Line,
                     const TExactSegment& Segment) {
  const QColor Colour = LineColour(Line);
  const QPointF From = Frame.Map(Segment.From);
  const QPointF To = Frame.Map(Segment.To);
  // The side is decided on the exact segment and only then turned into a pixel direction. From and
  // To must keep the segment's order, since swapping them would put the strokes on the other side.
  const bool Left = HeldOnLeft(Line, Segment);
  const QPointF Held = SideNormal(From, To, Left);
  const QPointF Along = Unit(To - From);
  const double Length = QLineF(From, To).length();
  P.setPen(QPen(Translucent(Colour, 150), 1.3, Qt::SolidLine, Qt::FlatCap));
  for (double S = 4; S < Length; S += 9) {
    const QPointF Base = From + Along * S;
    P.drawLine(Base, Base + Held * 8 - Along * 4);
  }
  P.setPen(QPen(Colour, LineWidth, Qt::SolidLine, Qt::FlatCap));
  P.drawLine(From, To);

  // The upper end is picked in exact plane coordinates, where x2 grows upwards; on a horizontal
  // line it is To.
  const bool AtTo = Segment.To.X2 >= Segment.From.X2;
  const QPointF End = AtTo ? To : From;
  const QPointF Inwards = AtTo ? -Along : Along;
  // The tag sits 36 pixels in from the end, or a quarter of the length if that is less: 20 pixels
  // on a line of 80. The shift against Held puts it on the side without strokes.
  const QPointF Anchor = End + Inwards * std::min(36.0, Length / 4) - Held * 14;
  P.setFont(PictureFont(P.font(), 13, true));
  DrawTag(P, QStringLiteral("(%1)").arg(Line.Number), Anchor, Colour, Frame.Plot);
}

// The dashed level line with its value at its lower end, on the side where Z grows.
void PaintLevel(QPainter& P, const TFrame& Frame, const std::vector<TRational>& Costs,
                const TLevelLine& Level, TNumberView View) {
  // With both costs 0 there is no line to draw; the legend still states the value.
  if (!Level.Segment) {
    return;
  }
  const TExactSegment& Segment = *Level.Segment;
  const QPointF From = Frame.Map(Segment.From);
  const QPointF To = Frame.Map(Segment.To);
  P.setPen(QPen(LevelLineColour, 2, Qt::DashLine, Qt::FlatCap));
  P.drawLine(From, To);
  // A temporary constraint with the costs as coefficients, made only so that HeldOnLeft can tell
  // on which side Z grows.
  const TConstraintLine Growth{Costs[0], Costs[1], Level.Value, true, 0, false};
  const QPointF Up = SideNormal(From, To, HeldOnLeft(Growth, Segment));
  // The lower end keeps the value away from the constraint numbers, which sit at the upper ends of
  // their lines.
  const bool AtFrom = Segment.From.X2 < Segment.To.X2;
  const QPointF End = AtFrom ? From : To;
  const QPointF Inwards = Unit(AtFrom ? To - From : From - To);
  P.setFont(PictureFont(P.font(), 13, true));
  const QString Text = QStringLiteral("Z = %1").arg(ShownText(Level.Value, View));
  // DrawTag centres its text, so half the width is added to the distance from the end: a text 60
  // pixels wide is centred 46 pixels in.
  const double Width = QFontMetricsF(P.font()).horizontalAdvance(Text);
  DrawTag(P, Text, End + Inwards * (Width / 2 + 16) + Up * 14, LevelLineColour, Frame.Plot);
}

// The basic solutions joined in order, arrows showing the way, each point once with its numbers.
void PaintPath(QPainter& P, const TFrame& Frame, const TPictureScene& Scene) {
  if (Scene.Path.empty()) {
    return;
  }
  // The line follows Path with its repeated points, while the circles below come from Marks, where
  // each point occurs once.
  QPolygonF Pixels;
  for (const TExactPoint& Point : Scene.Path) {
    Pixels << Frame.Map(Point);
  }
  P.setPen(QPen(PathColour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  P.setBrush(Qt::NoBrush);
  P.drawPolyline(Pixels);
  for (int i = 1; i < Pixels.size(); ++i) {
    const QPointF D = Pixels[i] - Pixels[i - 1];
    // Short moves get no arrow, and neither do degenerate steps, whose length is 0. The tip lies 5
    // pixels past the middle and the head is 11 long, so it is roughly centred on the move.
    if (std::hypot(D.x(), D.y()) > 30) {
      DrawArrowHead(P, (Pixels[i] + Pixels[i - 1]) / 2 + Unit(D) * 5, D, 11, PathColour);
    }
  }
  const TExactPoint& Current = Scene.Path.back();
  P.setFont(PictureFont(P.font(), 12, true));
  for (const TPathMark& Mark : Scene.Marks) {
    const QPointF Centre = Frame.Map(Mark.Point);
    // The comparison is exact, so another mark that falls on the same pixel is not taken for the
    // current one.
    const bool IsCurrent = Mark.Point == Current;
    const double Radius = IsCurrent ? CurrentPointRadius : PointRadius;
    P.setPen(QPen(PathTextColour, 1));
    P.setBrush(PathColour);
    P.drawEllipse(Centre, Radius, Radius);
    // The number clears the optimum's ring.
    const double Offset = (IsCurrent && Scene.Optimal ? OptimumRingRadius : Radius) + 10;
    DrawTag(P, StepsText(Mark.Steps), Centre + QPointF(Offset, -Offset), PathTextColour,
            Frame.Plot);
  }
  // The ring comes after the marks, so neither a circle nor a tag covers it.
  if (Scene.Optimal) {
    P.setPen(QPen(OptimumColour, 2.5));
    P.setBrush(Qt::NoBrush);
    P.drawEllipse(Frame.Map(Current), OptimumRingRadius, OptimumRingRadius);
  }
}

void PaintTickLabels(QPainter& P, const TFrame& Frame, const TTicks& Ticks) {
  P.setFont(PictureFont(P.font(), 11));
  P.setPen(AxisColour);
  const QFontMetricsF Metrics(P.font());
  for (const TRational& X1 : Ticks.X1) {
    const double X = Frame.Map({X1, Frame.View.X2Min}).x();
    P.drawLine(QPointF(X, Frame.Plot.bottom()), QPointF(X, Frame.Plot.bottom() + 4));
    // The box is one tick spacing wide and centred on the tick, so the boxes of ticks at least
    // that far apart do not overlap.
    const QRectF Box(X - TickSpacingX / 2, Frame.Plot.bottom() + 5, TickSpacingX, Metrics.height());
    P.drawText(Box, Qt::AlignHCenter | Qt::AlignTop, DecimalText(X1));
  }
  for (const TRational& X2 : Ticks.X2) {
    const double Y = Frame.Map({Frame.View.X1Min, X2}).y();
    P.drawLine(QPointF(Frame.Plot.left() - 4, Y), QPointF(Frame.Plot.left(), Y));
    const QRectF Box(0, Y - Metrics.height() / 2, Frame.Plot.left() - 7, Metrics.height());
    // The box ends 7 pixels before the plot, clear of the 4-pixel stroke; a longer number is
    // shortened with an ellipsis.
    const QString Text = Metrics.elidedText(DecimalText(X2), Qt::ElideRight, Box.width() - 2);
    P.drawText(Box, Qt::AlignRight | Qt::AlignVCenter, Text);
  }
  // Drawn after the clip is gone, so the frame keeps its full width on the plot's edge.
  P.setPen(QPen(QColor(160, 160, 160), 1));
  P.setBrush(Qt::NoBrush);
  P.drawRect(Frame.Plot);
}

// The legend writes one line after another and stops with "…" where the room ends.
class TLegend {
 public:
  TLegend(QPainter& P, const QRectF& Box) : FP(P), FBox(Box), FY(Box.top()) {}

  // A line with an optional sample of what it names (drawn by Sample in a 22 × 12 box).
  template <typename TSample>
  bool Line(const QString& Text, const QColor& Colour, bool Bold, TSample Sample) {
    FP.setFont(PictureFont(FP.font(), 12, Bold));
    const QFontMetricsF Metrics(FP.font());
    const double Height = Metrics.height() + 5;
    // A line needs room for itself and one more, which leaves a place for the "…". With a height
    // of 20 and the bottom at 100, a line at 60 is written, and the next, at 80, becomes the mark.
    // FFull keeps later calls from drawing the mark again, and the false result lets a caller
    // stop.
    if (FY + 2 * Height > FBox.bottom()) {
      if (!FFull) {
        FP.setPen(AxisColour);
        FP.drawText(QPointF(FBox.left(), FY + Metrics.ascent()), QStringLiteral("\u2026"));
        FFull = true;
      }
      return false;
    }
    const QRectF SampleBox(FBox.left(), FY + (Metrics.height() - 12) / 2, 22, 12);
    // The sample draws with the same painter and changes its pen, so it has to run before the
    // text's pen is set.
    Sample(SampleBox);
    const double TextLeft = FBox.left() + 28;
    FP.setPen(Colour);
    FP.drawText(QPointF(TextLeft, FY + Metrics.ascent()),
                Metrics.elidedText(Text, Qt::ElideRight, FBox.right() - TextLeft));
    FY += Height;
    return true;
  }
  // A line without a sample keeps the same indent, so all the texts start at one left edge.
  bool Line(const QString& Text, const QColor& Colour, bool Bold = false) {
    return Line(Text, Colour, Bold, [](const QRectF&) {});
  }
  void Gap() { FY += 6; }

 private:
  QPainter& FP;
  QRectF FBox;
  double FY;
  bool FFull = false;
};

void PaintLegend(QPainter& P, const TPictureScene& Scene, const QRectF& Box) {
  TLegend Legend(P, Box);
  Legend.Line(ObjectiveText(Scene.Costs, Scene.Numbers), AxisColour, true);
  Legend.Gap();
  for (const TConstraintLine& Line : Scene.Lines) {
    const QColor Colour = LineColour(Line);
    QString Text =
        QStringLiteral("(%1)  %2").arg(Line.Number).arg(ConstraintText(Line, Scene.Numbers));
    if (Line.Added) {
      //: %1 is a constraint of the legend that was added after an optimum
      Text = QCoreApplication::translate("PictureLegend", "%1 — добавлено").arg(Text);
    }
    Legend.Line(Text, Colour, false, [&](const QRectF& Sample) {
      P.setPen(QPen(Colour, LineWidth, Qt::SolidLine, Qt::FlatCap));
      P.drawLine(QPointF(Sample.left(), Sample.center().y()),
                 QPointF(Sample.right(), Sample.center().y()));
    });
  }
  Legend.Line(QStringLiteral("x1 \u2265 0,  x2 \u2265 0"), AxisColour);
  Legend.Gap();
  QString RegionText = QCoreApplication::translate("PictureLegend", "допустимая область");
  if (Scene.Region.Empty()) {
    RegionText = QCoreApplication::translate("PictureLegend", "допустимая область пуста");
  } else if (Scene.Region.Unbounded) {
    RegionText = QCoreApplication::translate("PictureLegend", "допустимая область (не ограничена)");
  }
  Legend.Line(RegionText, AxisColour, false, [&](const QRectF& Sample) {
    P.setPen(QPen(Translucent(RowLineColour, 150), 1));
    // An empty region shows only the outline of its sample, as there is no fill in the plot to
    // match.
    P.setBrush(Scene.Region.Empty() ? QColor(Qt::transparent) : RegionFill);
    P.drawRect(Sample);
  });
  if (Scene.Level) {
    Legend.Line(
        //: %1 is the objective's value on the line
        QCoreApplication::translate("PictureLegend", "линия уровня Z = %1")
            .arg(ShownText(Scene.Level->Value, Scene.Numbers)),
        LevelLineColour, false, [&](const QRectF& Sample) {
          P.setPen(QPen(LevelLineColour, 2, Qt::DashLine, Qt::FlatCap));
          P.drawLine(QPointF(Sample.left(), Sample.center().y()),
                     QPointF(Sample.right(), Sample.center().y()));
        });
  }
  // Before a run there are no marks, and the legend ends here without the heading for the steps.
  if (Scene.Marks.empty()) {
    return;
  }
  Legend.Gap();
  Legend.Line(QCoreApplication::translate("PictureLegend", "Базисные решения по шагам:"),
              AxisColour, true);
  for (const TPathMark& Mark : Scene.Marks) {
    // Path.back() is reached only when Optimal is set, and BuildScene sets it only for a path that
    // is not empty.
    const bool Optimum = Scene.Optimal && Mark.Point == Scene.Path.back();
    QString Text = QStringLiteral("%1:  %2,  Z = %3")
                       .arg(StepsText(Mark.Steps), PointText(Mark.Point, Scene.Numbers),
                            ShownText(ObjectiveValue(Scene.Costs, Mark.Point), Scene.Numbers));
    if (Optimum) {
      //: %1 is the legend's line of the optimal basic solution: steps, point, Z
      Text = QCoreApplication::translate("PictureLegend", "%1 — оптимум").arg(Text);
    }
    const bool Shown = Legend.Line(Text, Optimum ? OptimumColour : PathTextColour, Optimum,
                                   [&](const QRectF& Sample) {
                                     P.setPen(QPen(PathTextColour, 1));
                                     P.setBrush(PathColour);
                                     P.drawEllipse(Sample.center(), PointRadius, PointRadius);
                                     if (Optimum) {
                                       P.setPen(QPen(OptimumColour, 2));
                                       P.setBrush(Qt::NoBrush);
                                       P.drawEllipse(Sample.center(), 8, 8);
                                     }
                                   });
    // The first mark without room ends the loop, which spares building texts for the rest of a
    // long path. The calls above ignore the result, since Line draws no text when it is full.
    if (!Shown) {
      return;
    }
  }
}

void PaintNote(QPainter& P, const QString& Text, const QRectF& Box) {
  P.setFont(PictureFont(P.font(), 15, true));
  P.setPen(OptimumColour);
  P.drawText(Box, Qt::AlignCenter | Qt::TextWordWrap, Text);
}

void PaintScene(QPainter& P, const TPictureScene& Scene, const QRectF& Area) {
  // BuildScene leaves the view and the lists unfilled for such a problem, so this return must come
  // before the layout and the ticks use them.
  if (!Scene.Plane) {
    PaintNote(P,
              QCoreApplication::translate("PictureLegend",
                                          "График строится для задачи с двумя переменными."),
              Area);
    return;
  }
  const TPictureLayout Layout = PictureLayout(Area);
  const TFrame Frame{Layout.Plot, Scene.View};
  const TTicks Ticks = ViewTicks(Frame);
  {
    // The inner block exists for this object: its end restores the painter and with it lifts the
    // clip, without which the tick labels and the legend would be cut off.
    const TPainterState Clipped(P);
    P.setClipRect(Layout.Plot);
    PaintGrid(P, Frame, Ticks);
    PaintRegion(P, Frame, Scene.RegionInView);
    PaintAxes(P, Frame);
    for (size_t i = 0; i < Scene.Lines.size(); ++i) {
      // Segments runs parallel to Lines, one entry for each line in the same order; an empty entry
      // has nothing to draw in the view.
      if (Scene.Segments[i]) {
        PaintConstraint(P, Frame, Scene.Lines[i], *Scene.Segments[i]);
      }
    }
    if (Scene.Level) {
      PaintLevel(P, Frame, Scene.Costs, *Scene.Level, Scene.Numbers);
    }
    PaintPath(P, Frame, Scene);
    // Last inside the clip, so the note stands over the grid and the lines that contradict each
    // other.
    if (Scene.Region.Empty()) {
      PaintNote(P, QCoreApplication::translate("PictureLegend", "Допустимая область пуста"),
                Layout.Plot);
    }
  }
  PaintTickLabels(P, Frame, Ticks);
  PaintLegend(P, Scene, Layout.Legend);
}

}  // namespace

TPictureLayout PictureLayout(const QRectF& Area) {
  // An area 800 wide gives the legend 256 and the plot 800 - 64 - 14 - 256 = 466. The plot ends at
  // 530 and the legend's box runs from 544 to 786, 14 pixels short of the edge. The lower limits
  // of 1 keep the plot's size positive in a tiny area.
  const double LegendWidth = std::clamp(Area.width() * 0.32, 190.0, 330.0);
  TPictureLayout Layout;
  Layout.Plot = QRectF(Area.left() + LeftMargin, Area.top() + TopMargin,
                       std::max(1.0, Area.width() - LeftMargin - RightMargin - LegendWidth),
                       std::max(1.0, Area.height() - TopMargin - BottomMargin));
  Layout.Legend = QRectF(Layout.Plot.right() + RightMargin, Area.top() + TopMargin,
                         LegendWidth - RightMargin, Area.height() - 2 * TopMargin);
  return Layout;
}

QPointF PlotPoint(const QRectF& Plot, const TExactRect& View, const TExactPoint& Point) {
  // The view must have a positive width and height, as both are divisors. In a view from 0 to 8
  // the value 2 gives T1 = 0.25, which is pixel 164 in a plot that starts at 64 and is 400 wide.
  // T2 is taken off the bottom because pixels run downwards.
  const double T1 = NearestDouble((Point.X1 - View.X1Min) / (View.X1Max - View.X1Min));
  const double T2 = NearestDouble((Point.X2 - View.X2Min) / (View.X2Max - View.X2Min));
  return QPointF(Plot.left() + T1 * Plot.width(), Plot.bottom() - T2 * Plot.height());
}

void PaintPicture(QPainter& P, const TPictureScene& Scene, const QRectF& Area) {
  const TPainterState Outer(P);
  P.setRenderHint(QPainter::Antialiasing);
  P.fillRect(Area, PictureBackground);
  try {
    // When PaintScene throws, this state and the clip inside it are undone before the handler
    // runs, so the message is not cut to the plot. Outer lasts through the handler and gives the
    // caller its settings back.
    const TPainterState Inner(P);
    PaintScene(P, Scene, Area);
  } catch (const EProgramError& Error) {
    // Covers whatever was already painted before the error.
    P.fillRect(Area, PictureBackground);
    PaintNote(P, Error.Message(), Area);
  }
}
