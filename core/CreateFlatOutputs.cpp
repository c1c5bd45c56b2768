// The drawing and flat-contour outputs. Both walk the same plan: one builder per single part;
// per component of a multi-part kind, the first into the given document and each further one
// into a new document. Kinds without component builders of their own have each component
// written into the record as a single part, with cut angles derived from the fitting's bend.
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "core/DocumentSetup.h"
#include "core/NumericHelpers.h"
#include "core/OutputDispatch.h"
#include "core/Refusal.h"
#include "core/TesmarSystemSettings.h"
#include "vtapi_application.h"

namespace {

enum class FlatKind { Drawing, Fragment };

const std::array<std::pair<int, BuildFn FlatBuilders::*>, 16> kSinglePart{{
    {201, &FlatBuilders::CylindricalPipes_Type1},
    {202, &FlatBuilders::CylindricalPipes_Type2},
    {203, &FlatBuilders::CylindricalPipes_Type3},
    {204, &FlatBuilders::CylindricalPipes_Type4},
    {205, &FlatBuilders::CylindricalPipes_Type5},
    {211, &FlatBuilders::ConicalPipes_Type1},
    {212, &FlatBuilders::ConicalPipes_Type2},
    {213, &FlatBuilders::ConicalPipes_Type3},
    {214, &FlatBuilders::ConicalPipes_Type4},
    {215, &FlatBuilders::ConicalPipes_Type5},
    {216, &FlatBuilders::ConicalPipes_Type6},
    {221, &FlatBuilders::TransitionalPipes_Type1},
    {223, &FlatBuilders::TransitionalPipes_Type12},
    {231, &FlatBuilders::ShapedPipes_Rect},
    {232, &FlatBuilders::ShapedPipes_Polygon},
    {233, &FlatBuilders::ShapedPipes_FlatOval},
}};

// Sectors of an elbow as a divisor's base: a negative count means none.
double sectorCount(int count) { return count > 0 ? count : 0; }

// One run of the drawing or flat-contour output over the components of a command.
class FlatRun {
public:
    FlatRun(const FlatBuilders& builders, FlatKind kind, Document& given, TesmarBuilder* record)
        : b(builders), rec(record), kind_(kind), given_(given) {}

    // The document of the next component: the given one first, then a new drawing with the
    // component's sheet, or a new fragment. Null when the host gives no document.
    Document* next(const FormatSheet& sheet) {
        if (!givenUsed_) {
            givenUsed_ = true;
            return &given_;
        }
        if (kind_ == FlatKind::Drawing) {
            current_ = addDocument(vtapi::vtDocumentTypeDrawing);
            prepareDrawingSheet(current_, sheet);
        } else {
            current_ = addDocument(vtapi::vtDocumentTypeFragment);
        }
        return current_ ? &current_ : nullptr;
    }

    template <class Build>
    void component(const FormatSheet& sheet, Build&& build) {
        if (Document* doc = next(sheet)) build(*doc);
    }

    // A component drawn by a single-part builder: its texts (and for a drawing its sheet) go
    // into the head first.
    template <class Part>
    void reuse(const Part& part, const BuildFn& builder) {
        rec->SetObozn(part.Obozn);
        rec->SetName(part.Name);
        if (kind_ == FlatKind::Drawing) {
            rec->SetMarking(part.Marking);
            rec->Sheet.SetFormat(part.Sheet.Format);
            rec->Sheet.SetMultiplicity(part.Sheet.Multiplicity);
            rec->Sheet.SetIsVerticalOrientation(part.Sheet.IsVerticalOrientation);
            rec->Sheet.SetWidth(part.Sheet.Width);
            rec->Sheet.SetHeight(part.Sheet.Height);
        }
        component(rec->Sheet, [&](Document& doc) { builder(doc, rec); });
    }

    // Seam, accuracy and, in a drawing, the curve dimensioning of a round component.
    template <class Block>
    void curveOptions(Block& block, const stParams_SubPart& part) const {
        block.B = part.B;
        block.CountPoints = part.CountPoints;
        if (kind_ == FlatKind::Drawing) {
            block.idxDimMethod = part.idxDimMethod;
            block.CountDims = part.CountDims;
        }
    }

    // Accuracy and, in a drawing, the bend-line options of a shaped component.
    template <class Block>
    void bendOptions(Block& block, const stParams_SubPartShaped& part) const {
        block.CountPoints = part.CountPoints;
        if (kind_ == FlatKind::Drawing) {
            block.idxBendLinePos = part.idxBendLinePos;
            block.IsLeaderShelfText = part.IsLeaderShelfText;
        }
    }

    // Derived values that are not numbers never reach a builder; the user is told instead.
    bool checked(std::initializer_list<double> derived) const {
        if (allFinite(derived)) return true;
        tellNotBuildable();
        return false;
    }

    const FlatBuilders& b;
    TesmarBuilder* rec;

private:
    FlatKind kind_;
    Document& given_;
    Document current_;
    bool givenUsed_ = false;
};

// A straight pipe cut at one end, into the type 2 block.
void cutPipe(FlatRun& run, const stParams_SubPart& part, double angle, double diameter,
             double height, double s) {
    auto& block = run.rec->Params_CylindricalPipes_Type2;
    block.idxSposobBuild = 0;
    block.A = angle;
    block.D = diameter;
    block.H = height;
    run.curveOptions(block, part);
    block.s = s;
    run.reuse(part, run.b.CylindricalPipes_Type2);
}

// A pipe cut at both ends, into the type 3 block.
void bentPipe(FlatRun& run, const stParams_SubPart& part, double angle, double diameter,
              double height, double rotation, double s) {
    auto& block = run.rec->Params_CylindricalPipes_Type3;
    block.A1 = angle;
    block.A2 = angle;
    block.D = diameter;
    block.H = height;
    block.AngleRotatePlane = rotation;
    run.curveOptions(block, part);
    block.s = s;
    run.reuse(part, run.b.CylindricalPipes_Type3);
}

void offsetPipe(FlatRun& run) {
    const auto& k = run.rec->Params_TransitionalPipes_Type2;
    const double travel = (k.L3 - k.L2) - k.L1;  // horizontal run of the transition pipe
    double alpha = 0.0;
    double transitionLength = 0.0;  // along the transition's axis between the two bends
    if (k.idxSposobBuild == 0 && travel == 0.0) {
        // A vertical transition: its length is the offset itself.
        alpha = k.H > 0 ? 90.0 : (k.H < 0 ? -90.0 : 0.0);
        transitionLength = std::fabs(k.H);
    } else {
        if (k.idxSposobBuild == 0) alpha = radToDeg(std::atan(k.H / travel));
        else if (k.idxSposobBuild == 1) alpha = k.C;
        transitionLength = travel / std::cos(degToRad(alpha));
    }
    const double a = 0.5 * alpha;
    const double r = 0.5 * k.D;
    const double endHeightRise = r * tanDeg(a);
    if (!run.checked({a, endHeightRise, transitionLength, k.D * tanDeg(a)})) return;
    cutPipe(run, k.LeftPipe, a, k.D, endHeightRise + k.L1, k.s);
    bentPipe(run, k.TransitionPipe, a, k.D, k.D * tanDeg(a) + transitionLength, 180, k.s);
    cutPipe(run, k.RightPipe, a, k.D, endHeightRise + k.L2, k.s);
}

void tee1(FlatRun& run) {
    const auto& k = run.rec->Params_Tee_Type1;
    const double q = 0.25 * k.A;
    const double w = 90 - 0.5 * k.A;
    if (!run.checked({q, w})) return;
    auto pipe = [&](const stParams_SubPart& part, double c1, double c2, double height) {
        auto& block = run.rec->Params_CylindricalPipes_Type4;
        block.idxSposobBuild = 0;
        block.C1 = c1;
        block.C2 = c2;
        block.D = k.D;
        block.H = height;
        run.curveOptions(block, part);
        block.s = k.s;
        run.reuse(part, run.b.CylindricalPipes_Type4);
    };
    pipe(k.Central_Pipe, q, q, k.L1);
    pipe(k.Left_Pipe, q, w, k.L2);
    pipe(k.Right_Pipe, w, q, k.L3);
}

void elbow1(FlatRun& run) {
    const auto& k = run.rec->Params_Taps_Type1;
    // N sectors and two half-sectors share the bend over N + 1 joints.
    const double a = 0.5 * (k.A / (sectorCount(k.CountSectors) + 1));
    const double Rr = 0.5 * k.D + k.R;
    const double rise = Rr * tanDeg(a);
    if (!run.checked({a, rise})) return;
    cutPipe(run, k.Half_Sector_1, a, k.D, rise + k.L1, k.s);
    cutPipe(run, k.Half_Sector_2, a, k.D, rise + k.L2, k.s);
    bentPipe(run, k.Sector, a, k.D, 2 * rise, 0, k.s);
}

void elbow2(FlatRun& run) {
    const auto& k = run.rec->Params_Taps_Type2;
    const double a = 0.5 * (k.C / (sectorCount(k.CountSectors) + 1));
    const double Rr = 0.5 * k.A + k.R;
    const double rise = Rr * tanDeg(a);
    if (!run.checked({a, rise})) return;
    auto part = [&](const stParams_SubPartShaped& p, double height, double c2) {
        auto& block = run.rec->Params_ShapedPipes_Rect;
        block.A = k.A;
        block.B = k.B;
        block.H = height;
        block.Rv = k.Rv;
        block.Z = k.Z;
        block.C1 = a;
        block.C2 = c2;
        run.bendOptions(block, p);
        block.s = k.s;
        run.reuse(p, run.b.ShapedPipes_Rect);
    };
    part(k.Half_Sector_1, rise + k.L1, 0);
    part(k.Half_Sector_2, rise + k.L2, 0);
    part(k.Sector, 2 * rise, a);
}

void elbow3(FlatRun& run) {
    const auto& k = run.rec->Params_Taps_Type3;
    double ri = 0.0;  // radius of the circle inscribed in the polygon
    if (k.idxSposobBuild == 0) ri = k.Rm;
    // With no faces given the polygon is taken as its limit, the circle.
    else if (k.idxSposobBuild == 1) ri = k.n > 0 ? k.Rb * std::cos(degToRad(180.0 / k.n)) : k.Rb;
    const double a = 0.5 * (k.C / (sectorCount(k.CountSectors) + 1));
    const double Rr = k.R + ri;
    const double rise = Rr * tanDeg(a);
    if (!run.checked({a, rise})) return;
    auto part = [&](const stParams_SubPartShaped& p, double height, double c2) {
        auto& block = run.rec->Params_ShapedPipes_Polygon;
        if (k.idxSposobBuild == 0 || k.idxSposobBuild == 1) block.idxSposobBuild = k.idxSposobBuild;
        if (k.idxSposobBuild == 0) block.Rm = k.Rm;
        if (k.idxSposobBuild == 1) block.Rb = k.Rb;
        block.H = height;
        block.Rv = k.Rv;
        block.n = k.n;
        block.C1 = a;
        block.C2 = c2;
        run.bendOptions(block, p);
        block.s = k.s;
        run.reuse(p, run.b.ShapedPipes_Polygon);
    };
    part(k.Half_Sector_1, rise + k.L1, 0);
    part(k.Half_Sector_2, rise + k.L2, 0);
    part(k.Sector, 2 * rise, a);
}

void elbow4(FlatRun& run) {
    const auto& k = run.rec->Params_Taps_Type4;
    // Each end joint turns the axis by 2q; without sectors the two half-sectors share the bend.
    const double q = k.CountSectors >= 1 ? 0.25 * (k.C / k.CountSectors) : 0.5 * k.C;
    if (!run.checked({q, k.D * tanDeg(q), k.d * tanDeg(q)})) return;
    cutPipe(run, k.Half_Sector_1, q, k.D, k.D * tanDeg(q) + k.l4, k.s);
    cutPipe(run, k.Half_Sector_2, q, k.d, k.d * tanDeg(q) + k.l1, k.s);
    for (int i = 1; i <= run.rec->Params_Taps_Type4.CountSectors; ++i)
        run.component(run.rec->Params_Taps_Type4.Sector.Sheet,
                      [&](Document& doc) { run.b.Taps_Type4_Sector(doc, run.rec, i); });
}

void flatOutput(const FlatBuilders& builders, FlatKind kind, Document& document, TesmarBuilder* record) {
    const int command = record->GetCommand();
    for (const auto& [id, builder] : kSinglePart) {
        if (id == command) {
            (builders.*builder)(document, record);
            return;
        }
    }
    FlatRun run(builders, kind, document, record);
    TesmarBuilder& r = *record;
    switch (command) {
    case 222: offsetPipe(run); break;
    case 251: tee1(run); break;
    case 252:
    {
        const std::array<const stParams_SubPart*, 3> pipes{&r.Params_Tee_Type2.Pipe_1, &r.Params_Tee_Type2.Pipe_2,
                                                            &r.Params_Tee_Type2.Pipe_3};
        for (int number = 1; number <= 3; ++number)
            run.component(pipes[number - 1]->Sheet,
                          [&](Document& d) { builders.Tee_Type2_Pipe(d, record, number); });
        break;
    }
    case 253:
        run.component(r.Params_Tee_Type3.BranchPipe.Sheet, [&](Document& d) { builders.Tee_Type3_BranchPipe(d, record); });
        run.component(r.Params_Tee_Type3.Pipe.Sheet, [&](Document& d) { builders.Tee_Type3_Pipe(d, record); });
        break;
    case 254:
        run.component(r.Params_Tee_Type4.Left_Pipe.Sheet,
                      [&](Document& d) { builders.Tee_Type4_Pipe(d, record, translate(L"Патрубок левый")); });
        run.component(r.Params_Tee_Type4.Right_Pipe.Sheet,
                      [&](Document& d) { builders.Tee_Type4_Pipe(d, record, translate(L"Патрубок правый")); });
        break;
    case 255:
        run.component(r.Params_Tee_Type5.Trunk.Sheet, [&](Document& d) { builders.Tee_Type5_Trunk(d, record); });
        run.component(r.Params_Tee_Type5.Branch.Sheet, [&](Document& d) { builders.Tee_Type5_Branch(d, record); });
        break;
    case 271: elbow1(run); break;
    case 272: elbow2(run); break;
    case 273: elbow3(run); break;
    case 274: elbow4(run); break;
    default: break;
    }
}

}  // namespace

void CreateDrawingWith(const FlatBuilders& builders, Document& document, TesmarBuilder* record) {
    flatOutput(builders, FlatKind::Drawing, document, record);
}

void CreateFragmentWith(const FlatBuilders& builders, Document& document, TesmarBuilder* record) {
    flatOutput(builders, FlatKind::Fragment, document, record);
}

void CreateDrawing(Document& document, TesmarBuilder* record) {
    CreateDrawingWith(libraryDrawingBuilders(), document, record);
}

void CreateFragment(Document& document, TesmarBuilder* record) {
    CreateFragmentWith(libraryFragmentBuilders(), document, record);
}
