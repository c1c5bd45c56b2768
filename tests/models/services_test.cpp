// Model output services and the "PARAMS" lists: material and density with "Location" replaced on a
// rebuild, saving in place or through the dialog, exact-name lookups, and the key lists' keys and
// types for a few commands, reopened from the saved file.
#include <gtest/gtest.h>

#include "models/MacroParamsSection.h"
#include "models/Model_CylindricalPipes.h"
#include "models/ModelOutputServices.h"
#include "models/support/model_run.h"

namespace {

using namespace model_run;

// Both calls with true run on one part, so the second has to overwrite the value and the stored
// text of the first. A version that appended would leave two storage entries and fail the size
// check.
TEST(ModelServices, MaterialAndDensityWithLocationReplacedOnRebuild) {
    Host host;
    TesmarBuilder r = baseRecord();
    r.Ro = 7.81;
    auto doc = host.app.addDocument(vtapi::vtDocumentTypePart);
    Document document = asDocument(doc);
    SetMaterialAndLocationInModel(document, true, L"Сталь 20", L"Стали|Сталь 20", 7.81);
    SetMaterialAndLocationInModel(document, true, L"Сталь 10", L"Стали|Сталь 10", 7.81);
    auto content = contentOf(doc);
    const auto& material = content["properties"][0];
    EXPECT_EQ(material["value"], "Сталь 10");
    // Stops the test on an empty storage, because the next line indexes entry 0 through a const
    // reference, where nlohmann::json does not check bounds.
    ASSERT_EQ(material["storage"].size(), 1u);
    EXPECT_EQ(material["storage"][0]["string"], "Стали|Сталь 10");
    // Density is handed over as 7.81 and read back a thousand times larger, 7810.0, so the
    // conversion happens inside the call and callers must not scale first.
    EXPECT_EQ(content["properties"][1]["value"], 7810.0);

    SetMaterialAndLocationInModel(document, false, L"Ст3", L"", 7.85);  // typed in: storage untouched
    // The part is read again because content is a copy taken before the third call and would not
    // show a change.
    EXPECT_EQ(contentOf(doc)["properties"][0]["storage"][0]["string"], "Стали|Сталь 10");
}

// One host serves the whole test and its dialog count is cumulative: 1 after the build, still 1
// after the in-place save, 2 once the file is gone, 3 after the component save. A step added in
// between shifts the later numbers.
TEST(ModelServices, SavedPartIsSavedInPlaceUntilItsFileIsGone) {
    Host host(vtapi::vtFileNameDesignationFirst, L"-");
    TesmarBuilder r = baseRecord();
    r.Params_CylindricalPipes_Type1 = {100.0, 300.0, 2.0};
    auto doc = host.build(Model_CylindricalPipes_Type1, r);
    ASSERT_EQ(host.app.saveDialogsShown(), 1);
    // Designation, separator and name are joined in the order given to Host, here with "-" between
    // them.
    EXPECT_EQ(host.app.saveDialogs()[0].proposedName, L"TSM.01-Patrubok.zpd");
    Document document = asDocument(doc);
    // The names differ from those of the build on purpose: the unchanged dialog count shows that
    // the file on disk decides, not the arguments.
    SaveFileDetail(document, L"other", L"name");
    EXPECT_EQ(host.app.saveDialogsShown(), 1);  // in place, no dialog

    // The document still holds its path after the removal, so a save that trusted a non-empty path
    // alone would miss the dialog expected below.
    std::filesystem::remove(std::filesystem::path(doc->GetPathName()));
    SaveFileDetail(document, L"", L"Patrubok");
    ASSERT_EQ(host.app.saveDialogsShown(), 2);
    // With an empty designation the separator is dropped too, giving "Patrubok.zpd" and not
    // "-Patrubok.zpd".
    EXPECT_EQ(host.app.saveDialogs()[1].proposedName, L"Patrubok.zpd");

    // A component is always asked for, even with its file on disk.
    EXPECT_FALSE(SaveFileDetailForAssambly(document, L"A", L"B").empty());
    // An empty result alone could also come from a save that skipped the dialog; the count tells
    // the two apart.
    EXPECT_EQ(host.app.saveDialogsShown(), 3);
}

// The macro element carries the kind's name in the user's language and the library the host has
// loaded, whatever that library is called or wherever it lies.
TEST(ModelServices, MacroElementNameTranslatedAndBoundToTheLoadedLibrary) {
    Host host;
    // Dictionary and library are set before host.build, since the macro element gets its name and
    // binding during the build. The dictionary is keyed by the Russian name.
    host.settings->IsDictionaryFound = true;
    host.settings->Dictionary[L"Патрубок цилиндрический"] = L"Cylindrical pipe";
    // Library name and file stem differ ("Tesmar-ru" and "Tesmar-2"), so a binding that derived
    // one from the other, or used a fixed name, would fail.
    host.app.library().name = L"Tesmar-ru";
    host.app.library().file = host.folder / "lib" / "Tesmar-2.zlb";
    TesmarBuilder r = baseRecord();
    r.Params_CylindricalPipes_Type1 = {100.0, 300.0, 2.0};
    auto content = contentOf(host.build(Model_CylindricalPipes_Type1, r));
    const auto& macro = content["macroElements"][0];
    EXPECT_EQ(macro["name"], "Cylindrical pipe");
    EXPECT_EQ(macro["binding"]["libraryName"], "Tesmar-ru");
    EXPECT_EQ(macro["binding"]["libraryPath"], (host.folder / "lib" / "Tesmar-2.zlb").string());
    EXPECT_EQ(macro["binding"]["commandId"], 201);
}

// Covers a duplicate name, a difference in case, a trailing blank and a name that belongs to
// another kind of object. The failed lookups are expected to give an empty pointer, which callers
// have to test.
TEST(ModelServices, LookupsMatchExactNamesOnly) {
    Host host;
    auto doc = host.app.addDocument(vtapi::vtDocumentTypePart);
    auto part = asDocument(doc).query<vtapi::IModelDocument>()->GetTopPart();
    auto construction = part.query<vtapi::IPartConstructionFeatures>();
    std::vector<vtapi::SmartPtr<vtapi::IPlane3D>> planes;
    // Two planes share one name; the pointers are kept in creation order so that the lookup result
    // can be compared by identity, which the name cannot settle.
    for (const wchar_t* name : {L"Плоскость 1", L"Плоскость 1"}) {
        auto plane = construction->GetPlanes()->AddNew(14);
        plane->SetName(name);
        plane->ApplyChanges();
        planes.push_back(plane);
    }
    EXPECT_TRUE(getPlaneByName(part, L"Плоскость 1"));
    EXPECT_TRUE(getPlaneByName(part, L"Плоскость 1").isSameObject(planes[0]));  // of two namesakes, the first
    // Without this check the one above would also pass if isSameObject answered true for two
    // different planes.
    EXPECT_FALSE(getPlaneByName(part, L"Плоскость 1").isSameObject(planes[1]));
    EXPECT_FALSE(getPlaneByName(part, L"плоскость 1"));
    EXPECT_FALSE(getPlaneByName(part, L"Плоскость 1 "));
    // The name exists, but on a plane: the point lookup must not find objects of another kind.
    EXPECT_FALSE(getConjunctivePointByName(part, L"Плоскость 1"));
}

// Expected shape of one command's list: the opening keys with their types and the overall length.
// Keys between the head and the closing ones are checked here just for the integer types.
struct KeyList {
    const char* what;
    MacroParams params;
    std::vector<std::pair<std::wstring, vtapi::StorageValue::Kind>> first;  // the list's head
    // Own keys plus the closing material keys: command 201 has D and H and seven closing keys, so
    // 9; command 202 has seven of its own, so 14.
    std::size_t total;
};

// The parameter structs are mostly default-constructed, because keys, order and types are examined
// here and not the stored values.
TEST(MacroParams, KeyListsHoldTheirKeysTypesAndClosingMaterialKeys) {
    using K = vtapi::StorageValue::Kind;
    const TesmarBuilder r = baseRecord();
    stParams_Tee_Type3 tee3;
    tee3.BranchPipe.Material = L"Сталь 10";
    const KeyList lists[] = {
        {"201", macroParams(stParams_CylindricalPipes_Type1{}, r), {{L"D", K::Double}, {L"H", K::Double}}, 9},
        {"202", macroParams(stParams_CylindricalPipes_Type2{}, r),
         {{L"idxSposobBuild", K::Int32}, {L"A", K::Double}, {L"D", K::Double}, {L"H1", K::Double}, {L"h2", K::Double}}, 14},
        {"214", macroParams(stParams_ConicalPipes_Type4{}, r),
         {{L"idxSposobBuild", K::Int32}, {L"C1", K::Double}, {L"C2", K::Double}, {L"d1", K::Double}, {L"D2", K::Double}}, 18},
        {"232", macroParams(stParams_ShapedPipes_Polygon{}, r),
         {{L"idxSposobBuild", K::Int32}, {L"Rb", K::Double}, {L"Rm", K::Double}}, 16},
        {"253", macroParams(tee3, r), {{L"idxIsp", K::Int32}, {L"A", K::Double}, {L"d1", K::Double}}, 28},
        {"272", macroParams(stParams_Taps_Type2{}, r), {{L"C", K::Double}, {L"A", K::Double}, {L"B", K::Double}}, 19},
        {"274", macroParams(stParams_Taps_Type4{}, r), {{L"C", K::Double}, {L"d1", K::Double}, {L"D2", K::Double}, {L"R", K::Double}, {L"l_1", K::Double}}, 26},
    };
    for (const KeyList& list : lists) {
        SCOPED_TRACE(list.what);
        // A wrong length ends the test here, before the loops and the index from the end below
        // could read outside the list.
        ASSERT_EQ(list.params.size(), list.total);
        for (std::size_t i = 0; i < list.first.size(); ++i) {
            EXPECT_EQ(list.params[i].key, list.first[i].first);
            EXPECT_EQ(list.params[i].value.kind(), list.first[i].second);
        }
        for (const MacroParam& p : list.params) {
            // Suffix tests also catch prefixed keys such as Pipe_idxK. The check runs one way: an
            // integer stored under a name not listed here goes unnoticed in this loop.
            const bool isInt = p.key.ends_with(L"CountPoints") || p.key == L"CountSectors" || p.key == L"n" ||
                               p.key.ends_with(L"idxK") || p.key == L"idxSposobBuild" || p.key == L"idxIsp";
            if (isInt) {
                EXPECT_EQ(p.value.kind(), K::Int32) << std::string(p.key.begin(), p.key.end());
            }
        }
        // Tee 3 closes with two prefixed sets of material keys, the last being that of Pipe, so
        // its final key is Pipe_k and the plain UseBQT position below does not apply.
        const bool tee3List = std::string(list.what) == "253";
        EXPECT_EQ(list.params.back().key, tee3List ? L"Pipe_k" : L"k");
        if (!tee3List) {
            // UseBQT opens the seven closing keys. For 201 that is index 9 - 7 = 2, right after D
            // and H.
            EXPECT_EQ(list.params[list.total - 7].key, L"UseBQT");
        }
    }
}

// Every command's own keys in writing order, as its panel reads them back; the type of each follows
// from its name: counts, methods, variants and idxK are ints, UseBQT bools, Material and Location
// texts, everything else doubles.
struct CommandKeys {
    // Label for the failure trace, not compared with anything; "221 and 223" stands for two
    // commands that share one parameter struct.
    const char* command;
    MacroParams params;
    // Own keys only: the test appends the shared closing keys itself, so they must not be repeated
    // here.
    const wchar_t* keys;  // blank-separated
};

// Derives the expected type from the name alone, independently of the code that writes the list.
// Suffixes cover the prefixed keys of tees and taps, for example BranchPipe_UseBQT.
vtapi::StorageValue::Kind kindOfKey(const std::wstring& key) {
    using K = vtapi::StorageValue::Kind;
    // "n" is compared whole because a suffix test would also match Location and turn a text into
    // an integer.
    if (key.ends_with(L"CountPoints") || key == L"CountSectors" || key == L"n" || key.ends_with(L"idxK") ||
        key == L"idxSposobBuild" || key == L"idxIsp")
        return K::Int32;
    if (key.ends_with(L"UseBQT")) return K::Bool;
    if (key.ends_with(L"Material") || key.ends_with(L"Location")) return K::String;
    // A name not recognised above counts as a double, so a new key of another type has to be added
    // to the conditions first.
    return K::Double;
}

// Cuts at blanks and drops empty pieces. "D H" gives "D" from 0 to 1, then start is 2 and "H" runs
// to the end; empty text gives an empty list.
std::vector<std::wstring> splitKeys(const std::wstring& text) {
    std::vector<std::wstring> keys;
    std::wstring::size_type start = 0;
    while (start < text.size()) {
        const auto end = text.find(L' ', start);
        // The last key has no blank after it. Replacing npos with the text length matters for the
        // loop end: npos + 1 would wrap start to 0 and the loop would begin again.
        const auto stop = end == std::wstring::npos ? text.size() : end;
        if (stop > start) keys.push_back(text.substr(start, stop - start));
        start = stop + 1;
    }
    return keys;
}

TEST(MacroParams, EveryCommandWritesItsKeysInOrderWithTheirTypes) {
    TesmarBuilder r = baseRecord();
    // Values the closing keys are compared with further down; the index, k and density differ from
    // one another, so a mix-up shows.
    r.IdxK = 1;
    r.K = 0.42;
    r.Ro = 7.81;
    // The leading blank is needed: it is appended straight to a command's own keys, and without it
    // "D H" would end in the single key "HUseBQT".
    const std::wstring sheetMaterial = L" UseBQT Material Location Ro s idxK k";
    const CommandKeys lists[] = {
        {"201", macroParams(stParams_CylindricalPipes_Type1{}, r), L"D H"},
        {"202", macroParams(stParams_CylindricalPipes_Type2{}, r), L"idxSposobBuild A D H1 h2 B CountPoints"},
        {"203", macroParams(stParams_CylindricalPipes_Type3{}, r), L"A1 A2 D H1 AngleRotatePlane B CountPoints"},
        {"204", macroParams(stParams_CylindricalPipes_Type4{}, r), L"idxSposobBuild C1 C2 D H H1 H2 B CountPoints"},
        {"205", macroParams(stParams_CylindricalPipes_Type5{}, r), L"idxSposobBuild C1 C2 D H X A B CountPoints"},
        {"211", macroParams(stParams_ConicalPipes_Type1{}, r), L"idxSposobBuild D H A"},
        {"212", macroParams(stParams_ConicalPipes_Type2{}, r), L"idxSposobBuild d1 D2 H A"},
        {"213", macroParams(stParams_ConicalPipes_Type3{}, r), L"idxSposobBuild A D H1 H2 C B CountPoints"},
        {"214", macroParams(stParams_ConicalPipes_Type4{}, r), L"idxSposobBuild C1 C2 d1 D2 A H H1 H2 B CountPoints"},
        {"215", macroParams(stParams_ConicalPipes_Type5{}, r), L"idxSposobBuild d1 D2 H X C B CountPoints"},
        {"216", macroParams(stParams_ConicalPipes_Type6{}, r), L"idxSposobBuild E F d1 D2 X H B CountPoints"},
        {"221 and 223", macroParams(stParams_TransitionalPipes_Type1{}, r), L"A B D H X Y CountPoints"},
        {"222", macroParams(stParams_TransitionalPipes_Type2{}, r),
         L"idxSposobBuild D L1 L2 L3 H C LeftPipe_B LeftPipe_CountPoints RightPipe_B RightPipe_CountPoints "
         L"TransitionPipe_B TransitionPipe_CountPoints"},
        {"231", macroParams(stParams_ShapedPipes_Rect{}, r), L"A B H Rv C1 C2 Z CountPoints"},
        {"232", macroParams(stParams_ShapedPipes_Polygon{}, r), L"idxSposobBuild Rb Rm H Rv C1 C2 n CountPoints"},
        {"233", macroParams(stParams_ShapedPipes_FlatOval{}, r), L"A B H C1 C2 Z CountPoints"},
        {"251", macroParams(stParams_Tee_Type1{}, r),
         L"A D L1 L2 L3 Central_Pipe_B Central_Pipe_CountPoints Left_Pipe_B Left_Pipe_CountPoints Right_Pipe_B "
         L"Right_Pipe_CountPoints"},
        {"252", macroParams(stParams_Tee_Type2{}, r),
         L"D L1 L2 L3 Pipe_1_B Pipe_1_CountPoints Pipe_2_B Pipe_2_CountPoints Pipe_3_B Pipe_3_CountPoints"},
        {"254", macroParams(stParams_Tee_Type4{}, r),
         L"idxSposobBuild A L H d1 D2 L1 Left_Pipe_B Left_Pipe_CountPoints Right_Pipe_B Right_Pipe_CountPoints"},
        {"255", macroParams(stParams_Tee_Type5{}, r),
         L"idxSposobBuild Ar L H D dtr dp Ltr Lp Trunk_B Trunk_CountPoints Branch_B Branch_CountPoints"},
        {"271", macroParams(stParams_Taps_Type1{}, r),
         L"A D R L1 L2 CountSectors Half_Sector_1_B Half_Sector_1_CountPoints Half_Sector_2_B "
         L"Half_Sector_2_CountPoints Sector_B Sector_CountPoints"},
        {"272", macroParams(stParams_Taps_Type2{}, r),
         L"C A B Rv Z R L1 L2 CountSectors Half_Sector_1_CountPoints Half_Sector_2_CountPoints Sector_CountPoints"},
        {"273", macroParams(stParams_Taps_Type3{}, r),
         L"idxSposobBuild C Rb Rm L1 L2 R Rv n CountSectors Half_Sector_1_CountPoints Half_Sector_2_CountPoints "
         L"Sector_CountPoints"},
        {"274", macroParams(stParams_Taps_Type4{}, r),
         L"C d1 D2 R l_1 l_2 l_3 L1 l_4 l_5 l_6 L2 CountSectors Half_Sector_1_B Half_Sector_1_CountPoints "
         L"Half_Sector_2_B Half_Sector_2_CountPoints Sector_B Sector_CountPoints"},
    };
    for (const CommandKeys& list : lists) {
        SCOPED_TRACE(list.command);
        const std::vector<std::wstring> expected = splitKeys(list.keys + sheetMaterial);
        // Guards the indexing below and also guarantees at least seven entries for the step back
        // from the end.
        ASSERT_EQ(list.params.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(list.params[i].key, expected[i]) << i;
            EXPECT_EQ(list.params[i].value.kind(), kindOfKey(expected[i])) << i;
        }
        // The closing keys carry the head's material and k; s is the kind's own thickness (0 here).
        const auto tail = list.params.end() - 7;
        // Offsets 0 to 6 follow the order of sheetMaterial: UseBQT, Material, Location, Ro, s,
        // idxK, k.
        EXPECT_TRUE(tail[0].value.GetBool());
        EXPECT_EQ(tail[1].value.GetString(), L"Сталь 20");
        EXPECT_EQ(tail[2].value.GetString(), L"Стали|Сталь 20");
        // The list keeps the density as entered, 7.81, whereas the document property holds 7810.0.
        EXPECT_EQ(tail[3].value.GetDouble(), 7.81);
        EXPECT_EQ(tail[4].value.GetDouble(), 0.0);
        EXPECT_EQ(tail[5].value.GetInt32(), 1);
        EXPECT_EQ(tail[6].value.GetDouble(), 0.42);
    }

    // Tee 3: each pipe's own material keys, the branch pipe first, in place of the head's.
    stParams_Tee_Type3 tee3;
    // The two pipes built with this differ in each of the nine fields, so values swapped between
    // branch and main pipe are noticed.
    auto pipe = [](double B, int count, bool useBQT, const wchar_t* material, const wchar_t* location, double ro,
                   double s, int idxK, double k) {
        stParams_Tee_Pipe_Type3 p;
        p.B = B;
        p.CountPoints = count;
        p.UseBQT = useBQT;
        p.Material = material;
        p.Location = location;
        p.Ro = ro;
        p.s = s;
        p.idxK = idxK;
        p.k = k;
        return p;
    };
    tee3.BranchPipe = pipe(15.0, 24, true, L"Сталь 10", L"Стали|Сталь 10", 7.8, 1.5, 2, 0.3);
    tee3.Pipe = pipe(30.0, 36, false, L"Ст3", L"", 7.85, 2.0, 0, 0.5);
    // The record r still carries "Сталь 20" as its head material; if that leaked into the list,
    // the branch material check at index 15 would fail.
    const MacroParams params = macroParams(tee3, r);
    const std::vector<std::wstring> expected = splitKeys(
        L"idxIsp A d1 D2 L1 L2 L3 L4 L5 c BranchPipe_B BranchPipe_CountPoints Pipe_B Pipe_CountPoints "
        L"BranchPipe_UseBQT BranchPipe_Material BranchPipe_Location BranchPipe_Ro BranchPipe_s BranchPipe_idxK "
        L"BranchPipe_k Pipe_UseBQT Pipe_Material Pipe_Location Pipe_Ro Pipe_s Pipe_idxK Pipe_k");
    ASSERT_EQ(params.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(params[i].key, expected[i]);
        EXPECT_EQ(params[i].value.kind(), kindOfKey(expected[i]));
    }
    // Indexes follow the expected list: 0 to 13 are dimensions, 14 to 20 the branch pipe's
    // material keys, 21 to 27 the main pipe's. So 10 is BranchPipe_B, 18 is BranchPipe_s and 27 is
    // Pipe_k.
    EXPECT_EQ(params[10].value.GetDouble(), 15.0);
    EXPECT_EQ(params[13].value.GetInt32(), 36);
    EXPECT_EQ(params[15].value.GetString(), L"Сталь 10");
    EXPECT_EQ(params[18].value.GetDouble(), 1.5);
    EXPECT_EQ(params[20].value.GetDouble(), 0.3);
    EXPECT_FALSE(params[21].value.GetBool());
    EXPECT_EQ(params[23].value.GetString(), L"");  // a typed-in material keeps an empty place
    EXPECT_EQ(params[27].value.GetDouble(), 0.5);
}

// Round trip through the file written by the build: the live document is recorded first, then the
// same path is opened and both contents are compared.
TEST(MacroParams, ReopenedPartKeepsTheMacroElementAndItsSection) {
    Host host;
    TesmarBuilder r = baseRecord();
    r.Params_CylindricalPipes_Type2 = {0, 30.0, 200.0, 400.0, 0.0, 90.0, 36, 2.0, 0, 12};
    auto built = host.build(Model_CylindricalPipes_Type2, r);
    const std::filesystem::path file(built->GetPathName());
    const auto before = contentOf(built);

    std::string error;
    auto reopened = host.app.openDocument(file, &error);
    // Ends the test with the reader's message if opening fails, since the content of an empty
    // document pointer cannot be read.
    ASSERT_TRUE(reopened) << error;
    const auto after = contentOf(reopened);
    EXPECT_EQ(after["macroElements"][0]["binding"]["commandId"], 202);
    // Compares the whole storage instead of single keys, so an entry lost or altered by saving or
    // loading fails.
    EXPECT_EQ(after["storage"], before["storage"]);
}

}  // namespace
