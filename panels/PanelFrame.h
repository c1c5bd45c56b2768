// The frame every property panel of the library shares: translation, pictures, the controls kept
// by id, table-driven control set-up, handler registration and the run of the panel's process.
// Handlers are registered under `handlerOwner` and never outlive the panel object.
#pragma once

#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/vtapi.h"

// The dictionary's text for a Russian key; the key itself outside a command.
std::wstring tr(const std::wstring& key);

// The host's interface theme now (light when the host cannot say).
vtapi::vtThemeEnum currentTheme();

// "_Dark.bmp" for the dark theme, "_Light.bmp" for every other.
std::wstring themeEnding(vtapi::vtThemeEnum theme);

// Loads a picture only when its path names a file on disk, and refreshes it in any case, so a
// missing file leaves the frame as it was and shows no message.
void showPicture(const vtapi::SmartPtr<vtapi::IPictureControl>& picture, const std::wstring& path);

// Position of `text` among the translated keys, or -1: a list choice is recognised by its
// translated text, character for character.
int indexOfTranslated(const std::wstring& text, const std::vector<std::wstring>& keys);
int indexOfTranslated(const std::wstring& text, std::span<const wchar_t* const> keys);

// Every control of a panel, kept under its id in creation order.
class PanelControls {
public:
    // Adds a control of a kind to a page, gives it its id and keeps it.
    template <class I>
    vtapi::SmartPtr<I> add(const vtapi::SmartPtr<vtapi::IPropertyControls>& page, vtapi::vtControlKindEnum kind,
                           int id) {
        vtapi::SmartPtr<vtapi::IPropertyControl> control = page->AddControl(kind);
        auto typed = control.query<I>();
        if (control) control->SetId(id);
        // An object answers for an interface as its class does, so the kind's own interface, asked
        // here once, is the answer every later question through it would get; the control holder
        // keeps the object, and so this pointer, alive.
        Item item{id, control, nullptr, nullptr};
        if (typed) {
            item.kindId = &vtapi::interfaceId<I>();
            item.kind = typed.get();
        }
        byId_.emplace(id, items_.size());  // the first control of an id is the one found
        items_.push_back(std::move(item));
        return typed;
    }

    // The control of an id through one of its interfaces; empty when there is none.
    template <class I>
    vtapi::SmartPtr<I> get(int id) const {
        const auto found = byId_.find(id);
        if (found == byId_.end()) return {};
        const Item& item = items_[found->second];
        // The holder already is the control's base interface; its kind's interface was asked when it
        // was added.
        if constexpr (std::is_same_v<I, vtapi::IPropertyControl>) return item.control;
        if (item.kind && item.kindId == &vtapi::interfaceId<I>()) return vtapi::SmartPtr<I>(static_cast<I*>(item.kind));
        return item.control.template query<I>();
    }

    double value(int id) const;        // a numeric edit box
    int intValue(int id) const;        // an integer edit box
    double listValue(int id) const;    // the number a real list shows
    std::wstring listText(int id) const;
    bool checked(int id) const;        // a check box
    void show(int id, bool visible) const;
    void enable(int id, bool enabled) const;

    // Releases the controls from the last created to the first.
    void releaseAll();

private:
    struct Item {
        int id = 0;
        vtapi::SmartPtr<vtapi::IPropertyControl> control;
        const std::wstring* kindId = nullptr;  // the interface the control was added through
        void* kind = nullptr;                  // the control through it (no reference of its own)
    };
    std::vector<Item> items_;
    std::unordered_map<int, size_t> byId_;  // where each id's first control stands in `items_`
};

// A numeric edit box as the tables of a panel give it.
struct NumberBox {
    int id = 0;
    const wchar_t* caption = L"";
    double min = 0.0;
    double max = 0.0;
    double step = 1.0;
    bool integer = false;  // kind 14 instead of 15
    const wchar_t* captionSuffix = L"";  // appended after translation
};

// A real list (kind 6): items, and the range a typed value must keep unless `itemsOnly`.
struct RealList {
    int id = 0;
    const wchar_t* caption = L"";
    std::vector<double> items;
    double min = 0.0;
    double max = 0.0;
    bool itemsOnly = false;
};

vtapi::SmartPtr<vtapi::INumericEditControl> addNumberBox(PanelControls& controls,
                                                         const vtapi::SmartPtr<vtapi::IPropertyControls>& page,
                                                         const NumberBox& box, double value, bool visible);
// A real list showing `value`, or for an items-only list the item at position `value`.
vtapi::SmartPtr<vtapi::IComboListControl> addRealList(PanelControls& controls,
                                                      const vtapi::SmartPtr<vtapi::IPropertyControls>& page,
                                                      const RealList& list, double value, bool visible);
// A text list of translated keys, on item `index`.
vtapi::SmartPtr<vtapi::IComboListControl> addTextList(PanelControls& controls,
                                                      const vtapi::SmartPtr<vtapi::IPropertyControls>& page, int id,
                                                      const wchar_t* caption, const std::vector<std::wstring>& keys,
                                                      int index, bool visible);
vtapi::SmartPtr<vtapi::ICheckBoxControl> addCheckBox(PanelControls& controls,
                                                     const vtapi::SmartPtr<vtapi::IPropertyControls>& page, int id,
                                                     const wchar_t* caption, bool checked, bool visible);
// A value the panel works out and only shows: a box without range, locked, starting at `value`
// (a whole number in an integer box).
vtapi::SmartPtr<vtapi::INumericEditControl> addShownValue(PanelControls& controls,
                                                          const vtapi::SmartPtr<vtapi::IPropertyControls>& page,
                                                          int id, const wchar_t* caption, bool visible,
                                                          double value = 0.0, bool integer = false);
vtapi::SmartPtr<vtapi::IPictureControl> addPicture(PanelControls& controls,
                                                   const vtapi::SmartPtr<vtapi::IPropertyControls>& page, int id,
                                                   int height, bool visible);

// A group of icon buttons of which one is pressed (the type switch of a kind).
struct IconButton {
    int id = 0;
    const wchar_t* hint = L"";
    int icon = 0;
};
vtapi::SmartPtr<vtapi::IRadioGroupControl> addIconGroup(PanelControls& controls,
                                                        const vtapi::SmartPtr<vtapi::IPropertyControls>& page, int id,
                                                        const wchar_t* caption, std::span<const IconButton> buttons,
                                                        const std::wstring& iconSource, int pressed);

// The host panel with the library's caption and, in a drawing, without the host's own page.
vtapi::SmartPtr<vtapi::IPropertyPanel> createHostPanel(const vtapi::SmartPtr<vtapi::IVortanDocument>& document);
// The name of the library's resource module, where its own icons live.
std::wstring libraryIconSource();

// Removes the panel's and the application's handlers of `handlerOwner`; answers whether the
// active document is a drawing (whose placement handler must then answer false).
bool closePanelHandlers(const vtapi::SmartPtr<vtapi::IPropertyPanel>& panel);
// Removes every handler a panel may still hold: panel, application and both processes.
void removeAllHandlers(const vtapi::SmartPtr<vtapi::IPropertyPanel>& panel,
                       const vtapi::SmartPtr<vtapi::IProcess3D>& process3D,
                       const vtapi::SmartPtr<vtapi::IProcess2D>& process2D);

// Shows a text in a host message box; `mode` 1 for the error list, 0 otherwise.
void showMessage(const std::wstring& text, const std::wstring& caption, int mode);

// Opens the help page that lies beside the library.
void openHelpPage();

// The handler objects hold only the panel's address; the panel removes them before it dies.
template <class Panel>
void registerPanelHandlers(const vtapi::SmartPtr<vtapi::IPropertyPanel>& hostPanel, Panel* panel,
                           const std::wstring& owner) {
    if (auto events = hostPanel->GetEvents()) {
        events->SetButtonClickHandler(owner, [panel](int button) { return panel->ButtonClick(button); });
        events->SetChangeControlValueHandler(
            owner, [panel](const vtapi::SmartPtr<vtapi::IPropertyControl>& c) { panel->ChangeControlValue(c); });
        events->SetControlCommandHandler(owner, [panel](const vtapi::SmartPtr<vtapi::IPropertyControl>& c,
                                                        int command) { panel->ControlCommand(c, command); });
        events->SetButtonUpdateHandler(owner, [panel](int button, bool& enable, int& check) {
            return panel->ButtonUpdate(button, enable, check);
        });
    }
}

template <class Panel>
void registerThemeHandler(vtapi::IApplication* application, Panel* panel, const std::wstring& owner) {
    if (!application) return;
    if (auto events = application->GetEvents())
        events->SetChangeThemeHandler(owner, [panel](vtapi::vtThemeEnum theme) { return panel->ChangeTheme(theme); });
}

// Runs the panel in the process its document offers: a 3D process in `modelType` documents, a 2D
// process in drawings; any other document shows nothing. Returns when the host ended the process.
template <class Panel>
void runPanelProcess(const vtapi::SmartPtr<vtapi::IVortanDocument>& document, int modelType,
                     const vtapi::SmartPtr<vtapi::IPropertyPanel>& hostPanel, Panel* panel, const std::wstring& owner,
                     vtapi::SmartPtr<vtapi::IProcess3D>& process3D, vtapi::SmartPtr<vtapi::IProcess2D>& process2D) {
    if (!document) return;
    const int type = document->GetType();
    vtapi::SmartPtr<vtapi::IProcess> process;
    if (type == modelType) {
        auto model = document.query<vtapi::IModelDocument>();
        if (!model) return;
        process3D = model->CreateProcess3D(1);
        if (!process3D) return;
        if (auto events = process3D->GetEvents()) {
            events->SetFilterObjectsHandler(
                owner, [panel](const vtapi::SmartPtr<vtapi::IVortanAPIObject>& o) { return panel->FilterObjects3D(o); });
            events->SetPlacementChangedHandler(owner, [panel](const vtapi::SmartPtr<vtapi::IVortanAPIObject>& o) {
                return panel->PlacementChanged3D(o);
            });
            events->SetEndProcessHandler(owner, [panel] { return panel->EndProcess3D(); });
        }
        process = process3D.query<vtapi::IProcess>();
    } else if (type == vtapi::vtDocumentTypeDrawing) {
        auto draft = document.query<vtapi::IDraftDocument>();
        if (!draft) return;
        process2D = draft->CreateProcess2D(1);
        if (!process2D) return;
        if (auto events = process2D->GetEvents()) {
            events->SetPlacementChangedHandler(owner, [panel](double x, double y, double angle, bool flag) {
                return panel->PlacementChanged2D(x, y, angle, flag);
            });
            events->SetEndProcessHandler(owner, [panel] { return panel->EndProcess2D(); });
        }
        process = process2D.query<vtapi::IProcess>();
    }
    if (!process) return;
    process->SetPropertyPanel(hostPanel);
    process->Run(1, 0);
}
