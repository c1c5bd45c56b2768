// The round-to-rectangle transition (commands 221 and 223): a sheet body through a rectangle
// contour and a round contour on planes H apart, both opened by 0.001 on their -x side. Both
// contours are the inner surface; the sheet grows outward to A x B and D. The twins
// differ only in which end lies on base plane 1; the other end is centred at (-X, Y).
#include "geometry/Transition.h"
#include "models/ConstructionMechanics.h"
#include "models/Model_TransitionalPipes.h"

namespace {

struct Twin {
    int command;
    geometry::TransitionKind kind;  // 223: the round end on base plane 1, the rectangle above
};

void buildTransition(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, const Twin& twin) {
    const stParams_TransitionalPipes_Type1& p = record->Params_TransitionalPipes_Type1;
    const std::optional<geometry::Transition> transition = geometry::completeTransition(p, twin.kind);
    const double k = record->GetK();
    if (!accuracyIsValid(p.CountPoints)) return;
    if (!transition) {
        reportModelNotBuilt(L"Диаметр слишком мал для шва.");
        return;
    }
    const geometry::Outline rectangleEnd = geometry::transitionRectangleEnd(*transition);
    const Point2D centre = geometry::transitionRoundCentre(*transition);
    const double r = geometry::transitionRoundRadius(*transition);

    PartFrame frame = openPart(document, true, true);
    auto base = baseObject(frame, 1);
    auto round = [&](vtapi::IViewGraphics& g) { drawOpenCircle(g, centre.x, centre.y, r, 180.0); };
    auto rectangle = [&](vtapi::IViewGraphics& g) {
        for (const geometry::Piece& side : rectangleEnd)
            drawSegment(g, side.points[0].x, side.points[0].y, side.points[1].x, side.points[1].y);
    };
    vtapi::SmartPtr<vtapi::IModelSketch> circle;
    vtapi::SmartPtr<vtapi::IModelSketch> rectangleSketch;
    if (twin.kind == geometry::TransitionKind::RoundWider) {
        circle = makeSketch(frame, base, round);
        auto top = makePlaneAtDistance(frame, base, 1, p.H);
        rectangleSketch = makeSketch(frame, top, rectangle);
    } else {
        rectangleSketch = makeSketch(frame, base, rectangle);
        auto top = makePlaneAtDistance(frame, base, 1, p.H);
        circle = makeSketch(frame, top, round);
    }
    // The round contour is always the profile, the rectangle the added section.
    makeSectionBody(frame, circle, rectangleSketch, SectionSheet{k, p.s, 1, 2.0 * p.s, [](vtapi::ISheetBodyGap& gap) {
                                                                     gap.SetGapFlagA(true);
                                                                     gap.SetGapFlagB(false);
                                                                 }});
    completeSinglePart(frame, *record, L"Патрубок переходный", twin.command, macroParams(p, *record));
}

}  // namespace

void Model_TransitionalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    buildTransition(document, record, {221, geometry::TransitionKind::RoundInside});
}

void Model_TransitionalPipes_Type12(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    buildTransition(document, record, {223, geometry::TransitionKind::RoundWider});
}
