// Flat pattern of the pipe with an inclined axis: the lower cut always unrolled, the upper one
// too unless its plane stands square to the axis, when the top edge is straight.
#include "drawings/CylinderDevelopment.h"
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_CylindricalPipes.h"

using namespace contour;

void Fragment_CylindricalPipes_Type5(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const stParams_CylindricalPipes_Type5 p = record->Params_CylindricalPipes_Type5;
    const double K = record->GetK();
    const cylinder::InclinedPipe pipe = cylinder::inclinedPipe(p.idxSposobBuild, p.C1, p.C2, p.D, p.H, p.X, p.A);
    const cylinder::TwoCuts cuts = cylinder::inclinedPipeCuts(pipe, p.D, p.s, K);
    const double rN = cylinder::neutralCircle(p.D, p.s, K).rN;
    const std::vector<Point2D> lower = cylinder::developCut(cuts.lower, rN, p.B, p.CountPoints);

    Outline outline{pointCurve(lower)};
    if (pipe.upperInclined) {
        const std::vector<Point2D> upper = cylinder::developCut(cuts.upper, rN, p.B, p.CountPoints);
        outline.push_back(pointCurve(upper));
        outline.push_back(segment(lower.front(), upper.front()));
        outline.push_back(segment(lower.back(), upper.back()));
    } else {
        // The top end is square to the axis: it unrolls straight at the longest generator's height.
        const Point2D topLeft{lower.front().x, pipe.G}, topRight{lower.back().x, pipe.G};
        outline.push_back(segment(lower.front(), topLeft));
        outline.push_back(segment(lower.back(), topRight));
        outline.push_back(segment(topLeft, topRight));
    }
    drawFlatContour(document, *record, outline);
}
