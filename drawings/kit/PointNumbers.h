// Where the numbers of a coordinate table's points stand on the pattern. Each number has its place beside its
// point, as the drawing's kind sets it; where the points crowd (many of them, or a small scale) numbers at
// those places run into each other or into the curve and a marker-out can no longer tell 11 from 1 and 1. A
// number by its dot is written only where it reads as that dot's: its letters within 4.5 mm of it, every
// other dot of the view at least half as far again from their middle as its own, and no line between them,
// or the shop marks it at the next one. A number clear at its place stays there: by its point, clear of the
// curves, of the lines of the sizes placed in its view before it, and of the other numbers, two side by side
// at least half a digit apart (closer, 7 and 2 read as 72). One that is not is centred on a line out from its
// point, as near it as leaves it clear: the way its kind sets it off, square to the curve, or turned from
// those; one with no room at all on its own side of the curve (a pattern small on paper) is tried on the
// other. Where not every number of a curve finds such a place, every 2nd, 5th or 10th is written, counted
// from the first, and the last besides: a regular step the marker-out counts the dots along. A step number
// with no room by its dot is set out on a leader, its letters a few millimetres out on the curve's free side
// and the leader straight from them to the dot, crossing no line, number or other leader: here and there in
// a step of 2 or 5 where its neighbours stand by their dots, or every one of every 10th that finds no room
// by its dot where even that step finds none; where the dots run together into a band nobody counts along,
// every 20th, 50th, 100th ... as stands those 5 mm apart. Every number of the step is written, whatever the
// crowd; the table still lists every point with its coordinates.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drawings/kit/DrawingSkeleton.h"

namespace drawing {

// A numbered point: the point on its curve, where its number's text starts (the baseline's left end, in the
// view), and the number.
struct NumberedPoint {
    Point2D point;
    Point2D at;
    std::wstring text;
    int curve = 0;  // the numbers of one curve are thinned together, every k-th of them kept
};

// A point's number as a table's "№" row and the pattern write it: its decimal digits, a minus before a
// negative one. Without a formatter's parsing: a table of a thousand points writes a thousand of them
// on every sheet asked.
std::wstring pointNumberText(long long number);

// The curve the points lie on as a chain of points close enough (1 mm on paper) to stand for it, walked both
// ways from `from` on it.
std::vector<Point2D> sampledCurve(const View& v, SmartPtr<vtapi::ICurve2D> curve, Point2D from);

// The points a piece of an outline is drawn through, in order: a segment's ends, a point curve's
// smooth cubic through its points walked in eighths of each step, an arc a degree at a time. What a
// table's numbers and letters keep off, the same with a drawing and without (a drawing's check).
std::vector<Point2D> pieceChain(const geometry::Piece& piece);
// The first and the last point of a piece's chain, none where it has none: a chain's ends without
// a copy of its thousands of points.
std::optional<std::pair<Point2D, Point2D>> pieceChainEnds(const geometry::Piece& piece);

// Points `step` apart along a chain from its first point, `count` of them, walked round past its
// last point back to its first where it closes: a table's divisions read off a chain where no curve
// is drawn to walk (a drawing's check).
std::vector<Point2D> walkedChain(std::vector<Point2D> chain, bool closed, double step, int count);

// Whether the straight piece from a to b runs through the box from (x0, y0) to (x1, y1), edges
// included (paper mm, or any one measure for all).
bool segmentThroughBox(Point2D a, Point2D b, double x0, double y0, double x1, double y1);

// The room a text of 3.5 mm characters takes, starting at `at` (view) with its baseline, as
// chains of points the numbers keep clear of: its outline and both diagonals.
std::vector<std::vector<Point2D>> textRoom(const View& v, Point2D at, const std::wstring& text);
// The straight pieces of textRoom's chains, added to `pieces` in the same order as chainPieces
// would take them: a table of a thousand points keeps its axis letters off six thousand.
void addTextPieces(const View& v, Point2D at, const std::wstring& text,
                   std::vector<std::pair<Point2D, Point2D>>& pieces);
// The same for a text standing centred on `middle`.
std::vector<std::vector<Point2D>> centredTextRoom(const View& v, Point2D middle, const std::wstring& text);

// Where each number is written, in the numbers' order; none for a number off its curve's step. `curves` are
// the curves the numbers keep clear of (sampledCurve's chains), besides the view's size lines and the lines
// `alsoClear` (view mm): like the size lines, those only stand in a number's way and do not turn it off its
// curve. The numbers of one curve (`NumberedPoint::curve`) are thinned together, the curves placed in the
// order their first numbers come. A number set out on a leader keeps its leader across none of
// `neverAcross` (chains, view mm: a table's axis arrows and their letters) nor the view's leaders.
// Plain values: the same question is asked of a sheet's plan before any document.
struct NumberPlaces {
    std::vector<std::optional<Point2D>> at;
    // Where the leader of a number set out on one starts, by its letters (view mm); none for a number by
    // its dot. Its branch ends at the number's point.
    std::vector<std::optional<Point2D>> leaders;
    // Each curve's, in the curves' order: 1 (every number), 2, 5 or 10; on leaders where its dots run
    // together, every 20th, 50th, 100th ... as sets its numbers 5 mm apart.
    std::vector<int> steps;
    // True: every curve found a step whose numbers stand by their dots, but for one set out on a leader
    // here and there; false: some curve's every 10th (or coarser) went out on leaders wherever it found
    // no room.
    bool byDots = true;
    // Not by dots, and the curve that found no step wrote no step number past its fifth by its dot in
    // any step tried: the crowd stands by the curve's start.
    bool crowdedByItsStart = false;
};
NumberPlaces numberPlaces(const View& v, const std::vector<NumberedPoint>& numbers,
                          const std::vector<std::vector<Point2D>>& curves,
                          const std::vector<std::pair<Point2D, Point2D>>& alsoClear = {},
                          const std::vector<std::vector<Point2D>>& neverAcross = {});
// Whether every curve finds a step by its dots (numberPlaces' `byDots`), no places written: the search
// stops at the first curve whose numbers would go out on leaders.
bool numbersByTheirDots(const View& v, const std::vector<NumberedPoint>& numbers,
                        const std::vector<std::vector<Point2D>>& curves,
                        const std::vector<std::pair<Point2D, Point2D>>& alsoClear = {},
                        const std::vector<std::vector<Point2D>>& neverAcross = {});
// numberPlaces where every curve finds a step by its dots, none where one does not: the search stops at
// that curve as numbersByTheirDots does, and sets no number out on leaders. The same places as
// numberPlaces wherever they stand by their dots.
std::optional<NumberPlaces> numberPlacesByTheirDots(const View& v, const std::vector<NumberedPoint>& numbers,
                                                    const std::vector<std::vector<Point2D>>& curves,
                                                    const std::vector<std::pair<Point2D, Point2D>>& alsoClear = {},
                                                    const std::vector<std::vector<Point2D>>& neverAcross = {});

}  // namespace drawing
