// The components of the multi-part kinds; see ComponentPlans.h. A component drawn by a
// single-part builder is written into the record as that single part would be: its block gets
// the fitting's dimensions and the piece's cuts and height, the head its texts (and in a drawing
// its marking and sheet), all before its document is made.
#include "command/ComponentPlans.h"

#include "core/TesmarSystemSettings.h"
#include "geometry/Elbow.h"
#include "geometry/OffsetPipe.h"

namespace {

using Parts = std::vector<FlatPart>;
using Files = std::vector<std::wstring>;
using geometry::PipeSegment;

// Works for round and shaped parts alike, since it asks only for members that both types name the
// same. For an outline the marking and sheet already in the record stay as they were.
template <class Part>
void writeHead(TesmarBuilder& r, const Part& part, bool inDrawing) {
    r.SetObozn(part.Obozn);
    r.SetName(part.Name);
    if (!inDrawing) return;
    r.SetMarking(part.Marking);
    // Every sheet field is copied whatever the format: prepareDrawingSheet reads the height and
    // width for a user format, and the multiplicity and orientation for the others.
    r.Sheet.SetFormat(part.Sheet.Format);
    r.Sheet.SetMultiplicity(part.Sheet.Multiplicity);
    r.Sheet.SetIsVerticalOrientation(part.Sheet.IsVerticalOrientation);
    r.Sheet.SetWidth(part.Sheet.Width);
    r.Sheet.SetHeight(part.Sheet.Height);
}

// Seam, accuracy and, in a drawing, the curve dimensioning of a round component.
template <class Block>
void curveOptions(Block& block, const stParams_SubPart& part, bool inDrawing) {
    block.B = part.B;
    block.CountPoints = part.CountPoints;
    // An outline leaves the dimensioning fields as the block already held them; only the seam and
    // the point count reach it.
    if (!inDrawing) return;
    block.idxDimMethod = part.idxDimMethod;
    block.CountDims = part.CountDims;
}

// Accuracy and, in a drawing, the bend-line options of a shaped component.
template <class Block>
void bendOptions(Block& block, const stParams_SubPartShaped& part, bool inDrawing) {
    block.CountPoints = part.CountPoints;
    if (!inDrawing) return;
    block.idxBendLinePos = part.idxBendLinePos;
    block.IsLeaderShelfText = part.IsLeaderShelfText;
}

// A round pipe cut at one end, drawn as command 202 draws it.
FlatPart cutPipe(const stParams_SubPart& part, const PipeSegment& piece, double D, double s) {
    // The lambda outlives this call, so it captures by value: part and piece are references, yet
    // [=] copies the objects behind them. Capturing by reference would leave it reading the record
    // and a solved fitting that may have changed or gone by the time it runs.
    return {.sheet = part.Sheet, .drawnAs = 202, .write = [=](TesmarBuilder& r, bool inDrawing) {
                auto& block = r.Params_CylindricalPipes_Type2;
                // The index is written out with the dimensions, because the block may still hold
                // another one from earlier use of the record.
                block.idxSposobBuild = 0;
                block.A = piece.cut1;
                block.D = D;
                block.H = piece.height;
                curveOptions(block, part, inDrawing);
                block.s = s;
                writeHead(r, part, inDrawing);
            },
            .title = part.Name};
}

// A round pipe cut at both ends, drawn as command 203 draws it; `rotation` turns the far cut.
FlatPart bentPipe(const stParams_SubPart& part, const PipeSegment& piece, double D, double rotation, double s) {
    return {.sheet = part.Sheet, .drawnAs = 203, .write = [=](TesmarBuilder& r, bool inDrawing) {
                auto& block = r.Params_CylindricalPipes_Type3;
                block.A1 = piece.cut1;
                block.A2 = piece.cut2;
                block.D = D;
                block.H = piece.height;
                // The two cuts alone do not fix the piece; this angle says how the far one is
                // turned against the near one. The offset pipe passes 180 and the round elbow's
                // sector 0.
                block.AngleRotatePlane = rotation;
                curveOptions(block, part, inDrawing);
                block.s = s;
                writeHead(r, part, inDrawing);
            },
            .title = part.Name};
}

// A round pipe whose end is cut by two planes meeting in a ridge, drawn as command 204 draws it.
FlatPart ridgePipe(const stParams_SubPart& part, const PipeSegment& piece, double D, double s) {
    return {.sheet = part.Sheet, .drawnAs = 204, .write = [=](TesmarBuilder& r, bool inDrawing) {
                auto& block = r.Params_CylindricalPipes_Type4;
                block.idxSposobBuild = 0;
                // Here cut1 and cut2 are the two planes of the same end, unlike in bentPipe, where
                // they belong to opposite ends.
                block.C1 = piece.cut1;
                block.C2 = piece.cut2;
                block.D = D;
                block.H = piece.height;
                curveOptions(block, part, inDrawing);
                block.s = s;
                writeHead(r, part, inDrawing);
            },
            .title = part.Name};
}

// A piece of the rectangular elbow, drawn as command 231 draws it.
FlatPart rectPiece(const stParams_SubPartShaped& part, const PipeSegment& piece, const stParams_Taps_Type2& k) {
    // The whole of k is copied into the lambda as well. The section and thickness come from it and
    // are the same for each piece of the elbow; only the height and the two cuts come from the
    // piece.
    return {.sheet = part.Sheet, .drawnAs = 231, .write = [=](TesmarBuilder& r, bool inDrawing) {
                auto& block = r.Params_ShapedPipes_Rect;
                block.A = k.A;
                block.B = k.B;
                block.H = piece.height;
                block.Rv = k.Rv;
                block.Z = k.Z;
                block.C1 = piece.cut1;
                block.C2 = piece.cut2;
                bendOptions(block, part, inDrawing);
                block.s = k.s;
                writeHead(r, part, inDrawing);
            },
            .title = part.Name};
}

// A piece of the polygonal elbow, drawn as command 232 draws it.
FlatPart polygonPiece(const stParams_SubPartShaped& part, const PipeSegment& piece, const stParams_Taps_Type3& k) {
    return {.sheet = part.Sheet, .drawnAs = 232, .write = [=](TesmarBuilder& r, bool inDrawing) {
                auto& block = r.Params_ShapedPipes_Polygon;
                // Only the value that goes with the chosen method is carried over: index 0 brings
                // Rm and index 1 brings Rb, while the other one keeps what the block held. With
                // any other index, the block's index, Rm and Rb all stay as they were.
                if (k.idxSposobBuild == 0 || k.idxSposobBuild == 1) block.idxSposobBuild = k.idxSposobBuild;
                if (k.idxSposobBuild == 0) block.Rm = k.Rm;
                if (k.idxSposobBuild == 1) block.Rb = k.Rb;
                block.H = piece.height;
                block.Rv = k.Rv;
                block.n = k.n;
                block.C1 = piece.cut1;
                block.C2 = piece.cut2;
                bendOptions(block, part, inDrawing);
                block.s = k.s;
                writeHead(r, part, inDrawing);
            },
            .title = part.Name};
}

// A component drawn by the kind's own builder.
FlatPart own(const FormatSheet& sheet, int number, const std::wstring& title, std::wstring name = {}) {
    // drawnAs stays 0 and write stays empty, so nothing is put into the record for such a part.
    // The number, and the name where one is given, are what tell the builder which component to
    // draw.
    return {.sheet = sheet, .number = number, .name = std::move(name), .title = title};
}

// Solves the fitting first and passes on an empty result when it has no solution, so no part is
// ever laid out from half-finished dimensions. The outer pipes have one cut each, and the
// transition pipe between them has two.
std::optional<Parts> offsetPipeParts(const TesmarBuilder& r) {
    const auto& k = r.Params_TransitionalPipes_Type2;
    const auto o = geometry::completeOffsetPipe(k);
    if (!o) return std::nullopt;
    return Parts{cutPipe(k.LeftPipe, o->leftPipe, k.D, k.s), bentPipe(k.TransitionPipe, o->transitionPipe, k.D, 180, k.s),
                 cutPipe(k.RightPipe, o->rightPipe, k.D, k.s)};
}

// The central pipe must stay first, because the plan's sheet function below returns that pipe's
// sheet. All three share D and s, and differ in the heights and cuts that completeTee1 finds.
std::optional<Parts> tee1Parts(const TesmarBuilder& r) {
    const auto& k = r.Params_Tee_Type1;
    const auto t = geometry::completeTee1(k);
    if (!t) return std::nullopt;
    return Parts{ridgePipe(k.Central_Pipe, t->centralPipe, k.D, k.s), ridgePipe(k.Left_Pipe, t->leftPipe, k.D, k.s),
                 ridgePipe(k.Right_Pipe, t->rightPipe, k.D, k.s)};
}

// The three pipes share one name; a refusal names each as the panel's list of parts does.
std::optional<Parts> tee2Parts(const TesmarBuilder& r) {
    // No geometry is worked out here, so the result always holds a list; the same goes for tees 3
    // to 5.
    const auto& k = r.Params_Tee_Type2;
    return Parts{own(k.Pipe_1.Sheet, 1, translate(L"Патрубок 1")), own(k.Pipe_2.Sheet, 2, translate(L"Патрубок 2")),
                 own(k.Pipe_3.Sheet, 3, translate(L"Патрубок 3"))};
}

// The numbers follow the list order, with the branch pipe as 1. Swapping the entries means
// changing the numbers' meaning for the builder and the first sheet in the plan too.
std::optional<Parts> tee3Parts(const TesmarBuilder& r) {
    const auto& k = r.Params_Tee_Type3;
    return Parts{own(k.BranchPipe.Sheet, 1, k.BranchPipe.Name), own(k.Pipe.Sheet, 2, k.Pipe.Name)};
}

// The tee-4 builder tells its pipes by these names, compared in the user's language.
std::optional<Parts> tee4Parts(const TesmarBuilder& r) {
    const auto& k = r.Params_Tee_Type4;
    // Two names travel with each pipe: the record's own, shown to the user, and the fixed
    // translated one that identifies it. Renaming a part in the record therefore does not disturb
    // how the builder finds it.
    return Parts{own(k.Left_Pipe.Sheet, 1, k.Left_Pipe.Name, translate(L"Патрубок левый")),
                 own(k.Right_Pipe.Sheet, 2, k.Right_Pipe.Name, translate(L"Патрубок правый"))};
}

// The trunk is number 1 and the branch number 2, the reverse of tee 3, where the branch comes
// first.
std::optional<Parts> tee5Parts(const TesmarBuilder& r) {
    const auto& k = r.Params_Tee_Type5;
    return Parts{own(k.Trunk.Sheet, 1, k.Trunk.Name), own(k.Branch.Sheet, 2, k.Branch.Name)};
}

// Both half-sectors come before the sector, which is listed once. A half-sector has a single cut
// and is drawn as a cut pipe; the sector is cut at both ends with no turn between the cuts.
std::optional<Parts> elbow1Parts(const TesmarBuilder& r) {
    const auto& k = r.Params_Taps_Type1;
    const auto e = geometry::completeElbow1(k);
    if (!e) return std::nullopt;
    return Parts{cutPipe(k.Half_Sector_1, e->halfSector1, k.D, k.s), cutPipe(k.Half_Sector_2, e->halfSector2, k.D, k.s),
                 bentPipe(k.Sector, e->sector, k.D, 0, k.s)};
}

// Half-sectors and sector go through the same builder here, since rectPiece takes both cuts from
// every segment.
std::optional<Parts> elbow2Parts(const TesmarBuilder& r) {
    const auto& k = r.Params_Taps_Type2;
    const auto e = geometry::completeElbow2(k);
    if (!e) return std::nullopt;
    return Parts{rectPiece(k.Half_Sector_1, e->halfSector1, k), rectPiece(k.Half_Sector_2, e->halfSector2, k),
                 rectPiece(k.Sector, e->sector, k)};
}

// Empty when completeElbow3 finds no solution; otherwise the order matches the round and
// rectangular elbows, which lets the three plans share one macro.
std::optional<Parts> elbow3Parts(const TesmarBuilder& r) {
    const auto& k = r.Params_Taps_Type3;
    const auto e = geometry::completeElbow3(k);
    if (!e) return std::nullopt;
    return Parts{polygonPiece(k.Half_Sector_1, e->halfSector1, k), polygonPiece(k.Half_Sector_2, e->halfSector2, k),
                 polygonPiece(k.Sector, e->sector, k)};
}

// The conical sectors keep the head as half-sector 2 left it.
std::optional<Parts> elbow4Parts(const TesmarBuilder& r) {
    const auto& k = r.Params_Taps_Type4;
    const auto e = geometry::completeElbow4(k);
    if (!e) return std::nullopt;
    // The elbow narrows from D to d, so each half-sector takes the diameter of its own end.
    Parts parts{cutPipe(k.Half_Sector_1, e->halfSector1, k.D, k.s), cutPipe(k.Half_Sector_2, e->halfSector2, k.d, k.s)};
    // Sectors are numbered from 1 while their names are indexed from 0. With a count of 4 and
    // three stored names, sectors 1 to 3 take names 0 to 2 and sector 4 gets an empty title. All
    // share one sheet, and a count of 0 adds none.
    for (int i = 1; i <= k.CountSectors; ++i) {
        const size_t at = static_cast<size_t>(i - 1);
        parts.push_back(own(k.Sector.Sheet, i, at < k.Sector.Names.size() ? k.Sector.Names[at] : std::wstring()));
    }
    return parts;
}

// The same count that elbow4Parts loops to, so the model gets as many sector parts as there are
// sector drawings. Plans that leave this pointer null have no sector step in the assembly.
int elbow4Sectors(const TesmarBuilder& r) { return r.Params_Taps_Type4.CountSectors; }

}  // namespace

// The offset pipe closes its transition pipe before its right pipe, the order the parts are built.
const ComponentPlan kOffsetPipeParts{
    offsetPipeParts,
    [](const TesmarBuilder& r) -> const FormatSheet& { return r.Params_TransitionalPipes_Type2.LeftPipe.Sheet; },
    [](const TesmarBuilder& r) -> Files {
        const auto& k = r.Params_TransitionalPipes_Type2;
        // Names are returned as stored, empty ones included, since CloseOpenDocument passes over
        // an empty path.
        return {k.LeftPipe.FileName, k.TransitionPipe.FileName, k.RightPipe.FileName};
    }};

// The sheet function must name the first entry of the parts list: the frame prepares the given
// drawing with that sheet, and the first component is then drawn into it without setting the sheet
// again. The extern declaration in the header gives these constants external linkage; a new plan
// needs one too.
const ComponentPlan kTee1Parts{
    tee1Parts, [](const TesmarBuilder& r) -> const FormatSheet& { return r.Params_Tee_Type1.Central_Pipe.Sheet; },
    [](const TesmarBuilder& r) -> Files {
        const auto& k = r.Params_Tee_Type1;
        return {k.Central_Pipe.FileName, k.Left_Pipe.FileName, k.Right_Pipe.FileName};
    }};

const ComponentPlan kTee2Parts{
    tee2Parts, [](const TesmarBuilder& r) -> const FormatSheet& { return r.Params_Tee_Type2.Pipe_1.Sheet; },
    [](const TesmarBuilder& r) -> Files {
        const auto& k = r.Params_Tee_Type2;
        return {k.Pipe_1.FileName, k.Pipe_2.FileName, k.Pipe_3.FileName};
    }};

const ComponentPlan kTee3Parts{
    tee3Parts, [](const TesmarBuilder& r) -> const FormatSheet& { return r.Params_Tee_Type3.BranchPipe.Sheet; },
    [](const TesmarBuilder& r) -> Files {
        return {r.Params_Tee_Type3.BranchPipe.FileName, r.Params_Tee_Type3.Pipe.FileName};
    }};

const ComponentPlan kTee4Parts{
    tee4Parts, [](const TesmarBuilder& r) -> const FormatSheet& { return r.Params_Tee_Type4.Left_Pipe.Sheet; },
    [](const TesmarBuilder& r) -> Files {
        return {r.Params_Tee_Type4.Left_Pipe.FileName, r.Params_Tee_Type4.Right_Pipe.FileName};
    }};

const ComponentPlan kTee5Parts{
    tee5Parts, [](const TesmarBuilder& r) -> const FormatSheet& { return r.Params_Tee_Type5.Trunk.Sheet; },
    [](const TesmarBuilder& r) -> Files {
        return {r.Params_Tee_Type5.Trunk.FileName, r.Params_Tee_Type5.Branch.FileName};
    }};

// The plan holds plain function pointers, to which a capturing lambda cannot convert, so the
// record member is pasted in by name. It fits only blocks whose Sector has a single FileName.
#define TESMAR_ELBOW_PLAN(name, parts, member)                                                     \
    const ComponentPlan name{                                                                      \
        parts, [](const TesmarBuilder& r) -> const FormatSheet& { return r.member.Half_Sector_1.Sheet; }, \
        [](const TesmarBuilder& r) -> Files {                                                      \
            const auto& k = r.member;                                                              \
            return {k.Half_Sector_1.FileName, k.Half_Sector_2.FileName, k.Sector.FileName};        \
        }};
TESMAR_ELBOW_PLAN(kElbow1Parts, elbow1Parts, Params_Taps_Type1)
TESMAR_ELBOW_PLAN(kElbow2Parts, elbow2Parts, Params_Taps_Type2)
TESMAR_ELBOW_PLAN(kElbow3Parts, elbow3Parts, Params_Taps_Type3)
#undef TESMAR_ELBOW_PLAN

const ComponentPlan kElbow4Parts{
    elbow4Parts, [](const TesmarBuilder& r) -> const FormatSheet& { return r.Params_Taps_Type4.Half_Sector_1.Sheet; },
    [](const TesmarBuilder& r) -> Files {
        const auto& k = r.Params_Taps_Type4;
        // The length of the stored list decides here, not CountSectors: three stored sector files
        // give five names even if the count is now 2.
        Files files{k.Half_Sector_1.FileName, k.Half_Sector_2.FileName};
        files.insert(files.end(), k.Sector.FileNames.begin(), k.Sector.FileNames.end());
        return files;
    },
    elbow4Sectors};
