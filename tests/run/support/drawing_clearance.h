// Whether a saved drawing's picture reads as a draughtsman wants it: no dimension figure (a
// length's, a radius's, an angle's) with a contour or another dimension's line through its
// letters, every leader that names a part (the sheet thickness, the bend lines) with its arrow on
// that part, the tables' axis letters clear of each other and of every line, and figures set past
// their arrows next to them. Read from the picture saved beside the drawing, as a person looks at
// it.
#pragma once

#include <string>
#include <vector>

namespace clearance {

// One fault, said so that the figure or leader can be found on the sheet.
struct Fault {
    std::string what;
};

// Dimension figures of lengths, radii and diameters crossed by a line that is not their own
// dimension's: a contour, an axis, or another dimension's extension or dimension line.
std::vector<Fault> crossedFigures(const std::string& svg);

// Dimension figures whose letters reach into the outline's ink: the contour is half a millimetre
// wide, so a figure clear of its middle line may still have its first or last digit on it.
std::vector<Fault> figuresOnTheOutlineInk(const std::string& svg);

// Leaders with a shelf text whose arrows end off the outline of the part: not on its contour and
// not within it.
std::vector<Fault> arrowsOffTheirPart(const std::string& svg);

// The letters of the coordinate tables' axis arrows (x, y1, y2 ...) that meet each other or stand
// on the outline or on another solid line (a size's extension or dimension line).
std::vector<Fault> touchingAxisLetters(const std::string& svg);

// The letters of the coordinate tables' y arrows that stand nearer another y arrow than their own
// (within `margin` mm of it): a table read as measured from the wrong edge.
std::vector<Fault> axisLettersByAnotherArrow(const std::string& svg, double margin);

// Figures of lengths set past their arrows with their near end more than `reach` mm past the
// nearer arrow: a row of close sizes staggered a row higher than it needs, away from the pattern.
std::vector<Fault> figuresFarPastTheirArrows(const std::string& svg, double reach);

}  // namespace clearance
