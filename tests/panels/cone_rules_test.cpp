// The rules of the conical pipes with the exact text of their error list, and the bend radius the
// automatic neutral-layer coefficient follows; bounds and radii are hand-computed.
#include <gtest/gtest.h>

#include <cmath>

#include "core/TesmarBuilder.h"
#include "geometry/Cone.h"
#include "panels/ConicalPipes.h"

namespace {

// Checks the cone rules and the bend radius as plain calculations, with no panel open. The small
// builders fill a ConeEntries for one type; checkCone turns it into an error list that is compared
// word for word, and coneBendRadius turns it into a number. A last test feeds a grid of entries to
// checkCone and passes the accepted ones to the geometry, so rules and geometry cannot drift apart
// unnoticed. Where the tables pass 0, the method usually does not take that value.
ConeEntries cone(int command, int method, double s) {
    ConeEntries e;
    e.command = command;
    e.method = method;
    e.s = s;
    return e;
}

// Arguments run in the order D, H, A, then the sheet thickness, which is 1 unless given. All are
// plain doubles, so a swapped pair compiles without complaint.
ConeEntries type1(int method, double D, double H, double A, double s = 1) {
    ConeEntries e = cone(211, method, s);
    e.D = D;
    e.H = H;
    e.A = A;
    return e;
}

// The small diameter d comes before D here and in the builders for types 4, 5 and 6.
ConeEntries type2(int method, double d, double D, double H, double A, double s = 1) {
    ConeEntries e = cone(212, method, s);
    e.d = d;
    e.D = D;
    e.H = H;
    e.A = A;
    return e;
}

// The apex angle A leads here, whereas the first two types take it after the sizes.
ConeEntries type3(int method, double A, double D, double H1, double H2, double C, double s = 1) {
    ConeEntries e = cone(213, method, s);
    e.A = A;
    e.D = D;
    e.H1 = H1;
    e.H2 = H2;
    e.C = C;
    return e;
}

// Takes A before H, the reverse of type2, then both cut angles and both cut heights. A method
// reads only some of these, so its rows carry zeros for the rest.
ConeEntries type4(int method, double d, double D, double A, double H, double C1, double C2, double H1, double H2,
                  double s = 1) {
    ConeEntries e = cone(214, method, s);
    e.d = d;
    e.D = D;
    e.A = A;
    e.H = H;
    e.C1 = C1;
    e.C2 = C2;
    e.H1 = H1;
    e.H2 = H2;
    return e;
}

// X and C are alternatives: method 0 goes by the offset X and method 1 by the angle C.
ConeEntries type5(int method, double d, double D, double H, double X, double C, double s = 1) {
    ConeEntries e = cone(215, method, s);
    e.d = d;
    e.D = D;
    e.H = H;
    e.X = X;
    e.C = C;
    return e;
}

// E and X are alternatives, chosen by the method, while F is given in both.
ConeEntries type6(int method, double d, double D, double H, double E, double F, double X, double s = 1) {
    ConeEntries e = cone(216, method, s);
    e.d = d;
    e.D = D;
    e.H = H;
    e.E = E;
    e.F = F;
    e.X = X;
    return e;
}

// The condition is strict, so equal diameters fail it, as the rows with 300 and 300 or 400 and 400
// show.
const std::wstring kDd = L"Должно выполняться условие: (D>d).";

struct RuleCase {
    // Becomes part of the test's name, so two names must still differ once their punctuation has
    // been replaced.
    const char* name;
    ConeEntries entries;
    std::wstring text;  // the whole error list; empty: every rule holds
};

// The type 1 rows follow the wall's reach at the base, twice s·cos(A/2), raised to a whole number.
// For 90° and 1 mm that is 1.41, so 2; for 60° and 1.5 mm it is 2.60, so 3. D equal to the bound
// fails and 3.01 passes. Where a case has several lines their order matters, since the whole text
// is compared. Some rows also show a rule staying silent until the value it depends on is valid.
const RuleCase kCases[] = {
    // A whole cone: only a diameter given with the angle can be too small for the sheet.
    {"type1 D equal to the least diameter fails", type1(2, 2, 0, 90), L"Диаметр D должен быть больше 2."},
    {"type1 D above the least diameter", type1(2, 3, 0, 90), L""},
    {"type1 thicker sheet: the least diameter rounds up", type1(2, 3, 0, 60, 1.5), L"Диаметр D должен быть больше 3."},
    {"type1 thicker sheet, just above", type1(2, 3.01, 0, 60, 1.5), L""},
    {"type1 by H and D checks nothing", type1(0, 0.1, 0.1, 179, 500), L""},
    {"type1 by H and A checks nothing", type1(1, 0.1, 0.1, 1, 500), L""},

    {"type2 by diameters: both lines", type2(0, 3, 3, 100, 0, 2), L"Диаметр d должен быть больше 4.\n" + kDd},
    {"type2 apex angle at its bound", type2(1, 0, 100, 50, 88), L"Угол A должен быть меньше 88 при D = 100 и H = 50."},
    {"type2 apex angle under its bound", type2(1, 0, 100, 50, 87.5), L""},
    {"type2 by d, H and A", type2(2, 1, 0, 500, 90), L"Диаметр d должен быть больше 2."},
    {"type2 by D, d and A: the order of the diameters", type2(3, 300, 300, 0, 90), kDd},
    {"type2 new pipe", type2(0, 200, 400, 500, 90), L""},

    {"type3 heights: H1 too high and H2 under H1", type3(0, 90, 100, 60, 40, 0),
     L"Высота H1 должна быть меньше 49.\nДолжно выполняться условие: (H2>H1)."},
    {"type3 by H1 and C: the angle waits for the height", type3(1, 90, 100, 49, 0, 89),
     L"Высота H1 должна быть меньше 49."},
    {"type3 by H2 and C: the angle's bound", type3(2, 60, 100, 0, 50, 45),
     L"Угол C должен лежать в диапазоне от 0.1 до 35."},
    {"type3 by H1 and C: the angle's bound", type3(1, 45, 400, 150, 0, 67),
     L"Угол C должен лежать в диапазоне от 0.1 до 67."},
    // The heights' bound stands on the wall, which leaves the apex below the base: only D is told.
    {"type3 diameter comes first", type3(0, 90, 1, 0.1, 0.2, 0), L"Диаметр D должен быть больше 2."},
    {"type3 new pipe", type3(0, 45, 400, 150, 300, 30), L""},

    {"type4 by angles: no height line while D fails", type4(0, 0, 1, 60, 500, 30, 30, 0, 0),
     L"Диаметр D должен быть больше 2."},
    {"type4 by angles: the height, angles untested", type4(0, 0, 100, 60, 90, 89, 89, 0, 0),
     L"Высота H должна быть меньше 84."},
    {"type4 by angles: both cut angles", type4(0, 0, 400, 45, 300, 89, 60, 0, 0),
     L"Угол C1 должен быть меньше 56 при D = 400 и H = 300.\nУгол C2 должен быть меньше 56 при D = 400 и H = 300."},
    {"type4 by A and heights: the bound is the entered H", type4(1, 0, 100, 60, 50.25, 0, 0, 60, 20),
     L"Высота H1 должна быть меньше 50.25."},
    {"type4 by diameters and heights: equal diameters, no height line", type4(3, 100, 100, 0, 50, 0, 0, 10, 20), kDd},
    {"type4 by diameters and angles: the cut angles' bound", type4(2, 200, 400, 0, 300, 56, 55, 0, 0),
     L"Угол C1 должен быть меньше 56 при D = 400 и H = 300."},
    // A cone so flat that no height fits under its apex names what makes it flat.
    {"type4 by angles: apex 179° leaves no height", type4(0, 0, 142, 179, 1, 0, 0, 0, 0),
     L"Высота H должна быть меньше -1 при D = 142 и A = 179."},
    {"type4 new pipe", type4(0, 200, 400, 45, 300, 30, 30, 150, 150), L""},

    {"type5 by offset: the least d", type5(0, 1, 100, 100, 10, 0), L"Диаметр d должен быть больше 3."},
    {"type5 top edge right over the base edge", type5(0, 20, 100, 100, 40, 0), L""},
    {"type5 by angle C, thick sheet", type5(1, 90, 400, 300, 0, 60, 40), L"Диаметр d должен быть больше 100."},
    {"type5 diameters out of order", type5(0, 400, 400, 300, 150, 0), kDd},

    {"type6 slope of the top too steep: bound as computed", type6(0, 50, 100, 100, 0, 89, 0),
     L"Угол F должен быть меньше 63.4349."},
    {"type6 slope just under", type6(0, 50, 100, 100, 0, 63.4, 0), L""},
    {"type6 by offset: E from X over H", type6(1, 200, 400, 300, 0, 82, 150), L"Угол F должен быть меньше 81.5444."},
    {"type6 all three", type6(0, 60, 50, 20, 70, 89, 0, 30),
     L"Диаметр d должен быть больше 88.\n" + kDd + L"\nУгол F должен быть меньше 26.2309."},
    // A flat cone under a large lean: its side leaning with the base stands flatter than the base
    // and is never cut. By E the height must pass (D − d)·sin E / 2 = 50; the top's slope waits.
    {"type6 by angle E: a cone too flat for its lean", type6(0, 200, 400, 12, 30, 1, 0),
     L"Высота H должна быть больше 50."},
    {"type6 by angle E: just above the flat bound", type6(0, 200, 400, 50.5, 30, 1, 0), L""},
    // By X: 4H²(H² + X²) > (D − d)²X², H² > (√(X⁴ + (D − d)²X²) − X²) / 2 = 7500, raised to 87.
    {"type6 by offset: a cone too flat for its lean", type6(1, 200, 400, 60, 0, 1, 150),
     L"Высота H должна быть больше 87."},
    {"type6 a base of 100 m under a cone 300 mm high", type6(0, 200, 100000, 300, 30, 22.13612500255254, 0),
     L"Высота H должна быть больше 24950."},
};

class ConeRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ConeRules, ErrorListAndValidityAgree) {
    const RuleCase& c = GetParam();
    const ErrorList errors = checkCone(c.entries);
    // Checked apart from the text, because text() returns a sentence even for an empty list and so
    // cannot show emptiness by itself.
    EXPECT_EQ(errors.empty(), c.text.empty());
    EXPECT_EQ(errors.text(), c.text.empty() ? L"Ошибок не обнаружено." : c.text);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, ConeRules, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    // GoogleTest accepts only letters, digits and underscores in a parameter name, so other
    // characters become underscores. The cast is needed because isalnum is undefined for a
    // negative char, which the bytes of the degree sign can be.
    for (const char ch : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

// ---- The bend radius at the base, by type and method.

struct RadiusCase {
    const char* name;
    ConeEntries entries;
    // In millimetres, worked out by hand. A command that is no cone is expected to give 0.
    double radius;
};

const RadiusCase kRadii[] = {
    {"type1 by H and D: the base radius", type1(0, 400, 500, 0), 200},
    {"type1 by H and A: from the height", type1(1, 0, 500, 90), 500},
    {"type1 by D and A: less the wall", type1(2, 400, 0, 90), 199.29289321881345},
    {"type2 by diameters: the angle they give", type2(0, 200, 400, 100, 0), 199.29289321881345},
    {"type2 by H, D and A", type2(1, 0, 400, 0, 60, 2), 198.26794919243113},
    {"type2 by d, H and A: the base it reaches", type2(2, 200, 0, 500, 90), 599.2928932188134},
    {"type2 by D, d and A", type2(3, 100, 400, 0, 60, 2), 198.26794919243113},
    {"type3 any method", type3(2, 90, 400, 0, 0, 0), 199.29289321881345},
    {"type4 by angles", type4(0, 0, 400, 90, 0, 0, 0, 0, 0), 199.29289321881345},
    {"type4 by diameters", type4(3, 200, 400, 0, 100, 0, 0, 0, 0), 199.29289321881345},
    {"type5 without offset: both sides lean alike", type5(0, 200, 400, 100, 0, 0), 198.5857864376269},
    {"type5 by angle C", type5(1, 200, 400, 100, 0, 45), 198.3819660112501},
    {"type6 by angle E", type6(0, 200, 400, 100, 0, 0, 0), 198.5857864376269},
    {"type6 by offset", type6(1, 200, 400, 100, 0, 0, 100), 198.77525512860842},
    {"a command that is no cone", cone(201, 0, 1), 0},
};

TEST(ConeBendRadius, FollowsTypeAndMethod) {
    for (const auto& c : kRadii) EXPECT_NEAR(coneBendRadius(c.entries), c.radius, 1e-9) << c.name;
}

// What the panel takes the geometry builds: over a grid of entries around the rules' bounds, a
// cone whose error list is empty always completes and develops, so OK never leads to a refusal.
TEST(ConeRulesAgreeWithTheGeometry, EveryInclinedConeThePanelTakesIsBuilt) {
    // Counts the accepted entries, so that rules which refused the whole grid could not let the
    // test pass without building a cone.
    int taken = 0;
    // After the skip below, method 0 runs through five values of E and method 1 through three of
    // X. That leaves 1440 and 864 combinations, 2304 in all, where the full grid would repeat the
    // same cones with a value the method ignores.
    for (int method : {0, 1})
        for (double E : {1.0, 15.0, 30.0, 60.0, 89.0})
            for (double F : {1.0, 22.13612500255254, 60.0, 89.0})
                for (double d : {50.0, 200.0})
                    for (double D : {100.0, 400.0, 100000.0})
                        for (double H : {0.1, 12.0, 50.5, 87.5, 300.0, 30000.0})
                            for (double X : {0.1, 150.0, 5000.0})
                                for (double s : {1.0, 10.0}) {
                                    // E is worked out from X by offset, X from E by angle.
                                    if ((method == 0 && X != 0.1) || (method == 1 && E != 1.0)) continue;
                                    const ConeEntries e = type6(method, d, D, H, E, F, X, s);
                                    // The test works in one direction: a refused entry is passed
                                    // over, and nothing is claimed about whether the geometry
                                    // could have built it.
                                    if (!checkCone(e).empty()) continue;
                                    ++taken;
                                    TesmarBuilder record(false);
                                    // No panel runs here to fill the record, so the neutral-layer
                                    // coefficient is set by hand to its middle-line value.
                                    record.SetK(0.5);
                                    // Both E and X are written, whichever the method uses.
                                    // Designated initializers must follow the order in which the
                                    // fields are declared, so a field added here has to go in its
                                    // own place.
                                    record.Params_ConicalPipes_Type6 = {.idxSposobBuild = method, .E = E, .F = F,
                                                                        .d = d, .D = D, .X = X, .H = H, .B = 180,
                                                                        .CountPoints = 12, .s = s};
                                    EXPECT_FALSE(geometry::InclinedConePipe::evaluate(record).isRefused())
                                        << "method " << method << " E " << E << " F " << F << " d " << d << " D " << D
                                        << " H " << H << " X " << X << " s " << s;
                                }
    EXPECT_GT(taken, 100);
}

}  // namespace
