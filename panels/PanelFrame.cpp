// The frame every property panel of the library shares.
#include "panels/PanelFrame.h"

#include <filesystem>
#include <system_error>

#include "core/TesmarSystemSettings.h"
#include "core/TextHelpers.h"

// Sets up the controls of a property panel, reads them back by id and takes down the panel's
// handlers. Each add function creates its control through PanelControls, which keeps it under its
// id; the readers and switches then find it by that id and fall back to zero, empty text, false or
// no action. List texts are translated on the way in and recognised by translating the same keys
// again. The functions share the host application pointer, tested before use, and the
// `handlerOwner` name under which handlers are removed. Handlers must be gone before the panel
// object dies.
std::wstring tr(const std::wstring& key) {
    return translate(key);
}

// Asked from the host on every call and not stored, so a call after a theme change gets the host's
// present answer.
vtapi::vtThemeEnum currentTheme() {
    if (!vortanAppl) return vtapi::vtThemeLight;
    auto settings = vortanAppl->GetSettings();
    return settings ? settings->GetTheme() : vtapi::vtThemeLight;
}

std::wstring themeEnding(vtapi::vtThemeEnum theme) {
    return theme == vtapi::vtThemeDark ? L"_Dark.bmp" : L"_Light.bmp";
}

void showPicture(const vtapi::SmartPtr<vtapi::IPictureControl>& picture, const std::wstring& path) {
    if (!picture) return;
    // Only a picture file is loaded: a path that ends at a folder (a choice no picture is named
    // after) or that the file system cannot answer for leaves the frame as it was.
    std::error_code error;
    // The overload with an error_code reports a failed lookup through `error` instead of throwing.
    // It follows symbolic links, so a link to a picture file counts as a file.
    const auto status = std::filesystem::status(std::filesystem::path(WstringToString(path)), error);
    if (!error && std::filesystem::is_regular_file(status)) picture->LoadFile(path);
    picture->Refresh();
}

// Linear search that translates every key anew, so it costs one lookup per key until the match. If
// two keys translate to the same text, the first wins. With keys {A, B, C} and the text of B the
// answer is 1; an empty list gives -1. Pass the same keys in the same order as to addTextList, and
// the answer is also the item's position in that list.
int indexOfTranslated(const std::wstring& text, const std::vector<std::wstring>& keys) {
    for (size_t i = 0; i < keys.size(); ++i)
        if (text == tr(keys[i])) return static_cast<int>(i);
    return -1;
}

// The same search over a fixed table. Each entry becomes a std::wstring for tr(), so none may be
// null.
int indexOfTranslated(const std::wstring& text, std::span<const wchar_t* const> keys) {
    for (size_t i = 0; i < keys.size(); ++i)
        if (text == tr(keys[i])) return static_cast<int>(i);
    return -1;
}

// A missing id and a control without the numeric interface both read as 0.0, which the caller
// cannot tell from a typed zero.
double PanelControls::value(int id) const {
    auto box = get<vtapi::INumericEditControl>(id);
    return box ? box->GetValue() : 0.0;
}

int PanelControls::intValue(int id) const {
    auto box = get<vtapi::INumericEditControl>(id);
    return box ? box->GetIntValue() : 0;
}

// Reads the number, not the position. For an items-only list addRealList takes a position, so this
// result cannot be handed back to it as the starting value.
double PanelControls::listValue(int id) const {
    auto list = get<vtapi::IComboListControl>(id);
    return list ? list->GetRealValue() : 0.0;
}

// The text is the translated one, meant for indexOfTranslated rather than for comparison with a
// key.
std::wstring PanelControls::listText(int id) const {
    auto list = get<vtapi::IComboListControl>(id);
    return list ? list->GetText() : std::wstring();
}

bool PanelControls::checked(int id) const {
    auto box = get<vtapi::ICheckBoxControl>(id);
    return box && box->GetChecked();
}

// Works for a control of any kind, since it needs only the base interface. An id the panel never
// added is ignored, so callers need not know which controls exist.
void PanelControls::show(int id, bool visible) const {
    if (auto control = get<vtapi::IPropertyControl>(id)) control->SetVisible(visible);
}

void PanelControls::enable(int id, bool enabled) const {
    if (auto control = get<vtapi::IPropertyControl>(id)) control->SetEnabled(enabled);
}

void PanelControls::releaseAll() {
    // The index goes first because it holds positions in `items_`: a get() made while the controls
    // are being released finds nothing instead of a position past the shrinking end. Items are
    // popped singly because clear() promises no order of destruction.
    byId_.clear();
    while (!items_.empty()) items_.pop_back();
}

vtapi::SmartPtr<vtapi::INumericEditControl> addNumberBox(PanelControls& controls,
                                                         const vtapi::SmartPtr<vtapi::IPropertyControls>& page,
                                                         const NumberBox& box, double value, bool visible) {
    auto edit = controls.add<vtapi::INumericEditControl>(
        page, box.integer ? vtapi::vtControlIntEdit : vtapi::vtControlRealEdit, box.id);
    // Empty when the control lacks the numeric interface, yet add() has already recorded the id.
    // Since the first entry of an id is the one found, adding the same id again would not replace
    // it.
    if (!edit) return edit;
    edit->SetStyleFlagB(false);
    edit->SetStyleFlagA(false);
    edit->SetCaption(tr(box.caption) + box.captionSuffix);
    edit->SetStep(box.step);
    // The limits are set before the value, so the value arrives in a box that already has its
    // range.
    edit->SetRange(box.min, box.max);
    edit->SetVisible(visible);
    // The cast cuts toward zero: 7.9 becomes 7 and -7.9 becomes -7. The value must fit an int.
    if (box.integer)
        edit->SetIntValue(static_cast<int>(value));
    else
        edit->SetValue(value);
    return edit;
}

vtapi::SmartPtr<vtapi::IComboListControl> addRealList(PanelControls& controls,
                                                      const vtapi::SmartPtr<vtapi::IPropertyControls>& page,
                                                      const RealList& spec, double value, bool visible) {
    auto list = controls.add<vtapi::IComboListControl>(page, vtapi::vtControlRealList, spec.id);
    if (!list) return list;
    list->SetListOnly(spec.itemsOnly);
    list->SetStyleFlagA(false);
    list->SetCaption(tr(spec.caption));
    list->SetRealItems(spec.items);
    // An items-only list leaves `min` and `max` unused, so its table row may keep their defaults.
    if (!spec.itemsOnly) list->SetRange(spec.min, spec.max);
    list->SetVisible(visible);
    // `value` changes meaning here. With items {10, 16, 20}, a list open to typing takes 16 as the
    // number, while an items-only list needs 1 to select the same item. The items must be in place
    // before a position is set.
    if (spec.itemsOnly)
        list->SetCurrentIndex(static_cast<int>(value));
    else
        list->SetRealValue(value);
    return list;
}

vtapi::SmartPtr<vtapi::IComboListControl> addTextList(PanelControls& controls,
                                                      const vtapi::SmartPtr<vtapi::IPropertyControls>& page, int id,
                                                      const wchar_t* caption, const std::vector<std::wstring>& keys,
                                                      int index, bool visible) {
    auto list = controls.add<vtapi::IComboListControl>(page, vtapi::vtControlTextList, id);
    if (!list) return list;
    list->SetListOnly(true);
    list->SetStyleFlagA(false);
    list->SetCaption(tr(caption));
    // Without keys the list gets no items and `index` is ignored.
    if (!keys.empty()) {
        std::vector<std::wstring> items;
        // Key order is kept, so an item's position equals its key's position.
        for (const auto& key : keys) items.push_back(tr(key));
        list->SetTextItems(items);
        list->SetCurrentIndex(index);
    }
    list->SetVisible(visible);
    return list;
}

vtapi::SmartPtr<vtapi::ICheckBoxControl> addCheckBox(PanelControls& controls,
                                                     const vtapi::SmartPtr<vtapi::IPropertyControls>& page, int id,
                                                     const wchar_t* caption, bool checked, bool visible) {
    auto box = controls.add<vtapi::ICheckBoxControl>(page, vtapi::vtControlCheckBox, id);
    if (!box) return box;
    box->SetVisible(visible);
    box->SetCaption(tr(caption));
    box->SetStyle(0);
    box->SetChecked(checked);
    return box;
}

vtapi::SmartPtr<vtapi::INumericEditControl> addShownValue(PanelControls& controls,
                                                          const vtapi::SmartPtr<vtapi::IPropertyControls>& page,
                                                          int id, const wchar_t* caption, bool visible,
                                                          double value, bool integer) {
    auto edit = controls.add<vtapi::INumericEditControl>(page,
                                                         integer ? vtapi::vtControlIntEdit : vtapi::vtControlRealEdit, id);
    if (!edit) return edit;
    edit->SetStyleFlagB(false);
    edit->SetStyleFlagA(false);
    edit->SetVisible(visible);
    edit->SetCaption(tr(caption));
    if (integer) edit->SetIntValue(static_cast<int>(value));
    else edit->SetValue(value);
    // Locked only after the starting value is written. The panel puts later results in through the
    // returned pointer or the id.
    edit->SetEnabled(false);
    return edit;
}

// Loads no image: the frame has its height but no picture until showPicture is given a path.
vtapi::SmartPtr<vtapi::IPictureControl> addPicture(PanelControls& controls,
                                                   const vtapi::SmartPtr<vtapi::IPropertyControls>& page, int id,
                                                   int height, bool visible) {
    auto picture = controls.add<vtapi::IPictureControl>(page, vtapi::vtControlPicture, id);
    if (!picture) return picture;
    picture->SetStyleFlagB(true);
    picture->SetStyleFlagA(false);
    picture->SetHeight(height);
    picture->SetVisible(visible);
    return picture;
}

vtapi::SmartPtr<vtapi::IRadioGroupControl> addIconGroup(PanelControls& controls,
                                                        const vtapi::SmartPtr<vtapi::IPropertyControls>& page, int id,
                                                        const wchar_t* caption, std::span<const IconButton> buttons,
                                                        const std::wstring& iconSource, int pressed) {
    auto group = controls.add<vtapi::IRadioGroupControl>(page, vtapi::vtControlRadioGroup, id);
    if (!group) return group;
    group->SetButtonStyle(2);
    group->SetCaption(tr(caption));
    for (const auto& button : buttons) {
        // The button is added first because the hint and the icon source address it by its id.
        group->AddButton(button.id, button.icon, -1);
        group->SetButtonHint(button.id, tr(button.hint));
        group->SetButtonIconSource(button.id, iconSource);
    }
    // `pressed` is a button id, not a position in `buttons`, and the button must already have been
    // added.
    group->SetButtonChecked(pressed, true);
    group->SetVisible(true);
    return group;
}

vtapi::SmartPtr<vtapi::IPropertyPanel> createHostPanel(const vtapi::SmartPtr<vtapi::IVortanDocument>& document) {
    if (!vortanAppl) return {};
    auto panel = vortanAppl->CreatePropertyPanel();
    if (!panel) return panel;
    panel->SetFlags(0);
    panel->SetStyle(3);
    panel->SetCaption(tr(L"Сортилан"));
    // An empty document counts as no drawing, so the system tab is left alone.
    if (document && document->GetType() == vtapi::vtDocumentTypeDrawing) {
        if (auto tabs = panel->GetTabs())
            if (auto system = tabs->GetSystemTab()) system->SetVisible(false);
    }
    return panel;
}

// Each step may be missing, and then the name is empty.
std::wstring libraryIconSource() {
    if (!vortanAppl) return {};
    auto manager = vortanAppl->GetLibraryManager();
    auto library = manager ? manager->GetCurrentLibrary() : nullptr;
    return library ? library->GetResourceName() : std::wstring();
}

// The panel's handlers go before the application is tested, so they are removed even without a
// host, where the answer is false. The process handlers stay registered; removeAllHandlers takes
// those too. The answer concerns the document active at this moment, not the one the panel was
// opened for.
bool closePanelHandlers(const vtapi::SmartPtr<vtapi::IPropertyPanel>& panel) {
    if (panel)
        if (auto events = panel->GetEvents()) events->RemoveHandlers(handlerOwner);
    if (!vortanAppl) return false;
    if (auto events = vortanAppl->GetEvents()) events->RemoveHandlers(handlerOwner);
    auto document = vortanAppl->GetActiveDocument();
    return document && document->GetType() == vtapi::vtDocumentTypeDrawing;
}

// The registered handlers hold the panel's bare address, so this must run while the panel still
// exists. Each source is tested by itself, so an absent process does not keep the others from
// being cleared. Only handlers registered under `handlerOwner` are reached: a panel that passes
// another owner to the register functions would keep its own.
void removeAllHandlers(const vtapi::SmartPtr<vtapi::IPropertyPanel>& panel,
                       const vtapi::SmartPtr<vtapi::IProcess3D>& process3D,
                       const vtapi::SmartPtr<vtapi::IProcess2D>& process2D) {
    if (panel)
        if (auto events = panel->GetEvents()) events->RemoveHandlers(handlerOwner);
    if (vortanAppl)
        if (auto events = vortanAppl->GetEvents()) events->RemoveHandlers(handlerOwner);
    if (process3D)
        if (auto events = process3D->GetEvents()) events->RemoveHandlers(handlerOwner);
    if (process2D)
        if (auto events = process2D->GetEvents()) events->RemoveHandlers(handlerOwner);
}

// Text and caption are shown as given, so the caller translates them first. Without a host the
// message is dropped.
void showMessage(const std::wstring& text, const std::wstring& caption, int mode) {
    if (vortanAppl) vortanAppl->MessageBox(text, caption, 0x30, 0, mode);
}

void openHelpPage() {
    if (!tesmarSystemSettings) return;
    // The folder is expected without a closing slash, since one is added here.
    openHtmlPage(tesmarSystemSettings->LibraryFolder + L"/tesmar_help_ru/Index.html", L"");
}
