// The views every shaped pipe shares. The front view: the pipe `ends.width` wide seen square to its
// cuts' hinges, both cut ends, the axis where the section is symmetric about it, the height and the
// cut angles.
// The development view of a shaped pipe (rectangular, polygonal, flat-oval, and the shaped elbows'
// pieces): the strip's outline in the group "grSquare", exactly the pieces of its flat contour, then
// its axis, bend lines, reference dimensions, thickness leader and bend-line leaders as the panel's
// bend-line options ask. Each shape says where its annotations go; this file draws them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Evaluation.h"
#include "drawings/kit/CoordinateTable.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "geometry/Outline.h"
#include "geometry/ShapedSection.h"

namespace drawing {

// The views' block of a duct whose section is A wide and B deep (rectangular, flat-oval): the front
// view's width and height, the section's depth under it and the strip's length.
template <class Duct>
ViewsBlock abSectionBlock(const Duct& duct) {
    const auto& p = duct.section.block;
    return {p.A, p.H, p.B, duct.marks.L, 65.0, 40.0};
}

// The three views of a shaped pipe on the sheet (the front view over the section, the strip to
// the right), their texts kept inside the frame; `placed` tells whether the sheet holds them.
// `kept`: the sheet planned once (CoordinateTable.h).
ViewsLayout shapedViews(double Ws, double Hs, const ViewsBlock& block, const geometry::Development& strip,
                        bool* placed = nullptr, KeptPlan* kept = nullptr);
// The refusal of a sheet that cannot hold them, naming the format that does; none when it can,
// with the plan made on it.
SheetCheck checkShapedSheet(const FormatSheet& sheet, const ViewsBlock& block, const geometry::Development& strip);

void drawShapedFrontView(const View& main, const geometry::FrontCutEnds& ends, double H, double C1, double C2,
                         bool axis);

// A horizontal reference dimension under the strip, its line `level` paper mm below y = 0; a value
// text, where given, stands in place of the measured value.
struct StripDimension {
    Point2D from{}, to{};
    double level = -15.0;
    std::wstring prefix;
    std::optional<std::wstring> value;
};

inline StripDimension stripDimension(Point2D from, Point2D to, double level) {
    StripDimension d;
    d.from = from, d.to = to, d.level = level;
    return d;
}

// A "Линия сгиба" leader: its shelf at `shelf` moved by (dx, dy) paper mm, one arrow 5 paper mm
// below the upper end of each bend line it names.
struct BendLeader {
    int direction = 1;
    Point2D shelf{};
    double dx = 0.0, dy = 15.0;
    std::vector<Point2D> bendTops;
};

struct ShapedDevelopmentPlan {
    bool axis = true;
    std::vector<StripDimension> withBendLines;     // "По центру"
    std::vector<StripDimension> withoutBendLines;  // "Не показывать"
    Point2D thickness{};         // the point of the strip's right end the thickness leader shows
    double thicknessLift = 0.0;  // paper mm above it
    std::vector<BendLeader> leaders;
};

// The outline in its group, closed again; the caller weighs it.
SmartPtr<vtapi::INamedGroup> drawStripOutline(const DrawingContext& ctx, const View& dev, const geometry::Outline& outline);

// Axis, then by `bendLinePos`: 0 the bend lines, their dimensions, the thickness leader and, with
// `shelfText`, the bend-line leaders; 1 the length alone and the thickness leader; anything else
// nothing more.
void annotateStrip(const View& dev, const geometry::StripMarks& marks, const ShapedDevelopmentPlan& plan,
                   int bendLinePos, bool shelfText, double s, const std::wstring& material);

// Halfway up the right end of a strip, or at the share `part` of its height.
Point2D rightEndAt(const geometry::StripMarks& marks, double part);

// The thickness leader on the right end of a strip whose section has straight sides joined by
// arcs (rectangular, flat-oval): three quarters up with the second end square, half way with it
// cut, and 5 mm higher on paper with both ends cut.
void placeThicknessOnRightEnd(ShapedDevelopmentPlan& plan, const geometry::StripMarks& marks);

// The ends of the seam's gap on the section's right side at x = `outer`, across the wall to
// `inner`, `Z` apart about y = `middle`; one tick where there is no gap.
void drawSeamGapEnds(const View& top, double outer, double inner, double middle, double Z);

}  // namespace drawing
