// A part or assembly reopened for editing loses nothing when the edit ends without a rebuild: OK
// left disabled, the panel cancelled, an entry refused, stored values the library refuses, a
// part's element that lists too little to be rebuilt in its place, or a component part that
// cannot be rewritten. Its file stays byte for byte as it was and the open
// document keeps its element as it was. A confirmed rebuild replaces the element, and the file
// takes it wherever the file can be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "common/library_host.h"
#include "command/LibraryEntry.h"
#include "text.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using hostsim::SessionAction;
using Result = hostsim::SessionOutcome::Result;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

SessionAction set(const wchar_t* key, const wchar_t* value) { return {SessionAction::Kind::Set, key, value}; }

// What is done to the saved model, or around it, before it is reopened.
enum class Before {
    Nothing,
    StoredValueNoBoxTakes,      // `key` stored as 1e308, as a file edited by hand may hold it
    ModelFileUnwritable,        // a folder stands where the model's file was
    FirstComponentUnwritable,   // a folder stands where the assembly's first part file was
    ElementListsNothing,        // the part's element lists none of its sketches and bodies
    ElementListsItsFirstOnly,   // the part's element lists its first sketch alone
};

struct Ending {
    const char* what;
    int command;  // 201, a part; 222, an assembly of three saved pipes
    std::vector<SessionAction> actions;
    Before before;
    const char* key;  // the stored value of StoredValueNoBoxTakes
    int cancelSave;   // the Nth save dialog cancelled
    Result result;    // how the panel ended
    bool rebuilt;     // the edited element replaced by the rebuilt one
};

const Ending kEndings[] = {
    {"a part confirmed as it stands", 201, {}, Before::Nothing, nullptr, 0, Result::Ok, true},
    {"a part whose OK stays disabled", 201, {set(L"Толщина листа s, мм", L"1000")}, Before::Nothing, nullptr, 0,
     Result::Invalid, false},
    {"a part's panel cancelled", 201, {{SessionAction::Kind::Press, L"2", L""}}, Before::Nothing, nullptr, 0,
     Result::Cancelled, false},
    {"a part's entry the box refuses", 201, {set(L"Высота H, мм", L"0.001")}, Before::Nothing, nullptr, 0,
     Result::BadArgument, false},
    {"a part's stored diameter the library refuses", 201, {}, Before::StoredValueNoBoxTakes, "D", 0, Result::Ok,
     false},
    // The part is rewritten before the drawing's dialog is shown: the edit itself was confirmed.
    {"a part whose drawing's save dialog is cancelled", 201, {set(L"Чертеж", L"1")}, Before::Nothing, nullptr, 1,
     Result::Ok, true},
    {"a part whose file cannot be rewritten", 201, {}, Before::ModelFileUnwritable, nullptr, 0, Result::Ok, true},
    // Rebuilt, the old body would stay beside the new one: the edit is refused before its panel.
    {"a part whose element lists nothing", 201, {}, Before::ElementListsNothing, nullptr, 0, Result::NotRun, false},
    {"a part whose element lists its first sketch alone", 201, {}, Before::ElementListsItsFirstOnly, nullptr, 0,
     Result::NotRun, false},
    {"an assembly confirmed as it stands", 222, {}, Before::Nothing, nullptr, 0, Result::Ok, true},
    {"an assembly whose OK stays disabled", 222, {set(L"Длина L3, мм", L"1")}, Before::Nothing, nullptr, 0,
     Result::Invalid, false},
    {"an assembly's panel cancelled", 222, {{SessionAction::Kind::Press, L"2", L""}}, Before::Nothing, nullptr, 0,
     Result::Cancelled, false},
    {"an assembly's stored length the library refuses", 222, {}, Before::StoredValueNoBoxTakes, "L3", 0, Result::Ok,
     false},
    {"an assembly whose first part cannot be rewritten", 222, {}, Before::FirstComponentUnwritable, nullptr, 0,
     Result::Ok, false},
};

class EditHost : public testhost::LibraryHost {
public:
    EditHost() : LibraryHost("tesmar-edit-safety", vtapi::vtFileNameDefault, L" _ ") {}

    // Runs the command in the active document with only the model ticked, then these actions.
    void run(int command, const fs::path& out, std::vector<SessionAction> actions, int cancelSave = 0) {
        hostsim::Session& session = app.session();
        session.actions = {set(L"Чертеж", L"0"), set(L"Контур DXF", L"0")};
        session.actions.insert(session.actions.end(), actions.begin(), actions.end());
        session.outDir = out;
        session.cancelSaveDialog = cancelSave;
        app.outcome() = {};  // a panel that never opens leaves it as it stands
        RunCommand(static_cast<unsigned>(command), vtapi::vtRunCommandNormal);
    }

    void closeAll() {
        const auto open = app.documents();
        for (const auto& document : open) document->Close(false);
    }
};

// The model as the open document holds it, less the count of rebuilds the host keeps.
json content(const vtapi::SmartPtr<hostsim::SimDocument>& document) {
    json j = document->toJson();
    j.erase("rebuilds");
    return j;
}

json storedParams(const json& model) { return model.at("storage").at("PARAMS"); }

// What a changed model is told by: how many of each thing it holds.
std::string counts(const json& model) {
    std::string text;
    for (const char* list : {"features", "components", "mates", "macroElements"})
        text += std::string(list) + " " + std::to_string(model.value(list, json::array()).size()) + "; ";
    return text;
}

// One element, every object it names present in the model.
void expectOneWholeElement(const json& model) {
    ASSERT_EQ(model.at("macroElements").size(), 1u);
    std::set<std::string> present;
    for (const char* list : {"features", "components"})
        for (const auto& object : model.value(list, json::array())) present.insert(object.at("ref").get<std::string>());
    const json& objects = model["macroElements"][0].at("objects");
    EXPECT_FALSE(objects.empty());
    for (const auto& ref : objects) EXPECT_TRUE(present.count(ref.get<std::string>())) << ref;
}

TEST(EditSafety, AnEditEndedWithoutARebuildLeavesTheFileAndTheElementAsTheyWere) {
    EditHost host;
    int index = 0;
    for (const Ending& e : kEndings) {
        SCOPED_TRACE(e.what);
        const fs::path row = host.folder / std::to_string(index++);
        host.closeAll();
        host.app.addDocument(e.command == 222 ? vtapi::vtDocumentTypeAssembly : vtapi::vtDocumentTypePart);
        host.run(e.command, row / "fresh", {});
        ASSERT_EQ(host.app.outcome().result, Result::Ok);
        const fs::path file = hostsim::toUtf8(host.app.activeDocument()->GetPathName());
        ASSERT_TRUE(fs::is_regular_file(file)) << file;
        const json fresh = json::parse(readFile(file));
        host.closeAll();

        if (e.before == Before::StoredValueNoBoxTakes) {
            json damaged = fresh;
            for (json& entry : damaged["storage"]["PARAMS"])
                if (entry.at("key") == e.key) entry["double"] = 1e308;
            std::ofstream(file) << damaged.dump(2);
        }
        if (e.before == Before::ElementListsNothing || e.before == Before::ElementListsItsFirstOnly) {
            json damaged = fresh;
            json& objects = damaged["macroElements"][0]["objects"];
            objects = e.before == Before::ElementListsNothing ? json::array() : json::array({objects.at(0)});
            std::ofstream(file) << damaged.dump(2);
        }
        const std::string bytes = readFile(file);
        auto document = host.app.openDocument(file);
        ASSERT_TRUE(document);
        ASSERT_TRUE(document->beginEditMode());
        const json opened = content(document);
        fs::path blocked;
        if (e.before == Before::ModelFileUnwritable) blocked = file;
        if (e.before == Before::FirstComponentUnwritable) blocked = fresh.at("components").at(0).at("file").get<std::string>();
        if (!blocked.empty()) {
            fs::remove(blocked);
            fs::create_directory(blocked);
        }
        const std::size_t messagesBefore = host.app.messages().size();

        host.run(e.command, row / "out", e.actions, e.cancelSave);

        EXPECT_EQ(host.app.outcome().result, e.result);
        const json edited = content(document);
        if (!blocked.empty()) {
            EXPECT_TRUE(fs::is_directory(blocked) && fs::is_empty(blocked)) << "something was written at " << blocked;
        }
        if (!e.rebuilt) {
            EXPECT_TRUE(edited == opened) << "the open model changed: " << counts(opened) << "now " << counts(edited);
            if (e.before != Before::ModelFileUnwritable) {
                EXPECT_EQ(readFile(file), bytes) << "the saved model changed";
            }
            if (e.result == Result::Ok) {
                EXPECT_EQ(host.app.messages().size(), messagesBefore + (e.before == Before::StoredValueNoBoxTakes ? 1 : 2))
                    << "the refusal, or the failed save and the assembly not built, told once each";
            }
            if (e.result == Result::NotRun) {
                ASSERT_EQ(host.app.messages().size(), messagesBefore + 1) << "the refusal told once";
                EXPECT_NE(host.app.messages().back().text.find(L"Редактирование невозможно."), std::wstring::npos);
            }
            continue;
        }
        // The rebuilt element stands alone in the element's place, made of the same values.
        expectOneWholeElement(edited);
        EXPECT_EQ(edited.at("features").size(), opened.at("features").size());
        EXPECT_EQ(edited.value("components", json::array()).size(), opened.value("components", json::array()).size());
        EXPECT_EQ(storedParams(edited), storedParams(opened));
        if (e.before != Before::ModelFileUnwritable) {
            json saved = json::parse(readFile(file));
            saved.erase("rebuilds");
            EXPECT_EQ(saved, edited) << "the file does not hold the rebuilt model";
        }
    }
    host.closeAll();
}

}  // namespace
