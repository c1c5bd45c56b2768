// Sizes at the edges the panels' first rules let through: each case a user's entries on a panel and
// the list it then shows with OK disabled, or none with OK offered. A reducing elbow whose last
// sectors would widen again, a polygonal duct whose corner bends eat its faces, a tee 5 branch whose
// end runs into the trunk; and the cone rules on stored sizes no box takes, whose bounds cannot be
// computed and are never shown.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "panels/ConicalPipes.h"
#include "panels/ShapedPipes.h"
#include "panels/Tap_3.h"
#include "panels/Tap_4.h"
#include "panels/Tee_5.h"
#include "panels/support/panel_session.h"
#include "text.h"

namespace {

using paneltest::PanelSession;
using EdgeEntries = std::vector<std::pair<std::wstring, std::wstring>>;

TEST(EdgeRules, TheListEachPanelShowsAtTheEdges) {
    const std::wstring none = L"Ошибок не обнаружено.";
    struct Case {
        const char* name;
        int command;
        EdgeEntries entries;
        std::wstring text;
    } cases[] = {
        // C 15 over five sectors: the fifth would start at a diameter below d and end above it.
        {"elbow 4: C 15, five sectors", 274, {{L"302", L"15"}, {L"314", L"5"}},
         L"Секторы не сужаются от D к d: количество секторов должно быть меньше 5."},
        {"elbow 4: C 15, four sectors", 274, {{L"302", L"15"}, {L"314", L"4"}}, none},
        {"elbow 4: R 300, C 30, three sectors", 274, {{L"302", L"30"}, {L"305", L"300"}, {L"314", L"3"}},
         L"Секторы не сужаются от D к d: количество секторов должно быть меньше 2."},
        {"elbow 4: R 300, C 30, one sector", 274, {{L"302", L"30"}, {L"305", L"300"}, {L"314", L"1"}}, none},
        // The first rules failing say nothing of the sectors: their sizes mean nothing yet.
        {"elbow 4: d above D", 274, {{L"302", L"15"}, {L"314", L"5"}, {L"303", L"600"}},
         L"Должно выполняться условие: (D>d)."},
        // Each face's flat run 2(Rm − Rv − s)·tan(180°/n) would be −1.732 mm.
        {"polygonal pipe: Rm 10, Rv 9.5, s 2", 232,
         {{L"335", L"10"}, {L"337", L"9.5"}, {L"319", L"2"}, {L"336", L"100"}, {L"338", L"30"}},
         L"Радиус вписанной окружности Rm должен быть больше 11.5.\nТолщина листа s должна быть меньше 0.5."},
        {"polygonal pipe: Rm 11.6, Rv 9.5, s 2", 232,
         {{L"335", L"11.6"}, {L"337", L"9.5"}, {L"319", L"2"}, {L"336", L"100"}, {L"338", L"30"}}, none},
        {"polygonal elbow: Rm 10, Rv 9.5, s 2", 273, {{L"421", L"10"}, {L"425", L"9.5"}, {L"334", L"2"}},
         L"Радиус вписанной окружности Rm должен быть больше 11.5.\nТолщина листа s должна быть меньше 0.5."},
        // The hand-worked tee: the branch's end rim lies 87.6 mm inside the trunk.
        {"tee 5: the hand-worked joint", 255,
         {{L"303", L"30"}, {L"306", L"500"}, {L"307", L"400"}, {L"308", L"300"}, {L"309", L"600"}, {L"310", L"500"},
          {L"332", L"2"}},
         L"Торец патрубка заходит в трубу: длина патрубка Lp должна быть больше 653.04."},
        {"tee 5: the defaults at Ar 30", 255, {{L"303", L"30"}, {L"309", L"800"}},
         L"Торец патрубка заходит в трубу: длина патрубка Lp должна быть больше 549.23."},
        {"tee 5: by L and H", 255, {{L"302", L"По H и L"}, {L"304", L"200"}, {L"305", L"445.8"}, {L"309", L"800"}},
         L"Торец патрубка заходит в трубу: размер L должен быть больше 274.48."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool assembly = c.command > 250;
        PanelSession s(assembly ? vtapi::vtDocumentTypeAssembly : vtapi::vtDocumentTypeDrawing);
        for (const auto& [key, value] : c.entries) s.set(key, value);
        const std::function<TesmarBuilder&()> run = [&]() -> TesmarBuilder& {
            switch (c.command) {
            case 232: return s.run<ShapedPipes>(c.command);
            case 273: return s.run<Tap_3>(c.command);
            case 274: return s.run<Tap_4>(c.command);
            default: return s.run<Tee_5>(c.command);
            }
        };
        const TesmarBuilder& record = run();
        ASSERT_NE(s.outcome().result, hostsim::SessionOutcome::Result::BadArgument) << hostsim::toUtf8(s.outcome().badArgument);
        EXPECT_EQ(record.GetPropertyPanelResult() == PPR_OK, c.text == none);
        EXPECT_EQ(s.outcome().errorText.empty() ? none : s.outcome().errorText, c.text);
    }
}

// A part damaged by hand reopens with sizes of 0: the bounds its rules would show come out of 0/0.
// No line shows a bound that is not a number; the rules that can still be judged are.
TEST(EdgeRules, ABoundThatCannotBeComputedIsNeverShown) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        ConeEntries e;
        std::wstring text;
    } cases[] = {
        {{.command = 212, .method = 0, .s = 1}, L"Должно выполняться условие: (D>d)."},
        {{.command = 212, .method = 2, .s = 1}, L"Диаметр d должен быть больше 2."},
        {{.command = 215, .method = 0, .s = 1}, L"Должно выполняться условие: (D>d)."},
        {{.command = 215, .method = 1, .s = 1}, L"Должно выполняться условие: (D>d)."},
        {{.command = 216, .method = 0, .s = 1}, L"Должно выполняться условие: (D>d)."},
        {{.command = 216, .method = 1, .s = 1}, L"Должно выполняться условие: (D>d)."},
    };
    for (const Case& c : cases) {
        const std::wstring text = checkCone(c.e).text();
        EXPECT_EQ(text, c.text) << c.e.command << " method " << c.e.method << ": " << hostsim::toUtf8(text);
    }
    ErrorList list;
    list.add(L"Диаметр d должен быть больше", nan);
    list.add(L"Высота H должна быть меньше", 5, std::numeric_limits<double>::infinity());
    EXPECT_TRUE(list.empty());
}

}  // namespace
