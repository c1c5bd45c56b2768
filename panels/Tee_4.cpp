// The rules of tee type 4 (command 254): two conical branch pipes from d to D, given by the angle A
// and the length L1, or by the height H and the size L. The panel itself is not built yet.
#include "panels/Tee_4.h"

#include <cmath>

#include "core/NumericHelpers.h"

namespace {

// A bound as the panel shows it: to 0.01, halves away from zero.
double toHundredths(double value) { return std::round(value * 100.0) / 100.0; }

}  // namespace

ErrorList checkTee4(const stParams_Tee_Type4& e) {
    ErrorList errors;
    if (!(e.d > 2 * e.s)) errors.add(L"Диаметр d должен быть больше", 2 * e.s);
    if (!(e.D > e.d)) errors.add(L"Должно выполняться условие: (D>d).");
    const double r = e.d / 2;
    double length = 0.0;  // of a pipe along its axis, the cone's apex angle follows from it
    if (e.idxSposobBuild == 0) {
        length = e.L1;
        // The pipes' small ends must not run into each other nor past the main direction.
        const double w = toHundredths(radToDeg(std::atan(r / e.L1)));
        if (!(e.L1 > r)) errors.add(L"Длина L1 должна быть больше", r);
        else if (!(w < e.A && e.A < 90 - w)) errors.add(L"Угол A должен быть больше", w, 90 - w);
    } else {
        length = std::sqrt(sqr(e.H) + sqr(e.L));
        const double lean = radToDeg(std::atan(e.L / e.H));
        const double lowest = std::ceil(std::cos(degToRad(lean)) * r);
        const double u = radToDeg(std::atan(r / length));
        const double least = toHundredths(std::tan(degToRad(u)) * e.H);
        const double most = toHundredths(std::tan(degToRad(90 - u)) * e.H);
        if (!(e.H > lowest)) errors.add(L"Высота H должна быть больше", lowest);
        else if (!(least < e.L && e.L < most)) errors.add(L"Размер L должен быть больше", least, most);
    }
    if (!(getAEquation4(e.d, e.D, length, e.s) > 0)) errors.addSentence(L"Невозможно рассчитать угол при вершине конуса");
    return errors;
}
