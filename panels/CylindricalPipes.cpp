// The property panel of the cylindrical pipes (commands 201-205): five pipe types, each with its
// own value boxes on the first page (their rows are core/ParamFields_CylindricalPipes.h), and the
// common pages of every single-part panel. The shell runs it; the rules and pictures are here.
#include "panels/CylindricalPipes.h"

#include <cmath>
#include <span>
#include <tuple>
#include <utility>

#include "core/NumericHelpers.h"
#include "core/ParamFields_CylindricalPipes.h"
#include "core/TesmarSystemSettings.h"
#include "panels/PanelOpeners.h"

namespace {

// The range has to stay gapless and start at 201: the pictures take a type's number as command -
// 200, so 203 leads to the folder Type3.
constexpr int kCylinderFirstCommand = 201;
constexpr int kCylinderLastCommand = 205;

bool isCylinderCommand(int command) { return command >= kCylinderFirstCommand && command <= kCylinderLastCommand; }
// Types 2-5 have a development curve to dimension; the straight pipe has none.
bool hasCurveDimensions(int command) { return command >= 202 && command <= kCylinderLastCommand; }

constexpr IconButton kCylinderTypeButtons[] = {
    {321, L"тип 1", 57364}, {322, L"тип 2", 57365}, {323, L"тип 3", 57366}, {324, L"тип 4", 57392},
    {325, L"тип 5", 57393}};

const SinglePartKind kCylinderKind = {.family = L"Патрубки цилиндрические",
                              .typeGroupId = 320,
                              .typeButtons = kCylinderTypeButtons,
                              .newName = L"Патрубок цилиндрический",
                              .ids = {}};  // the ids every common block takes by default
// An alias into kCylinderKind, so the helpers below read the same boxes the shell is given. It
// must stay declared after the kind it refers to.
const SinglePartIds& kCylinderIds = kCylinderKind.ids;

using fields::C1Block;
using fields::C2Block;
using fields::C3Block;
using fields::C4Block;
using fields::C5Block;

// A tuple rather than an array, because each row has its own block type. A row ties a command to
// its block in the record, the boxes that fill it and the dimensioning methods offered; the
// straight pipe's list is empty because it has no curve.
const std::tuple kCylinderTypes{
    FieldType<C1Block>{201, &TesmarBuilder::Params_CylindricalPipes_Type1, fields::kCylinder1Fields, {}},
    FieldType<C2Block>{202, &TesmarBuilder::Params_CylindricalPipes_Type2, fields::kCylinder2Fields, kDimMethodsFull},
    FieldType<C3Block>{203, &TesmarBuilder::Params_CylindricalPipes_Type3, fields::kCylinder3Fields, kDimMethodsFull},
    // The ridge cut's development has no auxiliary line to dimension from.
    FieldType<C4Block>{204, &TesmarBuilder::Params_CylindricalPipes_Type4, fields::kCylinder4Fields,
                       kDimMethodsNoAuxLine},
    FieldType<C5Block>{205, &TesmarBuilder::Params_CylindricalPipes_Type5, fields::kCylinder5Fields, kDimMethodsFull},
};

}  // namespace

// ---- Rules.

ErrorList checkCylinder(const CylinderEntries& e) {
    // The conditions below are written as !(wanted) instead of the opposite comparison, so a NaN
    // from a calculation counts as a failed rule and doesn't slip through.
    ErrorList errors;
    // Equality fails too: D = 100 with s = 50 would leave no bore.
    auto wall = [&] {
        if (!(e.D > 2 * e.s)) errors.add(L"Должно выполняться условие: (D>2*s).");
    };
    // The steepest whole-degree cut whose rise over the diameter still leaves 0.1 mm of wall. The
    // diameter and the height set it, so its line names them: they may be what the user changed.
    auto limitAngle = [&](double base) { return std::floor(radToDeg(std::atan((e.H - 0.1) / base))); };
    const auto setBy = {std::pair{L"D", e.D}, std::pair{L"H", e.H}};

    switch (e.command) {
    case 201:
        wall();
        break;
    case 202:
        // Each method is held only to the values it uses; with position 1 or -1 just the wall rule
        // remains. For D = 100 and H = 80 the limit is atan(79.9 / 100) = 38.6, floored to 38
        // degrees: the cut then rises 78.1 of the 80, while 39 degrees would need 81.
        if (e.method == 0) {
            const double limit = limitAngle(e.D);
            if (!(e.A <= limit)) errors.add(L"Угол A должен лежать в диапазоне от 0.1 до", limit, setBy);
        }
        if (e.method == 2 && !(e.H > e.h)) errors.add(L"Должно выполняться условие: (H>h).");
        wall();
        break;
    case 203:
        // The rotation is a double, hence the tolerance. At any other rotation, 90 and 270
        // included, both rises are taken from the same height: with D = H = 100, two cuts of 26
        // degrees leave 2.4 and pass, two of 27 overrun the height and fail. At 180 each could go
        // up to 44.
        if (compareDoubleValues(e.rotation, 180, 1e-12) == 0) {
            // Cuts leaning apart: each one alone must stay inside the height.
            const double limit = limitAngle(e.D);
            if (!(e.A1 <= limit)) errors.add(L"Угол A1 должен лежать в диапазоне от 0.1 до", limit, setBy);
            if (!(e.A2 <= limit)) errors.add(L"Угол A2 должен лежать в диапазоне от 0.1 до", limit, setBy);
        } else if (!(e.H - e.D * std::tan(degToRad(e.A1)) - e.D * std::tan(degToRad(e.A2)) > 0.1)) {
            errors.add(L"Необходимо уменьшить угол A1 или A2.");
        }
        wall();
        break;
    case 204: {
        // The end cuts meet the axis, so each may take only half the diameter.
        const double limit = limitAngle(e.D * 0.5);
        // Each end is given either by an angle or by a height: method 0 takes C1 and C2, 1 takes
        // H1 and H2, 2 takes C1 and H2, 3 takes C2 and H1. Values the method doesn't use are not
        // judged, and -1 leaves only the wall rule. Half the diameter allows steeper cuts: D = 100
        // and H = 80 give a limit of 57.
        const bool c1 = e.method == 0 || e.method == 2;
        const bool c2 = e.method == 0 || e.method == 3;
        const bool h1 = e.method == 1 || e.method == 3;
        const bool h2 = e.method == 1 || e.method == 2;
        if (c1 && !(e.C1 <= limit)) errors.add(L"Угол C1 должен лежать в диапазоне от 0.1 до", limit, setBy);
        if (c2 && !(e.C2 <= limit)) errors.add(L"Угол C2 должен лежать в диапазоне от 0 до", limit, setBy);
        if (h1 && !(e.H > e.H1)) errors.add(L"Должно выполняться условие: (H1<H).");
        if (h2 && !(e.H > e.H2)) errors.add(L"Должно выполняться условие: (H2<H).");
        wall();
        break;
    }
    case 205: {
        wall();
        // Method 1 derives the inclination from the offset X over the height H: X = H gives 45
        // degrees, X = 0 an upright 90. Any other method, -1 included, takes A as entered.
        const double inclination = e.method == 1 ? 90 - radToDeg(std::atan(e.X / e.H)) : e.A;
        const double v = 90 - inclination;
        if (!(e.C1 >= v)) errors.add(L"Угол C1 должен быть больше или равен", v);
        // The end cuts measured from the pipe's own cross-section, v being its lean from upright.
        // The range is tested before the tangents, which grow without bound towards 90 and turn
        // negative past it. A C1 below v makes b negative, so that entry reports both this rule
        // and the one above.
        const double a = e.C2 + v;
        const double b = e.C1 - v;
        bool fits = a < 90 && a > 0 && b >= 0 && b < 90;
        if (fits) {
            // The shortest generatrix left between the two end cuts.
            const double ta = std::tan(degToRad(a));
            const double tb = std::tan(degToRad(b));
            // The length along the axis less half a diameter of rise for each cut. With H = 100, D
            // = 50, A = 60, C1 = 40 and C2 = 10, v is 30, a is 40 and b is 10, so 115.5 - 25.4
            // leaves 90.1.
            const double rest = e.H / std::cos(degToRad(v)) + (ta + tb) * e.D * 0.5 - e.D * tb - e.D * ta;
            fits = rest > 0.1;
        }
        if (!fits) errors.add(L"Необходимо уменьшить углы C1 или C2 или увеличить высоту H.");
        break;
    }
    default:
        break;
    }
    return errors;
}

// ---- Pictures.

std::wstring cylinderTypePicture(const std::wstring& folder, int command, int method, double rotation,
                                 vtapi::vtThemeEnum theme) {
    // Whenever no picture fits, the result is the folder reached so far, without a file name.
    std::wstring path = folder + L"/Images/Params/Cylinder/";
    if (!isCylinderCommand(command)) return path;
    const int type = command - 200;
    path += L"Type" + std::to_wstring(type) + L"/96/";
    const std::wstring ending = themeEnding(theme);
    const std::wstring name = L"Cylinder_type_" + std::to_wstring(type);
    if (command == 201) return path + name + ending;
    if (command == 203) {
        // Type 3 picks its picture by angle: 90 gives Cylinder_type_3_var1_90 plus the theme's
        // ending. An angle outside these four gives the folder alone.
        const std::pair<double, const wchar_t*> rotations[] = {{0, L""}, {90, L"_90"}, {180, L"_180"}, {270, L"_270"}};
        for (const auto& [angle, suffix] : rotations)
            if (compareDoubleValues(rotation, angle, 1e-12) == 0) return path + name + L"_var1" + suffix + ending;
        return path;
    }
    std::span<const wchar_t* const> methods;
    if (command == 202) methods = fields::kCylinder2Methods;
    if (command == 204) methods = fields::kCylinder4Methods;
    if (command == 205) methods = fields::kCylinder5Methods;
    // Only the length of the method list matters here: positions count from 0, file names from 1,
    // so method 2 of type 4 ends in _var3. A method of -1 leaves the folder alone.
    if (method >= 0 && method < static_cast<int>(methods.size()))
        path += name + L"_var" + std::to_wstring(method + 1) + ending;
    return path;
}

std::wstring cylinderDimPicture(const std::wstring& folder, int command, int dimMethod, vtapi::vtThemeEnum theme) {
    const std::wstring prefix = folder + L"/Images/Dim_Params/";
    if (!hasCurveDimensions(command)) return prefix + L"Not_Image/96/Not_Image.bmp";
    std::wstring path = prefix + L"Cylinder/Type" + std::to_wstring(command - 200) + L"/96/";
    // The order must match kDimMethodsFull, since dimMethod is a position in that list. Type 4
    // keeps the same numbering and merely has position 1 refused.
    static const wchar_t* const names[] = {L"Between_contour_lines", L"From_auxiliary_line", L"Table", L"Not_dim"};
    const bool offered = dimMethod >= 0 && dimMethod < 4 && !(command == 204 && dimMethod == 1);
    if (offered) path += names[dimMethod] + themeEnding(theme);
    return path;
}

// ---- The panel.

void openCylindricalPipesPanel(TesmarBuilder& record, int command, bool isEditMode) {
    // The panel lives only for this call; what the user entered comes back through the record.
    CylindricalPipes panel(isEditMode, command, &record);
    panel.CreatePropertyPanel();
}

// The base receives *this before this object is fully constructed, so it may keep the reference
// but must not call the helpers yet.
CylindricalPipes::CylindricalPipes(bool isEditMode, int command, TesmarBuilder* record)
    : ShellPanel(*this, kCylinderKind, kCylinderTypes, isEditMode, command, record) {}

// ---- Helpers.

std::wstring CylindricalPipes::GetPathSlideParams(int command, vtapi::vtThemeEnum theme) {
    // Only type 3's block is read for a rotation; for the other types the 0 is passed but never
    // looked at.
    const double rotation = command == 203 ? Shell.read<C3Block>().AngleRotatePlane : 0.0;
    return cylinderTypePicture(libraryFolder(), command, Shell.methodOf(command), rotation, theme);
}

std::wstring CylindricalPipes::GetPathDimSlide(int command, vtapi::vtThemeEnum theme) {
    // Looked up by the text shown, not by the list's own selection index: type 4 offers a shorter
    // list, whose positions would not match the full one.
    const int dimMethod = indexOfTranslated(Shell.controls().listText(kCylinderIds.dims.method), kDimMethodsFull);
    return cylinderDimPicture(libraryFolder(), command, dimMethod, theme);
}

double CylindricalPipes::bendRadius(int command) const {
    return shellBendRadius(Shell.controls(), Shell.diameterOf(command), kCylinderIds.material);
}

CylinderEntries CylindricalPipes::readEntries() const {
    // Only the shown type's values are copied and the rest keep their defaults, so a rule that
    // starts using another value needs it copied here as well. The thickness comes from the
    // sheet's box, not from the type's block.
    CylinderEntries e;
    e.command = Shell.command();
    e.method = Shell.methodOf(e.command);
    e.s = Shell.controls().value(kCylinderIds.material.thickness);
    switch (e.command) {
    case 201: {
        const auto p = Shell.read<C1Block>();
        e.D = p.D;
        e.H = p.H;
        break;
    }
    case 202: {
        const auto p = Shell.read<C2Block>();
        e.A = p.A;
        e.D = p.D;
        e.H = p.H;
        e.h = p.h;
        break;
    }
    case 203: {
        const auto p = Shell.read<C3Block>();
        e.A1 = p.A1;
        e.A2 = p.A2;
        e.D = p.D;
        e.H = p.H;
        e.rotation = p.AngleRotatePlane;
        break;
    }
    case 204: {
        const auto p = Shell.read<C4Block>();
        e.C1 = p.C1;
        e.C2 = p.C2;
        e.D = p.D;
        e.H = p.H;
        e.H1 = p.H1;
        e.H2 = p.H2;
        break;
    }
    case 205: {
        const auto p = Shell.read<C5Block>();
        e.C1 = p.C1;
        e.C2 = p.C2;
        e.D = p.D;
        e.H = p.H;
        e.X = p.X;
        e.A = p.A;
        break;
    }
    default:
        break;
    }
    return e;
}

// Validity and error text run the same rules on freshly read boxes, so the two agree as long as no
// box changes between the calls.
bool CylindricalPipes::IsValidParams() { return checkCylinder(readEntries()).empty(); }

std::wstring CylindricalPipes::GetErrorText() { return checkCylinder(readEntries()).text(); }

