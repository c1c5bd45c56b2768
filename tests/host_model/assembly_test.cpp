// Assemblies: components inserted from saved part files, placed, fixed and mated by the names of
// their connection points; all of it saved and reopened.
#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "host_model/support/model_fixture.h"
#include "model/model_document.h"

namespace {

using model_test::modelOf;
using vtapi::SmartPtr;

const std::wstring kLeftPoint = L"Присоединительная точка: Патрубок левый";
const std::wstring kT1 = L"Присоединительная точка 1: Патрубок переходный";
const std::wstring kT2 = L"Присоединительная точка 2: Патрубок переходный";

void mate(const SmartPtr<vtapi::IModelDocument>& model, const SmartPtr<vtapi::IConjunctivePoint>& first,
          const SmartPtr<vtapi::IConjunctivePoint>& second, int axis, int orientation) {
    auto m = model->GetMates()->AddNew(0);
    m->SetFirstObject(first->GetAxisObject(axis));
    m->SetSecondObject(second->GetAxisObject(axis));
    m->SetOrientation(orientation);
    m->ApplyChanges();
}

TEST(ModelAssembly, InsertsSavedPartsAndMatesThemByPointNames) {
    model_test::TempFolder folder;
    hostsim::SimApplication app;
    auto leftFile = model_test::saveComponent(app, folder.path, {L"Патрубок левый", L"У.01", {kLeftPoint}, L"", 1.0});
    auto transitionFile = model_test::saveComponent(
        app, folder.path, {L"Патрубок переходный", L"У.03", {kT1, kT2}, L"Плоскость 1", 3.0});

    auto document = app.addDocument(vtapi::vtDocumentTypeAssembly);
    auto model = modelOf(document);
    auto top = model->GetTopPart();

    auto left = top->GetComponents()->InsertPartFile(leftFile.wstring(), true, true);
    ASSERT_TRUE(left);
    left->GetPlacement()->RotateAboutAxis(0, 0, 0, 0, 1, 0, 270);
    left->GetPlacement()->SetOrigin(0, 0, 0);
    left->ApplyPlacement(true);
    left->SetFixed(true);

    auto transition = top->GetComponents()->InsertPartFile(transitionFile.wstring(), true, true);
    ASSERT_TRUE(transition);
    transition->GetPlacement()->RotateAboutAxis(0, 0, 0, 0, 0, 1, 180);
    transition->GetPlacement()->SetOrigin(-200, 0, -10);
    transition->ApplyPlacement(true);

    // The component brings the saved part's names, file, marking and variable.
    EXPECT_EQ(transition->GetName(), L"Патрубок переходный");
    EXPECT_EQ(transition->GetFileName(), transitionFile.wstring());
    EXPECT_EQ(transition.query<vtapi::IMarkedObject>()->GetMarkingText(-1, true), L"У.03");
    EXPECT_DOUBLE_EQ(transition.query<vtapi::IPartVariables>()->GetVariable(0, true, L"TESMAR_SYSTEM_VARIABLE_TYPE")->GetValue(), 3.0);
    EXPECT_TRUE(model_test::planeByName(transition, L"Плоскость 1"));
    EXPECT_TRUE(transition->GetDefaultObject(2).isSameObject(transition->GetDefaultObject(2)));
    EXPECT_FALSE(transition->GetDefaultObject(2).isSameObject(top->GetDefaultObject(2)));

    auto l = model_test::pointByName(left, kLeftPoint);
    auto t1 = model_test::pointByName(transition, kT1);
    auto t2 = model_test::pointByName(transition, kT2);
    ASSERT_TRUE(l && t1 && t2);
    // Exact names only, and only the component's own points.
    for (const std::wstring& absent : {kLeftPoint + L" ", kT1.substr(1), std::wstring(L"присоединительная точка 1: Патрубок переходный")})
        EXPECT_FALSE(model_test::pointByName(transition, absent)) << hostsim::toUtf8(absent);
    EXPECT_FALSE(model_test::pointByName(left, kT1));
    EXPECT_FALSE(model_test::planeByName(left, L"Плоскость 1"));

    mate(model, l, t2, 71, -1);
    mate(model, l, t2, 72, +1);

    auto macro = top.query<vtapi::IPartModelFeatures>()->GetMacroElements()->AddNew();
    macro->SetMacroFlag(1);
    macro->SetName(L"Утка");
    macro->ApplyChanges();
    macro->SetObjects({left.query<vtapi::IModelObject>(), transition.query<vtapi::IModelObject>()});
    macro.query<vtapi::IMacroElementBinding>()->SetCommandId(222);
    macro->ApplyChanges();
    auto params = top.query<vtapi::IPropertyOwner>()->GetStorageManager(true)->CreateObjectStorage(
        macro.query<vtapi::IVortanAPIObject>())->CreateSection(L"PARAMS");
    params->BeginWrite(L"", 25);
    params->AddValue(L"", vtapi::StorageValue(0), L"idxSposobBuild");
    top->SetMarking(L"У.00");
    top->SetName(L"Утка");
    top->ApplyChanges();
    EXPECT_TRUE(model->RebuildModel());

    auto file = folder.path / L"offset.zad";
    ASSERT_TRUE(document->SaveAs(file.wstring()));

    // Reopened for editing: the element's objects are the components, as the panels walk them.
    hostsim::SimApplication editor;
    auto reopened = editor.openDocument(file);
    ASSERT_TRUE(reopened);
    ASSERT_TRUE(reopened->beginEditMode());
    EXPECT_EQ(hostsim::editedMacroCommand(*reopened), 222);
    auto objects = modelOf(reopened)->GetEditedMacroElement().query<vtapi::IMacroElement>()->GetObjects();
    ASSERT_EQ(objects.size(), 2u);
    const std::pair<std::wstring, double> expected[] = {{L"У.01", 1.0}, {L"У.03", 3.0}};
    for (size_t i = 0; i < objects.size(); ++i) {
        auto part = objects[i].query<vtapi::IPart>();
        ASSERT_TRUE(part);
        EXPECT_EQ(part.query<vtapi::IMarkedObject>()->GetMarkingText(-1, true), expected[i].first);
        EXPECT_DOUBLE_EQ(part.query<vtapi::IPartVariables>()->GetVariable(0, true, L"TESMAR_SYSTEM_VARIABLE_TYPE")->GetValue(),
                         expected[i].second);
    }
    auto reopenedTransition = objects[1].query<vtapi::IPart>();
    EXPECT_EQ(reopenedTransition->GetFileName(), transitionFile.wstring());
    EXPECT_TRUE(model_test::pointByName(reopenedTransition, kT2));

    nlohmann::json saved = reopened->toJson();
    EXPECT_EQ(saved["type"], 5);
    ASSERT_EQ(saved["components"].size(), 2u);
    EXPECT_EQ(saved["components"][0]["fixed"], true);
    EXPECT_EQ(saved["components"][1]["fixed"], false);
    EXPECT_EQ(saved["components"][1]["file"], transitionFile.string());
    EXPECT_EQ(saved["components"][1]["placement"]["operations"].size(), 2u);
    ASSERT_EQ(saved["mates"].size(), 2u);
    const auto& joint = saved["mates"][0];
    EXPECT_EQ(joint["first"], "component:0/#4/axis:71");
    EXPECT_EQ(joint["second"], "component:1/#6/axis:71");
    EXPECT_EQ(joint["orientation"], -1);
    EXPECT_EQ(saved["mates"][1]["orientation"], 1);
    EXPECT_EQ(saved["storage"]["PARAMS"][0]["key"], "idxSposobBuild");
    EXPECT_EQ(saved["rebuilds"], 1);
}

// An assembly reopened finds its components' files as a host does: a relative name beside the
// assembly, whatever folder the host was started in; a missing file answers none, so the edit asks
// where to save that part; a file that is no saved part (a text, a drawing), or a part with a macro
// element of its own (a fitting its user edits), is no component's, so nothing writes over it.
TEST(ModelAssembly, ComponentFilesAreFoundBesideTheAssembly) {
    model_test::TempFolder folder;
    hostsim::SimApplication app;
    auto leftFile = model_test::saveComponent(app, folder.path, {L"Патрубок левый", L"У.01", {kLeftPoint}, L"", 1.0});
    auto document = app.addDocument(vtapi::vtDocumentTypeAssembly);
    auto top = modelOf(document)->GetTopPart();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(top->GetComponents()->InsertPartFile(leftFile.wstring(), true, true));
    const auto file = folder.path / "tee.zad";
    ASSERT_TRUE(document->SaveAs(file.wstring()));

    std::ofstream(folder.path / "note.zpd") << "a shop note\n";
    auto drawing = app.addDocument(vtapi::vtDocumentTypeDrawing);
    ASSERT_TRUE(drawing->SaveAs((folder.path / "sheet.zpd").wstring()));
    auto fitting = app.addDocument(vtapi::vtDocumentTypePart);
    auto macro = modelOf(fitting)->GetTopPart().query<vtapi::IPartModelFeatures>()->GetMacroElements()->AddNew();
    macro.query<vtapi::IMacroElementBinding>()->SetCommandId(201);
    macro->ApplyChanges();
    ASSERT_TRUE(fitting->SaveAs((folder.path / "pipe.zpd").wstring()));
    nlohmann::json saved = nlohmann::json::parse(std::ifstream(file));
    saved["components"][0]["file"] = leftFile.filename().string();
    saved["components"][1]["file"] = (folder.path / "note.zpd").string();
    saved["components"][2]["file"] = "sheet.zpd";
    saved["components"][3]["file"] = (folder.path / "gone.zpd").string();
    saved["components"][4]["file"] = "pipe.zpd";
    std::ofstream(file) << saved.dump();

    hostsim::SimApplication editor;
    auto reopened = editor.openDocument(file);
    ASSERT_TRUE(reopened);
    const auto& components = dynamic_cast<hostsim::SimModelDocument&>(*reopened).topPart().components();
    ASSERT_EQ(components.size(), 5u);
    EXPECT_EQ(components[0]->GetFileName(), leftFile.wstring());
    EXPECT_EQ(components[1]->GetFileName(), L"");
    EXPECT_EQ(components[2]->GetFileName(), L"");
    EXPECT_EQ(components[3]->GetFileName(), L"");
    EXPECT_EQ(components[4]->GetFileName(), L"");
}

// A folder copied whole, its assembly still naming the files it was copied from, finds its own
// parts first, by their names beside it, as a host does; a part the copy lacks is read where the
// assembly says but answered under its name in the copy, so an edit saves it there and never in
// the folder copied from; the first file found decides, a text there included. A part the
// assembly stores above its folder, its file gone, is asked for anew; so is one found elsewhere
// under a name beside the copy that another part found elsewhere already took.
TEST(ModelAssembly, AFolderCopiedWholeFindsItsOwnPartsFirst) {
    model_test::TempFolder folder;
    const auto original = folder.path / "job", copy = folder.path / "variant";
    std::filesystem::create_directories(original);
    hostsim::SimApplication app;
    std::vector<std::filesystem::path> parts;
    for (const wchar_t* name : {L"Патрубок А", L"Патрубок Б", L"Патрубок В"})
        parts.push_back(model_test::saveComponent(app, original, {name, L"", {kLeftPoint}, L"", 1.0}));
    auto document = app.addDocument(vtapi::vtDocumentTypeAssembly);
    auto top = modelOf(document)->GetTopPart();
    for (const auto& part : parts) ASSERT_TRUE(top->GetComponents()->InsertPartFile(part.wstring(), true, true));
    ASSERT_TRUE(document->SaveAs((original / "tee.zad").wstring()));

    std::filesystem::copy(original, copy);
    std::filesystem::remove(copy / parts[1].filename());
    std::filesystem::remove(copy / parts[2].filename());
    std::ofstream(copy / parts[2].filename()) << "a shop note\n";
    hostsim::SimApplication editor;
    auto reopened = editor.openDocument(copy / "tee.zad");
    ASSERT_TRUE(reopened);
    const auto& components = dynamic_cast<hostsim::SimModelDocument&>(*reopened).topPart().components();
    ASSERT_EQ(components.size(), 3u);
    EXPECT_EQ(components[0]->GetFileName(), (copy / parts[0].filename()).wstring());
    EXPECT_EQ(components[1]->GetFileName(), (copy / parts[1].filename()).wstring()) << "not in the copy: saved into it";
    EXPECT_EQ(components[2]->GetFileName(), L"") << "the copy's own file, no part, is found first";

    // A stored path that leads out of the job, its file gone; two files found elsewhere under one name.
    const auto other = folder.path / "other";
    std::filesystem::create_directories(other);
    std::filesystem::copy_file(parts[1], other / parts[1].filename());
    nlohmann::json saved = nlohmann::json::parse(std::ifstream(copy / "tee.zad"));
    saved["components"][0]["file"] = "../../" + parts[0].filename().string();
    saved["components"][1]["file"] = parts[1].string();
    saved["components"][2]["file"] = (other / parts[1].filename()).string();
    std::filesystem::remove(copy / parts[0].filename());
    std::ofstream(copy / "tee.zad") << saved.dump();
    auto moved = editor.openDocument(copy / "tee.zad");
    ASSERT_TRUE(moved);
    const auto& found = dynamic_cast<hostsim::SimModelDocument&>(*moved).topPart().components();
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]->GetFileName(), L"") << "stored above the job, gone";
    EXPECT_EQ(found[1]->GetFileName(), (copy / parts[1].filename()).wstring()) << "found where stored, saved into the copy";
    EXPECT_EQ(found[2]->GetFileName(), L"") << "another file under the name the part before took";
}

// A turn moves the origin set before it about the turn's line; an origin set afterwards stands as set.
TEST(ModelAssembly, PlacementComposesTurnsAndOrigins) {
    struct Step {
        bool turn;
        std::array<double, 7> values;  // origin: x, y, z; turn: point, direction, degrees
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::array<double, 3> origin;
        std::array<double, 3> xAxis;  // where the component's own X axis ends up
    };
    const Case cases[] = {
        {"turn, then origin", {{true, {0, 0, 0, 0, 1, 0, 270}}, {false, {0, 0, 0}}}, {0, 0, 0}, {0, 0, 1}},
        {"origin, then turn about Y", {{false, {10, 0, 0}}, {true, {0, 0, 0, 0, 1, 0, 90}}}, {0, 0, -10}, {0, 0, -1}},
        {"turn about an offset line", {{true, {5, 0, 0, 0, 0, 1, 180}}}, {10, 0, 0}, {-1, 0, 0}},
        {"origin after two turns", {{true, {0, 0, 0, 0, 0, 1, 90}}, {true, {0, 0, 0, 0, 0, 1, 90}}, {false, {-200, 0, 7}}},
         {-200, 0, 7}, {-1, 0, 0}},
    };
    model_test::TempFolder folder;
    hostsim::SimApplication app;
    auto file = model_test::saveComponent(app, folder.path, {L"Патрубок", L"П.01", {}, L"", 1.0});
    for (const auto& c : cases) {
        auto document = app.addDocument(vtapi::vtDocumentTypeAssembly);
        auto top = modelOf(document)->GetTopPart();
        auto component = top->GetComponents()->InsertPartFile(file.wstring(), true, true);
        for (const auto& s : c.steps) {
            const auto& v = s.values;
            if (s.turn)
                component->GetPlacement()->RotateAboutAxis(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
            else
                component->GetPlacement()->SetOrigin(v[0], v[1], v[2]);
        }
        const auto& pose = hostsim::implOf<hostsim::SimPart>(component)->placement();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(pose.origin[i], c.origin[i], 1e-9) << c.what << " origin " << i;
            EXPECT_NEAR(pose.rotation[i][0], c.xAxis[i], 1e-9) << c.what << " x axis " << i;
        }
        document->Close(false);
    }
}

TEST(ModelAssembly, UnreadablePartFileGivesNoComponent) {
    model_test::TempFolder folder;
    hostsim::SimApplication app;
    auto top = modelOf(app.addDocument(vtapi::vtDocumentTypeAssembly))->GetTopPart();
    EXPECT_FALSE(top->GetComponents()->InsertPartFile((folder.path / L"missing.zpd").wstring(), true, true));
    std::ofstream(folder.path / "broken.zpd") << "{\"type\": 4, \"variables\": {\"X\": \"text\"}}";
    EXPECT_FALSE(top->GetComponents()->InsertPartFile((folder.path / L"broken.zpd").wstring(), true, true));
    EXPECT_TRUE(hostsim::implOf<hostsim::SimPart>(top)->components().empty());
}

// A part file inserted again is read again: one changed on disk in between (even to a text of the
// same size) gives the new part, one left as it was gives the same part as before.
TEST(ModelAssembly, PartFileInsertedAgainIsReadAsItNowIs) {
    model_test::TempFolder folder;
    hostsim::SimApplication app;
    const auto file = model_test::saveComponent(app, folder.path, {L"Патрубок А", L"У.01", {kLeftPoint}, L"", 1.0});
    const auto other = model_test::saveComponent(app, folder.path, {L"Патрубок Б", L"У.02", {kLeftPoint}, L"", 2.0});
    ASSERT_EQ(std::filesystem::file_size(file), std::filesystem::file_size(other));

    auto document = app.addDocument(vtapi::vtDocumentTypeAssembly);
    auto components = modelOf(document)->GetTopPart()->GetComponents();
    auto first = components->InsertPartFile(file.wstring(), true, true);
    std::filesystem::copy_file(other, file, std::filesystem::copy_options::overwrite_existing);
    auto changed = components->InsertPartFile(file.wstring(), true, true);
    auto unchanged = components->InsertPartFile(file.wstring(), true, true);
    ASSERT_TRUE(first && changed && unchanged);

    const std::pair<SmartPtr<vtapi::IPart>, std::wstring> expected[] = {
        {first, L"Патрубок А"}, {changed, L"Патрубок Б"}, {unchanged, L"Патрубок Б"}};
    for (const auto& [component, name] : expected) {
        EXPECT_EQ(component->GetName(), name);
        EXPECT_DOUBLE_EQ(component.query<vtapi::IPartVariables>()->GetVariable(0, true, L"TESMAR_SYSTEM_VARIABLE_TYPE")->GetValue(),
                         name == L"Патрубок А" ? 1.0 : 2.0);
        EXPECT_TRUE(model_test::pointByName(component, kLeftPoint));
    }
    // The two insertions of the same text are the same part, but for their places.
    const nlohmann::json saved = document->toJson()["components"];
    ASSERT_EQ(saved.size(), 3u);
    auto unplaced = [](nlohmann::json component, const std::string& ref) {
        component.erase("ref");
        std::string text = component.dump();
        for (size_t at; (at = text.find(ref + "/")) != std::string::npos;) text.replace(at, ref.size(), "component");
        return text;
    };
    EXPECT_NE(unplaced(saved[0], "component:0"), unplaced(saved[1], "component:1"));
    EXPECT_EQ(unplaced(saved[1], "component:1"), unplaced(saved[2], "component:2"));
}

// Parts and assemblies are written as they are walked, in the form their files have always had:
// that of a dumped JSON tree, members by name and numbers in the tree writer's digits.
TEST(ModelAssembly, SavedFilesHaveTheFormOfTheirOwnTree) {
    model_test::TempFolder folder;
    hostsim::SimApplication app;
    auto partDocument = app.addDocument(vtapi::vtDocumentTypePart);
    auto part = modelOf(partDocument)->GetTopPart();
    auto features = part.query<vtapi::IPartModelFeatures>();
    auto sketch = features->GetSketches()->AddNew();
    sketch->SetPlane(part->GetDefaultObject(1));
    sketch->ApplyChanges();
    auto body = part.query<vtapi::IPartSheetMetalFeatures>()->GetSheetBodies()->AddNew();
    body->SetDepth(1, 123456789012345680.0);  // past fixed notation
    body->SetThickness(0.1 + 0.2);
    body.query<vtapi::ISheetBodyGap>()->SetGapPositionOffsets(1e-05, 0.0001);  // either side of fixed notation
    body->ApplyChanges();
    // Names out of order, one given twice (its last value stays), a quote and a control character.
    part->AddVariable(L"b", L"first", -0.0);
    part->AddVariable(L"A\"\t", L"note", 0.0001);
    part->AddVariable(L"b", L"second", 1e15)->SetVariableFlag(true);
    auto macro = features->GetMacroElements()->AddNew();
    macro->ApplyChanges();
    macro->SetObjects({sketch.query<vtapi::IModelObject>(), body.query<vtapi::IModelObject>()});
    auto manager = part.query<vtapi::IPropertyOwner>()->GetStorageManager(true);
    auto params = manager->CreateObjectStorage(macro.query<vtapi::IVortanAPIObject>())->CreateSection(L"PARAMS");
    for (const vtapi::StorageValue& value : {vtapi::StorageValue(true), vtapi::StorageValue(7), vtapi::StorageValue(0.0001),
                                             vtapi::StorageValue(std::wstring(L"Сталь")), vtapi::StorageValue()})
        params->AddValue(L"", value, L"k");
    manager->CreateObjectStorage(sketch.query<vtapi::IVortanAPIObject>())->CreateSection(L"z")->AddValue(
        L"", vtapi::StorageValue(1.0), L"x");
    manager->CreateObjectStorage(sketch.query<vtapi::IVortanAPIObject>())->CreateSection(L"a");
    auto properties = modelOf(partDocument)->GetProperties();
    for (int i = 0; i < properties->GetCount(); ++i) {
        auto property = properties->GetItem(i);
        part.query<vtapi::IPropertyOwner>()->SetPropertyValue(property, vtapi::PropertyValue(1.0 / 3.0), true);
        bool created = false;
        part.query<vtapi::IPropertyOwner>()->GetPropertyStorage(property, true, created)->AddValue(
            L"", vtapi::StorageValue(1e15), L"big");
    }
    const auto partFile = folder.path / L"part.zpd";
    ASSERT_TRUE(partDocument->SaveAs(partFile.wstring()));

    auto document = app.addDocument(vtapi::vtDocumentTypeAssembly);
    auto model = modelOf(document);
    auto component = model->GetTopPart()->GetComponents()->InsertPartFile(partFile.wstring(), true, true);
    ASSERT_TRUE(component);
    component->GetPlacement()->RotateAboutAxis(1, 2, 3, 1, 1, 1, 33.3);
    component->ApplyPlacement(true);
    auto m = model->GetMates()->AddNew(0);
    m->SetFirstObject(component->GetDefaultObject(1));
    m->ApplyChanges();
    const auto assemblyFile = folder.path / L"assembly.zad";
    ASSERT_TRUE(document->SaveAs(assemblyFile.wstring()));

    for (const auto& file : {partFile, assemblyFile}) {
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // "type" first, then the rest by name.
        nlohmann::json tree = nlohmann::json::parse(text);
        const std::string type = tree["type"].dump();
        tree.erase("type");
        EXPECT_EQ(text, "{\"type\":" + type + "," + tree.dump().substr(1) + "\n") << file;
    }
}

}  // namespace
