// The controls' state and how each kind takes a user's entry.
#include "sim_controls.h"

#include <fmt/format.h>
#include <fmt/xchar.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <limits>

namespace hostsim {

namespace {

// A whole text read as a finite decimal number ("12", "0.5", "-3e2"); nothing for anything else:
// a number box takes no "0x20", "inf" or "nan".
std::optional<double> parseNumber(const std::wstring& text) {
    // The character filter comes first because wcstod alone would also take leading blanks,
    // hexadecimal, "inf" and "nan".
    if (text.empty() || text.find_first_not_of(L"0123456789+-.eE") != std::wstring::npos) return std::nullopt;
    wchar_t* end = nullptr;
    double v = std::wcstod(text.c_str(), &end);
    // The end check refuses text that is only partly a number, such as "1-2" or "5e", and the
    // finite check refuses one too large for a double, such as "1e999".
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::wstring number(double v) { return fmt::format(L"{}", v); }

// Why a box refuses a text that is no number; a comma written for the decimal point is named.
std::wstring notANumber(const std::wstring& text) {
    std::wstring pointed = text;
    std::replace(pointed.begin(), pointed.end(), L',', L'.');
    // "0,5" becomes "0.5", which parses, so the message can show the corrected form. "1,2,3"
    // becomes "1.2.3", which does not, and gets the plain message.
    if (pointed != text && parseNumber(pointed))
        return fmt::format(L"\"{}\" is not a number: the decimal mark is a point, as in {}", text, pointed);
    return fmt::format(L"\"{}\" is not a number", text);
}

// The host's integer reading of a shown number: NaN reads 0, out-of-range values the nearest bound.
int toInt(double v) {
    // NaN has to be caught first: every comparison with it is false, so it would slip past both
    // bounds below and reach lround.
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    // The bounds above keep the rounded result within int. Halves round away from zero: 2.5 gives
    // 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(v));
}

// Returns the reason for a refusal, or nothing when the value is acceptable. Both bounds belong to
// the range, and without a range every value passes.
std::optional<std::wstring> outsideRange(double v, const std::optional<std::pair<double, double>>& range) {
    if (range && (v < range->first || v > range->second))
        return fmt::format(L"{} is outside {}..{}", number(v), number(range->first), number(range->second));
    return std::nullopt;
}

bool sameNumber(double a, double b) {
    // The tolerance is absolute up to magnitude 1 and relative above it: near 1000000 it is 0.001,
    // so 1000000.0005 still counts as equal.
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

}  // namespace

void SimControl::AddButton(int commandId, int icon, std::wstring hint, std::wstring iconSource) {
    buttons_.push_back({commandId, icon, std::move(hint), std::move(iconSource), false});
}

// The result points into buttons_ itself, not at a copy; with duplicate ids the first one added
// wins.
const InnerButton* SimControl::findButton(int id) const {
    for (const auto& b : buttons_)
        if (b.id == id) return &b;
    return nullptr;
}

// Shared convention of every enter(): an empty optional means the entry was taken, a string is the
// reason it was refused. Kinds that do not override this refuse everything.
std::optional<std::wstring> SimControl::enter(const std::wstring&) {
    return std::wstring(L"it takes no entry");
}

// ---- numeric edits

void SimNumericEdit::SetRange(double min, double max) { range_ = std::make_pair(min, max); }

int SimNumericEdit::GetIntValue() { return toInt(value_); }

std::wstring SimNumericEdit::shownValue() const {
    // An integer edit rounds only what it shows: with value_ at 2.6 it shows 3 while value_ stays
    // 2.6.
    return kind() == vtapi::vtControlIntEdit ? fmt::format(L"{}", toInt(value_)) : number(value_);
}

std::optional<std::wstring> SimNumericEdit::enter(const std::wstring& text) {
    auto v = parseNumber(text);
    if (!v) return notANumber(text);
    // The test is on the value, not the spelling, so "3e2" and "2.0" pass and "2.5" is refused.
    if (kind() == vtapi::vtControlIntEdit && *v != std::trunc(*v))
        return fmt::format(L"\"{}\" is not a whole number", text);
    // All checks come before the assignment, so a refused entry leaves the old value in place.
    if (auto why = outsideRange(*v, range_)) return why;
    value_ = *v;
    return std::nullopt;
}

// ---- lists

void SimComboList::SetTextItems(std::vector<std::wstring> items) {
    items_.clear();
    // An item whose text is no number carries 0.0 as its number; enter() has to allow for this
    // when it searches by number.
    for (auto& t : items) items_.push_back({t, parseNumber(t).value_or(0.0)});
    // The index survives a change of items, so text_ and value_ must be taken again from whatever
    // item now stands at it.
    showIndex();
}

void SimComboList::SetRealItems(std::vector<double> items) {
    items_.clear();
    for (double v : items) items_.push_back({number(v), v});
    showIndex();
}

void SimComboList::SetIntItems(std::vector<int> items) {
    items_.clear();
    for (int v : items) items_.push_back({fmt::format(L"{}", v), static_cast<double>(v)});
    showIndex();
}

// The range limits only numbers typed through enter(); picking an item or calling SetRealValue
// does not consult it.
void SimComboList::SetRange(double min, double max) { range_ = std::make_pair(min, max); }

void SimComboList::SetCurrentIndex(int index) {
    index_ = index;
    // Cleared here because showIndex() leaves text_ and value_ alone for index -1; without this,
    // deselecting would keep the former item's text on show.
    text_.clear();
    value_ = 0.0;
    showIndex();
}

// A value among the items shows that item; any other value shows as the number itself.
void SimComboList::SetRealValue(double value) {
    index_ = FindRealItem(value);
    text_ = index_ >= 0 ? items_[index_].text : number(value);
    // Keeps the exact value given, even where the matching item's number differs from it within
    // the tolerance.
    value_ = value;
}

int SimComboList::GetIntValue() { return toInt(value_); }

// The comparison is exact, including case and blanks, and the first of several equal items is
// returned; -1 means none.
int SimComboList::FindItem(std::wstring text) {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].text == text) return static_cast<int>(i);
    return -1;
}

int SimComboList::FindRealItem(double value) {
    for (size_t i = 0; i < items_.size(); ++i)
        if (sameNumber(items_[i].number, value)) return static_cast<int>(i);
    return -1;
}

void SimComboList::ClearItems() {
    items_.clear();
    // Unlike the item setters, this also forgets the index, so items set afterwards show nothing
    // until one is chosen.
    index_ = -1;
    text_.clear();
    value_ = 0.0;
}

// An index the list does not have shows nothing, though the index is kept as set; a typed value
// (no index) stays shown when the items change.
void SimComboList::showIndex() {
    // The index may be set before the items: with index 2 and no items nothing shows, and once
    // three items are set the third one appears.
    if (index_ >= 0 && index_ < static_cast<int>(items_.size())) {
        text_ = items_[index_].text;
        value_ = items_[index_].number;
    } else if (index_ != -1) {
        text_.clear();
        value_ = 0.0;
    }
}

std::optional<std::wstring> SimComboList::enter(const std::wstring& text) {
    int found = FindItem(text);
    auto v = parseNumber(text);
    // Lets "0.50" pick the item "0.5". Text lists are left out because their non-numeric items
    // carry 0, so typing "0" would otherwise pick the first of them.
    if (found < 0 && v && kind() != vtapi::vtControlTextList) found = FindRealItem(*v);
    if (found >= 0) {
        SetCurrentIndex(found);
        return std::nullopt;
    }
    // Only a real list that is not restricted to its items accepts a number of its own; the other
    // lists end here when no item matched.
    bool typed = kind() == vtapi::vtControlRealList && !listOnly_;
    if (!typed) return fmt::format(L"the list has no item \"{}\"", text);
    if (!v) return notANumber(text);
    if (auto why = outsideRange(*v, range_)) return why;
    // Index -1 marks a typed value, which showIndex() then preserves. The text stays as typed, so
    // "1e2" is shown as "1e2" while value_ is 100.
    index_ = -1;
    text_ = text;
    value_ = *v;
    return std::nullopt;
}

// ---- text boxes, check boxes, designation

std::optional<std::wstring> SimTextEdit::enter(const std::wstring& text) {
    text_ = text;
    return std::nullopt;
}

std::optional<std::wstring> SimCheckBox::enter(const std::wstring& text) {
    // Exactly these two strings are taken; "true" or " 1" is refused and the box keeps its state.
    if (text != L"0" && text != L"1") return fmt::format(L"\"{}\" is neither 0 nor 1", text);
    checked_ = text == L"1";
    return std::nullopt;
}

std::optional<std::wstring> SimMarking::enter(const std::wstring& text) {
    text_ = text;
    return std::nullopt;
}

// ---- icon groups and button rows

void SimRadioGroup::AddButton(int buttonId, int icon, int position) {
    (void)position;
    // The position is ignored, so buttons stand in the order they were added. The caption starts
    // empty and is filled by SetButtonHint().
    buttons_.push_back({buttonId, icon, L"", L"", false});
}

void SimRadioGroup::SetButtonHint(int buttonId, std::wstring hint) {
    // The hint is copied rather than moved because the loop goes on and may meet the same id
    // again; an unknown id changes nothing.
    for (auto& b : buttons_)
        if (b.id == buttonId) b.caption = hint;
}

void SimRadioGroup::SetButtonIconSource(int buttonId, std::wstring source) {
    for (auto& b : buttons_)
        if (b.id == buttonId) b.iconSource = source;
}

// Pressing one button of the group releases the others.
void SimRadioGroup::SetButtonChecked(int buttonId, bool checked) {
    // Without this exit, checking an unknown id would release every button of the group.
    if (!findButton(buttonId)) return;
    for (auto& b : buttons_) {
        // Releasing a button leaves the others as they are, so a group can end up with none
        // pressed.
        if (b.id == buttonId) b.checked = checked;
        else if (checked) b.checked = false;
    }
}

bool SimRadioGroup::IsButtonChecked(int buttonId) {
    const InnerButton* b = findButton(buttonId);
    return b && b->checked;
}

std::wstring SimRadioGroup::shownValue() const {
    std::wstring out;
    // Lists the ids of pressed buttons, separated by blanks; the result is empty when none is
    // pressed.
    for (const auto& b : buttons_)
        if (b.checked) out += (out.empty() ? L"" : L" ") + fmt::format(L"{}", b.id);
    return out;
}

void SimButtonRow::AddButton(int buttonId, std::wstring caption) {
    buttons_.push_back({buttonId, 0, std::move(caption), L"", false});
}

void SimButtonRow::SetButtonChecked(int buttonId, bool checked) {
    // Buttons of a row are independent: pressing one does not release the others, unlike in
    // SimRadioGroup.
    for (auto& b : buttons_)
        if (b.id == buttonId) b.checked = checked;
}

std::wstring SimButtonRow::shownValue() const {
    std::wstring out;
    for (const auto& b : buttons_) out += (out.empty() ? L"" : L" | ") + b.caption;
    return out;
}

std::wstring SimPicture::shownValue() const {
    // A material, once set, takes precedence over the file.
    if (material_) return L"material: " + *material_;
    return file_;
}

// ---- grid

void SimGrid::SetColumnCount(int count) {
    columns_ = std::max(count, 0);
    widths_.resize(columns_, 0);
    // Every row must hold exactly columns_ cells, since cell() checks a column against columns_
    // and not against the row. Shrinking drops the cut cells with their text.
    for (auto& row : cells_) row.resize(columns_);
}

void SimGrid::SetRowCount(int count) {
    // Rows that remain keep their cells; new ones get columns_ empty cells. Rows may be set before
    // columns, as SetColumnCount() widens the existing ones.
    cells_.resize(std::max(count, 0), std::vector<Cell>(columns_));
}

void SimGrid::SetColumnWidth(int column, int width) {
    if (column >= 0 && column < columns_) widths_[column] = width;
}

// The one bounds check for cell access: null for a position outside the grid, which the callers
// turn into no action, an empty result or a refusal. The pointer does not outlast a change of the
// row or column count.
SimGrid::Cell* SimGrid::cell(int row, int column) {
    if (row < 0 || row >= static_cast<int>(cells_.size()) || column < 0 || column >= columns_) return nullptr;
    return &cells_[row][column];
}

void SimGrid::SetCellText(int row, int column, std::wstring text) {
    if (Cell* c = cell(row, column)) c->text = std::move(text);
}

std::wstring SimGrid::GetCellText(int row, int column) {
    Cell* c = cell(row, column);
    return c ? c->text : std::wstring();
}

void SimGrid::SetCellEditable(int row, int column, bool editable) {
    if (Cell* c = cell(row, column)) c->editable = editable;
}

int SimGrid::columnWidth(int column) const {
    return column >= 0 && column < columns_ ? widths_[column] : 0;
}

bool SimGrid::cellEditable(int row, int column) const {
    // The cast only borrows the bounds check of the non-const cell(); nothing is modified. It must
    // come first, as it guards the indexing after it.
    return const_cast<SimGrid*>(this)->cell(row, column) && cells_[row][column].editable;
}

std::wstring SimGrid::shownValue() const {
    std::wstring out;
    for (const auto& row : cells_) {
        std::wstring line;
        // Two rows of two cells read "a | b / c | d".
        for (size_t c = 0; c < row.size(); ++c) line += (c ? L" | " : L"") + row[c].text;
        out += (out.empty() ? L"" : L" / ") + line;
    }
    return out;
}

// "ROW,COLUMN=TEXT": the header rows and read-only cells refuse typing.
std::optional<std::wstring> SimGrid::enter(const std::wstring& text) {
    int row = 0, column = 0, consumed = 0;
    // %n is not counted in the result of 2 and is reached only after the "=", so consumed still
    // being 0 reveals a missing "=". For "1,2=abc" it is 4, and the text from there on is "abc".
    if (std::swscanf(text.c_str(), L"%d,%d=%n", &row, &column, &consumed) != 2 || consumed == 0)
        return fmt::format(L"\"{}\" is not ROW,COLUMN=TEXT", text);
    Cell* c = cell(row, column);
    if (!c) return fmt::format(L"the grid has no cell {},{}", row, column);
    // Header rows refuse typing even where a cell is marked editable. SetCellText() has no such
    // limit, so code can still fill them.
    if (row < headerRows_ || !c->editable) return fmt::format(L"cell {},{} is read-only", row, column);
    // Nothing after the "=" is a valid entry and empties the cell.
    c->text = text.substr(consumed);
    return std::nullopt;
}

// ---- factory

vtapi::SmartPtr<SimControl> makeControl(vtapi::vtControlKindEnum kind) {
    // Several kinds share a class, so the kind is handed to the object, which tells them apart
    // through kind().
    switch (kind) {
    case vtapi::vtControlTextEdit: return makeObject<SimTextEdit>(kind);
    case vtapi::vtControlIntList:
    case vtapi::vtControlRealList:
    case vtapi::vtControlTextList: return makeObject<SimComboList>(kind);
    case vtapi::vtControlCheckBox: return makeObject<SimCheckBox>(kind);
    case vtapi::vtControlRadioGroup: return makeObject<SimRadioGroup>(kind);
    case vtapi::vtControlGrid: return makeObject<SimGrid>(kind);
    case vtapi::vtControlPicture: return makeObject<SimPicture>(kind);
    case vtapi::vtControlIntEdit:
    case vtapi::vtControlRealEdit: return makeObject<SimNumericEdit>(kind);
    case vtapi::vtControlGroupBegin: return makeObject<SimGroupBegin>(kind);
    case vtapi::vtControlGroupEnd: return makeObject<SimGroupEnd>(kind);
    case vtapi::vtControlButtons: return makeObject<SimButtonRow>(kind);
    case vtapi::vtControlMarking: return makeObject<SimMarking>(kind);
    }
    // A kind the host does not know still gives a control, answering only the base methods.
    return makeObject<SimControl>(kind);
}

// Has to agree with the classes that override enter(): a new kind that accepts typing must be
// listed here too. Unknown kinds answer false.
bool takesEntries(int kind) {
    switch (kind) {
    case vtapi::vtControlTextEdit:
    case vtapi::vtControlIntList:
    case vtapi::vtControlRealList:
    case vtapi::vtControlTextList:
    case vtapi::vtControlCheckBox:
    case vtapi::vtControlGrid:
    case vtapi::vtControlIntEdit:
    case vtapi::vtControlRealEdit:
    case vtapi::vtControlMarking: return true;
    }
    return false;
}

std::wstring kindName(int kind) {
    switch (kind) {
    case vtapi::vtControlTextEdit: return L"text edit";
    case vtapi::vtControlIntList: return L"integer list";
    case vtapi::vtControlRealList: return L"real list";
    case vtapi::vtControlTextList: return L"text list";
    case vtapi::vtControlCheckBox: return L"check box";
    case vtapi::vtControlRadioGroup: return L"icon group";
    case vtapi::vtControlGrid: return L"grid";
    case vtapi::vtControlPicture: return L"picture";
    case vtapi::vtControlIntEdit: return L"integer edit";
    case vtapi::vtControlRealEdit: return L"real edit";
    case vtapi::vtControlGroupBegin: return L"group begin";
    case vtapi::vtControlGroupEnd: return L"group end";
    case vtapi::vtControlButtons: return L"button row";
    case vtapi::vtControlMarking: return L"designation";
    }
    // An unknown kind is named by its number, for example "kind 99".
    return fmt::format(L"kind {}", kind);
}

}  // namespace hostsim
