// The shaped pipes' development view; see ShapedDevelopment.h.
#include "drawings/shaped/ShapedDevelopment.h"

#include <algorithm>
#include <cmath>

#include "core/NumericHelpers.h"
#include "drawings/kit/SheetPlacement.h"
#include "rendering/OutlineGraphics.h"

namespace drawing {

ViewsLayout shapedViews(double Ws, double Hs, const ViewsBlock& block, const geometry::Development& strip,
                        bool* placed, KeptPlan* kept) {
    // The height's figure stands outside its line left of the front view; the bend lines' captions
    // stand on shelves 15 mm over the strip, each a caption's length past its outermost bend line.
    constexpr DimensionReach kHeightFigure{18.0, 15.0, 15.0, 15.0};
    constexpr DimensionReach kBendCaptions{35.0, 15.0, 35.0, 20.0};
    return planLaidOutViews(Ws, Hs, block, boxOf(strip.outline), placed, kept, kHeightFigure, kBendCaptions);
}

SheetCheck checkShapedSheet(const FormatSheet& sheet, const ViewsBlock& block, const geometry::Development& strip) {
    return checkSheet(sheet, [&](double Ws, double Hs, KeptPlan* kept) {
        bool placed = true;
        shapedViews(Ws, Hs, block, strip, &placed, kept);
        return placed;
    });
}

void drawShapedFrontView(const View& main, const geometry::FrontCutEnds& ends, double H, double C1, double C2,
                         bool axis) {
    const double width = ends.width, hT = ends.upper, hB = ends.lower;
    drawSegment(main, {0, 0}, {0, H});
    drawSegment(main, {0, H}, {width, hT});
    drawSegment(main, {width, hT}, {width, hB});
    drawSegment(main, {width, hB}, {0, 0});
    // Each cut edge is a straight line, so the axis meets it halfway across.
    if (axis) drawAxisLine(main, {width / 2, hB / 2}, {width / 2, (H + hT) / 2});
    placeLinearDimension(main, linearDimension(2, {0, 0}, {0, H}, {-main.paper(15), H / 2}, {{'A', 2}, {'D', 0}}));
    if (compareDoubleValues(C1, 0, 1e-12) == 1) {
        AngularDimension a;
        a.vertex = {0, H};
        a.angle1 = 360 - C1;
        a.angle2 = 360;
        a.rays = std::pair{Point2D{0, H}, Point2D{0, H}};
        a.radius = 0.75 * width;
        a.applyBeforeOptions = true;
        a.options = {{'A', 2}, {'D', 2}};
        placeAngularDimension(main, a);
    }
    if (compareDoubleValues(C2, 0, 1e-12) == 1) {
        AngularDimension a;
        a.vertex = {0, 0};
        a.angle1 = 0;
        a.angle2 = C2;
        a.rays = std::pair{Point2D{0, 0}, Point2D{0, 0}};
        a.radius = 0.75 * width;
        a.applyBeforeOptions = true;
        a.options = {{'A', 2}};
        placeAngularDimension(main, a);
    }
}

SmartPtr<vtapi::INamedGroup> drawStripOutline(const DrawingContext& ctx, const View& dev, const geometry::Outline& outline) {
    return drawDevelopmentGroup(ctx, dev, outline).group;
}

Point2D rightEndAt(const geometry::StripMarks& marks, double part) {
    const Point2D low = marks.lowerRight, high = marks.upperRight;
    return {high.x, low.y + (high.y - low.y) * part};
}

void placeThicknessOnRightEnd(ShapedDevelopmentPlan& plan, const geometry::StripMarks& marks) {
    switch (marks.variant) {
    case geometry::ShapedCutVariant::Straight:
    case geometry::ShapedCutVariant::CutEnd1: plan.thickness = rightEndAt(marks, 0.75); break;
    case geometry::ShapedCutVariant::CutEnd2: plan.thickness = rightEndAt(marks, 0.5); break;
    case geometry::ShapedCutVariant::CutBothEnds:
        plan.thickness = rightEndAt(marks, 0.5);
        plan.thicknessLift = 5.0;
        break;
    }
}

void drawSeamGapEnds(const View& top, double outer, double inner, double middle, double Z) {
    if (compareDoubleValues(Z, 0, 1e-12) != 0) {
        drawSegment(top, {outer, middle + Z / 2}, {inner, middle + Z / 2});
        drawSegment(top, {outer, middle - Z / 2}, {inner, middle - Z / 2});
    } else {
        drawSegment(top, {outer, middle}, {inner, middle});
    }
}

void annotateStrip(const View& dev, const geometry::StripMarks& marks, const ShapedDevelopmentPlan& plan,
                   int bendLinePos, bool shelfText, double s, const std::wstring& material) {
    if (plan.axis) drawAxisLine(dev, {marks.axisX, 0.0}, {marks.axisX, marks.axisTop});
    if (bendLinePos != 0 && bendLinePos != 1) return;
    const bool bendLines = bendLinePos == 0;
    if (bendLines)
        for (size_t i = 0; i < marks.upperBends.size(); ++i)
            drawSegment(dev, marks.upperBends[i], marks.lowerBends[i], BendLine);
    for (const StripDimension& d : bendLines ? plan.withBendLines : plan.withoutBendLines) {
        LinearDimension dim = referenceDimension(1, d.from, d.to, {d.from.x + (d.to.x - d.from.x) * 0.5, dev.paper(d.level)},
                                                 {{'A', 2}, {'D', 0}});
        dim.prefix = d.prefix;
        if (d.value) {
            dim.valueAsText = true;
            dim.valueText = *d.value;
        }
        placeLinearDimension(dev, dim);
    }
    const Point2D thickness{plan.thickness.x, plan.thickness.y + dev.paper(plan.thicknessLift)};
    // The arrow points at the sheet 5 mm in from its right end; a strip low on paper (a flat
    // half-sector at a small scale) has not that much below the leader's point, and the arrow
    // then stops half way down to the bottom edge, on the sheet it names.
    const double below = (thickness.y - marks.lowerRight.y) * dev.m;
    drawThicknessLeader(dev, thickness, s, material, 1, {15.0, below >= 6.0 ? -5.0 : -below / 2.0, 12.0, 10.0});
    if (!bendLines || !shelfText) return;
    for (const BendLeader& l : plan.leaders) {
        auto leader = dev.annotations->GetLeaders()->AddNew(20);
        leader->SetVariant(2);
        auto text = leader.query<vtapi::ILeaderText>();
        text->SetShelfDirection(l.direction);
        text->GetText()->SetString(tr(L"Линия сгиба"));
        auto branches = leader.query<vtapi::ILeaderBranches>();
        branches->SetX(l.shelf.x + dev.paper(l.dx));
        branches->SetY(l.shelf.y + dev.paper(l.dy));
        // Each arrow 5 mm down its bend line, or half way down where the strip is lower on paper
        // than that allows, so that it stays on the sheet.
        for (const Point2D& top : l.bendTops) {
            double height = 1e300;
            for (const Point2D& low : marks.lowerBends)
                if (std::abs(low.x - top.x) < 1e-9 * std::max(1.0, std::abs(top.x))) height = (top.y - low.y) * dev.m;
            branches->AddBranch(-1, top.x, top.y - (height >= 6.0 ? dev.paper(5.0) : dev.paper(height / 2.0)));
        }
        leader->ApplyChanges();
    }
}

}  // namespace drawing
