// The property panel of the cylindrical pipes (commands 201-205): five pipe types, each with its
// own value boxes on the first page, and the common pages of every single-part panel.
#include "panels/CylindricalPipes.h"

#include <cmath>
#include <vector>

#include "core/NumericHelpers.h"
#include "core/TesmarSystemSettings.h"
#include "core/TextHelpers.h"
#include "panels/StoredParams.h"

namespace {

constexpr int idTypeGroup = 320;
constexpr int kFirstCommand = 201;
constexpr int kLastCommand = 205;

bool isCylinderCommand(int command) { return command >= kFirstCommand && command <= kLastCommand; }
// Types 2-5 have a development curve to dimension; the straight pipe has none.
bool hasCurveDimensions(int command) { return command >= 202 && command <= kLastCommand; }

const std::vector<IconButton> kTypeButtons = {
    {321, L"тип 1", 57364}, {322, L"тип 2", 57365}, {323, L"тип 3", 57366},
    {324, L"тип 4", 57392}, {325, L"тип 5", 57393}};

// The construction methods of a type: each names the values the user gives.
struct MethodList {
    int command = 0;
    int id = 0;
    std::vector<std::wstring> keys;
};
// The third type 2 method is written with a Cyrillic "Н", as the shop's forms have it.
const MethodList kMethodLists[] = {
    {202, 345, {L"По высоте H и углу A", L"По высоте h и углу A", L"По высотам Н и h"}},
    {204, 372, {L"По углам", L"По высотам", L"По углу C1 и высоте H2", L"По углу C2 и высоте H1"}},
    {205, 381, {L"По углу A", L"По смещению X"}},
};

const MethodList* methodListOf(int command) {
    for (const auto& list : kMethodLists)
        if (list.command == command) return &list;
    return nullptr;
}

enum class FieldKind { Length, Count, Angle, Rotation, Method };

// One value box of a type: how it looks, where it starts, where edit mode finds it stored, and
// with which construction methods it is shown (bit m for method m; none: always with its type).
struct CylinderField {
    int command = 0;
    FieldKind kind = FieldKind::Length;
    const wchar_t* caption = L"";
    int id = 0;
    double min = 0.0;
    double max = 0.0;
    std::vector<double> items;
    double start = 0.0;  // value, or list position for the method and rotation lists
    const wchar_t* key = L"";
    unsigned methods = 0;
};

const std::vector<double> kCutAngles = {15, 30, 45, 60, 75};
const std::vector<double> kCutAnglesFromZero = {0, 15, 30, 45, 60, 75};
const std::vector<double> kSeamTwo = {0, 180};
const std::vector<double> kSeamFour = {0, 90, 180, 270};
constexpr double kBig = 100000;

// In creation order.
const std::vector<CylinderField> kFields = {
    {201, FieldKind::Length, L"Диаметр D, мм", 326, 0.1, kBig, {}, 1200, L"D"},
    {201, FieldKind::Length, L"Высота H, мм", 327, 0.1, kBig, {}, 800, L"H"},

    {202, FieldKind::Method, L"Способ построения", 345, 0, 0, {}, 0, L"idxSposobBuild"},
    {202, FieldKind::Angle, L"Угол A, град.", 346, 0.1, 89.99, kCutAngles, 30, L"A", 0b011},
    {202, FieldKind::Length, L"Диаметр D, мм", 347, 0.1, kBig, {}, 400, L"D"},
    {202, FieldKind::Length, L"Высота H, мм", 348, 0.1, kBig, {}, 500, L"H1", 0b101},
    {202, FieldKind::Length, L"Высота h, мм", 349, 0.1, kBig, {}, 300, L"h2", 0b110},
    {202, FieldKind::Angle, L"Угол стыка B, град.", 350, 0, 359, kSeamTwo, 180, L"B"},
    {202, FieldKind::Count, L"Точность построения", 358, 12, 1000, {}, 12, L"CountPoints"},

    {203, FieldKind::Length, L"Диаметр D, мм", 363, 0.1, kBig, {}, 400, L"D"},
    {203, FieldKind::Length, L"Высота H, мм", 364, 0.1, kBig, {}, 600, L"H1"},
    {203, FieldKind::Angle, L"Угол A1, град.", 361, 0.1, 89.99, kCutAngles, 15, L"A1"},
    {203, FieldKind::Angle, L"Угол A2, град.", 362, 0.1, 89.99, kCutAngles, 15, L"A2"},
    {203, FieldKind::Rotation, L"Угол поворота нижней секущей плоскости, град.", 366, 0, 0, kSeamFour, 0,
     L"AngleRotatePlane"},
    {203, FieldKind::Angle, L"Угол стыка B, град.", 367, 0, 359, kSeamTwo, 180, L"B"},
    {203, FieldKind::Count, L"Точность построения", 368, 12, 1000, {}, 12, L"CountPoints"},

    {204, FieldKind::Method, L"Способ построения", 372, 0, 0, {}, 0, L"idxSposobBuild"},
    {204, FieldKind::Angle, L"Угол C1, град.", 373, 0.1, 89.99, kCutAngles, 30, L"C1", 0b0101},
    {204, FieldKind::Angle, L"Угол C2, град.", 374, 0, 89.99, kCutAnglesFromZero, 30, L"C2", 0b1001},
    {204, FieldKind::Length, L"Диаметр D, мм", 375, 0.1, kBig, {}, 400, L"D"},
    {204, FieldKind::Length, L"Высота H, мм", 376, 0.1, kBig, {}, 500, L"H"},
    {204, FieldKind::Length, L"Высота H1, мм", 377, 0.1, kBig, {}, 385, L"H1", 0b1010},
    {204, FieldKind::Length, L"Высота H2, мм", 378, 0.1, kBig, {}, 385, L"H2", 0b0110},
    {204, FieldKind::Angle, L"Угол стыка B, град.", 379, 0, 359, kSeamFour, 180, L"B"},
    {204, FieldKind::Count, L"Точность построения", 380, 12, 1000, {}, 24, L"CountPoints"},

    {205, FieldKind::Method, L"Способ построения", 381, 0, 0, {}, 0, L"idxSposobBuild"},
    {205, FieldKind::Angle, L"Угол C1, град.", 382, 0.1, 89.99, kCutAngles, 15, L"C1"},
    {205, FieldKind::Angle, L"Угол C2, град.", 383, 0, 89.99, kCutAnglesFromZero, 15, L"C2"},
    {205, FieldKind::Length, L"Диаметр D, мм", 384, 0.1, kBig, {}, 400, L"D"},
    {205, FieldKind::Length, L"Высота H, мм", 385, 0.1, kBig, {}, 600, L"H"},
    {205, FieldKind::Length, L"Смещение X, мм", 386, 0.1, kBig, {}, 160, L"X", 0b10},
    {205, FieldKind::Angle, L"Угол A, град.", 387, 0.1, 89.99, kCutAngles, 75, L"A", 0b01},
    {205, FieldKind::Angle, L"Угол стыка B, град.", 388, 0, 359, kSeamTwo, 0, L"B"},
    {205, FieldKind::Count, L"Точность построения", 389, 12, 1000, {}, 12, L"CountPoints"},
};

bool shownWithMethod(const CylinderField& field, int method) {
    return field.methods == 0 || (method >= 0 && ((field.methods >> method) & 1u) != 0);
}

const std::vector<std::wstring>& dimMethodsOf(int command) {
    static const std::vector<std::wstring> none;
    if (command == 204) return kDimMethodsNoAuxLine;
    return hasCurveDimensions(command) ? kDimMethodsFull : none;
}

int diameterIdOf(int command) {
    switch (command) {
    case 201: return 326;
    case 202: return 347;
    case 203: return 363;
    case 204: return 375;
    case 205: return 384;
    default: return 0;
    }
}

std::wstring libraryFolder() { return tesmarSystemSettings ? tesmarSystemSettings->LibraryFolder : std::wstring(); }

}  // namespace

// ---- Rules.

ErrorList checkCylinder(const CylinderEntries& e) {
    ErrorList errors;
    auto wall = [&] {
        if (!(e.D > 2 * e.s)) errors.add(L"Должно выполняться условие: (D>2*s).");
    };
    // The steepest whole-degree cut whose rise over the diameter still leaves 0.1 mm of wall.
    auto limitAngle = [&](double base) { return std::floor(radToDeg(std::atan((e.H - 0.1) / base))); };

    switch (e.command) {
    case 201:
        wall();
        break;
    case 202:
        if (e.method == 0) {
            const double limit = limitAngle(e.D);
            if (!(e.A <= limit)) errors.add(L"Угол A должен лежать в диапазоне от 0.1 до", limit);
        }
        if (e.method == 2 && !(e.H > e.h)) errors.add(L"Должно выполняться условие: (H>h).");
        wall();
        break;
    case 203:
        if (compareDoubleValues(e.rotation, 180, 1e-12) == 0) {
            // Cuts leaning apart: each one alone must stay inside the height.
            const double limit = limitAngle(e.D);
            if (!(e.A1 <= limit)) errors.add(L"Угол A1 должен лежать в диапазоне от 0.1 до", limit);
            if (!(e.A2 <= limit)) errors.add(L"Угол A2 должен лежать в диапазоне от 0.1 до", limit);
        } else if (!(e.H - e.D * std::tan(degToRad(e.A1)) - e.D * std::tan(degToRad(e.A2)) > 0.1)) {
            errors.add(L"Необходимо уменьшить угол A1 или A2.");
        }
        wall();
        break;
    case 204: {
        // The end cuts meet the axis, so each may take only half the diameter.
        const double limit = limitAngle(e.D * 0.5);
        const bool c1 = e.method == 0 || e.method == 2;
        const bool c2 = e.method == 0 || e.method == 3;
        const bool h1 = e.method == 1 || e.method == 3;
        const bool h2 = e.method == 1 || e.method == 2;
        if (c1 && !(e.C1 <= limit)) errors.add(L"Угол C1 должен лежать в диапазоне от 0.1 до", limit);
        if (c2 && !(e.C2 <= limit)) errors.add(L"Угол C2 должен лежать в диапазоне от 0 до", limit);
        if (h1 && !(e.H > e.H1)) errors.add(L"Должно выполняться условие: (H1<H).");
        if (h2 && !(e.H > e.H2)) errors.add(L"Должно выполняться условие: (H2<H).");
        wall();
        break;
    }
    case 205: {
        wall();
        const double inclination = e.method == 1 ? 90 - radToDeg(std::atan(e.X / e.H)) : e.A;
        const double v = 90 - inclination;
        if (!(e.C1 >= v)) errors.add(L"Угол C1 должен быть больше или равен", v);
        const double a = e.C2 + v;
        const double b = e.C1 - v;
        bool fits = a < 90 && a > 0 && b >= 0 && b < 90;
        if (fits) {
            // The shortest generatrix left between the two end cuts.
            const double ta = std::tan(degToRad(a));
            const double tb = std::tan(degToRad(b));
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
    std::wstring path = folder + L"/Images/Params/Cylinder/";
    if (!isCylinderCommand(command)) return path;
    const int type = command - 200;
    path += L"Type" + std::to_wstring(type) + L"/96/";
    const std::wstring ending = themeEnding(theme);
    const std::wstring name = L"Cylinder_type_" + std::to_wstring(type);
    if (command == 201) return path + name + ending;
    if (command == 203) {
        const std::pair<double, const wchar_t*> rotations[] = {{0, L""}, {90, L"_90"}, {180, L"_180"}, {270, L"_270"}};
        for (const auto& [angle, suffix] : rotations)
            if (compareDoubleValues(rotation, angle, 1e-12) == 0) return path + name + L"_var1" + suffix + ending;
        return path;
    }
    const MethodList* list = methodListOf(command);
    if (list && method >= 0 && method < static_cast<int>(list->keys.size()))
        path += name + L"_var" + std::to_wstring(method + 1) + ending;
    return path;
}

std::wstring cylinderDimPicture(const std::wstring& folder, int command, int dimMethod, vtapi::vtThemeEnum theme) {
    const std::wstring prefix = folder + L"/Images/Dim_Params/";
    if (!hasCurveDimensions(command)) return prefix + L"Not_Image/96/Not_Image.bmp";
    std::wstring path = prefix + L"Cylinder/Type" + std::to_wstring(command - 200) + L"/96/";
    static const wchar_t* const names[] = {L"Between_contour_lines", L"From_auxiliary_line", L"Table", L"Not_dim"};
    const bool offered = dimMethod >= 0 && dimMethod < 4 && !(command == 204 && dimMethod == 1);
    if (offered) path += names[dimMethod] + themeEnding(theme);
    return path;
}

// ---- The panel.

CylindricalPipes::CylindricalPipes(bool isEditMode, int command, TesmarBuilder* record)
    : Builder(record), IsEditMode(isEditMode), Command(command) {}

CylindricalPipes::~CylindricalPipes() {
    // The host keeps the handlers' copies; none may call into a panel that is gone.
    if (Panel) removeAllHandlers(Panel, Process3D, Process2D);
    Controls.releaseAll();
    for (int i = 6; i >= 0; --i) Pages[i] = nullptr;
    Process2D = nullptr;
    Process3D = nullptr;
    Panel = nullptr;
}

void CylindricalPipes::CreatePropertyPanel() {
    if (!vortanAppl) return;
    vtapi::SmartPtr<vtapi::IVortanDocument> document = vortanAppl->GetActiveDocument();
    const vtapi::vtThemeEnum theme = currentTheme();

    // Starting values: a new pipe's, or in edit mode those stored with the pipe.
    MaterialStart start;
    start.material = tr(L"Сталь 45 ГОСТ 1050-2013");
    MaterialChoice = PanelMaterial{false, L"", start.material};
    std::vector<double> values;
    for (const auto& field : kFields) values.push_back(field.start);
    double storedRotation = 0.0;
    bool hasStoredRotation = false;
    if (IsEditMode) {
        const StoredParams stored(document);
        stored.read(L"UseBQT", MaterialChoice.UseBQT);
        stored.read(L"Material", MaterialChoice.Material);
        stored.read(L"Location", MaterialChoice.Location);
        stored.read(L"Ro", start.density);
        stored.read(L"s", start.thickness);
        stored.readIndex(L"idxK", start.kMode, static_cast<int>(kKModeKeys.size()));
        stored.read(L"k", start.k);
        start.material = MaterialChoice.Material;
        for (size_t i = 0; i < kFields.size(); ++i) {
            const CylinderField& field = kFields[i];
            if (field.command != Command) continue;
            switch (field.kind) {
            case FieldKind::Count: {
                int count = static_cast<int>(values[i]);
                stored.read(field.key, count);
                values[i] = count;
                break;
            }
            case FieldKind::Method: {
                int method = static_cast<int>(values[i]);
                stored.readIndex(field.key, method, static_cast<int>(methodListOf(field.command)->keys.size()));
                values[i] = method;
                break;
            }
            case FieldKind::Rotation: {
                hasStoredRotation = stored.read(field.key, storedRotation);
                break;
            }
            default:
                stored.read(field.key, values[i]);
                break;
            }
        }
    }
    auto methodAtStart = [&](int command) {
        for (size_t i = 0; i < kFields.size(); ++i)
            if (kFields[i].command == command && kFields[i].kind == FieldKind::Method) return static_cast<int>(values[i]);
        return 0;
    };

    // The window and its pages.
    Panel = createHostPanel(document);
    if (!Panel) return;
    auto tabs = Panel->GetTabs();
    if (!tabs) return;
    const wchar_t* const captions[] = {L"Параметры", L"", L"Материал", L"Документы", L"Оформление",
                                       L"Параметры размеров", L""};
    for (int i = 0; i < 7; ++i) {
        Pages[i] = tabs->AddTab(captions[i][0] ? tr(captions[i]) : std::wstring());
        if (!Pages[i]) return;
    }

    // The type switch and the value boxes of the five types.
    auto parameters = Pages[0]->GetControls();
    addIconGroup(Controls, parameters, idTypeGroup, L"Патрубки цилиндрические", kTypeButtons, libraryIconSource(),
                 321 + (Command - kFirstCommand));
    for (size_t i = 0; i < kFields.size(); ++i) {
        const CylinderField& field = kFields[i];
        const bool visible = field.command == Command && shownWithMethod(field, methodAtStart(field.command));
        switch (field.kind) {
        case FieldKind::Length:
            addNumberBox(Controls, parameters, {field.id, field.caption, field.min, field.max, 10}, values[i], visible);
            break;
        case FieldKind::Count:
            addNumberBox(Controls, parameters, {field.id, field.caption, field.min, field.max, 1, true}, values[i],
                         visible);
            break;
        case FieldKind::Angle:
            addRealList(Controls, parameters, {field.id, field.caption, field.items, field.min, field.max}, values[i],
                        visible);
            break;
        case FieldKind::Rotation: {
            auto list = addRealList(Controls, parameters, {field.id, field.caption, field.items, 0, 0, true}, 0,
                                    visible);
            // A stored angle that is none of the four keeps the first choice.
            if (list && field.command == Command && IsEditMode && hasStoredRotation) {
                const int position = list->FindRealItem(storedRotation);
                if (position >= 0) list->SetCurrentIndex(position);
            }
            break;
        }
        case FieldKind::Method:
            addTextList(Controls, parameters, field.id, field.caption, methodListOf(field.command)->keys,
                        static_cast<int>(values[i]), visible);
            break;
        }
    }

    // The common pages.
    auto picturePage = Pages[1]->GetControls();
    showPicture(addPicture(Controls, picturePage, idTypePicture, 180, true), GetPathSlideParams(Command, theme));
    addMaterialPage(Controls, Pages[2]->GetControls(), start);
    addDocumentsPage(Controls, Pages[3]->GetControls());
    const std::wstring designation = IsEditMode ? getMarking(document) : std::wstring();
    const std::wstring name = IsEditMode ? getPartName(document) : tr(L"Патрубок цилиндрический");
    addFormatPage(Controls, Pages[4]->GetControls(), IsEditMode, designation, name);
    const bool dims = hasCurveDimensions(Command);
    auto dimPage = Pages[5]->GetControls();
    addDimensioningControls(Controls, dimPage, dimMethodsOf(Command), dims);
    showPicture(addPicture(Controls, dimPage, idDimPicture, 180, dims), GetPathDimSlide(Command, theme));
    Pages[5]->SetVisible(dims);
    addErrorLink(Controls, Pages[6]->GetControls());

    // Only now, with every control holding its starting value, may the host call back.
    registerPanelHandlers(Panel, this, handlerOwner);
    registerThemeHandler(vortanAppl, this, handlerOwner);
    runPanelProcess(document, vtapi::vtDocumentTypePart, Panel, this, handlerOwner, Process3D, Process2D);
    // However the process ended (or if none could run), nothing of this panel stays registered.
    removeAllHandlers(Panel, Process3D, Process2D);
}

int CylindricalPipes::methodOf(int command) const {
    const MethodList* list = methodListOf(command);
    return list ? indexOfTranslated(Controls.listText(list->id), list->keys) : 0;
}

double CylindricalPipes::diameterOf(int command) const { return Controls.value(diameterIdOf(command)); }

void CylindricalPipes::showFieldsOf(int command) {
    for (const auto& field : kFields)
        Controls.show(field.id, field.command == command &&
                                    (field.methods == 0 || shownWithMethod(field, methodOf(field.command))));
}

void CylindricalPipes::reloadTypePicture(vtapi::vtThemeEnum theme) {
    showPicture(Controls.get<vtapi::IPictureControl>(idTypePicture), GetPathSlideParams(Command, theme));
}

void CylindricalPipes::reloadDimPicture(vtapi::vtThemeEnum theme) {
    showPicture(Controls.get<vtapi::IPictureControl>(idDimPicture), GetPathDimSlide(Command, theme));
}

// ---- Events.

bool CylindricalPipes::ButtonClick(int button) {
    switch (button) {
    case vtapi::vtPanelButtonOk:
        if (Builder) {
            Builder->SetPropertyPanelResult(PPR_OK);
            Builder->SetCommand(Command);
            writeBlock();
            writeCommonFields(*Builder, Controls, MaterialChoice);
        }
        if (closePanelHandlers(Panel)) IsStopped = true;
        return true;
    case vtapi::vtPanelButtonCancel:
        if (Builder) Builder->SetPropertyPanelResult(PPR_CANCEL);
        if (closePanelHandlers(Panel)) IsStopped = true;
        return true;
    case vtapi::vtPanelButtonHelp:
        openHelpPage();
        return false;
    default:
        return false;
    }
}

void CylindricalPipes::ChangeControlValue(const vtapi::SmartPtr<vtapi::IPropertyControl>& control) {
    if (!control) return;
    const int id = control->GetId();
    const vtapi::vtThemeEnum theme = currentTheme();
    switch (id) {
    case 326:
    case 347:
    case 363:
    case 375:
    case 384:
        if (isAutomaticK(Controls)) setAutomaticK(Controls, Controls.value(id));
        break;
    case idThickness:
        if (isAutomaticK(Controls)) setAutomaticK(Controls, diameterOf(Command));
        break;
    case idKMode:
        applyKMode(Controls, diameterOf(Command));
        break;
    case idMaterial:
        noteTypedMaterial(Controls, MaterialChoice);
        showMaterialPicture(Controls);
        break;
    case 345:
    case 372:
    case 381: {
        const MethodList* list = nullptr;
        for (const auto& candidate : kMethodLists)
            if (candidate.id == id) list = &candidate;
        const int method = methodOf(list->command);
        // A text that is none of the methods leaves the boxes as they are.
        if (method >= 0)
            for (const auto& field : kFields)
                if (field.command == list->command && field.methods != 0)
                    Controls.show(field.id, shownWithMethod(field, method));
        reloadTypePicture(theme);
        break;
    }
    case 366:
        reloadTypePicture(theme);
        break;
    case idDimMethod:
        reloadDimPicture(theme);
        applyDimMethod(Controls);
        break;
    case idFormat:
        applyFormat(Controls);
        break;
    default:
        break;
    }
}

void CylindricalPipes::ControlCommand(const vtapi::SmartPtr<vtapi::IPropertyControl>& control, int command) {
    if (!control) return;
    const int id = control->GetId();
    if (id == idTypeGroup) {
        const vtapi::vtThemeEnum theme = currentTheme();
        if (command >= 321 && command <= 325) Command = kFirstCommand + (command - 321);
        showFieldsOf(Command);
        reloadTypePicture(theme);
        resetDimensioning(Controls, dimMethodsOf(Command));
        const bool dims = hasCurveDimensions(Command);
        Controls.show(idDimPicture, dims);
        reloadDimPicture(theme);
        if (Pages[5]) Pages[5]->SetVisible(dims);
        // k belongs to the shell now shown: a k left from another type's diameter would
        // misplace every bend line of the development.
        if (isAutomaticK(Controls)) setAutomaticK(Controls, diameterOf(Command));
    } else if (id == idMaterial) {
        if (command == idMaterialButton) chooseMaterial(Controls, MaterialChoice);
        if (command == kMaterialClearedCommand) clearMaterial(Controls, MaterialChoice);
    } else if (id == idErrorLink) {
        showErrorList(Controls, GetErrorText());
    }
}

bool CylindricalPipes::ButtonUpdate(int button, bool& enable, int& check) {
    if (button != vtapi::vtPanelButtonOk) return true;
    const bool valid = IsValidParams();
    enable = valid;
    Controls.show(idErrorLink, !valid);
    return true;
}

bool CylindricalPipes::ChangeTheme(vtapi::vtThemeEnum theme) {
    if (isCylinderCommand(Command)) reloadTypePicture(theme);
    if (hasCurveDimensions(Command)) reloadDimPicture(theme);
    return true;
}

bool CylindricalPipes::FilterObjects3D(const vtapi::SmartPtr<vtapi::IVortanAPIObject>&) { return false; }

bool CylindricalPipes::PlacementChanged3D(const vtapi::SmartPtr<vtapi::IVortanAPIObject>&) { return false; }

bool CylindricalPipes::EndProcess3D() {
    if (Process3D)
        if (auto events = Process3D->GetEvents()) events->RemoveHandlers(handlerOwner);
    return true;
}

bool CylindricalPipes::PlacementChanged2D(double, double, double, bool) { return !IsStopped; }

bool CylindricalPipes::EndProcess2D() {
    if (Process2D)
        if (auto events = Process2D->GetEvents()) events->RemoveHandlers(handlerOwner);
    return true;
}

// ---- Helpers.

std::wstring CylindricalPipes::GetPathSlideParams(int command, vtapi::vtThemeEnum theme) {
    const double rotation = command == 203 ? Controls.listValue(366) : 0.0;
    return cylinderTypePicture(libraryFolder(), command, methodOf(command), rotation, theme);
}

std::wstring CylindricalPipes::GetPathDimSlide(int command, vtapi::vtThemeEnum theme) {
    const int dimMethod = indexOfTranslated(Controls.listText(idDimMethod), kDimMethodsFull);
    return cylinderDimPicture(libraryFolder(), command, dimMethod, theme);
}

CylinderEntries CylindricalPipes::readEntries() const {
    CylinderEntries e;
    e.command = Command;
    e.method = methodOf(Command);
    e.s = Controls.value(idThickness);
    switch (Command) {
    case 201:
        e.D = Controls.value(326);
        e.H = Controls.value(327);
        break;
    case 202:
        e.A = Controls.listValue(346);
        e.D = Controls.value(347);
        e.H = Controls.value(348);
        e.h = Controls.value(349);
        break;
    case 203:
        e.A1 = Controls.listValue(361);
        e.A2 = Controls.listValue(362);
        e.D = Controls.value(363);
        e.H = Controls.value(364);
        e.rotation = Controls.listValue(366);
        break;
    case 204:
        e.C1 = Controls.listValue(373);
        e.C2 = Controls.listValue(374);
        e.D = Controls.value(375);
        e.H = Controls.value(376);
        e.H1 = Controls.value(377);
        e.H2 = Controls.value(378);
        break;
    case 205:
        e.C1 = Controls.listValue(382);
        e.C2 = Controls.listValue(383);
        e.D = Controls.value(384);
        e.H = Controls.value(385);
        e.X = Controls.value(386);
        e.A = Controls.listValue(387);
        break;
    default:
        break;
    }
    return e;
}

bool CylindricalPipes::IsValidParams() { return checkCylinder(readEntries()).empty(); }

std::wstring CylindricalPipes::GetErrorText() { return checkCylinder(readEntries()).text(); }

int CylindricalPipes::get_idxK(const std::wstring& text) { return kModeIndex(text); }

vtapi::vtDocumentFormatEnum CylindricalPipes::getDocumentFormatEnum() {
    return documentFormatOf(Controls.listText(idFormat));
}

// Only the block of the type shown, and of it only the values its construction method takes:
// every reader derives the others, so nothing derived here can disagree with them.
void CylindricalPipes::writeBlock() {
    const PanelControls& c = Controls;
    const double s = c.value(idThickness);
    const int method = methodOf(Command);
    switch (Command) {
    case 201: {
        auto& p = Builder->Params_CylindricalPipes_Type1;
        p.D = c.value(326);
        p.H = c.value(327);
        p.s = s;
        break;
    }
    case 202: {
        auto& p = Builder->Params_CylindricalPipes_Type2;
        if (method >= 0) p.idxSposobBuild = method;
        if (method == 0 || method == 1) p.A = c.listValue(346);
        if (method == 0 || method == 2) p.H = c.value(348);
        if (method == 1 || method == 2) p.h = c.value(349);
        p.D = c.value(347);
        p.B = c.listValue(350);
        p.CountPoints = c.intValue(358);
        p.s = s;
        p.idxDimMethod = dimMethodIndex(c);
        p.CountDims = c.intValue(idDimCount);
        break;
    }
    case 203: {
        auto& p = Builder->Params_CylindricalPipes_Type3;
        p.H = c.value(364);
        p.A1 = c.listValue(361);
        p.A2 = c.listValue(362);
        p.D = c.value(363);
        p.AngleRotatePlane = c.listValue(366);
        p.B = c.listValue(367);
        p.CountPoints = c.intValue(368);
        p.s = s;
        p.idxDimMethod = dimMethodIndex(c);
        p.CountDims = c.intValue(idDimCount);
        break;
    }
    case 204: {
        auto& p = Builder->Params_CylindricalPipes_Type4;
        if (method >= 0) p.idxSposobBuild = method;
        if (method == 0 || method == 2) p.C1 = c.listValue(373);
        if (method == 0 || method == 3) p.C2 = c.listValue(374);
        if (method == 1 || method == 3) p.H1 = c.value(377);
        if (method == 1 || method == 2) p.H2 = c.value(378);
        p.D = c.value(375);
        p.H = c.value(376);
        p.B = c.listValue(379);
        p.CountPoints = c.intValue(380);
        p.s = s;
        p.idxDimMethod = dimMethodIndex(c);
        p.CountDims = c.intValue(idDimCount);
        break;
    }
    case 205: {
        auto& p = Builder->Params_CylindricalPipes_Type5;
        if (method >= 0) p.idxSposobBuild = method;
        if (method == 0) p.A = c.listValue(387);
        if (method == 1) p.X = c.value(386);
        p.C1 = c.listValue(382);
        p.C2 = c.listValue(383);
        p.D = c.value(384);
        p.H = c.value(385);
        p.B = c.listValue(388);
        p.CountPoints = c.intValue(389);
        p.s = s;
        p.idxDimMethod = dimMethodIndex(c);
        p.CountDims = c.intValue(idDimCount);
        break;
    }
    default:
        break;
    }
}
