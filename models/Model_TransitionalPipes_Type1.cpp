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

void buildTransition(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                     const geometry::TransitionFitting& transition, const Twin& twin) {
    const stParams_TransitionalPipes_Type1& p = transition.transition.block;
    const double k = record.GetK();
    const geometry::Outline& rectangleEnd = transition.rectangleEnd;
    const Point2D centre = transition.roundCentre;
    const double r = transition.roundRadius;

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
    completeSinglePart(frame, record, L"Патрубок переходный", twin.command, macroParams(p, record));
}

}  // namespace

void Model_TransitionalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                   const geometry::RoundInsideTransition& transition) {
    buildTransition(document, record, transition, {221, geometry::TransitionKind::RoundInside});
}

void Model_TransitionalPipes_Type12(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                    const geometry::RoundWiderTransition& transition) {
    buildTransition(document, record, transition, {223, geometry::TransitionKind::RoundWider});
}

std::optional<std::wstring> transitionModelCheck(const TesmarBuilder& record, const Fitting&) {
    if (record.Params_TransitionalPipes_Type1.CountPoints > 0) return std::nullopt;
    return modelNotBuiltText(L"Точность построения должна быть больше нуля.");
}
