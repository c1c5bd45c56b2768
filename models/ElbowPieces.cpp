// The segmented elbows' pieces and assembly chain; see ElbowPieces.h.
#include "models/ElbowPieces.h"

#include <cmath>

#include "core/NumericHelpers.h"
#include "models/ConstructionMechanics.h"

// Pieces are built as sheet bodies trimmed by hinged cuts, then saved pieces are strung together
// into the whole elbow. Connection point names tie the two stages: buildElbowPiece writes them
// into the parts and assembleElbow looks sectors up by them, so both must use the same name
// functions. A sector is entered at its near end, point 2, and left at its far end, point 1.
std::wstring halfSectorPointName(int position) { return connectionPointName(L"Полусектор " + std::to_wstring(position)); }

std::wstring sectorPointName(int number) { return connectionPointName(L"Сектор", number); }

std::wstring elbowNotBuiltText() { return modelNotBuiltText(L"Размеры отвода не определены при этих значениях."); }

std::wstring buildElbowPiece(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                             ElbowPiece piece, const geometry::Elbow& elbow, const ElbowSection& section, double s,
                             const ComponentIdentity& identity) {
    const geometry::PipeSegment& segment = piece == ElbowPiece::HalfSector1   ? elbow.halfSector1
                                           : piece == ElbowPiece::HalfSector2 ? elbow.halfSector2
                                                                              : elbow.sector;
    const double a = elbow.cut;
    const double length = segment.height;
    const double x = -section.toSide, y = section.halfHinge;
    const double drop = section.drop;
    // These two flags pick the cuts, and the switch below places points at the same ends, so the
    // two must stay in step.
    const bool nearEnd = piece != ElbowPiece::HalfSector2;
    const bool farEnd = piece != ElbowPiece::HalfSector1;

    PartFrame frame = openPart(document, true, true);
    auto base = baseObject(frame, 1);
    auto sketch = makeSketch(frame, base, section.draw);
    makeSheetBody(frame, sketch, ExtrudedSheet{record.GetK(), length, s, 1, section.bendRadius});
    // The sector cuts its far end first.
    if (farEnd)
        makeHingedCut(frame, base, {x, -y, length, x, y, length, length, section.farTurn + a, 1, section.farSide});
    // The near hinge lies on the base plane itself, so no raised plane is needed. With a = 15 the
    // cutting plane is turned by 165 degrees.
    if (nearEnd) makeHingedCut(frame, base, {x, -y, 0.0, x, y, 0.0, std::nullopt, 180.0 - a, 1, 0});
    // With length 200, drop 12 and a = 15, the far point sits at 188 with angles 15 and 105, the
    // near one at 12 with 165 and 75.
    const auto farPoint = [&](const std::wstring& name) { makeConnectionPoint(frame, name, length - drop, a, a + 90.0); };
    const auto nearPoint = [&](const std::wstring& name) { makeConnectionPoint(frame, name, drop, 180.0 - a, 90.0 - a); };
    switch (piece) {
    case ElbowPiece::HalfSector1: nearPoint(halfSectorPointName(1)); break;
    case ElbowPiece::HalfSector2: farPoint(halfSectorPointName(2)); break;
    case ElbowPiece::Sector:
        farPoint(sectorPointName(1));
        nearPoint(sectorPointName(2));
        break;
    }
    // The last argument is 1, 2 or 3 by the order of ElbowPiece, so reordering the enum changes
    // it.
    return completeComponentPart(frame, record, identity, static_cast<double>(static_cast<int>(piece) + 1));
}

void assembleElbow(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const ElbowChain& chain, int command,
                   const AssemblyTexts& texts, const MacroParams& params) {
    AssemblyFrame assembly = openAssembly(document);
    auto first = insertComponent(assembly, chain.firstPath, chain.firstPlacement);
    // A failed insertion or point lookup ends the build at once, and completeAssembly is not
    // reached.
    if (!first) return;
    auto open = pointAxes(first, chain.firstPoint);
    if (!open) return;

    double T = chain.T, P = chain.P;
    const auto onTheBend = [&] {
        // T and P are captured by reference, so each call places by their current values: with R =
        // 600 and P = 60, x is 300 and z about 519.6.
        return Placement{chain.R * std::cos(degToRad(P)), 0.0, chain.R * std::sin(degToRad(P)), Turn{0, 1, 0, T}, true};
    };
    for (const std::wstring& path : chain.sectorPaths) {
        auto sector = insertComponent(assembly, path, onTheBend());
        if (!sector) return;
        const auto nearEnd = pointAxes(sector, sectorPointName(2));
        if (!nearEnd) return;
        join(assembly, *open, *nearEnd);
        open = pointAxes(sector, sectorPointName(1));
        if (!open) return;
        // The turn grows as the direction falls: with step 30, T = 15 and P = 75 become 45 and 45.
        // The last component uses the values left after the loop; with no sectors these are the
        // starting ones, and it joins the first component directly.
        T += chain.step;
        P -= chain.step;
    }
    auto last = insertComponent(assembly, chain.lastPath, onTheBend());
    if (!last) return;
    const auto lastPoint = pointAxes(last, chain.lastPoint);
    if (!lastPoint) return;
    join(assembly, *open, *lastPoint);
    completeAssembly(assembly, L"Отвод", command, texts, params);
}
