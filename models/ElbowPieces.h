// What the segmented elbows' component parts share: half-sector pos.1 (square at its far end,
// mitred at its base), half-sector pos.2 (mitred at its far end) and the sector (mitred at both),
// each a section extruded along Z and cut about hinge lines on the outer side of the bend, with a
// connection point where each mitre crosses the pipe's axis; and the chain of the elbows'
// assemblies, each new component placed round the bend and joined to the one before.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "geometry/Elbow.h"
#include "models/AssemblyFrame.h"
#include "models/ComponentPart.h"

enum class ElbowPiece { HalfSector1, HalfSector2, Sector };

// The names the assemblies look the points up by.
std::wstring halfSectorPointName(int position);  // "Присоединительная точка: Полусектор 1|2"
std::wstring sectorPointName(int number);        // "Присоединительная точка 1|2: Сектор"

// One kind's section and where its mitres hinge: lines parallel to Y at X = -toSide, from
// -halfHinge to halfHinge, on the outer side of the bend.
struct ElbowSection {
    std::function<void(vtapi::IViewGraphics&)> draw;
    std::optional<double> bendRadius;
    double toSide = 0.0;
    double halfHinge = 0.0;
    double drop = 0.0;  // the evaluation's: each mitre crosses the axis this far in from its hinge's end
    // The far end's plane, about its hinge on the plane at the piece's length, is turned by
    // farTurn + a and cuts away farSide: 180 + a with side 1, or a with side 0, one wedge written
    // either way as each kind writes it.
    double farTurn = 180.0;
    int farSide = 1;
};

// The piece of elbows 1-3 with the kind's section, cut angle and lengths; the saved path.
std::wstring buildElbowPiece(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                             ElbowPiece piece, const geometry::Elbow& elbow, const ElbowSection& section, double s,
                             const ComponentIdentity& identity);

// The chain of an elbow's assembly: the first component fixed where it is placed, then each sector
// turned by the running angle T about Y and set at the radius R in the direction P, then the last
// component; each joined at its points to the open point of the one before. T and P go on by one
// step per sector.
struct ElbowChain {
    std::wstring firstPath, firstPoint;
    Placement firstPlacement;
    std::vector<std::wstring> sectorPaths;  // one per sector, in order
    std::wstring lastPath, lastPoint;
    double R = 0.0;
    double step = 0.0;
    double T = 0.0;
    double P = 0.0;
};

void assembleElbow(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const ElbowChain& chain, int command,
                   const AssemblyTexts& texts, const MacroParams& params);

// The refusal of values an elbow's 3D pieces cannot take.
std::wstring elbowNotBuiltText();
