// Arithmetic shared by every panel and builder: tolerant comparison, angle conversion, the
// neutral-layer coefficient, mass rounding and the cubic/quartic solvers. All pure.
#pragma once

#include <initializer_list>

// 0 when a and b agree within eps (absolute, or relative to the larger magnitude), else +1
// when b <= a and -1 when a < b; a NaN gives +1.
int compareDoubleValues(double a, double b, double eps);
// The builders' test for the same angle or size: to 1e-12, below any value a panel can give.
int compareExact(double a, double b);
bool equal(double a, double b, double eps);

double degToRad(double degrees);
double radToDeg(double radians);
double sqr(double x);
double sinDeg(double degrees);
double cosDeg(double degrees);
double tanDeg(double degrees);

// Every value a real number: no division by zero or arc function out of its domain got in.
bool allFinite(std::initializer_list<double> values);

// A mass in kg rounded for the title block: finer steps for lighter parts.
double massaRound(double mass);

// Neutral-layer coefficient k for a bend of inner radius r in a sheet of thickness s.
double getK_Rudman(double r, double s);

// The solvers write only the real roots they find; preset the outputs to NaN and test them.
void prUravnenie2(double a, double b, double c, double& x1, double& x2);
void prUravnenie3(double a, double b, double c, double d, double& x1, double& x2, double& x3);
void prUravnenie4(double a, double b, double c, double d, double e, double& x1, double& x2,
                  double& x3, double& x4);

// Apex angle (degrees) of the cone between diameters a < b over length c with sheet d, or -1.
double getAEquation4(double a, double b, double c, double d);
