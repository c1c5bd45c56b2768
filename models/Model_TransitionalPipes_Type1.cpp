// The round-to-rectangle transition (commands 221 and 223): a sheet body through a rectangle
// contour and a round contour on planes H apart, both opened by 0.001 on their -x side. The twins
// differ only in which end lies on base plane 1; the other end is centred at (-X, Y).
#include "models/ConstructionMechanics.h"
#include "models/Model_TransitionalPipes.h"

namespace {

constexpr double kHalfGap = 0.0005;

struct Twin {
    int command;
    bool roundEndBelow;  // 223: the round end on base plane 1, the rectangle above
};

// Command 221 draws the rectangle from its right side and opens the left one.
void drawRectangle221(vtapi::IViewGraphics& g, double a, double b) {
    drawSegment(g, a, -b, a, b);
    drawSegment(g, a, b, -a, b);
    drawSegment(g, a, -b, -a, -b);
    drawSegment(g, -a, -b, -a, -kHalfGap);
    drawSegment(g, -a, kHalfGap, -a, b);
}

// Command 223 draws the rectangle as one chain round from its right side.
void drawRectangle223(vtapi::IViewGraphics& g, double cx, double cy, double a, double b) {
    drawSegment(g, cx + a, cy + b, cx + a, cy - b);
    drawSegment(g, cx + a, cy - b, cx - a, cy - b);
    drawSegment(g, cx - a, cy - b, cx - a, cy - kHalfGap);
    drawSegment(g, cx - a, cy + kHalfGap, cx - a, cy + b);
    drawSegment(g, cx - a, cy + b, cx + a, cy + b);
}

void buildTransition(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record, const Twin& twin) {
    const stParams_TransitionalPipes_Type1 p = record->Params_TransitionalPipes_Type1;
    const double k = record->GetK();
    if (!accuracyIsValid(p.CountPoints)) return;
    const double r = p.D / 2.0;
    if (!(r >= kHalfGap)) {
        reportModelNotBuilt(L"Диаметр слишком мал для шва.");
        return;
    }
    const double a = p.A / 2.0;
    const double b = p.B / 2.0;

    PartFrame frame = openPart(document, true, true);
    auto base = baseObject(frame, 1);
    auto round = [&](double cx, double cy) {
        return [&, cx, cy](vtapi::IViewGraphics& g) { drawOpenCircle(g, cx, cy, r, 180.0); };
    };
    vtapi::SmartPtr<vtapi::IModelSketch> circle;
    vtapi::SmartPtr<vtapi::IModelSketch> rectangle;
    if (twin.roundEndBelow) {
        circle = makeSketch(frame, base, round(0.0, 0.0));
        auto top = makePlaneAtDistance(frame, base, 1, p.H);
        rectangle = makeSketch(frame, top, [&](vtapi::IViewGraphics& g) { drawRectangle223(g, -p.X, p.Y, a, b); });
    } else {
        rectangle = makeSketch(frame, base, [&](vtapi::IViewGraphics& g) { drawRectangle221(g, a, b); });
        auto top = makePlaneAtDistance(frame, base, 1, p.H);
        circle = makeSketch(frame, top, round(-p.X, p.Y));
    }
    // The round contour is always the profile, the rectangle the added section.
    makeSectionBody(frame, circle, rectangle, SectionSheet{k, p.s, 1, 2.0 * p.s, [](vtapi::ISheetBodyGap& gap) {
                                                               gap.SetGapFlagA(true);
                                                               gap.SetGapFlagB(false);
                                                           }});
    completeSinglePart(frame, *record, L"Патрубок переходный", twin.command, macroParams(p, *record));
}

}  // namespace

void Model_TransitionalPipes_Type1(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    buildTransition(document, record, {221, false});
}

void Model_TransitionalPipes_Type12(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    buildTransition(document, record, {223, true});
}
