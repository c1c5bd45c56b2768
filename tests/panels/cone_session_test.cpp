// The conical pipe panel driven by a scripted user in the stand-in host: what it shows, how it
// follows the user, what OK hands over, and that nothing of it stays registered afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "panels/ConicalPipes.h"
#include "panels/support/panel_session.h"

namespace {

using paneltest::kUnset;
using paneltest::blockOf;
using paneltest::numberOf;
using paneltest::PanelSession;

// Ids of the first page's value boxes and method lists, by type.
const std::set<int> kPageOneIds = {307, 308, 309, 310, 329, 330, 331, 332, 333, 334, 335, 336, 337, 338,
                                   339, 340, 341, 345, 346, 347, 348, 349, 350, 351, 352, 353, 354, 355,
                                   356, 357, 358, 359, 360, 361, 362, 363, 365, 366, 367, 368, 369, 370,
                                   371, 372, 373};

// Covers the value boxes and method lists but not the type buttons, which stay out of the id set.
// Tests compare the result with a complete set, so a box shown by mistake fails just as a missing
// one does.
std::set<int> shownOnPageOne(const PanelSession& s) { return paneltest::shownAmong(s, kPageOneIds); }

// ---- What a new panel shows.

struct OpeningCase {
    int command;
    // The exact set of visible boxes, method list included.
    std::set<int> shown;
    std::vector<std::pair<int, double>> values;  // shown or not
    // Zero for the two types without a dimensioning page, whose list is then expected to be empty.
    size_t dimItems;
    const wchar_t* format;
};

// The value lists include boxes that are hidden at first, such as angle 310 of type 1 with its 90.
// Those starting values matter because a method change reveals the box already filled. The first
// two types open on A3 and the others on A2.
const OpeningCase kOpenings[] = {
    {211, {307, 308, 309}, {{308, 400}, {309, 500}, {310, 90}}, 0, L"A3"},
    {212, {329, 330, 331, 332}, {{330, 200}, {331, 400}, {332, 500}, {333, 90}}, 0, L"A3"},
    {213,
     {334, 335, 336, 337, 338, 340, 341},
     {{335, 45}, {336, 400}, {337, 150}, {338, 300}, {339, 30}, {340, 180}, {341, 12}},
     2,
     L"A2"},
    {214,
     {345, 346, 347, 349, 350, 351, 354, 355},
     {{346, 30}, {347, 30}, {348, 200}, {349, 400}, {350, 45}, {351, 300}, {352, 150}, {353, 150}, {354, 90},
      {355, 24}},
     2,
     L"A2"},
    {215,
     {356, 357, 358, 359, 360, 362, 363},
     {{357, 200}, {358, 400}, {359, 300}, {360, 150}, {361, 60}, {362, 0}, {363, 12}},
     2,
     L"A2"},
    {216,
     {365, 366, 367, 368, 369, 371, 372, 373},
     {{366, 30}, {367, 60}, {368, 200}, {369, 400}, {370, 150}, {371, 300}, {372, 180}, {373, 12}},
     2,
     L"A2"},
};

class ConeOpening : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(ConeOpening, ShowsTheTypeOfItsCommandWithStartingValues) {
    const OpeningCase& c = GetParam();
    PanelSession s;
    s.set(L"Толщина листа s, мм", L"1");  // any action, so the panel is looked at after opening
    TesmarBuilder& r = s.runCone(c.command);
    EXPECT_EQ(shownOnPageOne(s), c.shown);
    for (const auto& [id, value] : c.values) EXPECT_DOUBLE_EQ(numberOf(s, id), value) << id;

    auto* types = s.controlAs<hostsim::SimRadioGroup>(301);
    ASSERT_TRUE(types);
    // In the order of the types, so position i belongs to command 211 + i. The sixth id is 364,
    // which is why the ids are listed rather than counted up from 302.
    const int buttons[] = {302, 303, 304, 305, 306, 364};
    // Checks the five buttons that must be released as well as the pressed one.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(types->IsButtonChecked(buttons[i]), 211 + i == c.command) << buttons[i];

    auto* dims = s.controlAs<hostsim::SimComboList>(342);
    ASSERT_TRUE(dims);
    EXPECT_EQ(dims->items().size(), c.dimItems);
    const bool dimensioned = c.dimItems > 0;
    EXPECT_EQ(s.panel()->pages()[6]->visible(), dimensioned);  // the host's own page first
    for (int id : {342, 343, 344}) EXPECT_EQ(s.control(id)->visible(), dimensioned) << id;
    if (dimensioned) {
        EXPECT_EQ(textOf(s, 342), L"Таблица");
    }
    // Holds for the first two types too, where the box is hidden.
    EXPECT_DOUBLE_EQ(numberOf(s, 343), 12);
    EXPECT_EQ(textOf(s, 375), c.format);
    EXPECT_FALSE(s.control(327)->visible()) << "valid defaults hide the error link";
    EXPECT_EQ(r.GetPropertyPanelResult(), PPR_OK);
    // The cast to std::wstring makes this compare the text; two wchar_t pointers would compare
    // addresses.
    EXPECT_EQ(r.Sheet.GetFormat(), c.format == std::wstring(L"A3") ? vtapi::vtFormatA3 : vtapi::vtFormatA2);
}

INSTANTIATE_TEST_SUITE_P(AllTypes, ConeOpening, ::testing::ValuesIn(kOpenings),
                         [](const auto& info) { return "Command" + std::to_string(info.param.command); });

// Looks at what the types have in common, so one command stands for them all. The session is a
// drawing unless told otherwise.
TEST(ConeOpening, CommonPagesStartAsANewPart) {
    PanelSession s;
    s.set(L"Толщина листа s, мм", L"1");
    TesmarBuilder& r = s.runCone(214);
    EXPECT_EQ(r.Material, L"Сталь 45 ГОСТ 1050-2013");
    EXPECT_FALSE(r.UseBQT);
    EXPECT_EQ(r.Location, L"");
    EXPECT_DOUBLE_EQ(r.GetRo(), 7.81);
    EXPECT_EQ(r.GetIdxK(), 0);
    EXPECT_DOUBLE_EQ(r.GetK(), 0.5);
    // The coefficient stays locked at 0.5 until the user mode is chosen.
    EXPECT_FALSE(s.control(319)->enabled());
    EXPECT_EQ(r.GetName(), L"Патрубок конический");
    EXPECT_EQ(r.GetMarking(), L"");
    EXPECT_TRUE(r.GetIsCreateModel() && r.GetIsCreateDrawing() && r.GetIsCreateDXF());
    EXPECT_EQ(r.Sheet.GetMultiplicity(), 1);
    EXPECT_FALSE(r.Sheet.GetIsVerticalOrientation());
    // These are the starting values of the two size boxes, not the size of the chosen format: type
    // 4 opens on A2 and still hands over 420 by 297. The boxes stay hidden until the user format
    // is picked.
    EXPECT_DOUBLE_EQ(r.Sheet.GetWidth(), 420);
    EXPECT_DOUBLE_EQ(r.Sheet.GetHeight(), 297);
    EXPECT_FALSE(s.control(377)->visible());
    EXPECT_FALSE(s.control(378)->visible());
    EXPECT_EQ(s.control(316)->caption(), L"Плотность, г/см³");
    EXPECT_EQ(s.controlAs<hostsim::SimPicture>(315)->material(), L"Сталь 45 ГОСТ 1050-2013");
    EXPECT_EQ(s.panel()->caption(), L"Сортилан");
    EXPECT_FALSE(s.panel()->pages()[0]->visible()) << "a drawing hides the host's own page";
}

TEST(ConeOpening, InAPartTheHostsOwnPageStays) {
    PanelSession s(vtapi::vtDocumentTypePart);
    TesmarBuilder& r = s.runCone(211);
    EXPECT_EQ(r.GetPropertyPanelResult(), PPR_OK);
    EXPECT_TRUE(s.panel()->pages()[0]->visible());
}

// ---- Visibility follows the type and the construction method: a method shows exactly its inputs.

struct MethodCase {
    int command;     // the command run
    int typeButton;  // pressed first, 0 for none
    // The list's id as text. The caption would not do, since the method lists of all six types
    // share it.
    const wchar_t* methodList;
    const wchar_t* method;
    std::set<int> shown;
};

// Each method of each type appears once. Rows with a button open the panel on another type first,
// so they also show that a switch leaves none of the old type's boxes behind: 216 with button 303
// must end with the boxes of type 2 alone.
const MethodCase kMethods[] = {
    {211, 0, L"307", L"По H и D", {307, 308, 309}},
    {211, 0, L"307", L"По H и A", {307, 309, 310}},
    {211, 0, L"307", L"По D и A", {307, 308, 310}},
    {212, 0, L"329", L"По H, D и d", {329, 330, 331, 332}},
    {212, 0, L"329", L"По H, D и A", {329, 331, 332, 333}},
    {212, 0, L"329", L"По d, H и A", {329, 330, 332, 333}},
    {216, 303, L"329", L"По D, d и A", {329, 330, 331, 333}},
    {213, 0, L"334", L"По H1 и H2", {334, 335, 336, 337, 338, 340, 341}},
    {213, 0, L"334", L"По H1 и C", {334, 335, 336, 337, 339, 340, 341}},
    {211, 304, L"334", L"По H2 и C", {334, 335, 336, 338, 339, 340, 341}},
    {214, 0, L"345", L"По углам", {345, 346, 347, 349, 350, 351, 354, 355}},
    {214, 0, L"345", L"По углу A и высотам", {345, 349, 350, 351, 352, 353, 354, 355}},
    {214, 0, L"345", L"По диаметрам и углам", {345, 346, 347, 348, 349, 351, 354, 355}},
    {212, 305, L"345", L"По диаметрам и высотам", {345, 348, 349, 351, 352, 353, 354, 355}},
    {215, 0, L"356", L"По смещению X", {356, 357, 358, 359, 360, 362, 363}},
    {213, 306, L"356", L"По углу C", {356, 357, 358, 359, 361, 362, 363}},
    {216, 0, L"365", L"По углу E", {365, 366, 367, 368, 369, 371, 372, 373}},
    {215, 364, L"365", L"По смещению X", {365, 367, 368, 369, 370, 371, 372, 373}},
};

class ConeMethods : public ::testing::TestWithParam<MethodCase> {};

TEST_P(ConeMethods, ShowExactlyTheValuesTheMethodTakes) {
    const MethodCase& c = GetParam();
    PanelSession s;
    // The type has to be switched before the method is chosen, so that the list is on screen when
    // the user reaches it.
    if (c.typeButton) s.press(c.typeButton);
    s.set(c.methodList, c.method);
    s.runCone(c.command);
    EXPECT_EQ(shownOnPageOne(s), c.shown);
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, ConeMethods, ::testing::ValuesIn(kMethods));

TEST(ConeTypeSwitch, MethodChosenBeforeTheSwitchIsKeptForItsType) {
    PanelSession s;
    // Chooses the second method on type 4, leaves for type 1 and comes back. The type's own list
    // must keep that choice while it is hidden.
    s.press(305).set(L"345", L"По углу A и высотам").press(302).press(305);
    TesmarBuilder& r = s.runCone(211);
    // The record carries the type shown at the end, not the command that opened the panel.
    EXPECT_EQ(r.GetCommand(), 214);
    EXPECT_EQ(shownOnPageOne(s), (std::set<int>{345, 349, 350, 351, 352, 353, 354, 355}));
    EXPECT_EQ(r.Params_ConicalPipes_Type4.idxSposobBuild, 1);
}

// ---- The dimensioning page follows the type.

TEST(ConeTypeSwitch, DimensioningComesBackAtTableWithTwelve) {
    PanelSession s;
    // The choice made on type 3 does not travel with the user: after the switch type 4 starts
    // again at the table, with its count unlocked.
    s.set(L"342", L"Не образмеривать кривую").press(305);
    TesmarBuilder& r = s.runCone(213);
    EXPECT_EQ(r.GetCommand(), 214);
    EXPECT_EQ(textOf(s, 342), L"Таблица");
    EXPECT_TRUE(s.control(343)->enabled());
    EXPECT_TRUE(s.panel()->pages()[6]->visible());
    EXPECT_EQ(r.Params_ConicalPipes_Type4.idxDimMethod, 0);
    EXPECT_EQ(r.Params_ConicalPipes_Type4.CountDims, 12);
    EXPECT_EQ(r.Params_ConicalPipes_Type3.idxDimMethod, paneltest::kUnsetInt) << "the type left is not handed over";
}

TEST(ConeTypeSwitch, WholeConeAndFrustumHideTheDimensioning) {
    for (int button : {302, 303}) {
        // A new session for each button. Type 5 opens with a dimensioning page, so the page has to
        // be hidden by the switch and cannot merely have been absent from the start.
        PanelSession s;
        s.press(button);
        TesmarBuilder& r = s.runCone(215);
        EXPECT_EQ(r.GetCommand(), button == 302 ? 211 : 212);
        EXPECT_FALSE(s.panel()->pages()[6]->visible());
        for (int id : {342, 343, 344}) EXPECT_FALSE(s.control(id)->visible()) << id;
        EXPECT_EQ(shownOnPageOne(s), button == 302 ? (std::set<int>{307, 308, 309}) : (std::set<int>{329, 330, 331, 332}));
    }
}

TEST(ConeDependentValues, NoCurveDimensionsSetsTheCountToZeroAndBack) {
    PanelSession a;
    // Choosing no dimensions writes a count of zero and locks the box, so a stale number cannot
    // reach the record.
    a.set(L"342", L"Не образмеривать кривую");
    TesmarBuilder& ra = a.runCone(216);
    EXPECT_EQ(ra.Params_ConicalPipes_Type6.idxDimMethod, 1);
    EXPECT_EQ(ra.Params_ConicalPipes_Type6.CountDims, 0);
    EXPECT_FALSE(a.control(343)->enabled());

    PanelSession b;
    // The typed 30 goes to zero with the first choice and is not remembered, so the return to the
    // table gives 12.
    b.set(L"343", L"30").set(L"342", L"Не образмеривать кривую").set(L"342", L"Таблица");
    TesmarBuilder& rb = b.runCone(213);
    EXPECT_EQ(rb.Params_ConicalPipes_Type3.idxDimMethod, 0);
    EXPECT_EQ(rb.Params_ConicalPipes_Type3.CountDims, 12) << "the table starts again at twelve";
    EXPECT_TRUE(b.control(343)->enabled());

    PanelSession c;
    // The control case: without a change of the dimensioning method the typed count is handed over
    // as it is.
    c.set(L"343", L"30");
    EXPECT_EQ(c.runCone(215).Params_ConicalPipes_Type5.CountDims, 30);
}

// ---- Automatic k follows the bend radius of the type shown.

struct KCase {
    const char* name;
    int command;
    // Played in the order listed. A key is a control's id, except that "press" takes a button's id
    // as its value.
    std::vector<std::pair<std::wstring, std::wstring>> entries;  // "press" presses the value's id
    int handedOver;  // the command OK hands over
    double k;        // hand-computed from the bend radius over the thickness
};

// The coefficient moves in steps over the ratio r/s and is not interpolated: 2.79 and 3 both give
// 0.463, and 3.08, 3.54 and 3.78 all give 0.469. Some rows choose the automatic mode before
// changing a size and others after it, because k has to be worked out both when the mode is chosen
// and when an input changes.
const KCase kAutomaticK[] = {
    // r = D/2 = 4.25, r/s 4.25
    {"whole cone by H and D", 211, {{L"308", L"8.5"}, {L"318", L"Автоматический"}}, 211, 0.477},
    // r = 4.25 - cos 45° = 3.54: the wall counts when the angle is given
    {"whole cone by D and A", 211, {{L"318", L"Автоматический"}, {L"307", L"По D и A"}, {L"308", L"8.5"}}, 211, 0.469},
    // r = H tan 45° = 3
    {"whole cone by H and A", 211, {{L"307", L"По H и A"}, {L"309", L"3"}, {L"318", L"Автоматический"}}, 211, 0.463},
    // r = (2H tan 45° + d)/2 - cos 45° = 2.79
    {"frustum by d, H and A",
     212,
     {{L"329", L"По d, H и A"}, {L"330", L"3"}, {L"332", L"2"}, {L"318", L"Автоматический"}},
     212,
     0.463},
    // r = 200 - 30 cos 22.5° = 172.3, r/s 5.74: the thickness follows
    {"cut cone, thickness changed", 213, {{L"318", L"Автоматический"}, {L"317", L"30"}}, 213, 0.48},
    // type 1: r = 150, r/s 3 (0.463); type 4 shown: r = 200 - 50 cos 22.5° = 153.8, r/s 3.08
    {"type switch takes the new type's radius",
     211,
     {{L"317", L"50"}, {L"308", L"300"}, {L"318", L"Автоматический"}, {L"press", L"305"}},
     214,
     0.469},
    // X = H / tan 45° = 100; the sides lean 0° and 63.4°: r = (400 - 40 - 40/cos 63.4°)/2 = 135.3
    {"oblique cone by angle C",
     215,
     {{L"317", L"40"}, {L"318", L"Автоматический"}, {L"356", L"По углу C"}, {L"359", L"100"}, {L"361", L"45"}},
     215,
     0.469},
    // E = atan(100/100) = 45°; lean atan(cos 45°) = 35.3°: r = 200 - 40/cos 35.3° = 151.0
    {"cone with a sloped top by offset",
     216,
     {{L"317", L"40"}, {L"367", L"45"}, {L"365", L"По смещению X"}, {L"370", L"100"}, {L"371", L"100"},
      {L"318", L"Автоматический"}},
     216,
     0.469},
};

TEST(ConeDependentValues, AutomaticKFollowsTheBendRadius) {
    for (const auto& c : kAutomaticK) {
        SCOPED_TRACE(c.name);
        PanelSession s;
        for (const auto& [key, value] : c.entries) {
            // Lets one list mix button presses with typed values and keep their order, which the
            // type switch row relies on.
            if (key == L"press") s.press(std::stoi(value));
            else s.set(key, value);
        }
        TesmarBuilder& r = s.runCone(c.command);
        // Stops this test at the first case that does not end in OK, printing the error list,
        // since the values compared below are written by OK.
        ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << testing::PrintToString(s.outcome().errorText);
        EXPECT_EQ(r.GetCommand(), c.handedOver);
        EXPECT_EQ(r.GetIdxK(), 1);
        EXPECT_DOUBLE_EQ(r.GetK(), c.k);
        // In the automatic mode the user sees the coefficient but cannot edit it.
        EXPECT_FALSE(s.control(319)->enabled());
    }
}

// At 30 mm thickness the automatic value for type 3 is 0.48. That keeps it apart from the fixed
// 0.5 and the typed 0.33, so each block can tell which rule supplied the number.
TEST(ConeDependentValues, OtherModesFixOrFreeTheCoefficient) {
    {
        PanelSession s;  // back to the middle line: exactly 0.5, locked
        s.set(L"317", L"30").set(L"318", L"Автоматический").set(L"318", L"Расчет по средней линии");
        TesmarBuilder& r = s.runCone(213);
        EXPECT_DOUBLE_EQ(r.GetK(), 0.5);
        EXPECT_EQ(r.GetIdxK(), 0);
        EXPECT_FALSE(s.control(319)->enabled());
    }
    {
        PanelSession s;  // user mode keeps the last automatic value and unlocks it
        s.set(L"317", L"30").set(L"318", L"Автоматический").set(L"318", L"Пользовательский");
        TesmarBuilder& r = s.runCone(213);
        EXPECT_DOUBLE_EQ(r.GetK(), 0.48);
        EXPECT_EQ(r.GetIdxK(), 2);
        EXPECT_TRUE(s.control(319)->enabled());
    }
    {
        PanelSession s;  // a typed k stays through changes of thickness and size
        s.set(L"318", L"Пользовательский").set(L"319", L"0.33").set(L"317", L"30").set(L"336", L"500");
        EXPECT_DOUBLE_EQ(s.runCone(213).GetK(), 0.33);
    }
}

TEST(ConeDependentValues, UserSheetSizeSwapsTheFormatBoxes) {
    PanelSession s;
    // The width and height boxes appear with the user format, so the format has to be set before
    // the two sizes.
    s.set(L"375", L"Пользовательский").set(L"377", L"594.5").set(L"378", L"350");
    TesmarBuilder& r = s.runCone(215);
    EXPECT_EQ(r.Sheet.GetFormat(), vtapi::vtFormatUser);
    EXPECT_DOUBLE_EQ(r.Sheet.GetWidth(), 594.5);
    EXPECT_DOUBLE_EQ(r.Sheet.GetHeight(), 350);
    // Multiplicity and orientation do not apply to a size typed by the user, so their controls
    // give way to the width and height boxes.
    EXPECT_FALSE(s.control(376)->visible());
    EXPECT_FALSE(s.control(379)->visible());
    EXPECT_TRUE(s.control(377)->visible());
    EXPECT_TRUE(s.control(378)->visible());

    PanelSession back;
    // Goes to the user format and back, to check that the multiplicity and orientation controls
    // return in working order. Button 381 is the vertical orientation.
    back.set(L"375", L"Пользовательский").set(L"375", L"A1").set(L"376", L"3").press(381);
    TesmarBuilder& rb = back.runCone(211);
    EXPECT_EQ(rb.Sheet.GetFormat(), vtapi::vtFormatA1);
    EXPECT_EQ(rb.Sheet.GetMultiplicity(), 3);
    EXPECT_TRUE(rb.Sheet.GetIsVerticalOrientation());
    EXPECT_TRUE(back.control(376)->visible());
    EXPECT_FALSE(back.control(377)->visible());
}

// ---- Material commands.

TEST(ConeMaterial, ChooserTakesNameAndDensity) {
    PanelSession s;
    // chooseMaterial sets what the chooser will give back and button 313 opens it, so the choice
    // has to come first. In the next test the button is pressed with no choice set, which counts
    // as cancelling.
    s.chooseMaterial(L"12Х18Н10Т").press(313);
    TesmarBuilder& r = s.runCone(212);
    EXPECT_EQ(r.Material, L"12Х18Н10Т");
    // The density comes with the material: 7.9 replaces the starting 7.81.
    EXPECT_DOUBLE_EQ(r.GetRo(), 7.9);
    EXPECT_FALSE(r.UseBQT);
    EXPECT_EQ(r.Location, L"");
    EXPECT_EQ(s.controlAs<hostsim::SimPicture>(315)->material(), L"12Х18Н10Т");
}

TEST(ConeMaterial, CancelledChooserChangesNothing) {
    PanelSession s;
    s.press(313);
    TesmarBuilder& r = s.runCone(212);
    EXPECT_EQ(r.Material, L"Сталь 45 ГОСТ 1050-2013");
    EXPECT_DOUBLE_EQ(r.GetRo(), 7.81);
}

TEST(ConeMaterial, ClearedBoxShowsNoMaterial) {
    PanelSession s;
    // An emptied box is a valid entry and is handed over as empty text.
    s.set(L"312", L"");
    TesmarBuilder& r = s.runCone(211);
    EXPECT_EQ(r.Material, L"");
    // The picture is given a single space where the record holds an empty string, so the two must
    // not be compared with each other.
    EXPECT_EQ(s.controlAs<hostsim::SimPicture>(315)->material(), L" ");
}

// ---- The error list, as the host shows it when OK stays disabled.

TEST(ConeErrors, WorkedExampleKeepsOkDisabledAndShowsItsText) {
    PanelSession s;
    // With equal diameters the sides stand upright and the wall takes its full 2 mm on each side,
    // so d must exceed 4. The entered 3 fails that, and 3 against 3 also fails D>d, which gives
    // two lines.
    s.set(L"329", L"По H, D и d").set(L"317", L"2").set(L"330", L"3").set(L"331", L"3").set(L"332", L"100");
    TesmarBuilder& r = s.runCone(212);
    EXPECT_EQ(s.outcome().result, hostsim::SessionOutcome::Result::Invalid);
    EXPECT_EQ(s.outcome().errorText, L"Диаметр d должен быть больше 4.\nДолжно выполняться условие: (D>d).");
    // An invalid panel ends as a cancelled one. Callers looking at the result alone cannot tell
    // the two apart.
    EXPECT_EQ(r.GetPropertyPanelResult(), PPR_CANCEL);
    // Must stop the test here, because back() on an empty list is undefined.
    ASSERT_FALSE(s.app().messages().empty());
    EXPECT_EQ(s.app().messages().back().caption, L"ЧТО НЕВЕРНО?");
    EXPECT_EQ(s.app().messages().back().mode, 1);
    EXPECT_FALSE(s.control(327)->findButton(328)->checked) << "the link is released after the box";
    // Six fields: the method, d, D, H, A and s. The comparison works because kUnset equals itself,
    // which a NaN would not.
    EXPECT_EQ(blockOf(r, 212), (std::vector<double>(6, kUnset))) << "nothing handed over";
}

TEST(ConeErrors, TheTopSlopesBoundKeepsItsFraction) {
    PanelSession s;
    // The order of the entries is free. Passing through invalid combinations on the way does no
    // harm, since the text compared below is that of the final state.
    s.set(L"368", L"50").set(L"369", L"100").set(L"371", L"100").set(L"366", L"15").set(L"367", L"89");
    s.runCone(216);
    EXPECT_EQ(s.outcome().result, hostsim::SessionOutcome::Result::Invalid);
    // The bound is printed with its decimals, not as a whole number like the least diameters.
    EXPECT_EQ(s.outcome().errorText, L"Угол F должен быть меньше 77.6893.");
}

TEST(ConeErrors, BecomingValidAgainHidesTheLink) {
    PanelSession s;
    // For 90° and 1 mm the least diameter is 2, and D must exceed it. The 2 therefore brings the
    // error link up and the 3 takes it away again.
    s.set(L"307", L"По D и A").set(L"308", L"2").set(L"308", L"3");
    TesmarBuilder& r = s.runCone(211);
    EXPECT_EQ(r.GetPropertyPanelResult(), PPR_OK);
    EXPECT_FALSE(s.control(327)->visible());
}

TEST(ConeErrors, ATypeNoLongerShownIsNotJudged) {
    // 1 mm is far below the least diameter of type 4, but the panel has gone back to type 1.
    PanelSession s;
    // The bad value stays in box 348, now hidden. Were it still checked, OK would be disabled with
    // nothing on screen to correct.
    s.press(305).set(L"345", L"По диаметрам и углам").set(L"348", L"1").press(302);
    EXPECT_EQ(s.runCone(211).GetPropertyPanelResult(), PPR_OK);
}

TEST(ConeErrors, DictionaryTranslatesMessagesAndChoices) {
    PanelSession s;
    // The dictionary holds the opening words of the message; the bound and the full stop are added
    // after translation. A translation therefore has to read well with the number at its end.
    s.writeDictionary({{L"Диаметр D должен быть больше", L"D must exceed"}, {L"По D и A", L"By D and A"}});
    // The entry uses the translated item, and the panel must still take it as the third method:
    // the least-diameter rule applies to type 1 only when D is given with the angle.
    s.set(L"307", L"By D and A").set(L"308", L"1");
    s.runCone(211);
    EXPECT_EQ(s.outcome().errorText, L"D must exceed 2.");
}

// ---- OK hands over the type shown and only the values its method takes.

constexpr double U = kUnset;

// One method of one type, with the complete block that OK is expected to write.
struct HandOverCase {
    int command;
    const wchar_t* methodList;
    const wchar_t* method;
    std::vector<std::pair<std::wstring, std::wstring>> entries;
    std::vector<double> block;  // in the block's field order; U: not written
};

// A block starts with the zero-based method and, for types 3 to 6, ends with the dimensioning
// method and count. The order between differs by type: type 1 has D, H, A, s, while type 4 has C1,
// C2, d, D, A, H, H1, H2, seam, points, s. U marks a value the method does not take, so it must
// stay unwritten even though its hidden box holds a number. Adding or moving a field in a block
// means changing its rows here.
const HandOverCase kHandOvers[] = {
    {211, L"307", L"По H и D", {}, {0, 400, 500, U, 1}},
    {211, L"307", L"По H и A", {}, {1, U, 500, 90, 1}},
    {211, L"307", L"По D и A", {}, {2, 400, U, 90, 1}},
    {212, L"329", L"По H, D и d", {}, {0, 200, 400, 500, U, 1}},
    {212, L"329", L"По H, D и A", {{L"333", L"40"}}, {1, U, 400, 500, 40, 1}},
    {212, L"329", L"По d, H и A", {}, {2, 200, U, 500, 90, 1}},
    {212, L"329", L"По D, d и A", {}, {3, 200, 400, U, 90, 1}},
    {213, L"334", L"По H1 и H2", {}, {0, 45, 400, 150, 300, U, 180, 12, 1, 0, 12}},
    {213, L"334", L"По H1 и C", {}, {1, 45, 400, 150, U, 30, 180, 12, 1, 0, 12}},
    {213, L"334", L"По H2 и C", {}, {2, 45, 400, U, 300, 30, 180, 12, 1, 0, 12}},
    {214, L"345", L"По углам", {}, {0, 30, 30, U, 400, 45, 300, U, U, 90, 24, 1, 0, 12}},
    {214, L"345", L"По углу A и высотам", {}, {1, U, U, U, 400, 45, 300, 150, 150, 90, 24, 1, 0, 12}},
    {214, L"345", L"По диаметрам и углам", {}, {2, 30, 30, 200, 400, U, 300, U, U, 90, 24, 1, 0, 12}},
    {214, L"345", L"По диаметрам и высотам", {}, {3, U, U, 200, 400, U, 300, 150, 150, 90, 24, 1, 0, 12}},
    {215, L"356", L"По смещению X", {}, {0, 200, 400, 300, 150, U, 0, 12, 1, 0, 12}},
    {215, L"356", L"По углу C", {}, {1, 200, 400, 300, U, 60, 0, 12, 1, 0, 12}},
    {216, L"365", L"По углу E", {}, {0, 30, 60, 200, 400, U, 300, 180, 12, 1, 0, 12}},
    {216, L"365", L"По смещению X", {{L"342", L"Не образмеривать кривую"}}, {1, U, 60, 200, 400, 150, 300, 180, 12, 1, 1, 0}},
};

class ConeHandOver : public ::testing::TestWithParam<HandOverCase> {};

TEST_P(ConeHandOver, WritesTheMethodsValuesOnly) {
    const HandOverCase& c = GetParam();
    PanelSession s;
    s.set(c.methodList, c.method);
    for (const auto& [key, value] : c.entries) s.set(key, value);
    TesmarBuilder& r = s.runCone(c.command);
    ASSERT_EQ(r.GetPropertyPanelResult(), PPR_OK) << testing::PrintToString(s.outcome().errorText);
    EXPECT_EQ(r.GetCommand(), c.command);
    // Exact equality is intended: the entries pass through without arithmetic, so no tolerance is
    // needed.
    EXPECT_EQ(blockOf(r, c.command), c.block);
    for (int other = 211; other <= 216; ++other) {
        if (other == c.command) continue;
        // Catches values written to the block of a type that is not shown.
        for (double field : blockOf(r, other)) EXPECT_EQ(field, U) << other << ": only the type shown is handed over";
    }
    // A block of another pipe family must stay untouched as well.
    EXPECT_EQ(r.Params_CylindricalPipes_Type2.D, U);
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, ConeHandOver, ::testing::ValuesIn(kHandOvers));

TEST(ConeHandOver, TheHeadAndTheSheet) {
    PanelSession s;
    // Captions work as keys here because they are unique, and "0" clears a check box.
    s.set(L"Обозначение", L"ТМ.02.004").set(L"Наименование", L"Конус").set(L"Чертеж", L"0").set(L"Контур DXF", L"0");
    // Button 304 switches to type 3 before its diameter 336 is entered. The A4 sheet and the
    // vertical orientation are chosen before the switch and must survive it.
    s.set(L"316", L"7.85").set(L"375", L"A4").press(381).press(304).set(L"336", L"360");
    TesmarBuilder& r = s.runCone(216);
    EXPECT_EQ(r.GetCommand(), 213);
    EXPECT_EQ(r.Params_ConicalPipes_Type3.D, 360);
    EXPECT_EQ(r.GetMarking(), L"ТМ.02.004");
    EXPECT_EQ(r.GetObozn(), L"ТМ.02.004");
    EXPECT_EQ(r.GetName(), L"Конус");
    EXPECT_TRUE(r.GetIsCreateModel());
    EXPECT_FALSE(r.GetIsCreateDrawing());
    EXPECT_FALSE(r.GetIsCreateDXF());
    EXPECT_DOUBLE_EQ(r.GetRo(), 7.85);
    EXPECT_EQ(r.Sheet.GetFormat(), vtapi::vtFormatA4);
    EXPECT_TRUE(r.Sheet.GetIsVerticalOrientation());
}

// ---- Cancel, Help and the end of the panel.

TEST(ConeEnding, CancelWritesOnlyTheResult) {
    PanelSession s;
    // Button 2 is Cancel. The 450 typed before it gives the panel a change that could leak into
    // the record.
    s.set(L"308", L"450").press(2);
    TesmarBuilder& r = s.runCone(211);
    EXPECT_EQ(r.GetPropertyPanelResult(), PPR_CANCEL);
    for (int command = 211; command <= 216; ++command)
        for (double field : blockOf(r, command)) EXPECT_EQ(field, U) << command;
    // Stays empty although the panel opened with a steel in the box: starting values too are
    // written by OK alone.
    EXPECT_EQ(r.Material, L"");
    EXPECT_EQ(r.GetName(), L"");
}

TEST(ConeEnding, HelpOpensThePageBesideTheLibraryAndKeepsThePanelOpen) {
    PanelSession s;
    const auto bin = s.libraryFolder() / "bin";
    std::filesystem::create_directories(bin);
    const auto log = s.libraryFolder() / "opened.txt";
    // Writes a small script named like the desktop's opener. It logs each argument on its own line
    // instead of starting a browser, and appends, so a second call would show up in the comparison
    // too.
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << log.string() << "'\n";
    // A newly written file is not executable, and the script could not be started without this.
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    // getenv returns null when the variable is absent, and a std::string must not be built from
    // null.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The script's folder goes first so that it is found before a real opener; the rest of the
    // path stays for the tools the script needs.
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
    // Button 8 is Help. The entry after it would have no effect if Help had closed the panel,
    // which the diameter of 450 checks at the end.
    s.press(8).set(L"308", L"450");
    TesmarBuilder& r = s.runCone(211);
    // Put back before any check, as the other tests in this process share the environment.
    setenv("PATH", oldPath.c_str(), 1);

    std::stringstream opened;
    opened << std::ifstream(log).rdbuf();
    EXPECT_EQ(opened.str(), "file:///" + s.libraryFolder().string() + "/tesmar_help_ru/Index.html\n");
    EXPECT_EQ(r.GetPropertyPanelResult(), PPR_OK) << "the panel stayed open for the entry after Help";
    EXPECT_EQ(r.Params_ConicalPipes_Type1.D, 450);
}

using paneltest::EndingCase;

// Columns are the test's name, the document type, the buttons pressed, whether the session just
// lists the controls, and whether the entries are invalid. Together they cover the ways a panel
// can end in a drawing and in a part.
const EndingCase kEndings[] = {
    {"OkInADrawing", vtapi::vtDocumentTypeDrawing, {}, false, false},
    {"OkInAPart", vtapi::vtDocumentTypePart, {}, false, false},
    {"CancelInADrawing", vtapi::vtDocumentTypeDrawing, {2}, false, false},
    {"CancelInAPart", vtapi::vtDocumentTypePart, {2}, false, false},
    {"ListedThenCancelled", vtapi::vtDocumentTypePart, {}, true, false},
    {"InvalidThenCancelled", vtapi::vtDocumentTypeDrawing, {}, false, true},
};

class ConeEnding : public ::testing::TestWithParam<EndingCase> {};

TEST_P(ConeEnding, LeavesNoHandlerRegistered) {
    const EndingCase& c = GetParam();
    PanelSession s(c.documentType);
    // A diameter of 1 is below the least diameter of 2, so OK stays disabled and the session has
    // to end by cancelling.
    if (c.invalid) s.set(L"307", L"По D и A").set(L"308", L"1");
    for (int id : c.presses) s.press(id);
    // Set on the host's session before the run; in this mode the panel is listed and then
    // cancelled.
    s.app().session().listControls = c.listOnly;
    TesmarBuilder& r = s.runCone(211);
    // OK is expected only when nothing else ended the panel. This confirms that the run took the
    // intended way out before the handlers are looked at.
    EXPECT_EQ(r.GetPropertyPanelResult() == PPR_OK, c.presses.empty() && !c.listOnly && !c.invalid);
    // Looked at while the session is still alive, since the host and its lists of handlers are
    // reached through it.
    paneltest::expectNothingRegistered(s);
}

INSTANTIATE_TEST_SUITE_P(Endings, ConeEnding, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.name); });

// In a fragment the panel does not open. The result is still set to cancelled, so a caller never
// reads a leftover value, and no theme handler may stay behind.
TEST(ConeEnding, InAFragmentNothingRunsAndNothingStays) {
    PanelSession s(vtapi::vtDocumentTypeFragment);
    TesmarBuilder& r = s.runCone(213);
    EXPECT_EQ(r.GetPropertyPanelResult(), PPR_CANCEL);
    EXPECT_TRUE(s.app().themeHandlers().empty());
}

TEST(ConeEnding, SmallHandlersAnswerAsTheHostExpects) {
    // Declared before the panel, which is given its address, so the record is destroyed after it.
    TesmarBuilder record(false);
    ConicalPipes panel(false, 211, &record);
    paneltest::expectQuietHandlers(panel);
    EXPECT_FALSE(panel.PlacementChanged3D(nullptr));
    EXPECT_TRUE(panel.EndProcess2D());
    EXPECT_TRUE(panel.EndProcess3D());
    // 108 is not the id of a button. The handler answers false and does not treat it as Help,
    // whose id is 8.
    EXPECT_FALSE(panel.ButtonClick(8 + 100)) << "an unknown button is ignored";
}

// The code OK stores for the neutral-layer mode, as its text reads.
TEST(ConeEnding, ModeTextsBecomeCodes) {
    // No session is needed, because the conversion works on the text alone.
    TesmarBuilder record(false);
    ConicalPipes panel(false, 211, &record);
    EXPECT_EQ(panel.get_idxK(L"Пользовательский"), 2);
    EXPECT_EQ(panel.get_idxK(L"Автоматический"), 1);
    EXPECT_EQ(panel.get_idxK(L"Расчет по средней линии"), 0);
    // An empty text falls back to the middle line, the same code as the starting mode.
    EXPECT_EQ(panel.get_idxK(L""), 0);
}

}  // namespace
