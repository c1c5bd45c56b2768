// An edit replaces what it edits: deleting a macro element deletes what it was built with, so a
// build run again in its place leaves one sheet body per part and one set of components and mates
// per assembly, however often it is edited. Deleting a component takes its mates along.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "common/library_host.h"
#include "core/TesmarBuilder.h"
#include "host_model/support/model_fixture.h"
#include "model/model_document.h"
#include "models/Model_TransitionalPipes.h"

namespace {

namespace fs = std::filesystem;
using model_test::modelOf;
using vtapi::SmartPtr;

nlohmann::json readJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

std::map<std::string, int> kindsOf(const nlohmann::json& content) {
    std::map<std::string, int> kinds;
    for (const auto& f : content["features"]) ++kinds[f["kind"].get<std::string>()];
    return kinds;
}

// Every object the element names is in the model.
void expectMacroObjectsPresent(const nlohmann::json& content) {
    std::map<std::string, bool> present;
    for (const auto& f : content["features"]) present[f["ref"].get<std::string>()] = true;
    for (const auto& c : content["components"]) present[c["ref"].get<std::string>()] = true;
    for (const auto& ref : content["macroElements"].at(0)["objects"])
        EXPECT_TRUE(present[ref.get<std::string>()]) << ref;
}

int runTool(const std::vector<std::string>& args) {
    std::string command = std::string(TESMAR_BUILD_DIR) + "/tesmar-run";
    for (const auto& a : args) command += " '" + a + "'";
    return std::system((command + " >/dev/null 2>&1").c_str());
}

// A pipe with an inclined end, built by tesmar-run and edited twice through its panel: the part
// file keeps one journal of the first build's size, one sheet body and one element.
TEST(EditReplaces, APartEditedTwiceKeepsOneSheetBody) {
    testhost::TempFolder dir("tesmar-edit-part");
    ASSERT_EQ(runTool({"--out", dir.path.string(), "202"}), 0);
    fs::path part;
    for (const auto& entry : fs::directory_iterator(dir.path))
        if (entry.path().extension() == ".zpd") part = entry.path();
    ASSERT_FALSE(part.empty());
    const nlohmann::json built = readJson(part);
    const auto builtKinds = kindsOf(built);
    EXPECT_EQ(builtKinds.at("sheetBody"), 1);
    EXPECT_EQ(built["macroElements"][0]["objects"].size(), built["features"].size());

    for (const char* height : {"650", "700"}) {
        SCOPED_TRACE(height);
        // Each edit's drawing and outline replace the ones beside the part, its own.
        ASSERT_EQ(runTool({"--open", part.string(), "--edit", "--set", std::string("Высота H, мм=") + height, "202"}), 0);
        const nlohmann::json edited = readJson(part);
        EXPECT_EQ(kindsOf(edited), builtKinds);
        EXPECT_EQ(edited["features"].size(), built["features"].size());
        ASSERT_EQ(edited["macroElements"].size(), 1u);
        expectMacroObjectsPresent(edited);
        double H = 0;
        for (const auto& entry : edited["storage"]["PARAMS"])
            if (entry["key"] == "H1") H = entry["double"].get<double>();  // the long side's height
        EXPECT_EQ(H, std::stod(height));
    }
}

// The offset pipe's record as its panel would fill it.
TesmarBuilder offsetRecord() {
    TesmarBuilder r(false);
    r.K = 0.4;
    r.IdxK = 2;
    r.Ro = 7.85;
    r.UseBQT = true;
    r.Material = L"Сталь 20";
    r.Location = L"Стали|Сталь 20";
    auto& p = r.Params_TransitionalPipes_Type2;
    p.idxSposobBuild = 0;
    p.D = 100.0;
    p.L1 = 100.0;
    p.L2 = 150.0;
    p.L3 = 600.0;
    p.H = 200.0;
    p.Marking = L"ТСМ.222";
    p.Obozn = L"TSM.222";
    p.Name = L"Utka";
    p.s = 2.0;
    const wchar_t* names[] = {L"Left", L"Middle", L"Right"};
    stParams_SubPart* parts[] = {&p.LeftPipe, &p.TransitionPipe, &p.RightPipe};
    for (int i = 0; i < 3; ++i) {
        parts[i]->CountPoints = 24;
        parts[i]->Marking = L"ТСМ.222.0" + std::to_wstring(i + 1);
        parts[i]->Obozn = L"TSM.222.0" + std::to_wstring(i + 1);
        parts[i]->Name = names[i];
        parts[i]->CountDims = 12;
    }
    return r;
}

class Host : public testhost::LibraryHost {
public:
    Host() : LibraryHost("tesmar-edit-assembly", vtapi::vtFileNameDefault, L" _ ") {
        app.library().file = folder / "Tesmar.zlb";
    }
};

using OffsetComponentFn = std::wstring (*)(SmartPtr<vtapi::IVortanDocument>&, const TesmarBuilder&,
                                     const geometry::OffsetPipeFitting&);

// The three component parts built (or, in edit mode, saved over their recorded files), then the
// assembly built into `assembly`.
void buildOffsetPipe(Host& host, TesmarBuilder& r, const SmartPtr<hostsim::SimDocument>& assembly) {
    std::vector<std::wstring> files;
    const auto offset = geometry::OffsetPipeFitting::evaluate(r).fitting.as<geometry::OffsetPipeFitting>();
    for (OffsetComponentFn component : {Model_TransitionalPipes_Type2_LeftPipe, Model_TransitionalPipes_Type2_TransitionPipe,
                                  Model_TransitionalPipes_Type2_RightPipe}) {
        SmartPtr<vtapi::IVortanDocument> part(host.app.addDocument(vtapi::vtDocumentTypePart).get());
        files.push_back(component(part, r, offset));
        ASSERT_FALSE(files.back().empty());
    }
    SmartPtr<vtapi::IVortanDocument> document(assembly.get());
    Model_TransitionalPipes_Type2(document, r, offset, files[0], files[1], files[2]);
    auto& p = r.Params_TransitionalPipes_Type2;
    p.LeftPipe.FileName = files[0];
    p.TransitionPipe.FileName = files[1];
    p.RightPipe.FileName = files[2];
}

// The offset pipe's assembly edited twice as the library edits it: the edited element deleted
// first, the components saved over their files, the assembly built again in the same document.
TEST(EditReplaces, AnAssemblyEditedTwiceKeepsOneSetOfComponentsAndMates) {
    Host host;
    TesmarBuilder r = offsetRecord();
    auto first = host.app.addDocument(vtapi::vtDocumentTypeAssembly);
    buildOffsetPipe(host, r, first);
    const fs::path file(hostsim::toUtf8(first->GetPathName()));
    ASSERT_TRUE(fs::exists(file));
    const nlohmann::json built = readJson(file);
    ASSERT_EQ(built["components"].size(), 3u);
    ASSERT_EQ(built["mates"].size(), 4u);

    r.IsEditMode = true;
    for (double L3 : {650.0, 700.0}) {
        SCOPED_TRACE(L3);
        auto document = host.app.openDocument(file);
        ASSERT_TRUE(document);
        ASSERT_TRUE(document->beginEditMode());
        auto model = modelOf(document);
        EXPECT_TRUE(model->DeleteObjects({model->GetEditedMacroElement().query<vtapi::IVortanAPIObject>()}));
        // Nothing of the old build is left for the new one to sit beside.
        const nlohmann::json emptied = document->toJson();
        EXPECT_TRUE(emptied["components"].empty());
        EXPECT_TRUE(emptied["mates"].empty());
        EXPECT_TRUE(emptied["macroElements"].empty());

        r.Params_TransitionalPipes_Type2.L3 = L3;
        buildOffsetPipe(host, r, document);
        const nlohmann::json edited = readJson(file);
        ASSERT_EQ(edited["components"].size(), 3u);
        EXPECT_EQ(edited["mates"].size(), 4u);
        ASSERT_EQ(edited["macroElements"].size(), 1u);
        expectMacroObjectsPresent(edited);
        EXPECT_NEAR(edited["components"][2]["placement"]["origin"][0].get<double>(), -L3, 1e-9);
        // Every mate holds components that are there.
        for (const auto& mate : edited["mates"])
            for (const char* end : {"first", "second"}) {
                const std::string ref = mate[end].get<std::string>();
                const std::string component = ref.substr(0, ref.find('/'));
                bool found = false;
                for (const auto& c : edited["components"]) found = found || c["ref"] == component;
                EXPECT_TRUE(found) << ref;
            }
        document->Close(false);
    }
}

// Deleting one component takes the mates that hold it and leaves the others; the next component
// inserted gets a number of its own.
TEST(EditReplaces, DeletingAComponentTakesItsMatesAndItsNumberIsNotReused) {
    Host host;
    TesmarBuilder r = offsetRecord();
    auto document = host.app.addDocument(vtapi::vtDocumentTypeAssembly);
    buildOffsetPipe(host, r, document);
    auto model = modelOf(document);
    auto top = model->GetTopPart();
    auto& sim = dynamic_cast<hostsim::SimModelDocument&>(*document.get());
    auto right = sim.topPart().components().at(2);
    EXPECT_TRUE(model->DeleteObjects({right.query<vtapi::IVortanAPIObject>()}));
    nlohmann::json content = document->toJson();
    ASSERT_EQ(content["components"].size(), 2u);
    ASSERT_EQ(content["mates"].size(), 2u);  // the left joint stays
    for (const auto& mate : content["mates"])
        EXPECT_EQ(mate["second"].get<std::string>().rfind("component:1/", 0), 0u) << mate;
    // The element still names what is left.
    EXPECT_EQ(content["macroElements"][0]["objects"].size(), 2u);

    auto again = top->GetComponents()->InsertPartFile(r.Params_TransitionalPipes_Type2.RightPipe.FileName, true, true);
    ASSERT_TRUE(again);
    EXPECT_EQ(document->toJson()["components"][2]["ref"], "component:3");
}

}  // namespace
