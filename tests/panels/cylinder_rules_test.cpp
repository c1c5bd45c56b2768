// The rules of the cylindrical pipes and the exact text of their error list.
#include <gtest/gtest.h>

#include "panels/CylindricalPipes.h"

namespace {

// One set of entries and the complete text expected from checkCylinder, so an extra line, a lost
// line or a changed order fails the case.
struct CylinderRuleCase {
    // Also becomes the test's name, so it must stay unique after its punctuation and spaces have
    // turned into underscores.
    const char* name;
    CylinderEntries entries;
    std::wstring text;  // the whole error list; empty: every rule holds
};

// Builds type 2 entries. The values a method ignores are passed as well, so a row can give them
// absurd sizes and show that they are not checked.
CylinderEntries cylinderType2(int method, double H, double h, double D, double A, double s) {
    CylinderEntries e;
    e.command = 202;
    e.method = method;
    e.H = H;
    e.h = h;
    e.D = D;
    e.A = A;
    e.s = s;
    return e;
}

// The sheet thickness defaults to 1, which keeps the wall rule satisfied and leaves the cut angles
// as the thing under test.
CylinderEntries cylinderType3(double rotation, double H, double D, double A1, double A2, double s = 1) {
    CylinderEntries e;
    e.command = 203;
    e.rotation = rotation;
    e.H = H;
    e.D = D;
    e.A1 = A1;
    e.A2 = A2;
    e.s = s;
    return e;
}

// Angles and heights are both passed whatever the method, which lets a row prove that the method
// picks the right pair of rules.
CylinderEntries cylinderType4(int method, double C1, double C2, double H, double H1, double H2, double D = 400,
                      double s = 1) {
    CylinderEntries e;
    e.command = 204;
    e.method = method;
    e.C1 = C1;
    e.C2 = C2;
    e.H = H;
    e.H1 = H1;
    e.H2 = H2;
    e.D = D;
    e.s = s;
    return e;
}

// A and X are alternatives: method 0 derives the inclination from A, method 1 from X and H.
CylinderEntries cylinderType5(int method, double A, double X, double C1, double C2, double H = 600, double D = 400,
                      double s = 1) {
    CylinderEntries e;
    e.command = 205;
    e.method = method;
    e.A = A;
    e.X = X;
    e.C1 = C1;
    e.C2 = C2;
    e.H = H;
    e.D = D;
    e.s = s;
    return e;
}

// The comparison is strict: D 400 with s 200 gives 400 > 400 and fails.
const std::wstring kWall = L"Должно выполняться условие: (D>2*s).";
const std::wstring kGeometry5 = L"Необходимо уменьшить углы C1 или C2 или увеличить высоту H.";

// Upper angle bounds are shown rounded down. Type 2 with H 500 and D 400 gives atan(500/400) =
// 51.3, shown as 51; type 4 uses half the diameter, so atan(500/200) = 68.2 becomes 68. Type 3 at
// rotation 0 with two cuts of 45 loses 100·(1 + 1) = 200 of the height: H 200 leaves nothing and
// fails, H 200.2 leaves 0.2 and passes. For type 5 the lower bound of C1 is 90 − 75 = 15, or
// atan(160/600) = 14.9314 by offset, not rounded to whole degrees.
const CylinderRuleCase kCylinderRules[] = {
    {"type1 valid", {201, 0, 1, 400}, L""},
    {"type1 wall equal to the diameter fails", {201, 0, 200, 400}, kWall},
    {"worked example: cut steeper than the height allows", cylinderType2(0, 500, 0, 400, 60, 1),
     L"Угол A должен лежать в диапазоне от 0.1 до 51 при D = 400 и H = 500."},
    {"worked example with a thick wall: two lines", cylinderType2(0, 500, 0, 400, 60, 200),
     L"Угол A должен лежать в диапазоне от 0.1 до 51 при D = 400 и H = 500.\n" + kWall},
    {"type2 angle at the limit passes", cylinderType2(0, 500, 0, 400, 51, 1), L""},
    {"type2 lowest height gives the bound 0", cylinderType2(0, 0.1, 0, 400, 0.1, 1),
     L"Угол A должен лежать в диапазоне от 0.1 до 0 при D = 400 и H = 0.1."},
    {"type2 by h and A checks only the wall", cylinderType2(1, 1, 5000, 400, 89, 1), L""},
    {"type2 by heights needs H over h", cylinderType2(2, 300, 300, 400, 0, 1), L"Должно выполняться условие: (H>h)."},
    {"type2 method the list does not know checks only the wall", cylinderType2(-1, 1, 5000, 400, 89, 1), L""},
    {"type3 rotation 0: both cuts must leave more than 0.1", cylinderType3(0, 200, 100, 45, 45),
     L"Необходимо уменьшить угол A1 или A2."},
    {"type3 rotation 0 with room to spare", cylinderType3(0, 200.2, 100, 45, 45), L""},
    {"type3 rotation 90 uses the sum rule", cylinderType3(90, 600, 400, 45, 45), L"Необходимо уменьшить угол A1 или A2."},
    {"type3 rotation 270 uses the sum rule", cylinderType3(270, 600, 400, 40, 40), L"Необходимо уменьшить угол A1 или A2."},
    {"type3 rotation 180 bounds each cut alone", cylinderType3(180, 600, 400, 45, 60),
     L"Угол A2 должен лежать в диапазоне от 0.1 до 56 при D = 400 и H = 600."},
    {"type3 rotation 180 never asks the sum", cylinderType3(180, 600, 400, 45, 45), L""},
    {"type4 half-diameter limit 68", cylinderType4(0, 69, 68, 500, 0, 0),
     L"Угол C1 должен лежать в диапазоне от 0.1 до 68 при D = 400 и H = 500."},
    {"type4 both angles, C1 first", cylinderType4(0, 70, 70, 500, 0, 0),
     L"Угол C1 должен лежать в диапазоне от 0.1 до 68 при D = 400 и H = 500.\n"
     L"Угол C2 должен лежать в диапазоне от 0 до 68 при D = 400 и H = 500."},
    {"type4 by heights: H1 equal to H", cylinderType4(1, 0, 0, 500, 500, 100), L"Должно выполняться условие: (H1<H)."},
    {"type4 by heights: both", cylinderType4(1, 0, 0, 500, 600, 600, 1, 1),
     L"Должно выполняться условие: (H1<H).\nДолжно выполняться условие: (H2<H).\n" + kWall},
    {"type4 C1 and H2", cylinderType4(2, 80, 80, 500, 900, 900),
     L"Угол C1 должен лежать в диапазоне от 0.1 до 68 при D = 400 и H = 500.\nДолжно выполняться условие: (H2<H)."},
    {"type4 C2 and H1", cylinderType4(3, 80, 80, 500, 900, 900),
     L"Угол C2 должен лежать в диапазоне от 0 до 68 при D = 400 и H = 500.\nДолжно выполняться условие: (H1<H)."},
    {"type5 C1 equal to the inclination passes", cylinderType5(0, 75, 0, 15, 15), L""},
    {"type5 C1 below the inclination", cylinderType5(0, 75, 0, 14, 15),
     L"Угол C1 должен быть больше или равен 15.\n" + kGeometry5},
    {"type5 by offset: the bound keeps its fraction", cylinderType5(1, 0, 160, 14, 15),
     L"Угол C1 должен быть больше или равен 14.9314.\n" + kGeometry5},
    {"type5 wall line comes first", cylinderType5(0, 75, 0, 14, 15, 600, 2, 1),
     kWall + L"\nУгол C1 должен быть больше или равен 15.\n" + kGeometry5},
    {"type5 ends cut past the axis", cylinderType5(0, 75, 0, 80, 80), kGeometry5},
    {"type5 too short between the cuts", cylinderType5(0, 75, 0, 60, 60, 300), kGeometry5},
};

// Needs no set-up of its own; it carries the parameter type for the cases.
class CylinderRules : public ::testing::TestWithParam<CylinderRuleCase> {};

TEST_P(CylinderRules, ErrorListAndValidityAgree) {
    const CylinderRuleCase& c = GetParam();
    const ErrorList errors = checkCylinder(c.entries);
    // Checked apart from the text because an empty list still returns a sentence from text(), so
    // the text alone cannot tell whether OK may be offered.
    EXPECT_EQ(errors.empty(), c.text.empty());
    EXPECT_EQ(errors.text(), c.text.empty() ? L"Ошибок не обнаружено." : c.text);
}

INSTANTIATE_TEST_SUITE_P(AllTypes, CylinderRules, ::testing::ValuesIn(kCylinderRules), [](const auto& info) {
    std::string name;
    // GoogleTest accepts letters, digits and underscores in these names. The cast matters because
    // isalnum is undefined for negative char values.
    for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

}  // namespace
