// The property panel of the conical pipes (commands 211-216): six cone types, each with its own
// value boxes on the first page (their rows are core/ParamFields_ConicalPipes.h), and the common
// pages of every single-part panel. The shell runs it; the rules, the bend radius and the
// pictures are here.
#include "panels/ConicalPipes.h"

#include <cmath>
#include <span>
#include <tuple>
#include <utility>

#include "core/NumericHelpers.h"
#include "core/ParamFields_ConicalPipes.h"
#include "core/TesmarSystemSettings.h"
#include "panels/PanelOpeners.h"

namespace {

constexpr int kConeFirstCommand = 211;
constexpr int kConeLastCommand = 216;

bool isConeCommand(int command) { return command >= kConeFirstCommand && command <= kConeLastCommand; }

constexpr IconButton kConeTypeButtons[] = {{302, L"тип 1", 57363}, {303, L"тип 2", 57360}, {304, L"тип 3", 57361},
                                       {305, L"тип 4", 57391}, {306, L"тип 5", 57395}, {364, L"тип 6", 57394}};

const SinglePartKind kConeKind = {.family = L"Патрубки конические",
                              .typeGroupId = 301,
                              .typeButtons = kConeTypeButtons,
                              .newName = L"Патрубок конический",
                              .ids = {.typePicture = 311,
                                      .material = {.material = 312,
                                                   .button = 313,
                                                   .picture = 315,
                                                   .density = 316,
                                                   .thickness = 317,
                                                   .kMode = 318,
                                                   .k = 319},
                                      .documents = {.model = 320, .drawing = 321, .dxf = 322},
                                      .designation = 323,
                                      .name = 324,
                                      .sheet = {.group = 374,
                                                .format = 375,
                                                .multiplicity = 376,
                                                .width = 377,
                                                .height = 378,
                                                .orientation = 379,
                                                .landscape = 380,
                                                .portrait = 381,
                                                .groupEnd = 382},
                                      .dims = {.method = 342, .count = 343},
                                      .dimPicture = 344,
                                      .errorLink = {.row = 327, .button = 328}}};
const SinglePartIds& kConeIds = kConeKind.ids;

using fields::Cone1Block;
using fields::Cone2Block;
using fields::Cone3Block;
using fields::Cone4Block;
using fields::Cone5Block;
using fields::Cone6Block;

// The whole cone and the frustum have no curve to dimension and fit an A3 sheet; the cut cones'
// developments with their coordinate tables want an A2.
const std::tuple kConeTypes{
    FieldType<Cone1Block>{211, &TesmarBuilder::Params_ConicalPipes_Type1, fields::kCone1Fields, {}},
    FieldType<Cone2Block>{212, &TesmarBuilder::Params_ConicalPipes_Type2, fields::kCone2Fields, {}},
    FieldType<Cone3Block>{213, &TesmarBuilder::Params_ConicalPipes_Type3, fields::kCone3Fields,
                          kDimMethodsTableOnly, vtapi::vtFormatA2},
    FieldType<Cone4Block>{214, &TesmarBuilder::Params_ConicalPipes_Type4, fields::kCone4Fields,
                          kDimMethodsTableOnly, vtapi::vtFormatA2},
    FieldType<Cone5Block>{215, &TesmarBuilder::Params_ConicalPipes_Type5, fields::kCone5Fields,
                          kDimMethodsTableOnly, vtapi::vtFormatA2},
    FieldType<Cone6Block>{216, &TesmarBuilder::Params_ConicalPipes_Type6, fields::kCone6Fields,
                          kDimMethodsTableOnly, vtapi::vtFormatA2},
};

// How many construction methods each type offers, by command.
constexpr size_t kMethodCounts[] = {std::size(fields::kCone1Methods), std::size(fields::kCone2Methods),
                                    std::size(fields::kCone3Methods), std::size(fields::kCone4Methods),
                                    std::size(fields::kCone5Methods), std::size(fields::kCone6Methods)};

double atanDeg(double x) { return radToDeg(std::atan(x)); }

// Half the apex angle of a frustum known by its two diameters and its height.
double halfAngleOf(double D, double d, double H) { return atanDeg((D - d) / (2 * H)); }

// The least whole diameter a sheet of thickness s still closes to at half apex angle a: the two
// wall thicknesses seen across the cone's end.
double leastDiameter(double s, double a) { return std::ceil(2 * s * cosDeg(a)); }

// The radius at which a sheet of thickness s rolled to a base of diameter D is bent, at half apex
// angle a: the base's radius less the wall seen across the base.
double insideBase(double D, double s, double a) { return D / 2 - s * cosDeg(a); }

// Writes a failed rule's line and answers whether the rule held.
class Rules {
public:
    explicit Rules(ErrorList& errors) : errors_(errors) {}
    bool above(double value, double bound, const wchar_t* message) { return hold(value > bound, message, bound); }
    bool below(double value, double bound, const wchar_t* message) { return hold(value < bound, message, bound); }
    bool holds(bool condition, const wchar_t* message) {
        if (!condition) errors_.add(message);
        return condition;
    }

private:
    bool hold(bool condition, const wchar_t* message, double bound) {
        if (!condition) errors_.add(message, bound);
        return condition;
    }
    ErrorList& errors_;
};

constexpr const wchar_t* kLargeDiameter = L"Диаметр D должен быть больше";
constexpr const wchar_t* kSmallDiameter = L"Диаметр d должен быть больше";
constexpr const wchar_t* kDiametersInOrder = L"Должно выполняться условие: (D>d).";
constexpr const wchar_t* kApexAngle = L"Угол A должен быть меньше";
constexpr const wchar_t* kHeight = L"Высота H должна быть меньше";
constexpr const wchar_t* kHeight1 = L"Высота H1 должна быть меньше";
constexpr const wchar_t* kHeight2 = L"Высота H2 должна быть меньше";
constexpr const wchar_t* kCutAngle = L"Угол C должен лежать в диапазоне от 0.1 до";

}  // namespace

// ---- Rules. Diameters are bounded from below by what the sheet can still close to, heights and
// angles from above by what still leaves the cut inside the cone; the least diameters are raised
// and the other bounds lowered to whole units, so a bound shown can be typed as it stands.

ErrorList checkCone(const ConeEntries& e) {
    ErrorList errors;
    Rules rules(errors);
    const double half = e.A / 2;
    switch (e.command) {
    case 211:
        if (e.method == 2) rules.above(e.D, leastDiameter(e.s, half), kLargeDiameter);
        break;
    case 212:
        if (e.method == 0) {
            rules.above(e.d, leastDiameter(e.s, halfAngleOf(e.D, e.d, e.H)), kSmallDiameter);
            rules.holds(e.D > e.d, kDiametersInOrder);
        } else if (e.method == 1) {
            // The apex angle that still leaves the least diameter at the top.
            const double least = leastDiameter(e.s, half);
            const double widest = std::floor(2 * atanDeg((e.D - least) / (2 * e.H)));
            if (!(e.A < widest)) errors.add(kApexAngle, widest, {{L"D", e.D}, {L"H", e.H}});
            rules.above(e.D, least, kLargeDiameter);
        } else if (e.method == 2) {
            rules.above(e.d, leastDiameter(e.s, half), kSmallDiameter);
        } else if (e.method == 3) {
            rules.above(e.d, leastDiameter(e.s, half), kSmallDiameter);
            rules.holds(e.D > e.d, kDiametersInOrder);
        }
        break;
    case 213: {
        if (e.method < 0) break;
        // The heights are bounded by the apex left inside the wall, which a sheet too thick for the
        // base leaves below the base: no height line then, the diameter's says it.
        const bool wall = rules.above(e.D, leastDiameter(e.s, half), kLargeDiameter);
        const double top = std::floor(insideBase(e.D, e.s, half) / tanDeg(half));
        if (e.method == 0) {
            if (wall) {
                rules.below(e.H1, top, kHeight1);
                rules.below(e.H2, top, kHeight2);
            }
            rules.holds(e.H2 > e.H1, L"Должно выполняться условие: (H2>H1).");
        } else if (wall && e.method == 1) {
            // The cut rises from H1 on the near side and must stay under the apex on the far one.
            if (rules.below(e.H1, top, kHeight1))
                rules.below(e.C, std::floor(atanDeg((top - e.H1) / (e.D - (e.H1 + top) * tanDeg(half)))), kCutAngle);
        } else if (wall && e.method == 2) {
            // The cut falls to H2 on the far side and must stay above the base on the near one.
            if (rules.below(e.H2, top, kHeight2))
                rules.below(e.C, std::floor(atanDeg((e.H2 - 0.1) / (e.D - (e.H2 + 0.1) * tanDeg(half)))), kCutAngle);
        }
        break;
    }
    case 214: {
        if (e.method < 0 || e.method > 3) break;
        const bool byDiameters = e.method >= 2;
        const bool byCutAngles = e.method == 0 || e.method == 2;
        const double a = byDiameters ? halfAngleOf(e.D, e.d, e.H) : half;
        const double least = leastDiameter(e.s, a);
        // The height is explained only once the cone itself is sound: equal diameters have no apex.
        bool sound = false;
        if (byDiameters) {
            rules.above(e.d, least, kSmallDiameter);
            sound = rules.holds(e.D > e.d, kDiametersInOrder);
        } else {
            sound = rules.above(e.D, least, kLargeDiameter);
        }
        const double top = std::floor(insideBase(e.D, e.s, a) / tanDeg(a) - e.s * sinDeg(a));
        const bool heightHolds = e.H < top;
        // A cone so flat that no height fits under its apex: the sizes that make it so are named.
        if (!heightHolds && sound) {
            if (top > 0) errors.add(kHeight, top);
            else if (byDiameters) errors.add(kHeight, top, {{L"D", e.D}, {L"d", e.d}});
            else errors.add(kHeight, top, {{L"D", e.D}, {L"A", e.A}});
        }
        if (byCutAngles) {
            if (heightHolds) {
                // Each cut runs from the ridge on the axis to the cone's side at height H.
                const double steepest = std::floor(atanDeg(e.H / (e.D / 2 - 0.1 * tanDeg(a))));
                const auto setBy = {std::pair{L"D", e.D}, std::pair{L"H", e.H}};
                if (!(e.C1 < steepest)) errors.add(L"Угол C1 должен быть меньше", steepest, setBy);
                if (!(e.C2 < steepest)) errors.add(L"Угол C2 должен быть меньше", steepest, setBy);
            }
        } else {
            rules.below(e.H1, e.H, kHeight1);
            rules.below(e.H2, e.H, kHeight2);
        }
        break;
    }
    case 215: {
        if (e.method < 0 || e.method > 1) break;
        const double X = e.method == 0 ? e.X : e.H / tanDeg(e.C);
        // The wall seen across the top, on the side leaning out and on the side leaning in.
        const double outer = atanDeg(e.H / (e.D / 2 + X - e.d / 2));
        const double reach = e.d / 2 + X;
        double inner = e.s;
        switch (compareDoubleValues(reach, e.D / 2, 1e-12)) {
        case -1: inner = e.s / sinDeg(atanDeg(e.H / (e.D / 2 - X - e.d / 2))); break;
        case 1: inner = e.s / sinDeg(atanDeg(e.H / (reach - e.D / 2))); break;
        default: break;
        }
        rules.above(e.d, std::ceil(e.s / sinDeg(outer) + inner), kSmallDiameter);
        rules.holds(e.D > e.d, kDiametersInOrder);
        break;
    }
    case 216: {
        if (e.method < 0 || e.method > 1) break;
        const double E = e.method == 0 ? e.E : atanDeg(e.X / e.H);
        const double g = atanDeg(cosDeg(E) * (e.D - e.d) / (2 * e.H));
        const double delta = compareDoubleValues(e.F, E, 1e-12) == -1 ? E - e.F : e.F - E;
        // The base, tilted by E against the cone's section, must cut every generatrix: the cone's
        // side leaning with the tilt has to stand steeper than the base, g + E < 90°, which a flat
        // cone under a large lean no longer does. By E, that is H > (D - d)·sin E / 2; by X, where
        // E = atan(X / H) leans more as H falls, 4H²(H² + X²) > (D - d)²·X².
        const bool narrows = e.D > e.d;
        const double spread = e.D - e.d;
        const double lowest = std::ceil(e.method == 0 ? spread * sinDeg(e.E) / 2
                                                      : std::sqrt((std::sqrt(sqr(sqr(e.X)) + sqr(spread * e.X)) -
                                                                   sqr(e.X)) / 2));
        const bool baseCuts = !narrows || e.H > lowest;
        // The top's section must still open round the seam's chord of 0.001 inside the wall, which
        // lies s / cos g across it: on a steep cone that asks more than three walls across. Asked
        // only of a cone whose base cuts it, where g is the cone's.
        const double opens =
            baseCuts ? 2 * cosDeg(g - delta) * (e.s / cosDeg(g) + 0.0005) / (cosDeg(delta) * cosDeg(g)) : 0.0;
        const double least =
            std::ceil(std::max(3 * e.s * sinDeg(90 + g - delta) / (cosDeg(delta) * sinDeg(90 - g)), opens));
        // The top's slope that still meets the cone's far side below the apex; not rounded.
        const double steepest =
            90 - atanDeg((e.D / 2 * sinDeg(90 - g) / sinDeg(90 + g - E) - e.H * tanDeg(E)) / e.H);
        rules.above(e.d, least, kSmallDiameter);
        rules.holds(narrows, kDiametersInOrder);
        if (narrows) rules.above(e.H, lowest, L"Высота H должна быть больше");
        // The top's slope is bounded only once the base cuts the cone.
        if (baseCuts) rules.below(e.F, steepest, L"Угол F должен быть меньше");
        break;
    }
    default:
        break;
    }
    return errors;
}

// ---- The bend radius at the base, by type and construction method.

double coneBendRadius(const ConeEntries& e) {
    const double half = e.A / 2;
    switch (e.command) {
    case 211:
        if (e.method == 0) return e.D / 2;
        if (e.method == 1) return e.H * tanDeg(half);
        if (e.method == 2) return insideBase(e.D, e.s, half);
        break;
    case 212:
        if (e.method == 0) return insideBase(e.D, e.s, halfAngleOf(e.D, e.d, e.H));
        if (e.method == 1 || e.method == 3) return insideBase(e.D, e.s, half);
        if (e.method == 2) return insideBase(2 * e.H * tanDeg(half) + e.d, e.s, half);
        break;
    case 213:
        return insideBase(e.D, e.s, half);
    case 214:
        if (e.method == 0 || e.method == 1) return insideBase(e.D, e.s, half);
        if (e.method == 2 || e.method == 3) return insideBase(e.D, e.s, halfAngleOf(e.D, e.d, e.H));
        break;
    case 215: {
        // An oblique cone leans its two sides differently: each takes its own wall.
        const double X = e.method == 1 ? e.H / tanDeg(e.C) : e.X;
        const double spread = e.D - e.d;
        const double leanIn = std::atan((2 * X - spread) / (2 * e.H));
        const double leanOut = std::atan((2 * X + spread) / (2 * e.H));
        return (e.D - e.s / std::cos(leanIn) - e.s / std::cos(leanOut)) / 2;
    }
    case 216: {
        const double E = e.method == 1 ? std::atan(e.X / e.H) : degToRad(e.E);
        const double lean = std::atan(std::cos(E) * (e.D - e.d) / (2 * e.H));
        return e.D / 2 - e.s / std::cos(lean);
    }
    default:
        break;
    }
    return 0.0;
}

// ---- Pictures.

std::wstring coneTypePicture(const std::wstring& folder, int command, int method, vtapi::vtThemeEnum theme) {
    std::wstring path = folder + L"/Images/Params/Cone/";
    if (!isConeCommand(command)) return path;
    const std::wstring type = std::to_wstring(command - 210);
    path += L"Type" + type + L"/96/";
    if (method >= 0 && static_cast<size_t>(method) < kMethodCounts[command - kConeFirstCommand])
        path += L"Cone_type_" + type + L"_var" + std::to_wstring(method + 1) + themeEnding(theme);
    return path;
}

std::wstring coneDimPicture(const std::wstring& folder, int command, int dimMethod, vtapi::vtThemeEnum theme) {
    const std::wstring prefix = folder + L"/Images/Dim_Params/";
    if (command < 213 || command > kConeLastCommand) return prefix + L"Not_Image/96/Not_Image.bmp";
    std::wstring path = prefix + L"Cone/Type" + std::to_wstring(command - 210) + L"/96/";
    if (dimMethod == 0) path += L"Table" + themeEnding(theme);
    if (dimMethod == 1) path += L"Not_dim" + themeEnding(theme);
    return path;
}

// ---- The panel.

void openConicalPipesPanel(TesmarBuilder& record, int command, bool isEditMode) {
    ConicalPipes panel(isEditMode, command, &record);
    panel.CreatePropertyPanel();
}

ConicalPipes::ConicalPipes(bool isEditMode, int command, TesmarBuilder* record)
    : ShellPanel(*this, kConeKind, kConeTypes, isEditMode, command, record) {}

// ---- Helpers.

std::wstring ConicalPipes::GetPathSlideParams(int command, vtapi::vtThemeEnum theme) {
    return coneTypePicture(libraryFolder(), command, Shell.methodOf(command), theme);
}

std::wstring ConicalPipes::GetPathDimSlide(int command, vtapi::vtThemeEnum theme) {
    const int dimMethod = indexOfTranslated(Shell.controls().listText(kConeIds.dims.method), kDimMethodsTableOnly);
    return coneDimPicture(libraryFolder(), command, dimMethod, theme);
}

ConeEntries ConicalPipes::readEntries(int command) const {
    ConeEntries e;
    e.command = command;
    e.method = Shell.methodOf(command);
    e.s = Shell.controls().value(kConeIds.material.thickness);
    switch (command) {
    case 211: {
        const auto p = Shell.read<Cone1Block>();
        e.D = p.D;
        e.H = p.H;
        e.A = p.A;
        break;
    }
    case 212: {
        const auto p = Shell.read<Cone2Block>();
        e.d = p.d;
        e.D = p.D;
        e.H = p.H;
        e.A = p.A;
        break;
    }
    case 213: {
        const auto p = Shell.read<Cone3Block>();
        e.A = p.A;
        e.D = p.D;
        e.H1 = p.H1;
        e.H2 = p.H2;
        e.C = p.C;
        break;
    }
    case 214: {
        const auto p = Shell.read<Cone4Block>();
        e.C1 = p.C1;
        e.C2 = p.C2;
        e.d = p.d;
        e.D = p.D;
        e.A = p.A;
        e.H = p.H;
        e.H1 = p.H1;
        e.H2 = p.H2;
        break;
    }
    case 215: {
        const auto p = Shell.read<Cone5Block>();
        e.d = p.d;
        e.D = p.D;
        e.H = p.H;
        e.X = p.X;
        e.C = p.C;
        break;
    }
    case 216: {
        const auto p = Shell.read<Cone6Block>();
        e.E = p.E;
        e.F = p.F;
        e.d = p.d;
        e.D = p.D;
        e.X = p.X;
        e.H = p.H;
        break;
    }
    default:
        break;
    }
    return e;
}

bool ConicalPipes::IsValidParams() { return checkCone(readEntries(Shell.command())).empty(); }

std::wstring ConicalPipes::GetErrorText() { return checkCone(readEntries(Shell.command())).text(); }

double ConicalPipes::bendRadius(int command) const { return coneBendRadius(readEntries(command)); }
