// The command table: one row per menu command, every component plan naming single-part rows, and
// the README's list of what is not built yet saying exactly which slots are empty.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "common/readme_lists.h"
#include "command/Commands.h"
#include "command/ComponentPlans.h"

namespace {

using Ids = std::set<int>;

// A multi-part kind's record with one sector, so that every component its plan can ask for shows.
TesmarBuilder sampleRecord(int command) {
    TesmarBuilder r(false);
    r.Command = command;
    r.Params_Taps_Type4.CountSectors = 1;
    r.Params_TransitionalPipes_Type2.L3 = 300;  // a run for the transition
    return r;
}

// Tells whether a row can make its whole flat output: the drawing if `drawing` is true, else the
// outline. A missing or empty plan counts as not built, and one part without a builder fails the
// row.
bool flatBuilt(const CommandRow& row, bool drawing) {
    if (!row.parts) return static_cast<bool>(drawing ? row.drawing : row.outline);
    const auto parts = row.parts->flatParts(sampleRecord(row.id));
    if (!parts || parts->empty()) return false;
    for (const FlatPart& part : *parts) {
        // A non-zero drawnAs borrows the builder of that single-part row; zero means the row's own
        // per-part builder does the work.
        if (part.drawnAs != 0) {
            const CommandRow* single = findCommand(commandTable(), part.drawnAs);
            if (!single || !(drawing ? single->drawing : single->outline)) return false;
        } else if (!(drawing ? row.drawingPart : row.outlinePart)) {
            return false;
        }
    }
    return true;
}

bool modelBuilt(const CommandRow& row) {
    if (!row.parts) return static_cast<bool>(row.model);
    if (row.components.empty() || !row.assembly) return false;
    for (const ComponentFn& c : row.components)
        if (!c) return false;
    // A sector builder is required just where the plan has a sectorCount.
    return !row.parts->sectorCount || row.sector;
}

}  // namespace

// Equality works both ways: filling a slot without updating the README fails, and so does listing
// an id whose slot is filled.
TEST(CommandTable, TheReadmeListsExactlyTheEmptySlots) {
    std::map<std::string, Ids> empty;
    for (const CommandRow& row : commandTable()) {
        if (!row.panel) empty["Panels"].insert(row.id);
        if (!flatBuilt(row, true)) empty["Drawings"].insert(row.id);
        if (!modelBuilt(row)) empty["3D models"].insert(row.id);
        if (!flatBuilt(row, false)) empty["Flat outlines"].insert(row.id);
    }
    const auto readme = testhost::readmeNotBuilt();
    // operator[] makes an empty set for a heading without gaps, which matches a README list of
    // "none."; at() would throw on a missing line, hence the ASSERT before it.
    for (const char* what : {"Panels", "Drawings", "3D models", "Flat outlines"}) {
        ASSERT_TRUE(readme.count(what)) << "the README has no line \"- " << what << " not built: ...\"";
        EXPECT_EQ(readme.at(what), empty[what]) << what;
    }
    // Catches a list under a fifth name, which the loop above would not look at.
    EXPECT_EQ(readme.size(), 4u);
}

TEST(CommandTable, OneRowPerMenuCommandAndEveryPlanNamesASinglePartRow) {
    const CommandTable table = commandTable();
    ASSERT_EQ(table.size(), 26u);
    Ids ids;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const CommandRow& row = table[i];
        SCOPED_TRACE(row.id);
        EXPECT_TRUE(ids.insert(row.id).second);
        // The resource name follows the row's position, not its id: the first row must be
        // CM_1_MENU and the last CM_26_MENU. Inserting or reordering rows shifts the names
        // expected of those after.
        EXPECT_EQ(std::wstring(row.resource), L"CM_" + std::to_wstring(i + 1) + L"_MENU");
        // A single part is modelled in a part, a multi-part kind in an assembly.
        EXPECT_TRUE(row.runsIn.drawing);
        EXPECT_EQ(row.runsIn.part, row.parts == nullptr);
        EXPECT_EQ(row.runsIn.assembly, row.parts != nullptr);
        EXPECT_EQ(modelDocumentOf(row), row.parts ? vtapi::vtDocumentTypeAssembly : vtapi::vtDocumentTypePart);
        if (!row.parts) {
            // Single-part and multi-part rows use separate slots, which is why flatBuilt and
            // modelBuilt can choose by row.parts alone.
            EXPECT_FALSE(row.drawingPart || row.outlinePart || row.sector || row.assembly || !row.components.empty());
            continue;
        }
        EXPECT_FALSE(row.drawing || row.model || row.outline);
        const auto parts = row.parts->flatParts(sampleRecord(row.id));
        ASSERT_TRUE(parts.has_value());
        for (const FlatPart& part : *parts) {
            if (part.drawnAs == 0) continue;
            const CommandRow* single = findCommand(table, part.drawnAs);
            // Must stop the test here, as the next line dereferences the row.
            ASSERT_NE(single, nullptr) << part.drawnAs;
            EXPECT_EQ(single->parts, nullptr) << part.drawnAs;
            // The borrowed builder works from a record, so the part has to bring the step that
            // fills it in.
            EXPECT_TRUE(part.write) << part.drawnAs;
        }
    }
    // 206 lies in a gap between ids and must give null, not a neighbouring row.
    EXPECT_EQ(findCommand(table, 206), nullptr);
}
