// Tee 4's rules as a plain function: entries by either method → the exact error list, bounds as
// the panel shows them.
#include <gtest/gtest.h>

#include "panels/Tee_4.h"

namespace {

stParams_Tee_Type4 byAngle(double A, double L1, double d = 200, double D = 400, double s = 1) {
    stParams_Tee_Type4 e;
    e.idxSposobBuild = 0;
    e.A = A;
    e.L1 = L1;
    e.d = d;
    e.D = D;
    e.s = s;
    return e;
}

stParams_Tee_Type4 byHeight(double H, double L, double d = 200, double D = 400, double s = 1) {
    stParams_Tee_Type4 e;
    e.idxSposobBuild = 1;
    e.H = H;
    e.L = L;
    e.d = d;
    e.D = D;
    e.s = s;
    return e;
}

TEST(Tee4Rules, EachFailedRuleWithItsBounds) {
    const std::wstring none = L"Ошибок не обнаружено.";
    const struct {
        const char* name;
        stParams_Tee_Type4 e;
        std::wstring text;
    } cases[] = {
        {"starting values", byAngle(25, 500), none},
        {"an angle below its range", byAngle(10, 500), L"Угол A должен быть больше 11.31 и меньше 78.69."},
        {"the bounds are exclusive", byAngle(78.69, 500), L"Угол A должен быть больше 11.31 и меньше 78.69."},
        {"just inside", byAngle(78.68, 500), none},
        {"a short pipe hides the angle's line", byAngle(5, 100), L"Длина L1 должна быть больше 100."},
        {"the sheet and equal diameters", byAngle(25, 500, 2, 2, 1),
         L"Диаметр d должен быть больше 2.\nДолжно выполняться условие: (D>d).\n"
         L"Невозможно рассчитать угол при вершине конуса."},
        {"by H and L", byHeight(450, 250), none},
        {"a size below its range", byHeight(450, 80), L"Размер L должен быть больше 98.46 и меньше 2056.75."},
        // cos 45° · 100 = 70.71, cut up to 71
        {"a low height hides the size's line", byHeight(70, 70), L"Высота H должна быть больше 71."},
        {"a height just enough", byHeight(100, 100), none},
        // No cone at all: read as standing upright, its least height a whole radius; no number-less bound.
        {"neither size nor height", byHeight(0, 0), L"Высота H должна быть больше 100."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ErrorList errors = checkTee4(c.e);
        EXPECT_EQ(errors.text(), c.text);
        EXPECT_EQ(errors.empty(), c.text == none);
    }
}

}  // namespace
