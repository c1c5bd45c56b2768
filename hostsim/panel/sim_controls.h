// The controls of a property panel, one class per kind, each keeping everything the user sees.
// The library's setters store what they are given (no clamping, no event); only the scripted user's
// entries are held to a control's range and items, as the host's edit boxes hold a person's typing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim_object.h"

namespace hostsim {

// A button inside a control: a text box's command button, an icon of a group, a link of a row.
struct InnerButton {
    int id = 0;
    int icon = 0;
    std::wstring caption;  // hint of an icon, text of a link
    std::wstring iconSource;
    bool checked = false;
};

class SimControl : public SimObject, public virtual vtapi::IPropertyControl {
public:
    explicit SimControl(vtapi::vtControlKindEnum kind) : kind_(kind) {}

    void SetId(int id) override { id_ = id; }
    int GetId() override { return id_; }
    void SetCaption(std::wstring caption) override { caption_ = std::move(caption); }
    void SetVisible(bool visible) override { visible_ = visible; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    void SetStyleFlag(bool flag) override { styleFlag_ = flag; }
    void AddButton(int commandId, int icon, std::wstring hint, std::wstring iconSource) override;

    vtapi::vtControlKindEnum kind() const { return kind_; }
    int id() const { return id_; }
    const std::wstring& caption() const { return caption_; }
    bool visible() const { return visible_; }
    bool enabled() const { return enabled_; }
    bool styleFlag() const { return styleFlag_; }
    const std::vector<InnerButton>& buttons() const { return buttons_; }
    const InnerButton* findButton(int id) const;

    // The value as the user sees it, in one line (the controls listing).
    virtual std::wstring shownValue() const { return {}; }
    // A user's entry: nothing when taken, else why it was refused. The control keeps its value
    // when refused.
    virtual std::optional<std::wstring> enter(const std::wstring& text);
    // A user's press of one of the control's buttons (the group shows the pressed one).
    virtual void press(int buttonId) { (void)buttonId; }

protected:
    std::vector<InnerButton> buttons_;

private:
    vtapi::vtControlKindEnum kind_;
    int id_ = 0;
    std::wstring caption_;
    bool visible_ = true;
    bool enabled_ = true;
    bool styleFlag_ = true;
};

// Kinds 14 and 15.
class SimNumericEdit : public SimControl, public virtual vtapi::INumericEditControl {
public:
    using SimControl::SimControl;

    void SetStyleFlagA(bool flag) override { flagA_ = flag; }
    void SetStyleFlagB(bool flag) override { flagB_ = flag; }
    void SetStep(double step) override { step_ = step; }
    void SetRange(double min, double max) override;
    void SetValue(double value) override { value_ = value; }
    void SetIntValue(int value) override { value_ = value; }
    double GetValue() override { return value_; }
    int GetIntValue() override;

    double step() const { return step_; }
    std::optional<std::pair<double, double>> range() const { return range_; }
    std::wstring shownValue() const override;
    std::optional<std::wstring> enter(const std::wstring& text) override;

private:
    bool flagA_ = true;
    bool flagB_ = true;
    double step_ = 1.0;
    std::optional<std::pair<double, double>> range_;
    double value_ = 0.0;
};

// Kinds 5, 6 and 7. The current entry is an item or, in a real list that takes typed values, a number.
class SimComboList : public SimControl, public virtual vtapi::IComboListControl {
public:
    using SimControl::SimControl;

    void SetListOnly(bool listOnly) override { listOnly_ = listOnly; }
    void SetStyleFlagA(bool flag) override { flagA_ = flag; }
    void SetTextItems(std::vector<std::wstring> items) override;
    void SetRealItems(std::vector<double> items) override;
    void SetIntItems(std::vector<int> items) override;
    void SetRange(double min, double max) override;
    void SetCurrentIndex(int index) override;
    void SetRealValue(double value) override;
    std::wstring GetText() override { return text_; }
    double GetRealValue() override { return value_; }
    int GetIntValue() override;
    int FindItem(std::wstring text) override;
    int FindRealItem(double value) override;
    void ClearItems() override;

    struct Item {
        std::wstring text;
        double number = 0.0;  // the item's value (0 for a text that is not a number)
    };
    const std::vector<Item>& items() const { return items_; }
    int currentIndex() const { return index_; }
    bool listOnly() const { return listOnly_; }
    std::wstring shownValue() const override { return text_; }
    std::optional<std::wstring> enter(const std::wstring& text) override;

private:
    void showIndex();

    bool listOnly_ = true;
    bool flagA_ = true;
    std::vector<Item> items_;
    std::optional<std::pair<double, double>> range_;
    int index_ = -1;
    std::wstring text_;
    double value_ = 0.0;
};

// Kind 4.
class SimTextEdit : public SimControl, public virtual vtapi::ITextEditControl {
public:
    using SimControl::SimControl;

    void SetStyleFlagA(bool flag) override { flagA_ = flag; }
    void SetText(std::wstring text) override { text_ = std::move(text); }
    std::wstring GetText() override { return text_; }

    std::wstring shownValue() const override { return text_; }
    std::optional<std::wstring> enter(const std::wstring& text) override;

private:
    bool flagA_ = true;
    std::wstring text_;
};

// Kind 8.
class SimCheckBox : public SimControl, public virtual vtapi::ICheckBoxControl {
public:
    using SimControl::SimControl;

    void SetStyle(int style) override { style_ = style; }
    void SetChecked(bool checked) override { checked_ = checked; }
    bool GetChecked() override { return checked_; }

    std::wstring shownValue() const override { return checked_ ? L"1" : L"0"; }
    std::optional<std::wstring> enter(const std::wstring& text) override;

private:
    int style_ = 0;
    bool checked_ = false;
};

// Kind 9: one button of the group is pressed at a time.
class SimRadioGroup : public SimControl, public virtual vtapi::IRadioGroupControl {
public:
    using SimControl::SimControl;
    using SimControl::AddButton;

    void SetButtonStyle(int style) override { buttonStyle_ = style; }
    void AddButton(int buttonId, int icon, int position) override;
    void SetButtonHint(int buttonId, std::wstring hint) override;
    void SetButtonIconSource(int buttonId, std::wstring source) override;
    void SetButtonChecked(int buttonId, bool checked) override;
    bool IsButtonChecked(int buttonId) override;

    std::wstring shownValue() const override;
    void press(int buttonId) override { SetButtonChecked(buttonId, true); }

private:
    int buttonStyle_ = 0;
};

// Kind 11.
class SimPicture : public SimControl, public virtual vtapi::IPictureControl {
public:
    using SimControl::SimControl;

    void SetStyleFlagA(bool flag) override { flagA_ = flag; }
    void SetStyleFlagB(bool flag) override { flagB_ = flag; }
    void SetHeight(int height) override { height_ = height; }
    void LoadFile(std::wstring path) override { file_ = std::move(path); }
    void SetMaterial(std::wstring name) override { material_ = std::move(name); }
    void Refresh() override { ++refreshes_; }

    const std::wstring& file() const { return file_; }
    const std::optional<std::wstring>& material() const { return material_; }
    int height() const { return height_; }
    int refreshes() const { return refreshes_; }
    std::wstring shownValue() const override;

private:
    bool flagA_ = true;
    bool flagB_ = true;
    int height_ = 0;
    std::wstring file_;
    std::optional<std::wstring> material_;
    int refreshes_ = 0;
};

// Kind 42.
class SimButtonRow : public SimControl, public virtual vtapi::IButtonsControl {
public:
    using SimControl::SimControl;
    using SimControl::AddButton;

    void AddButton(int buttonId, std::wstring caption) override;
    void SetButtonChecked(int buttonId, bool checked) override;

    std::wstring shownValue() const override;
};

// Kind 43: the short and the full designation are the same text, as typed.
class SimMarking : public SimControl, public virtual vtapi::IMarkingControl {
public:
    using SimControl::SimControl;

    void SetStyle(int style, bool flag) override { style_ = style; styleFlagB_ = flag; }
    void SetText(int, std::wstring text) override { text_ = std::move(text); }
    std::wstring GetText(int, bool) override { return text_; }

    std::wstring shownValue() const override { return text_; }
    std::optional<std::wstring> enter(const std::wstring& text) override;

private:
    int style_ = 0;
    bool styleFlagB_ = false;
    std::wstring text_;
};

// Kinds 34 and 35: frames only.
class SimGroupBegin : public SimControl, public virtual vtapi::IGroupBeginControl {
public:
    using SimControl::SimControl;
};

class SimGroupEnd : public SimControl, public virtual vtapi::IGroupEndControl {
public:
    using SimControl::SimControl;
};

// Kind 10. The user edits a cell with "ROW,COLUMN=TEXT" when the cell is editable.
class SimGrid : public SimControl, public virtual vtapi::IGridControl {
public:
    using SimControl::SimControl;

    void SetStyleFlagA(bool flag) override { flagA_ = flag; }
    void SetStyleFlagB(bool flag) override { flagB_ = flag; }
    void SetColumnCount(int count) override;
    void SetRowCount(int count) override;
    void SetHeaderRowCount(int count) override { headerRows_ = count; }
    void SetColumnWidth(int column, int width) override;
    void SetCellText(int row, int column, std::wstring text) override;
    std::wstring GetCellText(int row, int column) override;
    int GetRowCount() override { return static_cast<int>(cells_.size()); }
    void SetCellEditable(int row, int column, bool editable) override;
    void Refresh() override { ++refreshes_; }

    int columnCount() const { return columns_; }
    int headerRowCount() const { return headerRows_; }
    int columnWidth(int column) const;
    bool cellEditable(int row, int column) const;
    std::wstring shownValue() const override;
    std::optional<std::wstring> enter(const std::wstring& text) override;

private:
    struct Cell {
        std::wstring text;
        bool editable = true;
    };
    Cell* cell(int row, int column);

    bool flagA_ = true;
    bool flagB_ = true;
    int columns_ = 0;
    int headerRows_ = 0;
    std::vector<int> widths_;
    std::vector<std::vector<Cell>> cells_;
    int refreshes_ = 0;
};

// A new control of the kind; null for a kind the host does not know.
vtapi::SmartPtr<SimControl> makeControl(vtapi::vtControlKindEnum kind);

// The kind's name as the controls listing shows it.
std::wstring kindName(int kind);
// Whether a user types or picks a value in a control of the kind (a group's frame, a picture, a
// row of buttons or an icon group takes none).
bool takesEntries(int kind);

}  // namespace hostsim
