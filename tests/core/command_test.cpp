// Loading, command state by document type, and the run of a command kind from panel to outputs.
#include <gtest/gtest.h>

#include <algorithm>

#include "command/EntryFunctions.h"
#include "command/LibraryEntry.h"
#include "core/Refusal.h"
#include "support/HostFixture.h"
#include "support/Recorder.h"

namespace {

const std::vector<int> kSingle{201, 202, 203, 204, 205, 211, 212, 213, 214, 215, 216, 221, 223, 231, 232, 233};
const std::vector<int> kMulti{222, 251, 252, 253, 254, 255, 271, 272, 273, 274};

bool contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// A reducing elbow that builds whole: its half-sectors are drawn as one-cut pipes, and those are
// evaluated from the record as the plan writes them, with at least one step to unroll each cut by.
void wholeReducingElbow(TesmarBuilder& record) {
    stParams_Taps_Type4& k = record.Params_Taps_Type4;
    k.C = 90, k.d = 300, k.D = 500, k.R = 1000, k.l1 = k.l4 = 100, k.CountSectors = 3, k.s = 1;
    k.Sector.B = 180, k.Sector.CountPoints = 12;
    k.Half_Sector_1.CountPoints = k.Half_Sector_2.CountPoints = 12;
    // Every component drawn on the panel's own sheet.
    for (FormatSheet* sheet : {&k.Half_Sector_1.Sheet, &k.Half_Sector_2.Sheet, &k.Sector.Sheet}) sheet->InitDefaultValues();
    record.SetK(0.5);
}

}  // namespace

class Library : public HostTest {};

TEST_F(Library, LoadRegistersTheMenuAndItsCommands) {
    EXPECT_TRUE(loadLibrary(app.get(), app->registrar().get()));
    EXPECT_EQ(vortanAppl, app.get());
    ASSERT_TRUE(app->callbacks().getMenuId);
    EXPECT_EQ(app->callbacks().getMenuId(), 200);
    const auto& resources = app->resources();
    EXPECT_EQ(resources.ids.size(), 27u);
    EXPECT_EQ(resources.ids.at(L"IDR_LIBID"), 200);
    EXPECT_EQ(resources.ids.at(L"CM_13_MENU"), 223);
    EXPECT_EQ(resources.ids.at(L"CM_14_MENU"), 222);
    EXPECT_EQ(resources.ids.at(L"CM_26_MENU"), 274);
    EXPECT_EQ(resources.libraryIdName, L"IDR_LIBID");
    EXPECT_EQ(resources.libraryId, 200);
    EXPECT_EQ(resources.loads, 1);
    resourceModule = nullptr;
}

TEST_F(Library, CommandStateByDocumentType) {
    std::vector<int> ids = kSingle;
    ids.insert(ids.end(), kMulti.begin(), kMulti.end());
    ids.insert(ids.end(), {0, 200, 206, 217, 224, 234, 256, 275});
    struct Doc { int type; bool single, multi; };
    for (const Doc& doc : {Doc{0, false, false}, Doc{1, true, true}, Doc{2, false, false}, Doc{3, false, false},
                           Doc{4, true, false}, Doc{5, false, true}}) {
        if (doc.type != 0) app->addDocument(doc.type);
        for (int id : ids) {
            bool enabled = true;
            int reserved = 17;
            std::wstring text = L"untouched";
            GetCommandState(id, enabled, reserved, text);
            const bool expected = (contains(kSingle, id) && doc.single) || (contains(kMulti, id) && doc.multi);
            EXPECT_EQ(enabled, expected) << "document " << doc.type << ", command " << id;
            EXPECT_EQ(reserved, 17);
            EXPECT_EQ(text, L"untouched");
        }
    }
}

TEST_F(Library, SettingsLiveOnlyWhileACommandRuns) {
    RunCommand(201, vtapi::vtRunCommandNormal);  // no document: nothing at all
    EXPECT_EQ(tesmarSystemSettings, nullptr);
    app->addDocument(vtapi::vtDocumentTypeDrawing);
    for (unsigned id : {201u, 274u, 999u}) {
        RunCommand(id, static_cast<vtapi::vtRunCommandModeEnum>(id % 3));
        EXPECT_EQ(tesmarSystemSettings, nullptr);
    }
    ASSERT_FALSE(documentTypes().empty());
    EXPECT_EQ(documentTypes().front(), 1);  // the drawing the commands ran in is still the first
}

namespace {

class CommandRun : public HostTest {
protected:
    // Runs the command's row with a panel that confirms with these outputs ticked.
    void run(int command, int activeType, bool ok, bool model, bool drawing, bool dxf, bool edit = false,
             const std::function<void(TesmarBuilder&)>& fill = {}) {
        Document active = app->addDocument(activeType);
        CommandRow row = *findCommand(commandTable(), command);
        // The record these panels confirm holds no fitting: whether one is refused is a row's own case.
        row.evaluate = evaluate;
        row.modelCheck = modelCheck;
        row.drawingCheck = {};
        row.drawingPartCheck = {};
        row.panel = [&](TesmarBuilder& r, int, bool) {
            if (fill) fill(r);
            if (!ok) return;
            r.SetPropertyPanelResult(PPR_OK);
            r.IsCreateModel = model, r.IsCreateDrawing = drawing, r.IsCreateDXF = dxf;
        };
        auto note = [this](const char* what) {
            return [this, what](Document& d, const TesmarBuilder&, const EvaluatedCommand&) { outputs.push_back({what, d ? d->GetType() : -1}); };
        };
        runCommandRow(row, active, edit, CommandOutputs{note("drawing"), note("model"), note("fragment")});
    }
    std::vector<std::pair<std::string, int>> outputs;  // output and the type of its document
    EvaluateFn evaluate;
    CheckFn modelCheck;
};

}  // namespace

TEST_F(CommandRun, OutputsGoWhereTheActiveDocumentSays) {
    using O = std::vector<std::pair<std::string, int>>;
    struct Case { int command; int active; O expected; std::vector<int> docs; };
    const Case cases[] = {
        {201, 1, O{{"drawing", 1}, {"model", 4}, {"fragment", 2}}, {1, 4, 2}},
        {252, 1, O{{"drawing", 1}, {"model", 5}, {"fragment", 2}}, {1, 5, 2}},
        {201, 4, O{{"model", 4}, {"drawing", 1}, {"fragment", 2}}, {4, 1, 2}},
        {274, 5, O{{"model", 5}, {"drawing", 1}, {"fragment", 2}}, {5, 1, 2}},
        {201, 5, O{}, {5}},
        {251, 4, O{}, {4}},
        {201, 2, O{}, {2}},
    };
    for (const Case& c : cases) {
        outputs.clear();
        app = hostsim::makeObject<hostsim::SimApplication>();
        vortanAppl = app.get();
        run(c.command, c.active, true, true, true, true, false, wholeReducingElbow);
        EXPECT_EQ(outputs, c.expected) << "active " << c.active;
        EXPECT_EQ(documentTypes(), c.docs) << "active " << c.active;
    }
}

// A fitting of several parts one of whose components cannot be built is refused before its first
// output, whatever the document it runs in and the outputs ticked: one message, no document made.
TEST_F(CommandRun, AFittingThatCannotBeBuiltWholeIsRefusedBeforeAnyOutput) {
    struct Case { int command; int active; bool model, drawing, dxf; };
    const Case cases[] = {{274, 1, false, true, true}, {274, 5, true, true, true}, {255, 1, false, true, false},
                          {252, 5, false, false, true}, {222, 1, true, false, false}};
    for (const Case& c : cases) {
        outputs.clear();
        app = hostsim::makeObject<hostsim::SimApplication>();
        vortanAppl = app.get();
        int asked = 0;
        evaluate = [&asked](const TesmarBuilder&) { return ++asked, Evaluation::refused(); };
        run(c.command, c.active, true, c.model, c.drawing, c.dxf);
        EXPECT_EQ(asked, 1) << c.command;
        EXPECT_TRUE(outputs.empty()) << c.command;
        EXPECT_EQ(documentTypes(), std::vector<int>{c.active}) << c.command;
        ASSERT_EQ(app->messages().size(), 1u) << c.command;
        EXPECT_EQ(app->messages()[0].text, L"Размеры заданы неверно. Построение невозможно.");
    }
    // A model asked for whose parts cannot be made refuses the run before its drawing, in its own words.
    for (bool model : {true, false}) {
        outputs.clear();
        app = hostsim::makeObject<hostsim::SimApplication>();
        vortanAppl = app.get();
        evaluate = {};
        modelCheck = [](const TesmarBuilder&, const Fitting&) { return std::optional<std::wstring>(L"3D-модель не построена."); };
        run(274, 1, true, model, true, true, false, wholeReducingElbow);
        EXPECT_EQ(outputs.size(), model ? 0u : 2u);
        EXPECT_EQ(app->messages().size(), model ? 1u : 0u);
    }
    modelCheck = {};
    // Every command is evaluated before its outputs.
    for (const CommandRow& row : commandTable()) EXPECT_TRUE(row.evaluate) << row.id;
}

// The reducing elbow that passed for built: C 15 over thirty sectors narrows too fast, and the last
// sectors would widen again; the half-sectors alone could be drawn. The whole elbow is refused.
TEST(CommandEvaluation, TheReducingElbowWholeOrNot) {
    TesmarBuilder record(false);
    stParams_Taps_Type4& k = record.Params_Taps_Type4;
    k.C = 90, k.d = 300, k.D = 500, k.R = 1000, k.l1 = k.l4 = 100, k.CountSectors = 3, k.s = 1;
    k.Sector.B = 180, k.Sector.CountPoints = 12;
    for (int i = 1; i <= 30; ++i) {
        k.Sector.Markings.push_back(L"ТСМ.274.1" + std::to_wstring(i));
        k.Sector.Obozns.push_back(L"TSM.274.1" + std::to_wstring(i));
        k.Sector.Names.push_back(L"Сектор " + std::to_wstring(i));
    }
    record.SetK(0.5);
    const CommandRow& row = *findCommand(commandTable(), 274);
    auto whole = [&] { return !row.evaluate(record).isRefused(); };
    EXPECT_TRUE(whole());
    k.C = 15, k.CountSectors = 30;
    EXPECT_FALSE(whole());
    k.CountSectors = 4;
    EXPECT_TRUE(whole());
}

TEST_F(CommandRun, CancelOrNothingTickedTouchesNoDocument) {
    run(201, 1, false, true, true, true);
    run(201, 1, true, false, false, false);
    EXPECT_TRUE(outputs.empty());
    EXPECT_EQ(documentTypes(), (std::vector<int>{1, 1}));
}

TEST_F(CommandRun, EditRebuildClosesTheComponentFilesFirst) {
    auto open = [&](const std::wstring& path) {
        auto doc = app->addDocument(vtapi::vtDocumentTypePart);
        doc->SaveAs(path);
    };
    const auto dir = std::filesystem::temp_directory_path() / ("tesmar-edit-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::wstring h1 = (dir / "h1.zpd").wstring(), s1 = (dir / "s1.zpd").wstring(),
                       other = (dir / "other.zpd").wstring();
    open(h1);
    open(s1);
    open(other);
    run(274, 5, true, true, false, false, true, [&](TesmarBuilder& r) {
        r.Params_Taps_Type4.Half_Sector_1.FileName = h1;
        r.Params_Taps_Type4.Sector.FileNames = {s1, L""};
    });
    std::vector<std::wstring> stillOpen;
    for (const auto& d : app->documents()) stillOpen.push_back(d->GetPathName());
    EXPECT_EQ(std::count(stillOpen.begin(), stillOpen.end(), h1), 0);
    EXPECT_EQ(std::count(stillOpen.begin(), stillOpen.end(), s1), 0);
    EXPECT_EQ(std::count(stillOpen.begin(), stillOpen.end(), other), 1);
    EXPECT_EQ(outputs, (std::vector<std::pair<std::string, int>>{{"model", 5}}));
    std::filesystem::remove_all(dir);
}

// A command whose row has no panel yet ends as cancelled at once: no document, no message.
TEST_F(Library, ACommandWithoutAPanelEndsAtOnceWithNothingMade) {
    for (const CommandRow& row : commandTable()) {
        if (row.panel) continue;
        for (int type : {vtapi::vtDocumentTypeDrawing, row.parts ? vtapi::vtDocumentTypeAssembly : vtapi::vtDocumentTypePart}) {
            app = hostsim::makeObject<hostsim::SimApplication>();
            vortanAppl = app.get();
            app->addDocument(type);
            RunCommand(static_cast<unsigned>(row.id), vtapi::vtRunCommandNormal);
            EXPECT_EQ(documentTypes(), std::vector<int>{type}) << row.id;
            EXPECT_TRUE(app->messages().empty()) << row.id;
        }
    }
}
