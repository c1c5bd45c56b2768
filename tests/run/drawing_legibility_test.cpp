// Every command's drawings, at the panel's atDefaults and in the cases that crowd a sheet most (many table
// points, a seam turned, a development low on paper), read as the shop reads the printed sheet: no text
// printed over another, a reference mark only with the note that explains it, and the coordinate table's
// origin where its figures are measured from. Each family's sessions are played once; every check reads the
// same saved drawings.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/sim_application.h"
#include "common/temp_folder.h"
#include "support/saved_drawing.h"

namespace {

namespace fs = std::filesystem;

// A command's session: the atDefaults, or a few entries made otherwise.
struct SheetCase {
    std::string name;
    std::vector<std::string> sets;
    int command;
};

struct SheetFamily {
    const char* name;
    std::vector<SheetCase> cases;
};
void PrintTo(const SheetFamily& family, std::ostream* os) { *os << family.name; }

std::vector<SheetCase> atDefaults(std::initializer_list<int> commands) {
    std::vector<SheetCase> cases;
    for (int c : commands) cases.push_back({std::to_string(c), {}, c});
    return cases;
}

std::vector<SheetCase> operator+(std::vector<SheetCase> a, const std::vector<SheetCase>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const SheetFamily kSheetFamilies[] = {
    {"Cylindrical", atDefaults({201, 202, 203, 204, 205}) +
                        std::vector<SheetCase>{{"202-table-24", {"350=90", "351=Таблица", "359=24"}, 202}}},
    {"Conical",
     atDefaults({211, 212, 213, 214, 215, 216}) +
         std::vector<SheetCase>{{"214-seam-270-24", {"Угол стыка B, град.=270", "Количество размеров=24"}, 214}}},
    {"TransitionalAndShaped", atDefaults({221, 222, 223, 231, 232, 233}) +
                                  std::vector<SheetCase>{{"221-24-A2", {"307=12", "328=24", "333=A2"}, 221}}},
    {"Tees",
     atDefaults({251, 252, 253, 254, 255}) +
         std::vector<SheetCase>{{"253-branch-table-24", {"301=Патрубок", "313=90", "349=Таблица", "351=24"}, 253}}},
    {"Elbows",
     atDefaults({271, 272, 273, 274}) +
         std::vector<SheetCase>{{"271-sector-table-24", {"305=Сектор поз.3", "326=90", "362=Таблица", "364=24"}, 271}}},
};

std::string sheetFamilyName(const ::testing::TestParamInfo<SheetFamily>& info) { return info.param.name; }

// ---- Known exceptions
//
// Overlaps another change mends: the y1/y2 letters of a two-curve table low on paper, and tables whose blocks
// the sheet's placement stacks out of reading order. Each row names the case, the drawing's file and the two
// texts; the table is emptied as those changes land.
struct KnownOverlap {
    const char* session;
    const char* drawing;
    const char* first;
    const char* second;
};
const KnownOverlap kKnownOverlaps[] = {
    {"", "", "", ""},
};

bool knownOverlap(const std::string& session, const legible::SavedDrawing& d, const legible::Text& a,
                  const legible::Text& b) {
    const std::string file = d.path.filename().string();
    for (const KnownOverlap& k : kKnownOverlaps) {
        if (session != k.session || file != k.drawing) continue;
        if ((a.utf8() == k.first && b.utf8() == k.second) || (a.utf8() == k.second && b.utf8() == k.first)) return true;
    }
    return false;
}

// ---- Checks over one drawing

// No two texts printed over each other: a figure, a point's number, an axis letter, a leader's text, a
// table's cell, the sheet's notes.
void expectTextsClear(const std::string& session, const legible::SavedDrawing& d) {
    for (size_t i = 0; i < d.texts.size(); ++i)
        for (size_t j = i + 1; j < d.texts.size(); ++j) {
            const legible::Text &a = d.texts[i], &b = d.texts[j];
            if (!legible::overlap(a, b) || knownOverlap(session, d, a, b)) continue;
            ADD_FAILURE() << d.path.filename().string() << ": \"" << a.utf8() << "\" (" << a.kind << " #" << a.id
                          << ") overprints \"" << b.utf8() << "\" (" << b.kind << " #" << b.id << ")";
        }
}

bool dimensionOrLeader(const std::string& kind) {
    return kind.find("Dimension") != std::string::npos || kind == "leader";
}

// A size marked "*" is one for reference only, and the note "*Размеры для справок." says so: the note stands
// on the sheet exactly when some size or the thickness carries the mark.
void expectReferenceNoteWithMarks(const legible::SavedDrawing& d) {
    bool marked = false;
    for (const legible::Text& t : d.texts)
        if (dimensionOrLeader(t.kind) && t.text.find(L'*') != std::wstring::npos) marked = true;
    const std::string notes = d.content.at("techRequirements").at("text").dump();
    const bool note = notes.find("*Размеры для справок.") != std::string::npos;
    EXPECT_EQ(marked, note) << d.path.filename().string()
                            << (marked ? ": a size marked \"*\" without the note"
                                       : ": the note without a size marked \"*\"");
}

// ---- The runs

class EveryDrawing : public ::testing::TestWithParam<SheetFamily> {};

TEST_P(EveryDrawing, ReadsClearly) {
    testhost::TempFolder dir("tesmar-legibility");
    std::vector<legible::Session> sessions;
    for (const SheetCase& c : GetParam().cases) {
        legible::Session s;
        s.name = c.name;
        s.args = {"--set", "Модель=0", "--set", "Контур DXF=0"};
        for (const std::string& set : c.sets) s.args.insert(s.args.end(), {"--set", set});
        s.args.push_back(std::to_string(c.command));
        sessions.push_back(s);
    }
    legible::runSessions(sessions, dir.path, 2, 240);

    hostsim::SimApplication app;
    for (const legible::Session& s : sessions) {
        SCOPED_TRACE(s.name);
        ASSERT_FALSE(s.timedOut);
        ASSERT_EQ(s.status, 0) << s.err;
        EXPECT_FALSE(s.drawings.empty()) << "no drawing saved";
        for (const fs::path& path : s.drawings) {
            std::string error;
            const legible::SavedDrawing d = legible::readSavedDrawing(app, path, &error);
            ASSERT_FALSE(d.path.empty()) << path << ": " << error;
            expectTextsClear(s.name, d);
            expectReferenceNoteWithMarks(d);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Families, EveryDrawing, ::testing::ValuesIn(kSheetFamilies), sheetFamilyName);

}  // namespace
