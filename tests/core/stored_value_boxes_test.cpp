// Every value a built fitting stores with its element names the box of its edit panel it starts:
// what a host that tells its user of a damaged stored value names the value by. Each command is
// built with its model alone, reopened, and its edit panel listed; every key its "PARAMS" holds
// must name a box the panel lays out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "command/LibraryEntry.h"
#include "common/library_host.h"
#include "core/StoredValueBoxes.h"
#include "text.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using hostsim::SessionAction;
using Result = hostsim::SessionOutcome::Result;

class BoxesHost : public testhost::LibraryHost {
public:
    BoxesHost() : LibraryHost("tesmar-stored-boxes", vtapi::vtFileNameDefault, L" _ ") {}

    void run(int command, const fs::path& out, bool listing) {
        hostsim::Session& session = app.session();
        session.actions = {{SessionAction::Kind::Set, L"Чертеж", L"0"}, {SessionAction::Kind::Set, L"Контур DXF", L"0"}};
        if (listing) session.actions.clear();
        session.listControls = listing;
        session.outDir = out;
        app.outcome() = {};
        RunCommand(static_cast<unsigned>(command), vtapi::vtRunCommandNormal);
    }

    void closeAll() {
        const auto open = app.documents();
        for (const auto& document : open) document->Close(false);
    }
};

TEST(StoredValueBoxes, EveryStoredValueOfEveryCommandNamesABoxOfItsEditPanel) {
    const int assemblies[] = {222, 251, 252, 253, 254, 255, 271, 272, 273, 274};
    const int commands[] = {201, 202, 203, 204, 205, 211, 212, 213, 214, 215, 216, 221, 222,
                            223, 231, 232, 233, 251, 252, 253, 254, 255, 271, 272, 273, 274};
    BoxesHost host;
    for (int command : commands) {
        SCOPED_TRACE(command);
        const bool assembly = std::find(std::begin(assemblies), std::end(assemblies), command) != std::end(assemblies);
        host.closeAll();
        host.app.addDocument(assembly ? vtapi::vtDocumentTypeAssembly : vtapi::vtDocumentTypePart);
        host.run(command, host.folder / std::to_string(command), false);
        ASSERT_EQ(host.app.outcome().result, Result::Ok);
        const fs::path file = hostsim::toUtf8(host.app.activeDocument()->GetPathName());
        host.closeAll();

        auto document = host.app.openDocument(file);
        ASSERT_TRUE(document && document->beginEditMode());
        host.run(command, host.folder / std::to_string(command), true);
        const std::string listing = hostsim::toUtf8(host.app.outcome().controlsListing);
        ASSERT_FALSE(listing.empty());
        std::ifstream in(file);
        const json stored = json::parse(in).at("storage").at("PARAMS");
        for (const json& entry : stored) {
            const std::string key = entry.at("key");
            const int box = storedValueBox(hostsim::fromUtf8(key));
            EXPECT_NE(box, 0) << key;
            EXPECT_NE(listing.find("  " + std::to_string(box) + " | "), std::string::npos) << key << " starts " << box;
        }
    }
    host.closeAll();
}

}  // namespace
