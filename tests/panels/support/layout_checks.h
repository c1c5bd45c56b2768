// Checks of what a panel lays out, control by control, shared by the families' layout tests: each
// test keeps its own table of controls, buttons and typed entries and hands it here.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "panel/sim_controls.h"
#include "panels/support/panel_session.h"

namespace paneltest {

using Range = std::optional<std::pair<double, double>>;

// One control as a fabricator sees it.
struct ControlCase {
    int id;
    int page;  // 1 "Параметры" ... 7 the error link
    vtapi::vtControlKindEnum kind;
    std::wstring caption;
    Range range;                       // edit boxes
    double step;                       // edit boxes
    std::vector<std::wstring> items;   // text and integer lists
    std::vector<double> numbers;       // real lists
};

inline constexpr auto kReal = vtapi::vtControlRealEdit;
inline constexpr auto kInt = vtapi::vtControlIntEdit;
inline constexpr auto kRealList = vtapi::vtControlRealList;
inline constexpr auto kTextList = vtapi::vtControlTextList;
inline const Range kLength = std::make_pair(0.1, 100000.0);
inline const Range kAccuracy = std::make_pair(12.0, 1000.0);

// The page a control lies on; the host's own page is 0, -1 where it lies on none.
int pageOf(const PanelSession& s, int id);

// The seven pages of a single-part panel with their captions, after the host's own.
void expectSinglePartPages(const PanelSession& s);

// The control of the case on its page, with its kind, caption, range and items; its list takes
// only its items unless `typedTaken`.
void expectControl(const PanelSession& s, const ControlCase& c, bool typedTaken);

// An icon button of a group, with the hint it shows.
struct ButtonCase {
    int id;
    int icon;
    std::wstring caption;
};
// The group's buttons in order, only `checked` pressed.
void expectButtons(const hostsim::SimRadioGroup& group, const std::vector<ButtonCase>& buttons, int checked);

// The controls every single-part panel lays out besides its boxes: the sheet orientation's two
// buttons, the material chooser, the error link and the three pictures' heights.
struct CommonControlIds {
    int orientation;
    int materialBox, chooser;
    int errorRow, link;
    int typePicture, materialPicture, dimPicture;
};
void expectCommonControls(const PanelSession& s, const CommonControlIds& ids);

// What a person types into a list, and whether the list takes it.
struct TypedEntry {
    int id;
    const wchar_t* text;
    bool taken;
};
void expectTypedEntries(const PanelSession& s, std::span<const TypedEntry> entries);

}  // namespace paneltest
