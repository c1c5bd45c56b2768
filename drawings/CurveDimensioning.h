// Dimensioning of a development whose edges are cut curves: chains of heights from the bottom
// edge or from an auxiliary line, coordinate tables with numbered points, or the length alone.
// A development has an upper and a lower edge; either is a point curve or a straight line.
// Chain positions past the end of the development are left out rather than measured in air.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "drawings/DrawingSkeleton.h"

namespace drawing {

enum class CurveDimensionMode { Between_contour_lines, From_auxiliary_line, Table, Not_dim, None };

// The mode at a stored position of a kind's list; None for a position the list does not have.
CurveDimensionMode modeAt(DimModeList list, int position);

// The chain step, rounded to 0.01 mm as it is written on the drawing; 0 when c < 1.
double chainStep(double developedLength, int c);
// k * step for k = 1 .. c - 1, as far as the development reaches.
std::vector<double> chainAbscissas(double developedLength, int c);
// k * length / c for k = 1 .. c - 1, not rounded.
std::vector<double> tableAbscissas(double developedLength, int c);

// One edge of the development.
struct DevelopmentEdge {
    SmartPtr<vtapi::ICurve2D> curve;  // empty: a straight edge at first.y
    Point2D first;
    Point2D last;
    bool curved() const { return static_cast<bool>(curve); }
    // The edge's point above or below x, if the development reaches there.
    std::optional<Point2D> at(const View& v, double x) const;
};

// A coordinate table of one curved edge. Values are heights above `reference`, times `sign`,
// so that they grow the way the axis arrow points (up for +1).
struct CurveTable {
    const DevelopmentEdge* edge = nullptr;
    std::wstring header;  // "y, мм", "y1, мм" ...
    std::wstring arrowLetter;
    double reference = 0.0;
    int sign = 1;
    double down = 40.0;         // paper mm from the bottom edge to the table
    int firstNumber = 1;        // number of the first point of this table
    double labelOffset = 4.0;   // paper mm from a point to its number, negative below
};

// What differs between the families: option orders, the ends a dimension is taken between,
// and where the tables and arrows stand.
struct CurveDimensionStyle {
    bool edgeHeightUpperFirst = false;
    DimOptions edgeHeight{{'A', 2}, {'D', 0}};
    DimOptions curvePoint{{'A', 2}};
    DimOptions auxiliaryPoint{{'A', 2}, {'D', 2}};
    DimOptions step{{'A', 2}};
    DimOptions auxiliaryStep{{'A', 2}};
    // Where the step of the auxiliary-line chain is taken from.
    enum class AuxStepFrom { AuxLineHeight, LowerEdge, LowerEdgeReversed };
    AuxStepFrom auxiliaryStepFrom = AuxStepFrom::LowerEdge;
    DimOptions total{{'A', 2}};
    DimOptions length{{'A', 2}};
    bool lengthApplyBeforeOptions = false;
    double tableLeft = 35.0;   // paper mm left of the development when the table is the wider
    double xArrowDown = 5.0;   // paper mm below the bottom edge
};

// The pieces of a coordinate table's picture: a numbered point, its number, an axis arrow from
// a point with its letter, and the text of one cell.
void placeLabel(const View& v, Point2D at, const std::wstring& text);
void placePoint(const View& v, Point2D at);
void placeArrow(const View& v, Point2D anchor, Point2D tip, Point2D labelAt, const std::wstring& letter);
void setCell(SmartPtr<vtapi::ITableShape> table, int row, int column, const std::wstring& text);

// Dimensions the development by mode with c divisions. Tables list curves in order.
void dimensionDevelopment(const View& v, CurveDimensionMode mode, int c, const DevelopmentEdge& upper,
                          const DevelopmentEdge& lower, const std::vector<CurveTable>& tables,
                          const CurveDimensionStyle& style);

}  // namespace drawing
