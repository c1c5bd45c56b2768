// Property panels: the panel, its pages and controls, their events, and the interactive processes.
// Every control kind answers the base control methods directly; handlers are copied by the host.
#pragma once

#include <string>
#include <vector>

#include "vtapi_forward.h"
#include "vtapi_object.h"
#include "vtapi_types.h"

namespace vtapi {

struct IPropertyControl : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000006");

    virtual void SetId(int id) = 0;
    virtual int GetId() = 0;
    virtual void SetCaption(std::wstring caption) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetStyleFlag(bool flag) = 0;
    // An inner button of a text box; its press arrives as ControlCommand(control, commandId).
    virtual void AddButton(int commandId, int icon, std::wstring hint, std::wstring iconSource) = 0;
};

struct IPropertyPanelEvents : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000002");

    // Registering again under the same owner replaces that owner's handler of the same event.
    virtual void SetButtonClickHandler(std::wstring owner, const Callback<bool(int)>& handler) = 0;
    virtual void SetChangeControlValueHandler(
        std::wstring owner, const Callback<void(const SmartPtr<IPropertyControl>&)>& handler) = 0;
    virtual void SetControlCommandHandler(
        std::wstring owner, const Callback<void(const SmartPtr<IPropertyControl>&, int)>& handler) = 0;
    virtual void SetButtonUpdateHandler(std::wstring owner,
                                        const Callback<bool(int, bool&, int&)>& handler) = 0;
    virtual void RemoveHandlers(std::wstring owner) = 0;
};

struct IPropertyControls : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000005");

    // A new control at the end of the page.
    virtual SmartPtr<IPropertyControl> AddControl(vtControlKindEnum kind) = 0;
};

struct IPropertyTab : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000004");

    virtual SmartPtr<IPropertyControls> GetControls() = 0;
    virtual void SetVisible(bool visible) = 0;
};

struct IPropertyTabs : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000003");

    // The host's own page, present in every panel.
    virtual SmartPtr<IPropertyTab> GetSystemTab() = 0;
    virtual SmartPtr<IPropertyTab> AddTab(std::wstring caption) = 0;
};

struct IPropertyPanel : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000001");

    virtual void SetFlags(int flags) = 0;
    virtual void SetStyle(int style) = 0;
    virtual void SetCaption(std::wstring caption) = 0;
    virtual SmartPtr<IPropertyTabs> GetTabs() = 0;
    virtual SmartPtr<IPropertyPanelEvents> GetEvents() = 0;
};

// Integer (kind 14) and real (kind 15) edit boxes.
struct INumericEditControl : virtual IPropertyControl {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000007");

    virtual void SetStyleFlagA(bool flag) = 0;
    virtual void SetStyleFlagB(bool flag) = 0;
    virtual void SetStep(double step) = 0;
    // Bounds for what the user may type; the program's own values are stored as given.
    virtual void SetRange(double min, double max) = 0;
    virtual void SetValue(double value) = 0;
    virtual void SetIntValue(int value) = 0;
    virtual double GetValue() = 0;
    virtual int GetIntValue() = 0;
};

// Integer (kind 5), real (kind 6, also takes a typed value) and text (kind 7) lists.
struct IComboListControl : virtual IPropertyControl {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000008");

    virtual void SetListOnly(bool listOnly) = 0;
    virtual void SetStyleFlagA(bool flag) = 0;
    virtual void SetTextItems(std::vector<std::wstring> items) = 0;
    virtual void SetRealItems(std::vector<double> items) = 0;
    virtual void SetIntItems(std::vector<int> items) = 0;
    virtual void SetRange(double min, double max) = 0;
    virtual void SetCurrentIndex(int index) = 0;
    virtual void SetRealValue(double value) = 0;
    virtual std::wstring GetText() = 0;
    virtual double GetRealValue() = 0;
    virtual int GetIntValue() = 0;
    // Position among the items, or -1.
    virtual int FindItem(std::wstring text) = 0;
    virtual int FindRealItem(double value) = 0;
    virtual void ClearItems() = 0;
};

// Kind 4.
struct ITextEditControl : virtual IPropertyControl {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000009");

    virtual void SetStyleFlagA(bool flag) = 0;
    virtual void SetText(std::wstring text) = 0;
    virtual std::wstring GetText() = 0;
};

// Kind 8.
struct ICheckBoxControl : virtual IPropertyControl {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000010");

    virtual void SetStyle(int style) = 0;
    virtual void SetChecked(bool checked) = 0;
    virtual bool GetChecked() = 0;
};

// Kind 9: icon buttons; a press arrives as ControlCommand(group, buttonId).
struct IRadioGroupControl : virtual IPropertyControl {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000011");

    virtual void SetButtonStyle(int style) = 0;
    using IPropertyControl::AddButton;
    virtual void AddButton(int buttonId, int icon, int position) = 0;
    virtual void SetButtonHint(int buttonId, std::wstring hint) = 0;
    virtual void SetButtonIconSource(int buttonId, std::wstring source) = 0;
    virtual void SetButtonChecked(int buttonId, bool checked) = 0;
    virtual bool IsButtonChecked(int buttonId) = 0;
};

// Kind 11.
struct IPictureControl : virtual IPropertyControl {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000012");

    virtual void SetStyleFlagA(bool flag) = 0;
    virtual void SetStyleFlagB(bool flag) = 0;
    virtual void SetHeight(int height) = 0;
    virtual void LoadFile(std::wstring path) = 0;
    // L" " (one blank) shows no material.
    virtual void SetMaterial(std::wstring name) = 0;
    virtual void Refresh() = 0;
};

// Kind 42: a row of command buttons; a press arrives as ControlCommand(row, buttonId).
struct IButtonsControl : virtual IPropertyControl {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000013");

    using IPropertyControl::AddButton;
    virtual void AddButton(int buttonId, std::wstring caption) = 0;
    virtual void SetButtonChecked(int buttonId, bool checked) = 0;
};

// Kind 43: designation input.
struct IMarkingControl : virtual IPropertyControl {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000014");

    virtual void SetStyle(int style, bool flag) = 0;
    virtual void SetText(int part, std::wstring text) = 0;
    // full = true: the full designation; false: the short one used in file names.
    virtual std::wstring GetText(int part, bool full) = 0;
};

// Kind 34: start of a framed group.
struct IGroupBeginControl : virtual IPropertyControl {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000015");
};

// Kind 35: end of a framed group.
struct IGroupEndControl : virtual IPropertyControl {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000016");
};

// Kind 10: a table of texts; row counts include the header rows.
struct IGridControl : virtual IPropertyControl {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000017");

    virtual void SetStyleFlagA(bool flag) = 0;
    virtual void SetStyleFlagB(bool flag) = 0;
    virtual void SetColumnCount(int count) = 0;
    // Kept rows keep their texts; new rows are empty.
    virtual void SetRowCount(int count) = 0;
    virtual void SetHeaderRowCount(int count) = 0;
    virtual void SetColumnWidth(int column, int width) = 0;
    virtual void SetCellText(int row, int column, std::wstring text) = 0;
    virtual std::wstring GetCellText(int row, int column) = 0;
    virtual int GetRowCount() = 0;
    virtual void SetCellEditable(int row, int column, bool editable) = 0;
    virtual void Refresh() = 0;
};

struct IProcess : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000018");

    virtual void SetPropertyPanel(SmartPtr<IPropertyPanel> panel) = 0;
    // Shows the panel and returns once the process has ended; every handler is called from
    // inside this call, on the caller's thread.
    virtual void Run(int mode, int flags) = 0;
};

struct IProcess3DEvents : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000020");

    virtual void SetFilterObjectsHandler(
        std::wstring owner, const Callback<bool(const SmartPtr<IVortanAPIObject>&)>& handler) = 0;
    virtual void SetPlacementChangedHandler(
        std::wstring owner, const Callback<bool(const SmartPtr<IVortanAPIObject>&)>& handler) = 0;
    virtual void SetEndProcessHandler(std::wstring owner, const Callback<bool()>& handler) = 0;
    virtual void RemoveHandlers(std::wstring owner) = 0;
};

struct IProcess3D : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000019");

    virtual SmartPtr<IProcess3DEvents> GetEvents() = 0;
};

struct IProcess2DEvents : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000022");

    virtual void SetPlacementChangedHandler(
        std::wstring owner, const Callback<bool(double x, double y, double angle, bool flag)>& handler) = 0;
    virtual void SetEndProcessHandler(std::wstring owner, const Callback<bool()>& handler) = 0;
    virtual void RemoveHandlers(std::wstring owner) = 0;
};

struct IProcess2D : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000021");

    virtual SmartPtr<IProcess2DEvents> GetEvents() = 0;
};

}  // namespace vtapi

// Every interface of this file, for the stand-in's interface table.
#define VTAPI_PANEL_INTERFACES(X) \
    X(IPropertyPanel) \
    X(IPropertyPanelEvents) \
    X(IPropertyTabs) \
    X(IPropertyTab) \
    X(IPropertyControls) \
    X(IPropertyControl) \
    X(INumericEditControl) \
    X(IComboListControl) \
    X(ITextEditControl) \
    X(ICheckBoxControl) \
    X(IRadioGroupControl) \
    X(IPictureControl) \
    X(IButtonsControl) \
    X(IMarkingControl) \
    X(IGroupBeginControl) \
    X(IGroupEndControl) \
    X(IGridControl) \
    X(IProcess) \
    X(IProcess3D) \
    X(IProcess3DEvents) \
    X(IProcess2D) \
    X(IProcess2DEvents)
