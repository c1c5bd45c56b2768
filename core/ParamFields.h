// The parameter fields of a kind as one table. A row names the panel box that shows a value, the
// key the value is stored under in a built part's "PARAMS" section, and the member of the kind's
// block that carries it. The panel lays out its boxes, reopens a part and hands over on OK through
// the rows; a model writes "PARAMS" from the same rows, so what a part stores is what its panel
// reads back. A row's stored type is its member's type (real, integer, flag or text).
#pragma once

#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/TesmarBuilder.h"

namespace fields {

// How a value is entered; a row without a box is stored only (its panel is not built yet).
enum class Entry {
    None,
    Length,  // a real edit box, step 10
    Count,   // an integer edit box, step 1
    Angle,   // a real list of usual angles that also takes a typed value within the range
    Choice,  // a real list taking its items only; the value is the chosen item
    Method,  // a text list of construction methods; the value is the position in the list
    Position,  // a text list of a drawing's settings; the value is the position in the list
    Check,     // a check box; the value is whether it is ticked
    Shown,     // a disabled box showing what the panel computes from the others; no member
    ShownCount,  // the same for a whole number
    Computed,  // a disabled box holding a size the panel works out from the others, kept and handed
               // over as an entered length is
    Own,       // a control the kind's panel lays out itself at this place (the reducing elbow's
               // sector grid); no member
};

// The page that shows a box: the fitting's values, or the drawing's own settings (its curve
// dimensioning or its bend lines). A box on the drawing's page belongs to the whole kind: every
// type names it alike, it is laid out once and hands its value to the type shown.
enum class Page {
    Values,
    Drawing,
};

// What else hangs on a value.
enum class Role {
    Plain,
    ShellDiameter,  // the automatic neutral-layer coefficient follows the shell it sizes
    BendRadius,     // enters the bend radius that the automatic coefficient follows
};

// Where a value lives in its block: reached through a chain of members, so a component's seam
// angle is named as plainly as the block's own diameter.
template <class Block, class T>
struct Slot {
    T& (*ref)(Block&) = nullptr;
    const T& (*get)(const Block&) = nullptr;
};
template <class Block>
using Member = std::variant<Slot<Block, double>, Slot<Block, int>, Slot<Block, bool>, Slot<Block, std::wstring>>;

namespace detail {
template <class>
struct MemberClass;
template <class C, class T>
struct MemberClass<T C::*> {
    using type = C;
};

template <class Object>
constexpr auto& walk(Object& object) {
    return object;
}
template <auto First, auto... Rest, class Object>
constexpr auto& walk(Object& object) {
    return walk<Rest...>(object.*First);
}

template <auto First, auto... Rest>
constexpr auto memberAt() {
    using Block = typename MemberClass<decltype(First)>::type;
    using T = std::remove_cvref_t<decltype(walk<First, Rest...>(std::declval<Block&>()))>;
    return Member<Block>(Slot<Block, T>{[](Block& b) -> T& { return walk<First, Rest...>(b); },
                                        [](const Block& b) -> const T& { return walk<First, Rest...>(b); }});
}
}  // namespace detail

// The member at the end of a chain of member pointers: at<&Block::D>, or
// at<&Block::LeftPipe, &stParams_SubPart::B> for a component's value.
template <auto First, auto... Rest>
inline constexpr auto at = detail::memberAt<First, Rest...>();

template <class Block>
struct FieldRow {
    int controlId = 0;            // the box on the panel; 0 while no panel shows the value
    const wchar_t* key = L"";     // its key in "PARAMS"; empty for a value the part does not keep
    Member<Block> member{};
    Entry entry = Entry::None;
    const wchar_t* caption = L"";
    double min = 0.0;
    double max = 0.0;
    double step = 0.0;  // of an edit box; 0: 10 for a length, 1 for a count
    std::span<const double> items{};            // Angle and Choice lists
    std::span<const wchar_t* const> methods{};  // Method and Position lists
    double start = 0.0;                       // a new part's value; list position for Choice and Method
    unsigned shownWith = 0;  // bit m: shown with construction method m; 0: always shown with its type
    Role role = Role::Plain;
    // The boxes of a type are laid out by place, then in table order, which is the stored order:
    // a value may come earlier on the panel than in the part's list.
    int place = 0;
    // On the panel of a fitting of several parts: shown with the whole fitting (0) or its n-th part.
    int part = 0;
    Page page = Page::Values;
};

// Whether a built part keeps the row's value in "PARAMS": a row without a key is a drawing's
// setting or a value only shown, which a reopened part starts anew.
template <class Block>
constexpr bool isStored(const FieldRow<Block>& row) {
    return row.key != nullptr && row.key[0] != L'\0';
}

// What the boxes of several kinds offer alike: the largest length, the usual end-cut angles (the
// second cut of a ridge may be 0), and the seam's usual places round the shell.
inline constexpr double kBig = 100000;
inline constexpr double kCutAngles[] = {15, 30, 45, 60, 75};
inline constexpr double kCutAnglesFromZero[] = {0, 15, 30, 45, 60, 75};
inline constexpr double kSeamTwo[] = {0, 180};
inline constexpr double kSeamFour[] = {0, 90, 180, 270};

// The value of a row in a block, as its own type.
template <class Block, class F>
decltype(auto) visitValue(const Member<Block>& member, const Block& block, F&& f) {
    return std::visit([&](const auto& slot) -> decltype(auto) { return f(slot.get(block)); }, member);
}

// The keys of the sheet and material values that close the lists, in their stored order; the
// thickness is the kind's own, the others are the record's head.
inline constexpr const wchar_t* kKeyUseBQT = L"UseBQT";
inline constexpr const wchar_t* kKeyMaterial = L"Material";
inline constexpr const wchar_t* kKeyLocation = L"Location";
inline constexpr const wchar_t* kKeyDensity = L"Ro";
inline constexpr const wchar_t* kKeyThickness = L"s";
inline constexpr const wchar_t* kKeyKMode = L"idxK";
inline constexpr const wchar_t* kKeyK = L"k";

// The sections a build leaves on its macro element: its values, and the fitting's designation
// and name. The part carries those of the fitting last built in it, and a part may hold a second
// fitting built beside the first: each edit reads its own from its element.
inline constexpr const wchar_t* kParamsSection = L"PARAMS";
inline constexpr const wchar_t* kTitleSection = L"TITLE";
inline constexpr const wchar_t* kKeyMarking = L"Marking";
inline constexpr const wchar_t* kKeyName = L"Name";

}  // namespace fields
