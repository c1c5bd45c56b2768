// The round pipe cut at both ends (command 203). The upper cut is that of the one-cut pipe; the
// lower one hinges on the side of the square circumscribed about the pipe that the quarter turn
// chooses, and rises into the pipe by A2, so both cuts shorten it.
#include <array>
#include <optional>

#include "core/NumericHelpers.h"
#include "geometry/Cylinder.h"
#include "models/ConstructionMechanics.h"
#include "models/CylinderWall.h"
#include "models/Model_CylindricalPipes.h"

namespace {

struct LowerHinge {
    double rotation;
    double x3, y3, x4, y4;  // in units of D/2; the order of the points fixes the tilt's sense
};

// For 90, 180 and 270 the points run against a plain turn of the 0 case, and the plane turns the
// other way (direction 1): together they give the 0 case's plane turned about the pipe axis.
constexpr std::array<LowerHinge, 4> kLowerHinges{{
    {0.0, 1, 1, 1, -1},
    {90.0, 1, 1, -1, 1},
    {180.0, -1, 1, -1, -1},
    {270.0, -1, -1, 1, -1},
}};

std::optional<LowerHinge> lowerHinge(double rotation) {
    for (const LowerHinge& hinge : kLowerHinges)
        if (compareDoubleValues(rotation, hinge.rotation, 1e-12) == 0) return hinge;
    return std::nullopt;
}

}  // namespace

std::optional<std::wstring> Model_CylindricalPipes_Type3_Check(const TesmarBuilder&, const geometry::BothEndsCutPipe& pipe) {
    // The part hinges its lower cut on a side of the square round the pipe: a quarter turn only.
    if (lowerHinge(pipe.pipe.AngleRotatePlane)) return std::nullopt;
    return modelNotBuiltText(L"Угол поворота нижней секущей плоскости должен быть 0, 90, 180 или 270 град.");
}

void Model_CylindricalPipes_Type3(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                  const geometry::BothEndsCutPipe& pipe) {
    const stParams_CylindricalPipes_Type3& p = pipe.pipe;
    const std::optional<LowerHinge> hinge = lowerHinge(p.AngleRotatePlane);
    if (!hinge) return;  // refused by the check before any document

    PartFrame frame = openPart(document, true, true);
    makeCylinderWall(frame, p.D, p.s, record.GetK(), p.H, p.B);
    const double r = p.D / 2.0;
    makeHingedCut(frame, baseObject(frame, 1), {r, r, p.H, r, -r, p.H, p.H, p.A1, 1, 0});
    const int direction = compareDoubleValues(p.AngleRotatePlane, 0.0, 1e-12) == 0 ? 0 : 1;
    makeHingedCut(frame, baseObject(frame, 1),
                  {hinge->x3 * r, hinge->y3 * r, 0.0, hinge->x4 * r, hinge->y4 * r, 0.0, std::nullopt, p.A2, direction, 1});
    completeSinglePart(frame, record, L"Патрубок цилиндрический", 203, macroParams(p, record));
}
