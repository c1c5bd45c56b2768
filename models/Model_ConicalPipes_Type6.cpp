// The truncated right cone with two oblique end faces (command 216). A straight frustum between
// the sections through the lowest point of the lower face and the highest point of the upper one
// is built first, its seam left open in the section arcs, then each end is cut by its face.
#include <cmath>

#include "core/NumericHelpers.h"
#include "models/ConstructionMechanics.h"
#include "models/Model_ConicalPipes.h"

namespace {

stParams_ConicalPipes_Type6 completed(stParams_ConicalPipes_Type6 p) {
    switch (p.idxSposobBuild) {
    case 0: p.X = p.H * std::tan(degToRad(p.E)); break;
    case 1: p.E = radToDeg(std::atan(p.X / p.H)); break;
    default: break;
    }
    return p;
}

struct Frustum {
    double g = 0.0;      // half angle of the cone
    double delta = 0.0;  // upper face against the cone's cross-section
    bool upperLeansBack = false;  // F < E
    double R1 = 0.0, R2 = 0.0, Hs = 0.0;
    double d1 = 0.0, d2 = 0.0;  // half angles of the 0.001 seam chords
};

// Empty when the sections do not exist: the cone does not narrow, an end face lies along a
// generatrix, or a section is too small to hold the seam chord.
std::optional<Frustum> frustumOf(const stParams_ConicalPipes_Type6& p) {
    Frustum f;
    const double cosE = std::cos(degToRad(p.E));
    f.g = radToDeg(std::atan(cosE * (p.D - p.d) / (2.0 * p.H)));
    f.upperLeansBack = compareDoubleValues(p.F, p.E, 1e-12) == -1;
    f.delta = f.upperLeansBack ? p.E - p.F : p.F - p.E;
    const double cosLow = std::cos(degToRad(f.g + p.E));
    const double cosHigh = std::cos(degToRad(f.g - f.delta));
    if (!(f.g > 0.0) || !(cosLow > 0.0) || !(cosHigh > 0.0)) return std::nullopt;
    const double cosG = std::cos(degToRad(f.g));
    const double Db = p.D * cosE * cosG / cosLow;
    const double dt = p.d * std::cos(degToRad(f.delta)) * cosG / cosHigh;
    f.Hs = (Db - dt) / (2.0 * std::tan(degToRad(f.g)));
    f.R1 = Db / 2.0;
    f.R2 = dt / 2.0;
    if (!(f.R1 >= 0.0005) || !(f.R2 >= 0.0005)) return std::nullopt;
    f.d1 = radToDeg(std::asin(0.0005 / f.R1));
    f.d2 = radToDeg(std::asin(0.0005 / f.R2));
    if (!allFinite({f.Hs, f.R1, f.R2, f.d1, f.d2})) return std::nullopt;
    return f;
}

// The whole section circle but the seam chord centred on 180 + B.
void drawSection(vtapi::IViewGraphics& g, double R, double halfGap, double B) {
    const double start = degToRad(180.0 + B + halfGap);
    const double end = degToRad(180.0 + B - halfGap);
    drawArc(g, 0.0, 0.0, R * std::cos(start), R * std::sin(start), R * std::cos(end), R * std::sin(end), R, 0);
}

}  // namespace

void Model_ConicalPipes_Type6(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const stParams_ConicalPipes_Type6 p = completed(record->Params_ConicalPipes_Type6);
    const double k = record->GetK();
    if (!accuracyIsValid(p.CountPoints)) return;
    const std::optional<Frustum> f = allFinite({p.E, p.X}) ? frustumOf(p) : std::nullopt;
    if (!f) {
        reportModelNotBuilt(L"Конус с такими торцами не существует.");
        return;
    }
    const double x3 = f->upperLeansBack ? f->R2 : -f->R2;

    PartFrame frame = openPart(document, true, true);
    auto base = baseObject(frame, 1);
    auto bottom = makeSketch(frame, base, [&](vtapi::IViewGraphics& g) { drawSection(g, f->R1, f->d1, p.B); });
    auto topPlane = makePlaneAtDistance(frame, base, 1, f->Hs);
    auto top = makeSketch(frame, topPlane, [&](vtapi::IViewGraphics& g) { drawSection(g, f->R2, f->d2, p.B); });
    makeSectionBody(frame, bottom, top,
                    SectionSheet{k, p.s, 1, std::nullopt, [](vtapi::ISheetBodyGap& gap) { gap.SetGapFlagA(true); }});
    // Each end face contains the tangent to its section and leans into the cone.
    makeHingedCut(frame, base, {-f->R1, -f->R1, 0.0, -f->R1, f->R1, 0.0, std::nullopt, 180.0 - p.E, 1, 0});
    makeHingedCut(frame, topPlane,
                  {x3, -f->R2, f->Hs, x3, f->R2, f->Hs, std::nullopt, f->upperLeansBack ? 180.0 - f->delta : f->delta, 1,
                   f->upperLeansBack ? 1 : 0});
    completeSinglePart(frame, *record, L"Патрубок конический", 216, macroParams(p, *record));
}
