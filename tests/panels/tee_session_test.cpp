// The tee panels 1-3 driven by a scripted user in the stand-in host: what each opens on, what a
// pipe's view shows, the values kept current, the error list, what OK hands over and what it
// leaves, the handlers, and an edited tee assembly read back, whole and damaged.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "core/NumericHelpers.h"
#include "model/model_document.h"
#include "models/MacroParamsSection.h"
#include "panels/Tee_1.h"
#include "panels/Tee_2.h"
#include "panels/Tee_3.h"
#include "panels/support/panel_session.h"
#include "panels/support/saved_assembly.h"
#include "text.h"

namespace {

using paneltest::kUnset;
using paneltest::kUnsetText;
using paneltest::numberOf;
using paneltest::PanelSession;

// Picks the panel class from the command, because each tee has its own class while the tests want
// one call for all three. A command other than 251 or 252 runs Tee_3, so a wrong number gets the
// third tee and no error from here. The scripted entries must already be in the session, since run
// plays them through before it returns the builder.
TesmarBuilder& runTee(PanelSession& s, int command, bool edit = false) {
    if (command == 251) return s.run<Tee_1>(command, edit);
    if (command == 252) return s.run<Tee_2>(command, edit);
    return s.run<Tee_3>(command, edit);
}

// The last box of a tee's parameters page.
int lastParamOf(int command) { return command == 251 ? 324 : command == 252 ? 317 : 318; }
// The system page comes first in the stand-in's list.
// ---- Opening.

TEST(TeeOpening, EachTeeOpensOnTheWholeTeeWithItsStartingValues) {
    // Each row pairs control ids with what they must hold before the user touches anything. The
    // ids are local to a tee: 302 is a number in tee 1 (120) but the list of joinings in tee 3, so
    // a row can't be reused for another command.
    const struct {
        int command;
        std::vector<std::pair<int, double>> values;
        std::vector<std::pair<int, std::wstring>> texts;
        std::set<int> shownParams;  // of the parameters page, the part list aside
        // False for tee 3 alone: its two pipes each carry their own material, so the whole tee has
        // none to show.
        bool materialPage;
        int lastParam;
    } cases[] = {
        {251,
         {{302, 120}, {303, 400}, {304, 500}, {305, 500}, {306, 500}, {311, 90}, {312, 24}, {317, 270}, {323, 270},
          {307, 0}, {330, 7.81}, {331, 1}, {333, 0.5}, {354, 12}},
         {{301, L"Тройник"}, {341, L"Тройник"}, {342, L"Патрубок центральный"}, {343, L"Патрубок левый"},
          {344, L"Патрубок правый"}, {326, L"Сталь 45 ГОСТ 1050-2013"}, {351, L"Между линиями контура"},
          {361, L"A3"}, {379, L"A3"}},
         {302, 303, 304, 305, 306},
         true,
         lastParamOf(251)},
        {252,
         {{302, 400}, {303, 500}, {304, 500}, {305, 500}, {308, 315}, {312, 315}, {316, 315}, {309, 24}, {306, 0},
          {323, 7.81}, {324, 1}, {326, 0.5}, {347, 12}},
         {{301, L"Тройник"}, {334, L"Тройник"}, {335, L"Патрубок"}, {337, L"Патрубок"}, {372, L"A3"}},
         {302, 303, 304, 305},
         true,
         lastParamOf(252)},
        {253,
         {{303, 90}, {304, 400}, {305, 500}, {306, 1200}, {307, 600}, {308, 600}, {309, 0}, {310, 0}, {311, 0},
          {313, 0}, {314, 24}, {317, 0}, {318, 24}, {312, 0}, {328, 7.81}, {329, 7.81}, {330, 1}, {331, 1},
          {334, 0.5}, {335, 0.5}, {351, 12}, {352, 12}},
         {{302, L"Исполнение 1"}, {342, L"Тройник"}, {343, L"Патрубок"}, {344, L"Труба"},
          {320, L"Сталь 45 ГОСТ 1050-2013"}, {323, L"Сталь 45 ГОСТ 1050-2013"}, {349, L"Между линиями контура"},
          {350, L"Таблица"}, {357, L"A3"}, {366, L"A2"}},
         {302, 303, 304, 305, 306, 307, 308, 309, 310, 311},
         false,
         lastParamOf(253)},
    };
    // Each tee is opened in both kinds of document against the same row, so the starting values
    // may not depend on where the command was called from.
    for (const auto& c : cases)
        for (int document : {vtapi::vtDocumentTypeDrawing, vtapi::vtDocumentTypeAssembly}) {
            SCOPED_TRACE(::testing::Message() << c.command << " in document " << document);
            PanelSession s(document);
            // Button 2 ends the session as a cancel, so the boxes are read just as the panel
            // opened them.
            s.press(2);
            TesmarBuilder& r = runTee(s, c.command);
            EXPECT_EQ(r.GetPropertyPanelResult(), PPR_CANCEL);
            // Boxes are read by id whether shown or hidden: 317 of tee 1 must already hold 270
            // although it is absent from that row's shown set.
            for (const auto& [id, value] : c.values) EXPECT_DOUBLE_EQ(numberOf(s, id), value) << id;
            for (const auto& [id, text] : c.texts) EXPECT_EQ(textOf(s, id), text) << id;
            // The visible ids from 302 to the last parameter box are compared as a whole set, so a
            // pipe's box that shows too early fails the test just as a missing one does.
            EXPECT_EQ(paneltest::shownAmong(s, 302, c.lastParam), c.shownParams);
            EXPECT_EQ(pageShown(s, 2), c.materialPage);
            EXPECT_TRUE(pageShown(s, 3)) << "the documents";
            EXPECT_FALSE(pageShown(s, 5)) << "no dimensioning for the whole tee";
            EXPECT_EQ(s.app().themeHandlers().size(), 0u) << "no handler outlives the panel";
        }
}

// ---- A pipe chosen.

TEST(TeeViews, AChosenPipeShowsItsBoxesAndWhatTheTeeMakesOfIt) {
    // The entries are played in the order written, and a pipe's values are copied from the tee
    // when it is chosen in 301, so that choice comes after the numbers it should pick up. The tee
    // 1 rows agree with these sums: A = 120 gives the left pipe 90 - 120/2 = 30 and 120/4 = 30; A
    // = 90 gives the right pipe 45 and 22.5; A = 179.99 gives the central pipe 179.99/4 = 44.9975
    // in both boxes.
    const struct {
        const char* name;
        int command;
        std::vector<std::pair<std::wstring, std::wstring>> entries;
        std::set<int> shownParams;
        // Boxes the choice has to fill. The row with an empty list is about visibility alone: with
        // the second joining 309 and 310 must be gone while 311 stays.
        std::vector<std::pair<int, double>> values;
        bool materialPage;
    } cases[] = {
        {"tee 1 left pipe", 251,
         {{L"302", L"120"}, {L"303", L"200"}, {L"305", L"300"}, {L"301", L"Патрубок левый"}},
         {313, 314, 315, 316, 317, 318},
         {{313, 30}, {314, 30}, {315, 200}, {316, 300}},
         true},
        {"tee 1 right pipe", 251,
         {{L"302", L"90"}, {L"306", L"450"}, {L"301", L"Патрубок правый"}},
         {319, 320, 321, 322, 323, 324},
         {{319, 45}, {320, 22.5}, {321, 400}, {322, 450}},
         true},
        {"tee 1 central pipe, A typed", 251,
         {{L"302", L"179.99"}, {L"301", L"Патрубок центральный"}},
         {307, 308, 309, 310, 311, 312},
         {{307, 44.9975}, {308, 44.9975}, {310, 500}},
         true},
        {"tee 2 pipe 2", 252,
         {{L"302", L"250"}, {L"304", L"640"}, {L"301", L"Патрубок 2"}},
         {310, 311, 312, 313},
         {{310, 250}, {311, 640}},
         true},
        {"tee 3 branch pipe", 253,
         {{L"304", L"320"}, {L"301", L"Патрубок"}},
         {312, 313, 314},
         {{312, 320}},
         true},
        {"tee 3 main pipe", 253,
         {{L"305", L"530"}, {L"306", L"1400"}, {L"301", L"Труба"}},
         {315, 316, 317, 318},
         {{315, 530}, {316, 1400}},
         true},
        // a value changed on the whole tee reaches a pipe only when it is chosen again
        {"tee 1 back and forth", 251,
         {{L"301", L"Патрубок левый"}, {L"301", L"Тройник"}, {L"305", L"777"}},
         {302, 303, 304, 305, 306},
         {{316, 500}},
         true},
        {"tee 3 back to the whole tee with the second joining", 253,
         {{L"302", L"Исполнение 2"}, {L"301", L"Труба"}, {L"301", L"Тройник"}},
         {302, 303, 304, 305, 306, 307, 308, 311},
         {},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PanelSession s(vtapi::vtDocumentTypeAssembly);
        for (const auto& [key, value] : c.entries) s.set(key, value);
        runTee(s, c.command);
        EXPECT_EQ(paneltest::shownAmong(s, 302, lastParamOf(c.command)), c.shownParams);
        for (const auto& [id, value] : c.values) EXPECT_DOUBLE_EQ(numberOf(s, id), value) << id;
        EXPECT_EQ(pageShown(s, 2), c.materialPage);
        // The final text of 301 decides which pages to expect, so a row that returns to the whole
        // tee needs no flag for it: the documents page goes with the whole tee, the dimensioning
        // page with a single pipe.
        const bool whole = textOf(s, 301) == L"Тройник";
        EXPECT_EQ(pageShown(s, 3), whole);
        EXPECT_EQ(pageShown(s, 5), !whole);
    }
}

// The two pipes of tee 3 have paired boxes on shared pages. With the main pipe chosen, the sets
// must hold 323, 329, 331, 333 and 335 and leave out the branch pipe's 320, 328, 330, 332 and 334.
// The main pipe is chosen first because 366 and 350 belong to it.
TEST(TeeViews, Tee3ShowsOnlyTheChosenPipesMaterialAndDimensioning) {
    PanelSession s(vtapi::vtDocumentTypeAssembly);
    s.set(L"301", L"Труба").set(L"366", L"Пользовательский").set(L"350", L"Не образмеривать кривую");
    runTee(s, 253);
    EXPECT_EQ(paneltest::shownAmong(s, 320, 335), (std::set<int>{323, 327, 329, 331, 333, 335}));
    EXPECT_EQ(paneltest::shownAmong(s, 339, 373), (std::set<int>{341, 344, 350, 352, 353, 365, 366, 368, 369, 373}));
    // 352 starts at 12. Choosing not to dimension the curve must set it to 0 and lock it, so that
    // no count stays beside a method that has no use for one.
    EXPECT_DOUBLE_EQ(numberOf(s, 352), 0);
    EXPECT_FALSE(s.control(352)->enabled());
    EXPECT_FALSE(pageShown(s, 3));
}

// ---- Dependent values.

TEST(TeeDependentValues, AutomaticKFollowsEachShellsInnerRadius) {
    // In automatic mode k comes from the inner radius, (D - 2s) / 2, and the sheet thickness s.
    // For D = 12 and s = 3 the radius is 3; for D = 10.5 and s = 5 it is 0.25 and k must be 0.323.
    // In the automatic rows a size changes after the mode is chosen, so a panel that computed k
    // just once, on the choice of the mode, would fail.
    const struct {
        const char* name;
        int command;
        std::vector<std::pair<std::wstring, std::wstring>> entries;
        // Tee 3 has one k for each pipe: 334 for the branch pipe, 335 for the main pipe. The last
        // row types d = 9 and expects the main pipe's k to be computed still from its own diameter
        // of 500, that is from the radius (500 - 4) / 2 = 248.
        int kBox;
        double k;
    } cases[] = {
        {"tee 1: D then s", 251, {{L"332", L"Автоматический"}, {L"303", L"12"}, {L"331", L"3"}}, 333,
         getK_Rudman((12 - 6) / 2.0, 3)},
        {"tee 2: D 10.5, s 5", 252, {{L"325", L"Автоматический"}, {L"324", L"5"}, {L"302", L"10.5"}}, 326, 0.323},
        {"tee 2: user mode keeps its value", 252,
         {{L"325", L"Пользовательский"}, {L"326", L"0.37"}, {L"324", L"5"}, {L"302", L"10.5"}}, 326, 0.37},
        {"tee 3: the branch pipe's d and its own sheet", 253,
         {{L"301", L"Патрубок"}, {L"330", L"2"}, {L"332", L"Автоматический"}, {L"301", L"Тройник"}, {L"304", L"9"}},
         334, getK_Rudman((9 - 4) / 2.0, 2)},
        {"tee 3: d leaves the main pipe's k", 253,
         {{L"301", L"Труба"}, {L"333", L"Автоматический"}, {L"331", L"2"}, {L"301", L"Тройник"}, {L"304", L"9"}},
         335, getK_Rudman((500 - 4) / 2.0, 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PanelSession s(vtapi::vtDocumentTypeAssembly);
        for (const auto& [key, value] : c.entries) s.set(key, value);
        runTee(s, c.command);
        EXPECT_DOUBLE_EQ(numberOf(s, c.kBox), c.k);
    }
}

// ---- Errors.

TEST(TeeErrors, InvalidEntriesKeepOkDisabledAndListWhy) {
    // The second and third rows land exactly on a strict bound: L1 = 200 is not greater than 200,
    // and D = 400 with s = 200 gives 400 > 400, which is false. The last row breaks two rules at
    // once, so its text also fixes the order of the messages and the line break between them.
    const struct {
        int command;
        std::vector<std::pair<std::wstring, std::wstring>> entries;
        std::wstring text;
    } cases[] = {
        {251, {{L"303", L"400"}, {L"302", L"90"}, {L"305", L"200"}}, L"Длина L2 должна быть больше 200.1."},
        {252, {{L"302", L"400"}, {L"303", L"200"}}, L"Размер L1 должен быть больше 200."},
        {252, {{L"301", L"Патрубок 1"}, {L"324", L"200"}}, L"Должно выполняться условие: (D>2*s)."},
        {253,
         {{L"302", L"Исполнение 2"}, {L"304", L"2"}, {L"305", L"40"}, {L"311", L"20"}, {L"301", L"Патрубок"},
          {L"330", L"1"}},
         L"Диаметр d должен быть больше 2.\nСмещение c должно быть меньше или равно 19."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        PanelSession s(vtapi::vtDocumentTypeAssembly);
        for (const auto& [key, value] : c.entries) s.set(key, value);
        TesmarBuilder& r = runTee(s, c.command);
        // The script presses no button, so the session tries OK by itself; the cancel result shows
        // that the errors held it back.
        EXPECT_EQ(r.GetPropertyPanelResult(), PPR_CANCEL);
        EXPECT_EQ(s.outcome().errorText, c.text);
        EXPECT_TRUE(s.app().themeHandlers().empty());
    }
}

// ---- OK and Cancel.

TEST(TeeHandOver, Tee1WritesEveryPipeFromItsBoxesWhicheverIsShown) {
    // The script goes from the left pipe to the right one and back to the whole tee, so at OK the
    // parameter boxes of all three pipes are hidden. What was typed in them must be written all
    // the same: the hand-over may not depend on what is visible.
    PanelSession s;
    s.set(L"302", L"90").set(L"303", L"300").set(L"304", L"400").set(L"305", L"410").set(L"306", L"420");
    s.set(L"331", L"2").set(L"337", L"ТР.00").set(L"341", L"Тройник 1");
    s.set(L"301", L"Патрубок левый").set(L"317", L"45").set(L"318", L"30").set(L"339", L"ТР.02");
    s.set(L"352", L"Не образмеривать кривую").set(L"370", L"Пользовательский").set(L"372", L"594");
    // 385 is pressed while the right pipe is chosen, so it turns that pipe's sheet upright and no
    // other; the table below expects a vertical sheet in the last row alone.
    s.set(L"301", L"Патрубок правый").set(L"353", L"Таблица").press(385);
    s.set(L"301", L"Тройник");
    TesmarBuilder& r = runTee(s, 251);
    ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << s.outcome().errorText.size();
    EXPECT_EQ(r.GetCommand(), 251);
    const stParams_Tee_Type1& t = r.Params_Tee_Type1;
    EXPECT_EQ(t.A, 90);
    EXPECT_EQ(t.D, 300);
    EXPECT_EQ(t.L1, 400);
    EXPECT_EQ(t.L2, 410);
    EXPECT_EQ(t.L3, 420);
    EXPECT_EQ(t.s, 2);
    EXPECT_EQ(t.Marking, L"ТР.00");
    EXPECT_EQ(t.Name, L"Тройник 1");
    EXPECT_EQ(r.GetMarking(), L"") << "the tee's texts stay out of the head";
    // Tee 1 has one material for all its pipes, so it goes into the builder's head. Tee 3 leaves
    // the head empty and writes a material into each pipe.
    EXPECT_EQ(r.Material, L"Сталь 45 ГОСТ 1050-2013");
    EXPECT_FALSE(r.UseBQT);
    EXPECT_DOUBLE_EQ(r.GetRo(), 7.81);
    EXPECT_TRUE(r.GetIsCreateModel() && r.GetIsCreateDrawing() && r.GetIsCreateDXF());

    // One row for each pipe. The central pipe was left alone and must bring its starting values, B
    // = 90 and 24 points. The left pipe's dimensioning method is position 2 of the list, and with
    // it the count of dimensions drops from 12 to 0; the right pipe's table is position 1 and
    // keeps the 12.
    const struct {
        const stParams_SubPart& pipe;
        double B;
        int count, dimMethod, dims;
        const wchar_t* marking;
        const wchar_t* name;
        vtapi::vtDocumentFormatEnum format;
        bool vertical;
    } pipes[] = {
        {t.Central_Pipe, 90, 24, 0, 12, L"", L"Патрубок центральный", vtapi::vtFormatA3, false},
        {t.Left_Pipe, 45, 30, 2, 0, L"ТР.02", L"Патрубок левый", vtapi::vtFormatUser, false},
        {t.Right_Pipe, 270, 24, 1, 12, L"", L"Патрубок правый", vtapi::vtFormatA3, true},
    };
    for (const auto& p : pipes) {
        SCOPED_TRACE(hostsim::toUtf8(p.name));
        EXPECT_EQ(p.pipe.B, p.B);
        EXPECT_EQ(p.pipe.CountPoints, p.count);
        EXPECT_EQ(p.pipe.idxDimMethod, p.dimMethod);
        EXPECT_EQ(p.pipe.CountDims, p.dims);
        EXPECT_EQ(p.pipe.Marking, p.marking);
        EXPECT_EQ(p.pipe.Name, p.name);
        EXPECT_EQ(p.pipe.Sheet.GetFormat(), p.format);
        EXPECT_EQ(p.pipe.Sheet.GetIsVerticalOrientation(), p.vertical);
        EXPECT_EQ(p.pipe.FileName, L"") << "a new tee's pipes have no files";
    }
    EXPECT_DOUBLE_EQ(t.Left_Pipe.Sheet.GetWidth(), 594);
    EXPECT_EQ(t.Left_Pipe.Sheet.GetMultiplicity(), 1) << "kept also for a user size";
}

TEST(TeeHandOver, Tee3ThePipesOwnMaterialsAndTheJoining) {
    // Both joinings go through the same script, so a difference in the result can come from the
    // joining alone.
    for (const wchar_t* joining : {L"Исполнение 1", L"Исполнение 2"}) {
        SCOPED_TRACE(hostsim::toUtf8(joining));
        PanelSession s(vtapi::vtDocumentTypeAssembly);
        // The chooser's answer is prepared before the panel runs; pressing 324 with the main pipe
        // chosen then takes it. No reference comes with it, so UseBQT must be false and Location
        // empty further down.
        s.chooseMaterial(L"12Х18Н10Т");
        // The gap is typed before the joining is chosen, so both boxes already hold 20 and 30 when
        // the second joining hides them. OK must then write 0 to L4 and L5 and not the hidden
        // numbers.
        s.set(L"309", L"20").set(L"310", L"30").set(L"302", joining).set(L"303", L"75");
        s.set(L"301", L"Труба").press(324).set(L"331", L"3").set(L"350", L"Не образмеривать кривую");
        s.set(L"301", L"Патрубок").set(L"320", L"АМг3").set(L"328", L"2.67").set(L"349", L"Не образмеривать кривую");
        TesmarBuilder& r = runTee(s, 253);
        ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << hostsim::toUtf8(s.outcome().errorText);
        const stParams_Tee_Type3& t = r.Params_Tee_Type3;
        const bool first = std::wstring(joining) == L"Исполнение 1";
        EXPECT_EQ(t.idxIsp, first ? 0 : 1);
        EXPECT_EQ(t.A, 75);
        EXPECT_EQ(t.L4, first ? 20 : 0) << "no gap in the second joining";
        EXPECT_EQ(t.L5, first ? 30 : 0);
        EXPECT_EQ(t.BranchPipe.Material, L"АМг3");
        EXPECT_DOUBLE_EQ(t.BranchPipe.Ro, 2.67);
        // Both pipes were given the same text, yet it is position 3 here and position 1 for the
        // main pipe, because their lists differ. The index has a meaning only together with the
        // list of its own pipe.
        EXPECT_EQ(t.BranchPipe.idxDimMethod, 3);
        EXPECT_EQ(t.Pipe.Material, L"12Х18Н10Т");
        EXPECT_FALSE(t.Pipe.UseBQT);
        EXPECT_EQ(t.Pipe.Location, L"");
        EXPECT_EQ(t.Pipe.s, 3);
        EXPECT_EQ(t.Pipe.idxDimMethod, 1) << "the position in the main pipe's own list";
        EXPECT_EQ(t.Pipe.CountDims, 0);
        EXPECT_EQ(t.Pipe.Sheet.GetFormat(), vtapi::vtFormatA2);
        EXPECT_EQ(r.Material, L"") << "the head keeps no material of its own";
    }
}

// The builder's fields hold marker values before the panel writes to them, so a box handed over in
// spite of the cancel would show as a changed marker. The blocks of the other tees are checked
// too.
TEST(TeeHandOver, CancelWritesOnlyTheResult) {
    for (int command : {251, 252, 253}) {
        PanelSession s;
        s.set(L"301", L"Тройник").press(2);
        TesmarBuilder& r = runTee(s, command);
        EXPECT_EQ(r.GetPropertyPanelResult(), PPR_CANCEL);
        EXPECT_EQ(r.Params_Tee_Type1.A, command == 251 ? kUnset : kUnset);
        EXPECT_EQ(r.Params_Tee_Type2.D, kUnset);
        EXPECT_EQ(r.Params_Tee_Type3.idxIsp, paneltest::kUnsetInt);
        EXPECT_EQ(r.Params_Tee_Type1.Name, kUnsetText);
    }
}

// ---- Edit mode.

struct SavedPipe {
    // The number by which the panel tells the parts apart: 1 central, 2 left and 3 right for tee
    // 1, 1 branch and 2 main for tee 3. It is a double so that a test can store 2 + 1e-13, which
    // must still count as 2, or 2.5, which fits no pipe.
    double type;
    const wchar_t* name;
    const wchar_t* marking;
};

// A tee assembly as its model leaves it: the top part named and marked, a macro element holding
// the saved pipes and carrying `params` (none: no section at all).
void storeTee(PanelSession& s, const std::vector<SavedPipe>& pipes, const std::optional<MacroParams>& params) {
    // The session's document has to be a 3D one, since its top part is taken here. The name and
    // marking set on that part are what tee 1 later shows as its own in 341 and 337.
    auto top = s.document().query<vtapi::IModelDocument>()->GetTopPart();
    top->SetName(L"Тройник 7");
    top->SetMarking(L"ТР.70");
    vtapi::ModelObjectList parts;
    // Numbers the files from 1 in the order of the list, parts of no pipe's type included, so a
    // test can name the file it expects: the fifth entry is pipe5.zpd.
    int n = 0;
    for (const auto& pipe : pipes) {
        auto document = s.app().addDocument(vtapi::vtDocumentTypePart);
        auto part = document.query<vtapi::IModelDocument>()->GetTopPart();
        part->AddVariable(L"TESMAR_SYSTEM_VARIABLE_TYPE", L"", pipe.type);
        part->SetMarking(pipe.marking);
        part->SetName(pipe.name);
        part->ApplyChanges();
        // The part is saved and closed before it goes into the assembly, because InsertPartFile
        // takes it from the file on disk.
        const std::wstring file = (s.libraryFolder() / ("pipe" + std::to_string(++n) + ".zpd")).wstring();
        document->SaveAs(file);
        document->Close(true);
        parts.push_back(top->GetComponents()->InsertPartFile(file, true, true).query<vtapi::IModelObject>());
    }
    auto macro = top.query<vtapi::IPartModelFeatures>()->GetMacroElements()->AddNew();
    macro->ApplyChanges();
    macro->SetObjects(parts);
    if (params) saveMacroParams(top, macro, *params);
    // Comes last, when the element already holds its parts and its section, so the panel finds
    // both in the element being edited. A failed ASSERT leaves just this function and the calling
    // test goes on; it also requires the function to return void.
    ASSERT_TRUE(hostsim::implOf<hostsim::SimModelDocument>(s.document())->beginEditMode());
}

// Each number differs from what a new tee starts with, for example D = 320 against 400, so a box
// that was not filled from the section is caught. Names and markings are not set here, as they
// come from the parts that storeTee writes.
stParams_Tee_Type1 storedTee1() {
    stParams_Tee_Type1 t;
    t.A = 100;
    t.D = 320;
    t.L1 = 410;
    t.L2 = 420;
    t.L3 = 430;
    // Zero is a real value here: box 311 must show 0 and not fall back to the starting 90.
    t.Central_Pipe.B = 0;
    t.Central_Pipe.CountPoints = 30;
    t.Left_Pipe.B = 45;
    t.Left_Pipe.CountPoints = 36;
    t.Right_Pipe.B = 180;
    t.Right_Pipe.CountPoints = 40;
    t.s = 3;
    return t;
}

// kMode is a position in the coefficient list: 0 is the middle line, 2 the user's own value. With
// 2 the stored 0.42 is shown in a box open for editing.
TesmarBuilder storedHead(int kMode) { return paneltest::referenceSheetHead(kMode, 0.42); }

TEST(TeeEdit, Tee1ShowsTheStoredValuesAndEachPipesTextsByItsType) {
    PanelSession s(vtapi::vtDocumentTypeAssembly);
    // The left pipe's variable a hair off 2; a later right pipe wins over an earlier one; a part of
    // no pipe's type is passed over.
    storeTee(s,
             {{1, L"Центр", L"ТР.71"}, {2 + 1e-13, L"Левый", L"ТР.72"}, {3, L"Правый старый", L"ТР.79"},
              {2.5, L"Чужой", L"ТР.99"}, {3, L"Правый", L"ТР.73"}},
             macroParams(storedTee1(), storedHead(2)));
    s.press(2);
    TesmarBuilder& r = runTee(s, 251, true);
    EXPECT_TRUE(s.app().messages().empty());
    // Most of these come from the stored section. 354 shows the 12 a new tee starts with, as
    // storedTee1 sets no count of dimensions.
    const std::pair<int, double> values[] = {{302, 100}, {303, 320}, {304, 410}, {305, 420}, {306, 430},
                                             {311, 0},   {312, 30},  {317, 45},  {318, 36},  {323, 180},
                                             {324, 40},  {330, 7.85}, {331, 3},  {333, 0.42}, {354, 12}};
    for (const auto& [id, value] : values) EXPECT_DOUBLE_EQ(numberOf(s, id), value) << id;
    EXPECT_TRUE(s.control(333)->enabled()) << "a user coefficient";
    // 337 and 341 are read from the assembly's top part, 338 to 340 and 342 to 344 from the
    // inserted parts, matched by type and not by position.
    const std::pair<int, std::wstring> texts[] = {
        {326, L"Ст3"},   {337, L"ТР.70"},  {338, L"ТР.71"}, {339, L"ТР.72"}, {340, L"ТР.73"},
        {341, L"Тройник 7"}, {342, L"Центр"}, {343, L"Левый"}, {344, L"Правый"}, {361, L"A3"},
        {351, L"Между линиями контура"}, {301, L"Тройник"}};
    for (const auto& [id, text] : texts) EXPECT_EQ(textOf(s, id), text) << id;
    // The session was cancelled, yet the paths are set: in edit mode the panel fills them while it
    // opens, not at OK.
    const stParams_Tee_Type1& t = r.Params_Tee_Type1;
    EXPECT_EQ(t.Central_Pipe.FileName, (s.libraryFolder() / "pipe1.zpd").wstring());
    EXPECT_EQ(t.Left_Pipe.FileName, (s.libraryFolder() / "pipe2.zpd").wstring());
    EXPECT_EQ(t.Right_Pipe.FileName, (s.libraryFolder() / "pipe5.zpd").wstring()) << "the later one wins";
}

// Builds one pipe of tee 3 with the fields the edit tests compare. kMode is stored as given,
// without a check against the list, which lets a test write a mode that no list has.
stParams_Tee_Pipe_Type3 pipe3(double B, int count, bool useBQT, const wchar_t* material, const wchar_t* location,
                              double ro, double s, int kMode, double k) {
    stParams_Tee_Pipe_Type3 p;
    p.B = B;
    p.CountPoints = count;
    p.UseBQT = useBQT;
    p.Material = material;
    p.Location = location;
    p.Ro = ro;
    p.s = s;
    p.idxK = kMode;
    p.k = k;
    return p;
}

TEST(TeeEdit, ATypedMaterialDropsTheReferenceAChosenOneKeepsNone) {
    // A null material in a case means that the user leaves the box alone; otherwise the text is
    // typed over the stored material before OK.
    for (const auto& c : paneltest::typedMaterialCases(L"Ст3сп5")) {
        PanelSession s(vtapi::vtDocumentTypeAssembly);
        // The pipes have names but empty markings, and OK is still reached, so an empty marking
        // does not hold it back.
        storeTee(s, {{1, L"Ц", L""}, {2, L"Л", L""}, {3, L"П", L""}}, macroParams(storedTee1(), storedHead(0)));
        if (c.material) s.set(L"326", c.material);
        TesmarBuilder& r = runTee(s, 251, true);
        ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << hostsim::toUtf8(s.outcome().errorText);
        paneltest::expectMaterialOf(r, c);
    }

    // Tee 3: each pipe its own pair.
    stParams_Tee_Type3 t;
    t.idxIsp = 0;
    t.A = 90;
    t.d = 300;
    t.D = 500;
    t.L1 = 1200;
    t.L2 = t.L3 = 600;
    // Both pipes start with UseBQT true and a Location of their own. Typing another material for
    // the branch pipe must clear both fields there and leave the main pipe's as stored.
    t.BranchPipe = pipe3(0, 24, true, L"АМг3", L"Ал/АМг3", 2.67, 1, 0, 0.5);
    t.Pipe = pipe3(0, 24, true, L"Ст3", L"Стали/Ст3", 7.85, 2, 0, 0.5);
    PanelSession s(vtapi::vtDocumentTypeAssembly);
    // A plain builder serves as the head, since tee 3 stores material, density, thickness and
    // coefficient with each pipe.
    storeTee(s, {{1, L"П", L""}, {2, L"Т", L""}}, macroParams(t, TesmarBuilder(false)));
    s.set(L"301", L"Патрубок").set(L"320", L"АМг6");
    TesmarBuilder& r = runTee(s, 253, true);
    ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << hostsim::toUtf8(s.outcome().errorText);
    EXPECT_EQ(r.Params_Tee_Type3.BranchPipe.Material, L"АМг6");
    EXPECT_FALSE(r.Params_Tee_Type3.BranchPipe.UseBQT);
    EXPECT_EQ(r.Params_Tee_Type3.BranchPipe.Location, L"");
    EXPECT_EQ(r.Params_Tee_Type3.Pipe.Material, L"Ст3");
    EXPECT_TRUE(r.Params_Tee_Type3.Pipe.UseBQT) << "the other pipe keeps its reference";
    EXPECT_EQ(r.Params_Tee_Type3.Pipe.Location, L"Стали/Ст3");
    EXPECT_EQ(r.Params_Tee_Type3.Pipe.s, 2);
}

TEST(TeeEdit, ADamagedSectionKeepsTheStartingValueOfEachBadKey) {
    // Tee 3: L2 and the main pipe's thickness lost; a joining, and a coefficient mode, no list has.
    stParams_Tee_Type3 t;
    t.idxIsp = 1;
    t.A = 60;
    t.d = 300;
    t.D = 520;
    t.L1 = 1500;
    t.L2 = 700;
    t.L3 = 650;
    t.L4 = 5;
    t.L5 = 6;
    // Mode 5 lies past the end of the list, so the branch pipe must open on the middle line with
    // box 334 locked. The main pipe's mode 2 is in range, so its box 335 stays open.
    t.BranchPipe = pipe3(180, 30, false, L"Ст3", L"", 7.85, 2, 5, 0.44);
    t.Pipe = pipe3(0, 36, false, L"Ст3", L"", 7.85, 3, 2, 0.41);
    // The first list names the keys taken out, the second the keys given another value. The keys
    // are read one by one, so a bad one may not spoil its neighbours: without L2 box 307 falls
    // back to 600, while L3 next to it still gives 650.
    const MacroParams damaged =
        paneltest::damagedParams(macroParams(t, TesmarBuilder(false)), {L"L2", L"Pipe_s"}, {{L"idxIsp", 4}});
    PanelSession s(vtapi::vtDocumentTypeAssembly);
    storeTee(s, {{1, L"П", L"ТР.81"}}, damaged);  // the main pipe's part is gone too
    s.press(2);
    TesmarBuilder& r = runTee(s, 253, true);
    EXPECT_TRUE(s.app().messages().empty());
    EXPECT_EQ(textOf(s, 302), L"Исполнение 1") << "no fifth joining";
    // The stored position 4 is refused and the list shows position 0, the first joining. The gap
    // boxes must go by the joining shown, since that is the one that has a gap.
    EXPECT_TRUE(s.control(309)->visible() && s.control(310)->visible()) << "the gap follows the joining shown";
    EXPECT_DOUBLE_EQ(numberOf(s, 309), 5);
    EXPECT_DOUBLE_EQ(numberOf(s, 307), 600) << "a lost key keeps the new tee's value";
    EXPECT_DOUBLE_EQ(numberOf(s, 308), 650);
    EXPECT_DOUBLE_EQ(numberOf(s, 331), 1);
    EXPECT_DOUBLE_EQ(numberOf(s, 330), 2);
    EXPECT_EQ(textOf(s, 332), L"Расчет по средней линии") << "no sixth mode";
    EXPECT_FALSE(s.control(334)->enabled());
    EXPECT_EQ(textOf(s, 333), L"Пользовательский");
    EXPECT_TRUE(s.control(335)->enabled());
    EXPECT_EQ(textOf(s, 340), L"ТР.81");
    // This fallback differs from that of a lost key: a new tee would show its own name for the
    // main pipe here, while an edited tee without the part shows an empty one.
    EXPECT_EQ(textOf(s, 344), L"") << "no part, no name";
    EXPECT_EQ(r.Params_Tee_Type3.Pipe.FileName, L"");

    // Tee 1: a coefficient mode past the list and a lost seam.
    MacroParams tee1;
    // Copies the section without the left pipe's B and with -1 as the mode, so that a position
    // below the list is tried as well as the one past its end in tee 3.
    for (auto& param : macroParams(storedTee1(), storedHead(2))) {
        if (param.key == L"Left_Pipe_B") continue;
        if (param.key == L"idxK") param.value = vtapi::StorageValue(int32_t{-1});
        tee1.push_back(param);
    }
    PanelSession one(vtapi::vtDocumentTypeAssembly);
    storeTee(one, {{1, L"Ц", L""}, {2, L"Л", L""}, {3, L"П", L""}}, tee1);
    one.press(2);
    runTee(one, 251, true);
    // 270 is the new tee's value for the lost key; the 36 after it is the stored number of points,
    // which must survive the loss of its neighbour.
    EXPECT_DOUBLE_EQ(numberOf(one, 317), 270);
    EXPECT_DOUBLE_EQ(numberOf(one, 318), 36);
    EXPECT_EQ(textOf(one, 332), L"Расчет по средней линии");
    EXPECT_FALSE(one.control(333)->enabled());
}

// Whatever the edited document lacks, the panel opens on the starting values of what it could not
// read, never on borrowed ones, and says nothing.
TEST(TeeEdit, AnAssemblyLackingItsPartsOrValuesOpensOnStartingValues) {
    // params says whether the macro element gets a section, editing whether an element is under
    // edit at all. The checks follow from the row: D is 320 with a section and 400 without, while
    // the marking and the file path appear when the parts are there.
    const struct {
        const char* name;
        std::vector<SavedPipe> pipes;
        bool params;
        bool editing;
    } cases[] = {
        {"no section", {{1, L"Ц", L"ТР.1"}, {2, L"Л", L""}, {3, L"П", L""}}, false, true},
        {"no parts", {}, true, true},
        {"no element edited", {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PanelSession s(vtapi::vtDocumentTypeAssembly);
        if (c.editing)
            storeTee(s, c.pipes, c.params ? std::optional(macroParams(storedTee1(), storedHead(0))) : std::nullopt);
        s.press(2);
        TesmarBuilder& r = runTee(s, 251, true);
        // Fatal on failure, because the checks after it read the panel's boxes.
        ASSERT_NE(s.panel(), nullptr);
        EXPECT_TRUE(s.app().messages().empty());
        EXPECT_DOUBLE_EQ(numberOf(s, 303), c.params ? 320 : 400);
        EXPECT_EQ(textOf(s, 338), c.pipes.empty() ? L"" : L"ТР.1");
        EXPECT_EQ(r.Params_Tee_Type1.Left_Pipe.FileName, c.pipes.empty() ? L"" : (s.libraryFolder() / "pipe2.zpd").wstring());
        EXPECT_TRUE(s.app().themeHandlers().empty());
    }
    PanelSession drawing;  // not a 3D document at all: no names to read, so OK stays off
    drawing.press(2);
    runTee(drawing, 252, true);
    EXPECT_TRUE(drawing.app().messages().empty());
    EXPECT_DOUBLE_EQ(numberOf(drawing, 302), 400);
}

// ---- Pictures.

TEST(TeePictures, LoadedOnlyFromPictureFilesThatLieOnDisk) {
    PanelSession s(vtapi::vtDocumentTypeAssembly);
    // The file is put into the session's library folder, and the expected path is that folder plus
    // the same relative path. The names end in Light because the session runs on the light theme
    // unless a test switches it.
    s.addLibraryFile("Images/Params/Tees/Type2/96/Tee_type2_pipe_1_Light.bmp");
    s.addLibraryFile("Images/Dim_Params/Tees/Type2/96/Table_Light.bmp");
    // Each choice selects a picture of its own: the pipe decides the one in 318, the dimensioning
    // method the one in 350.
    s.set(L"301", L"Патрубок 1").set(L"344", L"Таблица");
    runTee(s, 252);
    EXPECT_EQ(s.controlAs<hostsim::SimPicture>(318)->file(),
              s.folderText() + L"/Images/Params/Tees/Type2/96/Tee_type2_pipe_1_Light.bmp");
    EXPECT_EQ(s.controlAs<hostsim::SimPicture>(350)->file(),
              s.folderText() + L"/Images/Dim_Params/Tees/Type2/96/Table_Light.bmp");

    // Only the second joining's picture lies on disk: the first loads nothing, the switch loads it.
    for (bool second : {false, true}) {
        PanelSession joining(vtapi::vtDocumentTypeAssembly);
        joining.addLibraryFile("Images/Params/Tees/Type3/96/Tee_type_3_isp2_Light.bmp");
        if (second) joining.set(L"302", L"Исполнение 2");
        runTee(joining, 253);
        // With the first joining the box must stay empty and not hold the path of a picture that
        // is absent from the disk.
        EXPECT_EQ(joining.controlAs<hostsim::SimPicture>(319)->file(),
                  second ? joining.folderText() + L"/Images/Params/Tees/Type3/96/Tee_type_3_isp2_Light.bmp" : L"");
    }
}

}  // namespace
