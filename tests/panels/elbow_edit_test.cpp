// The elbows reopened on an assembly: the stored values and each piece's own texts show, the pieces
// are found by their part-type variable (the last of two alike wins), the reducing elbow's sectors in
// the assembly's order, stored values the assembly lacks start as on a new elbow, and an assembly
// lacking any of its pieces is not opened.
#include <gtest/gtest.h>

#include <optional>

#include "model/model_document.h"
#include "models/MacroParamsSection.h"
#include "panels/Tap_1.h"
#include "panels/Tap_3.h"
#include "panels/Tap_4.h"
#include "panel/sim_controls.h"
#include "panels/support/panel_session.h"
#include "panels/support/saved_assembly.h"
#include "text.h"

namespace {

using paneltest::numberOf;
using paneltest::PanelSession;

using SavedPiece = paneltest::SavedPart;

// An elbow assembly as its model leaves it, its pieces saved beside the library.
class ElbowAssembly : public paneltest::SavedAssembly {
public:
    explicit ElbowAssembly(PanelSession& s) : SavedAssembly(s, L"Отвод 90", L"ОТ.90", "piece") {}
};

// Saved in the assembly's order: the sector before the half-sectors, the sector twice.
const std::vector<SavedPiece> kRoundPieces = {{3, L"Сектор А", L"ОТ.93"},
                                              {1, L"Полусектор А", L"ОТ.91"},
                                              {2.0000000000001, L"Полусектор Б", L"ОТ.92"},
                                              {3, L"Сектор Б", L"ОТ.94"}};

TesmarBuilder storedHead() { return paneltest::referenceSheetHead(2, 0.42); }

// A piece's seam angle and accuracy, the rest of its block as a fresh block holds it.
stParams_SubPart piece(double B, int countPoints) {
    stParams_SubPart p;
    p.B = B;
    p.CountPoints = countPoints;
    return p;
}

MacroParams storedRound() {
    stParams_Taps_Type1 k;
    k.A = 60;
    k.D = 320;
    k.R = 700;
    k.L1 = 40;
    k.L2 = 55;
    k.CountSectors = 2;
    k.s = 3;
    k.Half_Sector_1 = piece(0, 36);
    k.Half_Sector_2 = piece(90, 24);
    k.Sector = piece(270, 48);
    return macroParams(k, storedHead());
}

TEST(ElbowEdit, ShowsTheStoredValuesAndEachPiecesTexts) {
    PanelSession s(vtapi::vtDocumentTypeAssembly);
    ElbowAssembly assembly(s);
    assembly.save(kRoundPieces, storedRound());
    s.press(2);
    TesmarBuilder& r = s.run<Tap_1>(271, true);

    const std::pair<int, double> values[] = {{306, 60},  {307, 320}, {308, 700}, {309, 40},  {310, 55},
                                             {311, 2},   {315, 0},   {316, 36},  {320, 90},  {321, 24},
                                             {326, 270}, {327, 48},  {333, 7.85}, {334, 3}, {336, 0.42}};
    for (const auto& [id, value] : values) EXPECT_DOUBLE_EQ(numberOf(s, id), value) << id;
    EXPECT_TRUE(s.control(336)->enabled()) << "a user's k stays editable";
    EXPECT_EQ(textOf(s, 329), L"Ст3");
    const std::pair<int, std::wstring> texts[] = {{340, L"ОТ.90"}, {341, L"Отвод 90"},     {349, L"ОТ.91"},
                                                  {352, L"Полусектор А"}, {350, L"ОТ.92"}, {353, L"Полусектор Б"},
                                                  {351, L"ОТ.94"}, {354, L"Сектор Б"}};
    for (const auto& [id, text] : texts) EXPECT_EQ(textOf(s, id), text) << id;
    // What the assembly does not keep starts as on a new elbow.
    for (int id : {471, 480, 489}) EXPECT_EQ(s.controlAs<hostsim::SimComboList>(id)->GetText(), L"A3") << id;
    for (int id : {344, 361, 362})
        EXPECT_EQ(s.controlAs<hostsim::SimComboList>(id)->GetText(), L"Между линиями контура") << id;
    EXPECT_EQ(s.controlAs<hostsim::SimComboList>(305)->GetText(), L"Отвод") << "an edit opens on the whole elbow";

    EXPECT_EQ(r.GetPropertyPanelResult(), PPR_CANCEL);
    const auto& k = r.Params_Taps_Type1;
    EXPECT_EQ(k.Half_Sector_1.FileName, assembly.file(2));
    EXPECT_EQ(k.Half_Sector_2.FileName, assembly.file(3));
    EXPECT_EQ(k.Sector.FileName, assembly.file(4)) << "the last of two alike wins";
}

TEST(ElbowEdit, OkKeepsThePiecesFilesAndATypedMaterialLeavesTheReference) {
    for (const auto& c : paneltest::typedMaterialCases(L"Ст3сп")) {
        PanelSession s(vtapi::vtDocumentTypeAssembly);
        ElbowAssembly assembly(s);
        assembly.save(kRoundPieces, storedRound());
        if (c.material) s.set(L"329", c.material);
        TesmarBuilder& r = s.run<Tap_1>(271, true);
        ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << hostsim::toUtf8(s.outcome().badArgument);
        paneltest::expectMaterialOf(r, c);
        EXPECT_EQ(r.GetIdxK(), 2);
        const auto& k = r.Params_Taps_Type1;
        EXPECT_EQ(k.A, 60);
        EXPECT_EQ(k.Sector.FileName, assembly.file(4));
        EXPECT_EQ(k.Sector.Name, L"Сектор Б");
        EXPECT_EQ(k.Half_Sector_1.Marking, L"ОТ.91");
    }
}

TEST(ElbowEdit, WhatTheAssemblyLacksStartsAsOnANewElbow) {
    const MacroParams damaged = paneltest::damagedParams(storedRound(), {L"D", L"Sector_CountPoints"}, {{L"idxK", 7}});
    struct Case {
        const char* name;
        std::vector<SavedPiece> pieces;
        std::optional<MacroParams> params;
        double D, R, k;
        int sectorPoints;
        const wchar_t* kMode;
        const wchar_t* sectorName;
    } cases[] = {
        {"keys lost", kRoundPieces, damaged, 500, 700, 0.42, 12, L"Расчет по средней линии", L"Сектор Б"},
        {"no section", kRoundPieces, std::nullopt, 500, 1000, 0.5, 12, L"Расчет по средней линии", L"Сектор Б"},
        // Without the count stored, one sector is as many as the assembly can be asked for.
        {"no section, one sector", {kRoundPieces.begin(), kRoundPieces.begin() + 3}, std::nullopt, 500, 1000, 0.5,
         12, L"Расчет по средней линии", L"Сектор А"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PanelSession s(vtapi::vtDocumentTypeAssembly);
        ElbowAssembly assembly(s);
        assembly.save(c.pieces, c.params);
        s.press(2);
        TesmarBuilder& r = s.run<Tap_1>(271, true);
        ASSERT_NE(s.panel(), nullptr) << "the panel opens all the same";
        EXPECT_DOUBLE_EQ(numberOf(s, 307), c.D);
        EXPECT_DOUBLE_EQ(numberOf(s, 308), c.R);
        EXPECT_DOUBLE_EQ(numberOf(s, 336), c.k);
        EXPECT_DOUBLE_EQ(numberOf(s, 327), c.sectorPoints);
        EXPECT_EQ(s.controlAs<hostsim::SimComboList>(335)->GetText(), c.kMode);
        EXPECT_EQ(textOf(s, 354), c.sectorName);
        EXPECT_TRUE(s.app().messages().empty()) << "nothing is reported";
        EXPECT_EQ(r.GetPropertyPanelResult(), PPR_CANCEL);
    }
}

// ---- The polygonal elbow opens on its stored method.

MacroParams storedPolygon(int method) {
    stParams_Taps_Type3 k;
    k.idxSposobBuild = method;
    k.C = 45;
    k.Rb = 120;
    k.Rm = 103.92;
    k.L1 = k.L2 = 10;
    k.R = 400;
    k.Rv = 2;
    k.n = 6;
    k.CountSectors = 2;
    k.s = 1.5;
    k.Half_Sector_1.CountPoints = k.Half_Sector_2.CountPoints = k.Sector.CountPoints = 8;
    return macroParams(k, storedHead());
}

TEST(ElbowEdit, ThePolygonalElbowOpensOnItsStoredMethod) {
    struct Case {
        int stored;
        const wchar_t* method;
        int shownRadius, hiddenRadius;
    } cases[] = {{1, L"По описанной окружности", 420, 421},
                 {0, L"По вписанной окружности", 421, 420},
                 {5, L"По вписанной окружности", 421, 420}};  // none of the list's: its first item
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        PanelSession s(vtapi::vtDocumentTypeAssembly);
        ElbowAssembly assembly(s);
        assembly.save(kRoundPieces, storedPolygon(c.stored));
        s.press(2);
        s.run<Tap_3>(273, true);
        EXPECT_EQ(s.controlAs<hostsim::SimComboList>(418)->GetText(), c.method);
        EXPECT_TRUE(s.control(c.shownRadius)->visible());
        EXPECT_FALSE(s.control(c.hiddenRadius)->visible());
        EXPECT_DOUBLE_EQ(numberOf(s, 420), 120) << "both radii are read";
        EXPECT_DOUBLE_EQ(numberOf(s, 421), 103.92);
        EXPECT_DOUBLE_EQ(numberOf(s, 426), 6);
        EXPECT_EQ(textOf(s, 457), L"Сектор Б");
    }
}

// ---- The reducing elbow's sectors in the assembly's order.

MacroParams storedReducing(int count) {
    stParams_Taps_Type4 k;
    k.C = 120;
    k.d = 200;
    k.D = 400;
    k.R = 900;
    k.l1 = 50;
    k.l4 = 60;
    // Sizes as the elbow was built with them: an edit shows them as they are.
    k.l2 = 12.34, k.l3 = 5.67, k.L1 = 1234.5, k.l5 = 23.45, k.l6 = 1.23, k.L2 = 1100.25;
    k.CountSectors = count;
    k.s = 2;
    k.Half_Sector_1 = piece(0, 20);
    k.Half_Sector_2 = piece(180, 30);
    k.Sector.B = 90;
    k.Sector.CountPoints = 40;
    return macroParams(k, storedHead());
}

TEST(ElbowEdit, TheReducingElbowsSectorsComeInTheAssemblysOrder) {
    // Variables 4, 3, 5 make rows of sectors 2, 1, 3: the order of the element's objects counts.
    const std::vector<SavedPiece> pieces = {{2, L"Полусектор Д", L"ОТП.2"}, {4, L"Сектор два", L"ОТП.32"},
                                            {3, L"Сектор один", L"ОТП.31"}, {1, L"Полусектор Г", L"ОТП.1"},
                                            {5, L"Сектор три", L"ОТП.33"}};
    PanelSession s(vtapi::vtDocumentTypeAssembly);
    ElbowAssembly assembly(s);
    assembly.save(pieces, storedReducing(3));
    s.press(2);
    TesmarBuilder& r = s.run<Tap_4>(274, true);
    const auto& k = r.Params_Taps_Type4;
    EXPECT_EQ(k.Half_Sector_1.FileName, assembly.file(4));
    EXPECT_EQ(k.Half_Sector_2.FileName, assembly.file(1));
    EXPECT_EQ(k.Sector.FileNames, (std::vector<std::wstring>{assembly.file(2), assembly.file(3), assembly.file(5)}));
    auto& grid = *s.controlAs<hostsim::SimGrid>(325);
    ASSERT_EQ(grid.GetRowCount(), 4);
    const std::pair<std::wstring, std::wstring> rows[] = {
        {L"ОТП.32", L"Сектор два"}, {L"ОТП.31", L"Сектор один"}, {L"ОТП.33", L"Сектор три"}};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(grid.GetCellText(i, 1), rows[i - 1].first) << i;
        EXPECT_EQ(grid.GetCellText(i, 2), rows[i - 1].second) << i;
    }
    const std::pair<int, double> values[] = {{302, 120}, {303, 200}, {304, 400}, {305, 900}, {306, 50},
                                             {307, 12.34}, {308, 5.67}, {309, 1234.5}, {310, 60}, {311, 23.45},
                                             {312, 1.23}, {313, 1100.25}, {314, 3}, {318, 0}, {319, 20},
                                             {323, 180}, {324, 30}, {326, 90}, {327, 40}};
    for (const auto& [id, value] : values) EXPECT_DOUBLE_EQ(numberOf(s, id), value) << id;
    EXPECT_EQ(textOf(s, 341), L"ОТП.1");
    EXPECT_EQ(textOf(s, 345), L"Полусектор Д");
    EXPECT_EQ(s.controlAs<hostsim::SimComboList>(380)->GetText(), L"A2") << "sheets start as on a new elbow";
}

// An edit rebuilds the element with the pieces it lists: a piece it lacks, or a sector listed
// fewer times than the elbow was built with, would come back beside the one left in the assembly.
// Nothing is opened, and the user is told once.
TEST(ElbowEdit, AnAssemblyLackingAnyOfItsPiecesIsNotOpened) {
    const std::vector<SavedPiece> reducing = {{1, L"Полусектор Г", L"ОТП.1"}, {3, L"Сектор один", L"ОТП.31"},
                                              {2, L"Полусектор Д", L"ОТП.2"}};
    struct Case {
        const char* name;
        int command;
        std::vector<SavedPiece> pieces;
        std::optional<MacroParams> params;
        bool editing = true;  // a macro element is being edited
    } cases[] = {
        {"no parts", 271, {}, storedRound()},
        {"a part without its variable", 271, {{std::nullopt, L"?", L"?"}}, storedRound()},
        {"no element edited", 271, {}, std::nullopt, false},
        {"a half-sector missing", 271, {kRoundPieces[0], kRoundPieces[2], kRoundPieces[3]}, storedRound()},
        {"one sector of two", 271, {kRoundPieces[0], kRoundPieces[1], kRoundPieces[2]}, storedRound()},
        {"one sector of four", 274, reducing, storedReducing(4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PanelSession s(vtapi::vtDocumentTypeAssembly);
        if (c.editing) {
            ElbowAssembly assembly(s);
            assembly.save(c.pieces, c.params);
        }
        s.press(2);
        TesmarBuilder& r = c.command == 274 ? s.run<Tap_4>(274, true) : s.run<Tap_1>(271, true);
        EXPECT_EQ(r.GetPropertyPanelResult(), PPR_CANCEL);
        EXPECT_EQ(s.panel(), nullptr) << "no panel was made";
        ASSERT_EQ(s.app().messages().size(), 1u);
        EXPECT_EQ(s.app().messages().front().text, tr(kEditNotPossible));
    }
}

}  // namespace
