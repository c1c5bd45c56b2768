// The offset pipe ("Утка") as plain values: a left and a right straight pipe joined by a transition
// pipe at the offset angle, every joint a mitre at half that angle. The drawings, the outlines and
// the three component parts with their assembly all read this one completion.
#pragma once

#include <optional>

#include "core/Evaluation.h"
#include "core/TesmarBuilder.h"
#include "geometry/Elbow.h"

namespace geometry {

struct OffsetPipe {
    double angle = 0.0;  // α: the transition's axis against the straight pipes, degrees
    double H = 0.0;      // the offset between the straight pipes' axes, whichever the method gave
    double transitionLength = 0.0;  // along the transition's axis between the two bends
    // The pieces: the straight pipes cut at their far end, the transition at both (cuts α / 2).
    PipeSegment leftPipe, transitionPipe, rightPipe;
};

// The horizontal run the transition covers between the straight pipes.
double offsetRun(const stParams_TransitionalPipes_Type2& k);

// By the construction method: 0 the offset H given, 1 the angle C given (any other: α = 0 and
// H = 0). With H given and no run left, the transition stands vertical and its length is the
// offset itself. Empty when a value is not a number, or when neither run nor offset is left
// (nothing to join).
std::optional<OffsetPipe> completeOffsetPipe(const stParams_TransitionalPipes_Type2& k);

// The offset pipe as its outputs build it: the completion, the block with both the offset and the
// angle stored (whichever the method gave), and what the component parts and the assembly place.
// Its straight and transition pipes are drawn as the round pipes they are, each evaluated as such.
struct OffsetPipeFitting {
    stParams_TransitionalPipes_Type2 block;
    OffsetPipe offset;
    double innerRadius = 0.0;  // the parts' sketch: the inner surface, the sheet growing outward to D
    double drop = 0.0;         // each mitre's fall from the pipe's side to its axis, D/2 tan(α/2)

    static Evaluation evaluate(const TesmarBuilder& record);
};

}  // namespace geometry
