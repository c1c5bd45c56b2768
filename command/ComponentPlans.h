// The components of the multi-part kinds, as the command table's rows hand them to the output
// frames: in which order the drawings and outlines come, which builder draws each, what the record
// holds for it, which sheet its drawing gets, and which part files an edit rebuild overwrites.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/TesmarBuilder.h"

// One component's drawing or outline.
struct FlatPart {
    FormatSheet sheet{};  // the sheet of its drawing, when it gets a document of its own
    // Drawn by a single-part kind's builder: that command's id, and what its block and the head
    // receive first (inDrawing: the drawing also takes the marking, the sheet and the dimensioning).
    int drawnAs = 0;
    std::function<void(TesmarBuilder& record, bool inDrawing)> write{};
    // Otherwise drawn by the kind's own builder, which reads the kind's record itself: the
    // component's number from 1 and, where the builder tells its components by name, the name.
    int number = 0;
    std::wstring name{};
    // The part's own name, as a refusal of its drawing names it.
    std::wstring title{};
};

struct ComponentPlan {
    // The drawings and outlines in order; empty when the fitting's values cannot be built.
    std::optional<std::vector<FlatPart>> (*flatParts)(const TesmarBuilder& record) = nullptr;
    // The sheet of the first component, applied to the drawing the command is given.
    const FormatSheet& (*firstSheet)(const TesmarBuilder& record) = nullptr;
    // The part files an edit rebuild writes over, closed before it starts.
    std::vector<std::wstring> (*componentFiles)(const TesmarBuilder& record) = nullptr;
    // The reducing elbow: after its components, one part per sector up to this count.
    int (*sectorCount)(const TesmarBuilder& record) = nullptr;
};

extern const ComponentPlan kOffsetPipeParts;
extern const ComponentPlan kTee1Parts, kTee2Parts, kTee3Parts, kTee4Parts, kTee5Parts;
extern const ComponentPlan kElbow1Parts, kElbow2Parts, kElbow3Parts, kElbow4Parts;
