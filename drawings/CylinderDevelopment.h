// Geometry of the cylindrical pipe drawings as plain values: the neutral circle, the cut curves
// unrolled on the neutral layer, the completed construction methods and the point layout of the
// inclined pipe. Nothing here talks to the host; angles are degrees.
#pragma once

#include <vector>

#include "vtapi_types.h"

namespace cylinder {

using vtapi::Point2D;

// The rolled sheet: inner radius, neutral radius and the developed (neutral) length.
struct NeutralCircle {
    double rIn = 0.0;
    double rN = 0.0;
    double L = 0.0;
};
NeutralCircle neutralCircle(double D, double s, double K);

// A plane cut unrolled on the neutral circle: the height at the angle phi around the axis is
// (1 + sign * cos(phi - phase)) * amplitude + base. Every plane cut of a cylinder has this form.
struct CutCurve {
    double amplitude = 0.0;
    double base = 0.0;
    int sign = 1;
    double phase = 0.0;
};

// The n + 1 developed points of a cut, starting at the seam angle B and running one full turn:
// x is the arc length on the neutral circle, so the last point lies at the developed length.
// A count below 1 is taken as 1 so that the outline still closes.
std::vector<Point2D> developCut(const CutCurve& cut, double rN, double B, int n);

// Pipe with one inclined end: two of A, H and h are given by the method, the third follows.
struct InclinedEnd {
    double A = 0.0;
    double H = 0.0;
    double h = 0.0;
};
InclinedEnd completeInclinedEnd(int method, double A, double D, double H, double h);

// The upper cut of a pipe with one inclined end, at the neutral layer.
CutCurve inclinedEndCut(const InclinedEnd& end, double s, double K);

// The two cuts of a pipe cut at both ends, the lower plane turned by rot about the axis.
struct TwoCuts {
    CutCurve upper;
    CutCurve lower;
};
TwoCuts bothEndsCuts(double A1, double A2, double D, double H, double rot, double s, double K);

// Inclined pipe: the main view's outline points and the cuts of its development.
struct InclinedPipe {
    double A = 0.0;      // inclination of the axis to the horizontal
    double alpha = 0.0;  // tilt of the axis from the vertical
    double G = 0.0;      // longest generator
    double tan1 = 0.0;   // tan(C1 - alpha)
    double tan2 = 0.0;   // tan(C2 + alpha)
    Point2D O, P, Q1, Q2, C, T, B0;
    double mainWidth = 0.0;  // width of the main view's content
    bool upperInclined = true;  // false when the upper cut is square to the axis
};
InclinedPipe inclinedPipe(int method, double C1, double C2, double D, double H, double X, double A);
TwoCuts inclinedPipeCuts(const InclinedPipe& pipe, double D, double s, double K);
// Where the seam generator at the angle B crosses the upper cut (first) and the lower cut (second).
std::pair<Point2D, Point2D> inclinedPipeSeam(const InclinedPipe& pipe, double D, double B);

// Where the line through p at angle a meets the line through q at angle b.
Point2D crossLines(Point2D p, double a, Point2D q, double b);

// Heights where a vertical line at x meets an ellipse, lower first; a line just touching the
// ellipse gives the touching point twice, a line that misses it gives nothing.
std::vector<Point2D> verticalThroughEllipse(double x, double xc, double yc, double a, double b);

}  // namespace cylinder
