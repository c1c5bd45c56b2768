// The property panel of the shaped pipes (commands 231-233): three sections, each with its own
// value boxes on the first page (rows in core/ParamFields_ShapedPipes.h), the common pages, and the
// drawing's bend-line page. The shell runs it; the rules, bend radius and pictures are here.
#include "panels/ShapedPipes.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/NumericHelpers.h"
#include "core/ParamFields_ShapedPipes.h"
#include "core/TesmarSystemSettings.h"
#include "panels/PanelOpeners.h"

namespace {

using fields::FlatOvalBlock;
using fields::PolygonBlock;
using fields::RectBlock;

constexpr IconButton kShapedTypeButtons[] = {
    {302, L"Патрубок прямоугольный", 57379}, {303, L"Патрубок многоугольный", 57380},
    {304, L"Патрубок плоскоовальный", 57388}};
// Each type's own name, which its button gives the part anew.
constexpr const wchar_t* kTypeNames[] = {L"Патрубок прямоугольный", L"Патрубок многоугольный",
                                         L"Патрубок плоскоовальный"};

const SinglePartKind kShapedKind = {
    .family = L"Патрубки фасонные",
    .typeGroupId = 301,
    .typeButtons = kShapedTypeButtons,
    .typeNames = kTypeNames,
    .ids = {.typePicture = 313,
            .material = {314, 315, 317, 318, 319, 320, 321},
            .documents = {322, 323, 324},
            .designation = 325,
            .name = 326,
            .sheet = {349, 350, 351, 352, 353, 354, 355, 356, 357},
            .dims = {0, 0},
            .dimPicture = 0,
            .errorLink = {331, 332}},
    .drawingPage = L"Линии сгибов",
};

const std::tuple kShapedTypes{
    FieldType<RectBlock>{231, &TesmarBuilder::Params_ShapedPipes_Rect, fields::kRectFields, {}},
    FieldType<PolygonBlock>{232, &TesmarBuilder::Params_ShapedPipes_Polygon, fields::kPolygonFields, {}},
    FieldType<FlatOvalBlock>{233, &TesmarBuilder::Params_ShapedPipes_FlatOval, fields::kFlatOvalFields, {}},
};

// The end cuts' rise across a section `across` wide must leave 0.1 mm of wall at the short side.
bool cutsLeaveWall(const ShapedEntries& e, double across) {
    return e.H - across * std::tan(degToRad(e.C1)) - across * std::tan(degToRad(e.C2)) > 0.1;
}

// The thinnest sheet the material page takes.
constexpr double kLeastSheet = 0.1;

constexpr const wchar_t* kReduceCuts = L"Необходимо уменьшить углы C1 или C2 или увеличить высоту H.";

// A sheet too thick for the section's sizes: the thickness that still leaves the straight runs
// (`thickest`), none where no sheet the material page takes would.
void checkSheetForSection(ErrorList& errors, double thickest) {
    if (thickest > kLeastSheet) errors.add(L"Толщина листа s должна быть меньше", thickest);
}

}  // namespace

// ---- Rules.

PolygonRadii polygonRadii(const ShapedEntries& e) {
    const double half = std::cos(degToRad(180.0 / e.n));
    if (e.method == 0) return {e.Rm, e.Rm / half};
    if (e.method == 1) return {e.Rb * half, e.Rb};
    return {};
}

void checkRectSection(ErrorList& errors, double A, double B, double Rv, double Z, double s) {
    // Each side keeps a straight run between its two corner bends.
    const double corners = 2 * (Rv + s);
    const bool sidesHold = A > corners && B > corners;
    if (!(A > corners)) errors.add(L"Размер A должен быть больше", corners);
    if (!(B > corners)) errors.add(L"Размер B должен быть больше", corners);
    // No gap line while the short side has no straight run to leave it in.
    if (!sidesHold) checkSheetForSection(errors, std::min(A, B) / 2 - Rv);
    else if (!(Z < B - corners)) errors.add(L"Зазор Z должен быть меньше", B - corners);
}

void checkPolygonSection(ErrorList& errors, const PolygonRadii& radii, double Rv, double s) {
    if (!(radii.Rm > Rv)) errors.add(L"Должно выполняться условие: (Rv<Rm).");
    // Each face keeps a flat run between its two corner bends only while the bend, inner radius and
    // sheet, stays inside the inscribed circle: the flat is 2(Rm - Rv - s)·tan(180°/n).
    const double least = radii.Rm > Rv ? std::max(2 * s, Rv + s) : 2 * s;
    if (!(radii.Rm > least)) {
        errors.add(L"Радиус вписанной окружности Rm должен быть больше", least);
        checkSheetForSection(errors, std::min(radii.Rm / 2, radii.Rm - Rv));
    }
}

ErrorList checkShaped(const ShapedEntries& e) {
    ErrorList errors;
    switch (e.command) {
    case 231:
        checkRectSection(errors, e.A, e.B, e.Rv, e.Z, e.s);
        if (!cutsLeaveWall(e, e.A)) errors.add(kReduceCuts);
        break;
    case 232: {
        const PolygonRadii r = polygonRadii(e);
        // Across the section in the plane of the cuts: corner to corner with an even count of
        // faces, face to corner with an odd one.
        const double across = e.n % 2 == 0 ? 2 * r.Rm : r.Rm + r.Rb;
        checkPolygonSection(errors, r, e.Rv, e.s);
        if (!cutsLeaveWall(e, across)) errors.add(kReduceCuts);
        break;
    }
    case 233:
        if (!(e.A > 2 * e.s)) {
            errors.add(L"Размер A должен быть больше", 2 * e.s);
            checkSheetForSection(errors, e.A / 2);
        }
        if (!(e.B > e.A)) errors.add(L"Размер B должен быть больше", e.A);
        else if (!(e.Z < e.B - e.A)) errors.add(L"Зазор Z должен быть меньше", e.B - e.A);
        if (!cutsLeaveWall(e, e.A)) errors.add(kReduceCuts);
        break;
    default:
        break;
    }
    return errors;
}

double shapedBendRadius(const ShapedEntries& e) {
    switch (e.command) {
    case 231:
    case 232: return e.Rv;
    case 233: return e.A / 2 - e.s;
    default: return 0.0;
    }
}

// ---- Pictures.

std::wstring shapedTypePicture(const std::wstring& folder, int command, int method, vtapi::vtThemeEnum theme) {
    const std::wstring path = folder + L"/Images/Params/ShapedPipes/";
    const std::wstring ending = themeEnding(theme);
    switch (command) {
    case 231: return path + L"Rect/96/ShapedPipes_Rect" + ending;
    case 232:
        if (method == 0 || method == 1)
            return path + L"Polygon/96/ShapedPipes_Polygon_var" + std::to_wstring(method + 1) + ending;
        return path + L"Polygon/96/";
    case 233: return path + L"FlatOval/96/ShapedPipes_FlatOval" + ending;
    default: return path;
    }
}

// ---- The panel.

void openShapedPipesPanel(TesmarBuilder& record, int command, bool isEditMode) {
    ShapedPipes panel(isEditMode, command, &record);
    panel.CreatePropertyPanel();
}

ShapedPipes::ShapedPipes(bool isEditMode, int command, TesmarBuilder* record)
    : ShellPanel(*this, kShapedKind, kShapedTypes, isEditMode, command, record) {}

// ---- Helpers.

std::wstring ShapedPipes::GetPathSlideParams(int command, vtapi::vtThemeEnum theme) {
    return shapedTypePicture(libraryFolder(), command, Shell.methodOf(command), theme);
}

ShapedEntries ShapedPipes::readEntries(int command) const {
    ShapedEntries e;
    e.command = command;
    e.method = Shell.methodOf(command);
    e.s = Shell.controls().value(kShapedKind.ids.material.thickness);
    switch (command) {
    case 231: {
        const auto p = Shell.read<RectBlock>();
        e.A = p.A;
        e.B = p.B;
        e.H = p.H;
        e.Rv = p.Rv;
        e.C1 = p.C1;
        e.C2 = p.C2;
        e.Z = p.Z;
        break;
    }
    case 232: {
        const auto p = Shell.read<PolygonBlock>();
        e.Rb = p.Rb;
        e.Rm = p.Rm;
        e.H = p.H;
        e.Rv = p.Rv;
        e.C1 = p.C1;
        e.C2 = p.C2;
        e.n = p.n;
        break;
    }
    case 233: {
        const auto p = Shell.read<FlatOvalBlock>();
        e.A = p.A;
        e.B = p.B;
        e.H = p.H;
        e.C1 = p.C1;
        e.C2 = p.C2;
        e.Z = p.Z;
        break;
    }
    default:
        break;
    }
    return e;
}

bool ShapedPipes::IsValidParams() {
    const int command = Shell.command();
    return command >= 231 && command <= 233 && checkShaped(readEntries(command)).empty();
}

std::wstring ShapedPipes::GetErrorText() { return checkShaped(readEntries(Shell.command())).text(); }

double ShapedPipes::bendRadius(int command) const { return shapedBendRadius(readEntries(command)); }
