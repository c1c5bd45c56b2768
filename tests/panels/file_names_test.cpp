// The names a panel's parts are saved under, guarded before OK in every kind: two parts of one
// fitting whose files would be one (compared as the files are named, after the host's naming mode
// and the characters a file name cannot hold), and a part whose file would show no name (nothing
// visible in its designation and name, or dots alone). Each keeps OK disabled with its line.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include <string>
#include <vector>

#include "panels/ConicalPipes.h"
#include "panels/CylindricalPipes.h"
#include "panels/ShapedPipes.h"
#include "panels/Tap_1.h"
#include "panels/Tap_2.h"
#include "panels/Tap_3.h"
#include "panels/Tap_4.h"
#include "panels/Tee_1.h"
#include "panels/Tee_2.h"
#include "panels/Tee_3.h"
#include "panels/Tee_4.h"
#include "panels/Tee_5.h"
#include "panels/TransitionalPipes_Type1.h"
#include "panels/TransitionalPipes_Type2.h"
#include "panels/support/panel_session.h"
#include "text.h"

namespace {

using paneltest::PanelSession;
using Result = hostsim::SessionOutcome::Result;

const std::wstring kOneFile = L"Детали сохраняются под одним именем: ";
const std::wstring kNoName = L"Необходимо задать наименование или обозначение";

// A part as its panel shows it: its entry in the part list, its designation and name boxes (or
// its row of the reducing elbow's sector grid), and how the error list names it.
struct NamedPart {
    std::wstring item;
    int designation = 0;
    int name = 0;
    int gridRow = 0;
    std::wstring shownAs = item;
};

struct Kind {
    int command;
    TesmarBuilder& (*run)(PanelSession&);
    int partList;
    NamedPart whole;
    std::vector<NamedPart> parts;
    bool numbered = false;  // the parts' files carry their number after the name ("Патрубок_2")
};

template <class Panel, int command>
TesmarBuilder& runPanel(PanelSession& s) {
    return s.run<Panel>(command);
}

NamedPart sector(int row) {
    return {L"Сектор конический поз.3", 0, 0, row, fmt::format(L"Сектор конический поз.3, № {}", row)};
}

NamedPart piece(const wchar_t* item, int designation, int name) { return {item, designation, name}; }

const std::vector<Kind>& multiPartKinds() {
    static const std::vector<Kind> kinds = {
        {222, runPanel<TransitionalPipes_Type2, 222>, 301, piece(L"Утка", 337, 341),
         {piece(L"Патрубок левый", 338, 342), piece(L"Патрубок переходный", 339, 343),
          piece(L"Патрубок правый", 340, 344)}},
        {251, runPanel<Tee_1, 251>, 301, piece(L"Тройник", 337, 341),
         {piece(L"Патрубок центральный", 338, 342), piece(L"Патрубок левый", 339, 343),
          piece(L"Патрубок правый", 340, 344)}},
        {252, runPanel<Tee_2, 252>, 301, piece(L"Тройник", 330, 334),
         {piece(L"Патрубок 1", 331, 335), piece(L"Патрубок 2", 332, 336), piece(L"Патрубок 3", 333, 337)}, true},
        {253, runPanel<Tee_3, 253>, 301, piece(L"Тройник", 339, 342),
         {piece(L"Патрубок", 340, 343), piece(L"Труба", 341, 344)}},
        {254, runPanel<Tee_4, 254>, 301, piece(L"Тройник", 335, 338),
         {piece(L"Патрубок левый", 336, 339), piece(L"Патрубок правый", 337, 340)}},
        {255, runPanel<Tee_5, 255>, 301, piece(L"Тройник", 338, 341),
         {piece(L"Ствол", 339, 342), piece(L"Ответвление", 340, 343)}},
        {271, runPanel<Tap_1, 271>, 305, piece(L"Отвод", 340, 341),
         {piece(L"Полусектор поз.1", 349, 352), piece(L"Полусектор поз.2", 350, 353),
          piece(L"Сектор поз.3", 351, 354)}},
        {272, runPanel<Tap_2, 272>, 365, piece(L"Отвод", 397, 401),
         {piece(L"Полусектор поз.1", 398, 402), piece(L"Полусектор поз.2", 399, 403),
          piece(L"Сектор поз.3", 400, 404)}},
        {273, runPanel<Tap_3, 273>, 417, piece(L"Отвод", 450, 454),
         {piece(L"Полусектор поз.1", 451, 455), piece(L"Полусектор поз.2", 452, 456),
          piece(L"Сектор поз.3", 453, 457)}},
        {274, runPanel<Tap_4, 274>, 301, piece(L"Отвод", 340, 343),
         {piece(L"Полусектор цилиндрический поз.1", 341, 344), piece(L"Полусектор цилиндрический поз.2", 342, 345),
          sector(1), sector(2), sector(3)}},
    };
    return kinds;
}

// Types the designation (when not empty) and the name of a part, choosing it first.
void enter(PanelSession& s, const Kind& kind, const NamedPart& part, const std::wstring& designation,
           const std::wstring& name) {
    s.set(std::to_wstring(kind.partList), part.item);
    if (part.gridRow) {
        if (!designation.empty()) s.set(L"325", fmt::format(L"{},1={}", part.gridRow, designation));
        s.set(L"325", fmt::format(L"{},2={}", part.gridRow, name));
        return;
    }
    if (!designation.empty()) s.set(std::to_wstring(part.designation), designation);
    s.set(std::to_wstring(part.name), name);
}

struct Naming {
    vtapi::vtFileNameMakeModeEnum mode;
    std::wstring separator;
    // The file name of a designation and a name, as this mode composes them.
    std::wstring compose(const std::wstring& designation, const std::wstring& name) const {
        if (designation.empty()) return name;
        if (mode == vtapi::vtFileNameDesignationFirst) return designation + separator + name;
        if (mode == vtapi::vtFileNameNameFirst) return name + separator + designation;
        return name + L" _ " + designation;
    }
};

const Naming kNamings[] = {{vtapi::vtFileNameDefault, L" _ "},
                           {vtapi::vtFileNameDesignationFirst, L" - "},
                           {vtapi::vtFileNameNameFirst, L"#"}};

std::string trace(const Kind& kind, const NamedPart& a, const NamedPart& b, const Naming& naming) {
    return fmt::format("{}: {} and {}, naming mode {}", kind.command, hostsim::toUtf8(a.shownAs),
                       hostsim::toUtf8(b.shownAs), static_cast<int>(naming.mode));
}

}  // namespace

// In every multi-part kind, for every pair of its parts and in every naming mode: the first part
// has a designation and a name, the second only a name that spells what the first's composes to.
// Their files would be one, so OK stays off naming both. The same two parts under a naming mode
// that composes them otherwise stay apart and OK is taken: the guard compares files, not texts.
TEST(FileNames, PartsWhoseFilesMeetOnlyOnceComposedKeepOkOff) {
    for (const Kind& kind : multiPartKinds())
        for (size_t i = 0; i < kind.parts.size(); ++i)
            for (size_t j = i + 1; j < kind.parts.size(); ++j)
                for (const Naming& naming : kNamings) {
                    const NamedPart &a = kind.parts[i], &b = kind.parts[j];
                    SCOPED_TRACE(trace(kind, a, b, naming));
                    // Numbered files end in their own part's number where the name ends them: only
                    // a designation after the name can bring two of them together.
                    const bool nameLast = naming.mode == vtapi::vtFileNameDesignationFirst;
                    if (kind.numbered && nameLast) continue;
                    const std::wstring numberA = kind.numbered ? fmt::format(L"_{}", i + 1) : L"";
                    const std::wstring numberB = kind.numbered ? fmt::format(L"_{}", j + 1) : L"";
                    // The first part's file: its name (and number), the designation, then the
                    // second part's number, which the second part's own file ends in.
                    const std::wstring designation = L"А" + numberB;
                    const std::wstring joined = naming.compose(designation, L"Б" + numberA);
                    const std::wstring second = joined.substr(0, joined.size() - numberB.size());

                    PanelSession s;
                    s.naming(naming.mode, naming.separator);
                    enter(s, kind, a, designation, L"Б");
                    enter(s, kind, b, L"", second);
                    kind.run(s);
                    EXPECT_EQ(s.outcome().result, Result::Invalid);
                    EXPECT_EQ(s.outcome().errorText, kOneFile + a.shownAs + L", " + b.shownAs + L".");

                    const Naming& other = kNamings[(&naming - kNamings + 1) % std::size(kNamings)];
                    if (kind.numbered && other.mode == vtapi::vtFileNameDesignationFirst) continue;
                    PanelSession apart;
                    apart.naming(other.mode, other.separator);
                    enter(apart, kind, a, designation, L"Б");
                    enter(apart, kind, b, L"", second);
                    kind.run(apart);
                    EXPECT_EQ(apart.outcome().result, Result::Ok) << hostsim::toUtf8(apart.outcome().errorText);
                }
}

// The save writes "/" as "_": "A/B" and "A_B" are one file. Case is kept, as the file systems
// keep it: "a_b" is another file.
TEST(FileNames, ASlashIsSavedAsAnUnderscore) {
    for (const Kind& kind : multiPartKinds()) {
        const NamedPart &a = kind.parts.front(), &b = kind.parts.back();
        SCOPED_TRACE(kind.command);
        PanelSession s;
        enter(s, kind, a, L"", L"A/B");
        enter(s, kind, b, L"", L"A_B");
        kind.run(s);
        if (kind.numbered) {
            // "A_B_1" and "A_B_3" stay apart.
            EXPECT_EQ(s.outcome().result, Result::Ok);
            continue;
        }
        EXPECT_EQ(s.outcome().result, Result::Invalid);
        EXPECT_EQ(s.outcome().errorText, kOneFile + a.shownAs + L", " + b.shownAs + L".");

        PanelSession cased;
        enter(cased, kind, a, L"", L"A/B");
        enter(cased, kind, b, L"", L"a_b");
        kind.run(cased);
        EXPECT_EQ(cased.outcome().result, Result::Ok);
    }
}

// A designation and a name that show nothing, in every name box of every panel, the whole
// fitting's and each part's: each is told as a file without a name. What shows nothing: white
// space, format and zero-width characters, Hangul fillers, the blank braille pattern, marks with
// no letter under them, and a name of dots alone.
TEST(FileNames, NamesThatShowNothingLeaveTheFileUnnamedInEveryBox) {
    const std::wstring invisible[] = {L"\u200b", L"\ufeff\u2060", L"\u00ad", L"\u180e", L"\u3164\u115f",
                                      L"\u1160\uffa0", L"\u2800", L"\u0301", L"\u200d\u0308 ", L".",
                                      L"..", L" ... \u200b"};
    size_t at = 0;
    auto next = [&] { return invisible[at++ % std::size(invisible)]; };

    struct Single {
        int command;
        TesmarBuilder& (*run)(PanelSession&);
        int designation, name;
    };
    const Single singles[] = {{201, runPanel<CylindricalPipes, 201>, 342, 343},
                              {211, runPanel<ConicalPipes, 211>, 323, 324},
                              {221, runPanel<TransitionalPipes_Type1, 221>, 320, 321},
                              {231, runPanel<ShapedPipes, 231>, 325, 326}};
    for (const Single& single : singles) {
        SCOPED_TRACE(single.command);
        PanelSession s;
        s.set(std::to_wstring(single.designation), next()).set(std::to_wstring(single.name), next());
        single.run(s);
        EXPECT_EQ(s.outcome().result, Result::Invalid);
        EXPECT_EQ(s.outcome().errorText, kNoName + L".");
    }
    for (const Kind& kind : multiPartKinds()) {
        std::vector<NamedPart> boxes = {kind.whole};
        boxes.insert(boxes.end(), kind.parts.begin(), kind.parts.end());
        for (const NamedPart& part : boxes) {
            SCOPED_TRACE(trace(kind, part, part, kNamings[0]));
            PanelSession s;
            enter(s, kind, part, next(), next());
            kind.run(s);
            EXPECT_EQ(s.outcome().result, Result::Invalid);
            EXPECT_EQ(s.outcome().errorText, kNoName + L": " + part.shownAs + L".");
        }
    }
}
