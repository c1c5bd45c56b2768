// The pipe whose top is cut by two planes meeting in a ridge over the axis (or by one plane, the
// other half square): the cut values completed from the construction method, the inputs it is
// drawn for, the eight seam cases and their developed cut edges as plain values (degrees, mm).
// The development's origin is the foot of the seam; x runs round the neutral circle.
#pragma once

#include <utility>
#include <vector>

#include "core/TesmarBuilder.h"
#include "drawings/DrawingSkeleton.h"
#include "vtapi_types.h"

namespace type4 {

using vtapi::Point2D;

// The two cut angles and the wall heights under them, whichever two the method gave.
struct Cuts {
    double C1 = 0.0;
    double C2 = 0.0;
    double H1 = 0.0;
    double H2 = 0.0;
};
Cuts completeCuts(const stParams_CylindricalPipes_Type4& p);

// False for values no panel hands over (a record kept in a part or filled by a tee can hold
// them): no wall, a cut reaching the bottom end, a seam, accuracy or dimension count outside
// the panels' ranges, a value that is not a number.
bool drawable(const stParams_CylindricalPipes_Type4& p, double K);

// Where the seam lies against the ridge, with one cut plane or two.
enum class Type4Variant {
    TwoCutsSeam90,
    TwoCutsSeam270,
    TwoCutsSeamOuter,  // seam on the C2 half: below 90 or above 270
    TwoCutsSeamInner,  // seam on the C1 half: between 90 and 270
    OneCutSeam90,
    OneCutSeam270,
    OneCutSeamOuter,
    OneCutSeamInner,
};
Type4Variant type4Variant(double C2, double B);
bool hasTwoCuts(Type4Variant variant);

// Steps over half the circle at an accuracy of countPoints steps per turn.
int halfSteps(int countPoints);
// Steps of a part of the edge spanning `span` degrees; a short part still gets three.
int partSteps(double span, double d);

struct DevelopmentInput {
    double C1 = 0.0;
    double C2 = 0.0;
    double H = 0.0;
    double rn = 0.0;
    double B = 0.0;
    int CountPoints = 0;
};

// The developed top edge of one case: its curved parts from the seam onwards, the square-cut
// pieces (one cut only), the top of the right edge and where the thickness leader points.
struct Development {
    Type4Variant variant = Type4Variant::TwoCutsSeam90;
    std::vector<std::vector<Point2D>> curves;
    std::vector<std::pair<Point2D, Point2D>> flats;
    Point2D topLeft;   // top of the seam edge
    Point2D topRight;  // top of the right edge
    Point2D leaderCorner;
    int leaderSide = 1;  // -1: the leader points into a left-hand corner
};
Development develop(const DevelopmentInput& in);

// What the dimensioning of a development needs besides its points.
struct DimensionInput {
    int idxDimMethod = 0;
    int CountDims = 0;
    double H = 0.0;
    double rn = 0.0;
    double L = 0.0;
    double B = 0.0;
};

// Draws the outline into the group "grSquare", the thickness leader and the curve dimensions
// into the development view, and gives back the group.
vtapi::SmartPtr<vtapi::INamedGroup> drawDevelopment(const drawing::DrawingContext& ctx, const drawing::View& dev,
                                                    const Development& development, const DimensionInput& in,
                                                    double s, const std::wstring& material);

}  // namespace type4
