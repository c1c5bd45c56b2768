// The value boxes of a kind, driven by its field rows (core/ParamFields.h): laid out with their
// starting values (a reopened part's stored values in edit mode), shown by type and construction
// method, read back into the kind's block and handed over on OK. A box is found by the row that
// made it, so no control id is written anywhere but in its row.
#pragma once

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "core/ParamFields.h"
#include "core/TesmarBuilder.h"
#include "panels/PanelFrame.h"
#include "panels/StoredParams.h"

// One type of a kind: the command that builds it, where OK hands its block over, its rows, the
// ways its development curve may be dimensioned (none: nothing to dimension), and the sheet its
// drawing starts on.
template <class Block>
struct FieldType {
    int command = 0;
    Block TesmarBuilder::*block = nullptr;
    std::span<const fields::FieldRow<Block>> rows{};
    std::span<const std::wstring> dimMethods{};
    vtapi::vtDocumentFormatEnum format = vtapi::vtFormatA3;
    // A second command showing the same block in the same boxes (the two round-to-rectangle
    // transitions), starting from its own rows: the same boxes in the same order, other values.
    int twinCommand = 0;
    std::span<const fields::FieldRow<Block>> twinRows{};
};

// Whether a type shows the block of a command.
template <class Block>
bool serves(const FieldType<Block>& type, int command) {
    return command == type.command || (type.twinCommand != 0 && command == type.twinCommand);
}

// The rows a type's boxes start from when the panel opens on a command.
template <class Block>
std::span<const fields::FieldRow<Block>> startRows(const FieldType<Block>& type, int command) {
    return type.twinCommand != 0 && command == type.twinCommand && !type.twinRows.empty() ? type.twinRows : type.rows;
}

// A box's starting value: the row's own, or the one stored with the reopened part. A stored choice
// is the chosen item's value, found among the list's items once the list exists.
struct FieldStart {
    double value = 0.0;
    bool storedChoice = false;
};

// Whether a row's box belongs to the given construction method (-1: the list shows none of them).
template <class Block>
bool shownWithMethod(const fields::FieldRow<Block>& row, int method) {
    return row.shownWith == 0 || (method >= 0 && ((row.shownWith >> method) & 1u) != 0);
}

// The rows with a box, in the order the panel lays them out.
template <class Block>
std::vector<const fields::FieldRow<Block>*> boxRows(std::span<const fields::FieldRow<Block>> rows) {
    std::vector<const fields::FieldRow<Block>*> boxes;
    for (const auto& row : rows)
        if (row.controlId != 0 && row.entry != fields::Entry::None) boxes.push_back(&row);
    std::stable_sort(boxes.begin(), boxes.end(), [](const auto* a, const auto* b) { return a->place < b->place; });
    return boxes;
}

// The rows with a box on one page, in the order the panel lays them out.
template <class Block>
std::vector<const fields::FieldRow<Block>*> boxRowsOn(std::span<const fields::FieldRow<Block>> rows, fields::Page page) {
    std::vector<const fields::FieldRow<Block>*> boxes = boxRows(rows);
    std::erase_if(boxes, [page](const auto* row) { return row->page != page; });
    return boxes;
}

// Whether a row's box holds a value of the block (not one only shown, nor the kind's own control).
template <class Block>
bool holdsValue(const fields::FieldRow<Block>& row) {
    using fields::Entry;
    return row.entry != Entry::Shown && row.entry != Entry::ShownCount && row.entry != Entry::Own &&
           row.entry != Entry::None;
}

template <class Block>
const fields::FieldRow<Block>* rowWithId(std::span<const fields::FieldRow<Block>> rows, int id) {
    for (const auto& row : rows)
        if (row.controlId != 0 && row.controlId == id) return &row;
    return nullptr;
}

template <class Block>
const fields::FieldRow<Block>* rowWithEntry(std::span<const fields::FieldRow<Block>> rows, fields::Entry entry) {
    for (const auto& row : rows)
        if (row.controlId != 0 && row.entry == entry) return &row;
    return nullptr;
}

template <class Block>
const fields::FieldRow<Block>* rowWithRole(std::span<const fields::FieldRow<Block>> rows, fields::Role role) {
    for (const auto& row : rows)
        if (row.controlId != 0 && row.role == role) return &row;
    return nullptr;
}

// Whether a value lies within the range of its row's box (a row without a range takes any). A box
// holds a typed value to its range, but a reopened part's stored value stands as it was saved: a
// panel sizes or loops by a value only once it is known to lie here.
template <class Block>
bool withinBox(const fields::FieldRow<Block>& row, double value) {
    return !(row.min < row.max) || (value >= row.min && value <= row.max);
}

// The starting value of a row's box; `stored` is open only in edit mode on the edited type. A key
// missing from the store keeps the new part's value, and a stored method must be one of the list's.
// A value the part does not keep starts as on a new part.
template <class Block>
FieldStart startOf(const fields::FieldRow<Block>& row, const StoredParams* stored) {
    FieldStart start{row.start, false};
    if (!stored || !stored->isOpen() || !fields::isStored(row)) return start;
    switch (row.entry) {
    case fields::Entry::Count: {
        int count = static_cast<int>(start.value);
        stored->read(row.key, count, row.controlId);
        start.value = count;
        break;
    }
    case fields::Entry::Method: {
        int method = static_cast<int>(start.value);
        stored->readIndex(row.key, method, static_cast<int>(row.methods.size()), row.controlId);
        start.value = method;
        break;
    }
    case fields::Entry::Choice:
        start.storedChoice = stored->read(row.key, start.value, row.controlId);
        if (!start.storedChoice) start.value = row.start;
        break;
    default:
        stored->read(row.key, start.value, row.controlId);
        break;
    }
    return start;
}

inline std::vector<std::wstring> methodKeys(std::span<const wchar_t* const> methods) {
    return {methods.begin(), methods.end()};
}

// Lays out one row's box on a page.
template <class Block>
void addFieldBox(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page,
                 const fields::FieldRow<Block>& row, const FieldStart& start, bool visible) {
    using fields::Entry;
    switch (row.entry) {
    case Entry::Length:
        addNumberBox(controls, page, {row.controlId, row.caption, row.min, row.max, row.step ? row.step : 10},
                     start.value, visible);
        break;
    case Entry::Count:
        addNumberBox(controls, page, {row.controlId, row.caption, row.min, row.max, row.step ? row.step : 1, true},
                     start.value, visible);
        break;
    case Entry::Angle:
        addRealList(controls, page,
                    {row.controlId, row.caption, {row.items.begin(), row.items.end()}, row.min, row.max},
                    start.value, visible);
        break;
    case Entry::Choice: {
        auto list = addRealList(controls, page,
                                {row.controlId, row.caption, {row.items.begin(), row.items.end()}, 0, 0, true},
                                start.storedChoice ? row.start : start.value, visible);
        // A stored value that is none of the items keeps the first choice.
        if (list && start.storedChoice) {
            const int position = list->FindRealItem(start.value);
            if (position >= 0) list->SetCurrentIndex(position);
        }
        break;
    }
    case Entry::Method:
    case Entry::Position:
        addTextList(controls, page, row.controlId, row.caption, methodKeys(row.methods), static_cast<int>(start.value),
                    visible);
        break;
    case Entry::Check:
        addCheckBox(controls, page, row.controlId, row.caption, start.value != 0.0, visible);
        break;
    case Entry::Shown:
    case Entry::ShownCount:
        addShownValue(controls, page, row.controlId, row.caption, visible, 0.0, row.entry == Entry::ShownCount);
        break;
    case Entry::Computed:
        addShownValue(controls, page, row.controlId, row.caption, visible, start.value);
        break;
    case Entry::Own:
    case Entry::None:
        break;
    }
}

// The position of the method a type's list shows (-1: none of them); 0 for a type without methods.
template <class Block>
int chosenMethod(const PanelControls& controls, const FieldType<Block>& type) {
    const auto* row = rowWithEntry(type.rows, fields::Entry::Method);
    return row ? indexOfTranslated(controls.listText(row->controlId), row->methods) : 0;
}

// Shows the value boxes of a type with the given method, or hides them all.
template <class Block>
void showFields(const PanelControls& controls, const FieldType<Block>& type, bool typeShown, int method) {
    for (const auto* row : boxRowsOn(type.rows, fields::Page::Values))
        controls.show(row->controlId, typeShown && shownWithMethod(*row, method));
}

// What a box holds, as its row's member takes it.
template <class Block>
double boxValue(const PanelControls& controls, const fields::FieldRow<Block>& row) {
    switch (row.entry) {
    case fields::Entry::Length:
    case fields::Entry::Computed: return controls.value(row.controlId);
    case fields::Entry::Count: return controls.intValue(row.controlId);
    case fields::Entry::Angle:
    case fields::Entry::Choice: return controls.listValue(row.controlId);
    case fields::Entry::Method:
    case fields::Entry::Position: return indexOfTranslated(controls.listText(row.controlId), row.methods);
    case fields::Entry::Check: return controls.checked(row.controlId) ? 1.0 : 0.0;
    case fields::Entry::Shown:
    case fields::Entry::ShownCount:
    case fields::Entry::Own:
    case fields::Entry::None: break;
    }
    return 0.0;
}

template <class Block>
void setMember(const fields::FieldRow<Block>& row, Block& block, double value) {
    std::visit(
        [&](const auto& slot) {
            if (!slot.ref) return;  // a value only shown has no member
            auto& member = slot.ref(block);
            using T = std::remove_cvref_t<decltype(member)>;
            if constexpr (std::is_arithmetic_v<T>) member = static_cast<T>(value);
        },
        row.member);
}

// Every box of a type read into a block, whatever the method (the rules look at all of them);
// `boxes` are the type's boxRows, which a panel reading on every change lays out once.
template <class Block>
Block readBoxes(const PanelControls& controls, std::span<const fields::FieldRow<Block>* const> boxes) {
    Block block{};
    for (const auto* row : boxes)
        if (holdsValue(*row)) setMember(*row, block, boxValue(controls, *row));
    return block;
}

// Whether two blocks hold, bit for bit, the same value in every member a box of `boxes` fills.
// Blocks readBoxes made from those boxes differ nowhere else, so two that agree here are the same
// entries to any rule (a -0 is no 0 here, and a NaN never agrees).
template <class Block>
bool sameBoxValues(std::span<const fields::FieldRow<Block>* const> boxes, const Block& a, const Block& b) {
    for (const auto* row : boxes) {
        if (!holdsValue(*row)) continue;
        const bool same = std::visit(
            [&](const auto& slot) {
                if (!slot.get) return true;
                const auto& x = slot.get(a);
                const auto& y = slot.get(b);
                using T = std::remove_cvref_t<decltype(x)>;
                if constexpr (std::is_arithmetic_v<T>) return std::memcmp(&x, &y, sizeof(T)) == 0;
                else return true;  // no box fills it
            },
            row->member);
        if (!same) return false;
    }
    return true;
}

template <class Block>
Block readBlock(const PanelControls& controls, const FieldType<Block>& type) {
    const auto boxes = boxRows(type.rows);
    return readBoxes<Block>(controls, boxes);
}

// Only the values the shown method takes, and the method itself when the list shows one: every
// reader derives the others, so nothing derived here can disagree with them.
template <class Block>
void handOverFields(const PanelControls& controls, const FieldType<Block>& type, Block& block) {
    const int method = chosenMethod(controls, type);
    for (const auto* row : boxRows(type.rows)) {
        if (!holdsValue(*row)) continue;
        if (row->entry == fields::Entry::Method) {
            if (method >= 0) setMember(*row, block, method);
        } else if (shownWithMethod(*row, method)) {
            setMember(*row, block, boxValue(controls, *row));
        }
    }
}
