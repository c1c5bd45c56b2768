// The placement of tables on a sheet: a table stays where its drawing wants it when that place is
// clear, else takes the nearest clear place inside the frame, off the title block, the notes, the
// views and the tables before it; with no such place the views go one standard scale smaller.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "drawings/cylinders/Drawing_CylindricalPipes.h"
#include "drawings/kit/CoordinateTable.h"
#include "drawings/kit/PointNumbers.h"
#include "drawings/kit/SheetPlacement.h"
#include "drawings/support/drawing_run.h"
#include "geometry/Cylinder.h"

namespace {

using namespace drawing;

constexpr double kWs = 420.0, kHs = 297.0;  // A3 lying

PaperBox boxOf(const WantedBox& w, Point2D at) { return {at.x, at.y - w.height, at.x + w.width, at.y}; }

// Inside the frame, clear of the title block, the notes, the views and each other.
void expectClear(const std::vector<WantedBox>& wanted, const std::vector<Point2D>& placed,
                 const std::vector<PaperBox>& views) {
    ASSERT_EQ(placed.size(), wanted.size());
    for (size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(i);
        const PaperBox b = boxOf(wanted[i], placed[i]);
        EXPECT_TRUE(b.inside(sheetField(kWs, kHs).frame));
        for (const PaperBox& fixed : sheetField(kWs, kHs).fixed) EXPECT_FALSE(b.overlaps(fixed));
        for (const PaperBox& v : views) EXPECT_FALSE(b.overlaps(v.grown(kViewClearance)));
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(b.overlaps(boxOf(wanted[j], placed[j])));
    }
}

TEST(SheetPlacement, EachTableTakesTheNearestClearPlace) {
    const std::vector<PaperBox> views{{100, 100, 200, 150}};
    const struct Case {
        const char* what;
        std::vector<WantedBox> wanted;
        std::vector<Point2D> expected;
    } cases[] = {
        {"clear where wanted", {{100, 30, {250, 250}}}, {{250, 250}}},
        // Twenty columns (357 mm) wanted from x 164.8: slid left, 2 mm inside the frame's right edge.
        {"off the right edge", {{357, 30, {164.8, 250}}}, {{kWs - 5 - 2 - 357, 250}}},
        // Wanted on the title block: straight up, 2 mm clear of the requirements above it.
        {"on the title block", {{100, 30, {300, 50}}}, {{300, 90 + 2 + 30}}},
        // Two tables wanted at one place: the second 2 mm under the first.
        {"two at one place", {{100, 30, {30, 250}}, {100, 30, {30, 250}}}, {{30, 250}, {30, 218}}},
        // A table's first block wanted over the frame's top comes down to it; its continuation
        // stands 40 mm under it there, not where the stack was wanted.
        {"a continuation under its block, wherever that went",
         {{100, 30, {30, 320}}, {100, 30, {30, 280}, Point2D{0, -40}}},
         {{30, 290}, {30, 250}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto placed = placeBoxes(kWs, kHs, views, c.wanted);
        ASSERT_TRUE(placed);
        expectClear(c.wanted, *placed, views);
        ASSERT_EQ(placed->size(), c.expected.size());
        for (size_t i = 0; i < placed->size(); ++i) {
            EXPECT_NEAR((*placed)[i].x, c.expected[i].x, 1e-9) << i;
            EXPECT_NEAR((*placed)[i].y, c.expected[i].y, 1e-9) << i;
        }
    }
}

TEST(SheetPlacement, ATableWithNoPlaceOnTheSheetIsNotPlaced) {
    // Wider than the frame; or with the only band wide enough covered by a view.
    EXPECT_FALSE(placeBoxes(kWs, kHs, {}, {{400, 30, {20, 100}}}));
    EXPECT_FALSE(placeBoxes(kWs, kHs, {{30, 30, 390, 270}}, {{300, 30, {20, 100}}}));
}

TEST(SheetPlacement, ASheetThatCannotHoldTheDrawingIsRefusedNamingTheSmallestFormatThatDoes) {
    // A drawing any sheet at least 594 mm wide holds: A2 lying, A1 upright.
    std::vector<std::pair<double, double>> asked;
    const HoldsOnSheet wide = [&](double Ws, double Hs, KeptPlan*) {
        asked.push_back({Ws, Hs});
        return Ws >= 594.0;
    };
    FormatSheet sheet;
    sheet.InitDefaultValues();  // A3 lying
    EXPECT_EQ(checkSheet(sheet, wide).refusal, L"Чертеж не помещается на листе A3. Выберите формат не меньше A2.");
    // Tried from the smallest up, the sheet's own size not again.
    const std::vector<std::pair<double, double>> tried{{420, 297}, {210, 148}, {297, 210}, {594, 420}};
    EXPECT_EQ(asked, tried);
    // The orientation kept.
    sheet.SetIsVerticalOrientation(true);
    EXPECT_EQ(checkSheet(sheet, wide).refusal, L"Чертеж не помещается на листе A3. Выберите формат не меньше A1.");
    // A sheet that holds it: no refusal, and nothing else asked.
    sheet.SetFormat(vtapi::vtFormatA1);
    asked.clear();
    EXPECT_EQ(checkSheet(sheet, wide).refusal, std::nullopt);
    EXPECT_EQ(asked.size(), 1u);
    // A multiplied sheet: the formats tried at its multiplicity (A3x2 is 594 x 420), named as the
    // panel names them; a user sheet against the plain formats.
    sheet.SetIsVerticalOrientation(false);
    sheet.SetFormat(vtapi::vtFormatA4);
    sheet.SetMultiplicity(2);
    EXPECT_EQ(checkSheet(sheet, wide).refusal, L"Чертеж не помещается на листе A4x2. Выберите формат не меньше A3x2.");
    sheet.SetFormat(vtapi::vtFormatUser);
    sheet.SetWidth(500);
    sheet.SetHeight(300);
    EXPECT_EQ(checkSheet(sheet, wide).refusal, L"Чертеж не помещается на листе 500x300. Выберите формат не меньше A2.");
    // None holds it, and nothing else is offered.
    const HoldsOnSheet none = [](double, double, KeptPlan*) { return false; };
    const SheetCheck refused = checkSheet(sheet, none);
    EXPECT_EQ(refused.refusal,
              L"Чертеж не помещается на листе 500x300 и ни на одном формате до A0. Уменьшите количество размеров.");
    EXPECT_TRUE(refused.noFormat);
}

TEST(SheetPlacement, PastA0TheRefusalNamesTheFirstOtherWayThatHoldsAndTheFormatItTakes) {
    FormatSheet sheet;
    sheet.InitDefaultValues();  // A3 lying
    const HoldsOnSheet never = [](double, double, KeptPlan*) { return false; };
    auto from = [](double width) -> HoldsOnSheet {
        return [width](double Ws, double, KeptPlan*) { return Ws >= width; };
    };
    const struct {
        const char* what;
        std::vector<OtherWay> others;
        const wchar_t* advice;
    } cases[] = {
        {"the first that holds on the sheet chosen",
         {{L"Меньше", L" и формат ", never}, {L"Таблица", L" и формат не меньше ", from(0)}, {L"Без", L" и ", from(0)}},
         L" Таблица."},
        {"the smallest format a way takes", {{L"Меньше", L" и выберите формат не меньше ", from(841)}},
         L" Меньше и выберите формат не меньше A1."},
        {"no way holds", {{L"Меньше", L" и ", never}}, L" Уменьшите количество размеров."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SheetCheck check = checkSheet(sheet, never, c.others);
        EXPECT_EQ(check.refusal, std::wstring(L"Чертеж не помещается на листе A3 и ни на одном формате до A0.") + c.advice);
        EXPECT_TRUE(check.noFormat);
    }
    // Chosen on A0 itself, the refusal names the sheet once and says what to change; a multiplied A0
    // likewise, and a smaller multiplied sheet names the largest of its multiplicity.
    const struct {
        vtapi::vtDocumentFormatEnum format;
        int multiplicity;
        const wchar_t* told;
    } sheets[] = {
        {vtapi::vtFormatA0, 1, L"Чертеж не помещается на листе A0. Таблица."},
        {vtapi::vtFormatA0, 2, L"Чертеж не помещается на листе A0x2. Таблица."},
        {vtapi::vtFormatA2, 3, L"Чертеж не помещается на листе A2x3 и ни на одном формате до A0x3. Таблица."},
    };
    for (const auto& chosen : sheets) {
        sheet.SetFormat(chosen.format);
        sheet.SetMultiplicity(chosen.multiplicity);
        const SheetCheck check = checkSheet(sheet, never, {{L"Таблица", L" и формат не меньше ", from(0)}});
        EXPECT_EQ(check.refusal, chosen.told);
        EXPECT_TRUE(check.noFormat);
    }

    // The ways a drawing dimensioned by chains may take, each asked at its own method and count; the
    // table at the count the panel sets where the user's is smaller. None for the way already taken.
    std::vector<std::pair<int, int>> ways;
    const HoldsDimensioned noted = [&](double, double, int method, int count, KeptPlan*) {
        ways.push_back({method, count});
        return false;
    };
    const std::vector<OtherWay> fromChains = otherDimensionings(DimModeList::Full, 0, 5, noted);
    ASSERT_EQ(fromChains.size(), 3u);
    for (const OtherWay& way : fromChains) way.holds(420, 297, nullptr);
    EXPECT_EQ(ways, (std::vector<std::pair<int, int>>{{0, kFewestDimensions}, {2, kMethodsDimensions}, {3, 0}}));
    EXPECT_EQ(otherDimensionings(DimModeList::TableOnly, 0, 3, noted).size(), 1u);  // none but no dimensions
    EXPECT_EQ(otherDimensionings(DimModeList::NoAuxLine, 2, 0, noted).size(), 1u);  // the table only
}

TEST(SheetPlacement, ViewsMoveDownOrUpToFreeABandForABrokenTableBeforeTheyGoSmaller) {
    // The pipe below (D 400, H 500, development 1253.5 mm) with a block of twenty columns wanted
    // under its development: no place with the views where they are laid out; moved down
    // together, as little as serves, they free a band above them for it at their own scale.
    const ViewsBlock block{400, 500, 400, 1253.5, 65.0, 40.0};
    auto at = [&](double m) { return layoutViewsAt(kWs, kHs, block, m); };
    auto views = [&](const ViewsLayout& l) { return viewBoxes(l, block, {0, 0, 1253.5, 500}); };
    auto table = [&](const ViewsLayout& l) {
        return std::vector<WantedBox>{{357, 30, {l.development.x, l.development.y - 40}}};
    };
    const ViewsLayout first = layoutViews(kWs, kHs, block);
    ASSERT_FALSE(placeBoxes(kWs, kHs, views(first), table(first)));

    const ScalePlan plan = planScale(
        kWs, kHs, first.m, [&](double m) { return views(at(m)); }, [&](double m) { return table(at(m)); }, true);
    EXPECT_DOUBLE_EQ(plan.m, first.m);
    EXPECT_LT(plan.dy, 0.0);
    ViewsLayout moved = first;
    for (Point2D* p : {&moved.main, &moved.top, &moved.development}) p->y += plan.dy;
    expectClear(table(moved), plan.boxes, views(moved));
    // Each view with its room for dimensions stays inside the frame and off the title block.
    for (const PaperBox& v : views(moved)) {
        EXPECT_TRUE(v.grown(kViewClearance).inside(sheetField(kWs, kHs).frame));
        for (const PaperBox& fixed : sheetField(kWs, kHs).fixed) EXPECT_FALSE(v.grown(kViewClearance).overlaps(fixed));
    }
    // As little as serves, in whole millimetres: one less does not free the band.
    EXPECT_DOUBLE_EQ(plan.dy, std::round(plan.dy));
    ViewsLayout less = first;
    for (Point2D* p : {&less.main, &less.top, &less.development}) p->y += plan.dy + 1.0;
    EXPECT_FALSE(placeBoxes(kWs, kHs, views(less), table(less)));
    // Without leave to move (tables that fit whole), the views go smaller as they always did.
    EXPECT_LT(planScale(kWs, kHs, first.m, [&](double m) { return views(at(m)); }, [&](double m) { return table(at(m)); }).m,
              first.m);
}

TEST(SheetPlacement, ViewsGoOneStandardScaleSmallerUntilEveryTableHasItsPlace) {
    EXPECT_DOUBLE_EQ(nextSmallerScale(0.1), 1.0 / 15);
    EXPECT_DOUBLE_EQ(nextSmallerScale(1.0), 0.5);
    EXPECT_DOUBLE_EQ(nextSmallerScale(0.001), 0.001);

    // A pipe of D 400, H 500 with a development of 1253.5 mm, and a table of twenty columns
    // wanted under the development: no clear place at the views' own scale.
    const ViewsBlock block{400, 500, 400, 1253.5, 65.0, 40.0};
    auto views = [&](const ViewsLayout& l) { return viewBoxes(l, block, {0, 0, 1253.5, 500}); };
    auto tables = [&](const ViewsLayout& l) {
        return std::vector<WantedBox>{{357, 30, {l.development.x, l.development.y - 40}}};
    };
    const ViewsLayout first = layoutViews(kWs, kHs, block);
    ASSERT_FALSE(placeBoxes(kWs, kHs, views(first), tables(first)));

    const SheetPlan plan = planSheet(kWs, kHs, block, views, tables);
    EXPECT_LT(plan.layout.m, first.m);
    expectClear(tables(plan.layout), plan.boxes, views(plan.layout));
    // The largest scale that serves: at the standard scale just above it the table has no place.
    double above = first.m;
    while (nextSmallerScale(above) > plan.layout.m) above = nextSmallerScale(above);
    const ViewsLayout larger = layoutViewsAt(kWs, kHs, block, above);
    EXPECT_FALSE(placeBoxes(kWs, kHs, views(larger), tables(larger)));

    // A table of twenty-four columns is wider than the frame: no smaller scale gives it a place,
    // so the views keep their own scale rather than shrinking to the smallest one.
    auto wide = [&](const ViewsLayout& l) {
        return std::vector<WantedBox>{{17.0 * 24, 30, {l.development.x, l.development.y - 40}}};
    };
    const SheetPlan kept = planSheet(kWs, kHs, block, views, wide);
    EXPECT_DOUBLE_EQ(kept.layout.m, first.m);
    ASSERT_EQ(kept.boxes.size(), 1u);
    EXPECT_DOUBLE_EQ(kept.boxes.front().x, wide(first).front().topLeft.x);

    // A table the empty sheet holds, beside a view whose box keeps its size on paper at every
    // scale (its dimension rows) across the sheet's middle: no scale gives it a place, so the
    // views keep their own scale rather than shrinking to a speck for nothing.
    const ScalePlan stuck = planScale(
        kWs, kHs, 0.1, [](double) { return std::vector<PaperBox>{{30, 60, 390, 250}}; },
        [](double) { return std::vector<WantedBox>{{357, 30, {30, 50}}}; });
    EXPECT_DOUBLE_EQ(stuck.m, 0.1);
    ASSERT_EQ(stuck.boxes.size(), 1u);
    EXPECT_DOUBLE_EQ(stuck.boxes.front().x, 30.0);
    EXPECT_DOUBLE_EQ(stuck.boxes.front().y, 50.0);
}

// The rule as it reads, every move tried in turn: at each scale from m down, the views where the
// builder puts them, then moved down or up a millimetre at a time (the smaller move first, down
// first on a tie) as far as each stays inside the frame with its room for dimensions; the first
// at which every table has its place. The views here stand clear of the title block's and the
// roughness sign's columns, so the frame alone bounds the moves.
std::optional<ScalePlan> everyMoveTried(double m, const std::function<std::vector<PaperBox>(double)>& views,
                                        const std::function<std::vector<WantedBox>(double)>& boxes) {
    if (!placeBoxes(kWs, kHs, {}, boxes(m))) return std::nullopt;
    for (;;) {
        const PaperBox field = sheetField(kWs, kHs).frame;
        double down = -1e9, up = 1e9;
        for (const PaperBox& v : views(m)) {
            down = std::max(down, field.y0 - v.grown(kViewClearance).y0);
            up = std::min(up, field.y1 - v.grown(kViewClearance).y1);
        }
        down = std::min(down, 0.0);
        up = std::max(up, 0.0);
        std::vector<double> moves{0.0};
        for (double step = 1.0; step < std::max(-down, up) + 1.0; step += 1.0) {
            if (step - 1.0 < -down) moves.push_back(-std::min(step, -down));
            if (step - 1.0 < up) moves.push_back(std::min(step, up));
        }
        for (double dy : moves) {
            std::vector<PaperBox> moved = views(m);
            for (PaperBox& v : moved) {
                v.y0 += dy;
                v.y1 += dy;
            }
            std::vector<WantedBox> wanted = boxes(m);
            for (WantedBox& w : wanted) w.topLeft.y += dy;
            if (const auto placed = placeBoxes(kWs, kHs, moved, wanted)) return ScalePlan{m, *placed, dy, true};
        }
        if (nextSmallerScale(m) == m) return std::nullopt;
        m = nextSmallerScale(m);
    }
}

TEST(SheetPlacement, MovedViewsTakeTheScaleMoveAndPlacesEveryMoveTriedInTurnGives) {
    // Columns of two or three views and one to five tables wider than half the frame (blocks of
    // a broken coordinate table), sized in whole centimetres so that at many scales and moves the
    // bands left beside the views hold the tables to the last micrometre, or just fail to. The
    // search rules out whole ranges of moves at once; it must land where trying each would.
    std::mt19937 random(46);
    auto pick = [&](double lo, double hi, double step) {
        return lo + step * std::floor((hi - lo) / step * (static_cast<double>(random()) / 4294967296.0));
    };
    int unmoved = 0, moved = 0, smaller = 0, none = 0;
    for (int n = 0; n < 120; ++n) {
        SCOPED_TRACE(n);
        std::vector<std::pair<double, double>> sizes(2 + random() % 2);  // model mm, width x height
        for (auto& [w, h] : sizes) {
            w = pick(100, 800, 20);
            h = pick(40, 400, 20);
        }
        const double gap = pick(0, 60, 10);  // paper mm between the views
        const double lift = pick(-60, 60, 10);  // the column off the sheet's middle
        auto views = [=](double m) {
            double total = -gap;
            for (const auto& [w, h] : sizes) total += h * m + gap;
            std::vector<PaperBox> column;
            double top = kHs / 2 + lift + total / 2;
            for (const auto& [w, h] : sizes) {
                column.push_back({45, top - h * m, 45 + std::min(w * m, 150.0), top});
                top -= h * m + gap;
            }
            return column;
        };
        const size_t count = 1 + random() % 5;
        const double width = random() % 2 ? 357.0 : pick(200, 390, 17);
        const double height = random() % 3 ? 30.0 : 70.0;
        const bool chained = random() % 2;
        auto boxes = [=](double m) {
            const std::vector<PaperBox> column = views(m);
            std::vector<WantedBox> wanted;
            for (size_t i = 0; i < count; ++i) {
                const Point2D at{30.0, column.back().y0 - 40.0 - (height + 10.0) * static_cast<double>(i)};
                if (chained && i > 0)
                    wanted.emplace_back(width, height, at, Point2D{0.0, -(height + 10.0)});
                else
                    wanted.emplace_back(width, height, at);
            }
            return wanted;
        };
        const double m = random() % 2 ? 1.0 : 0.5;
        const ScalePlan plan = planScale(kWs, kHs, m, views, boxes, true);
        const std::optional<ScalePlan> plain = everyMoveTried(m, views, boxes);
        ASSERT_EQ(plan.placed, plain.has_value());
        if (!plain) {
            ++none;
            continue;
        }
        EXPECT_EQ(plan.m, plain->m);
        EXPECT_EQ(plan.dy, plain->dy);
        ASSERT_EQ(plan.boxes.size(), plain->boxes.size());
        for (size_t i = 0; i < plan.boxes.size(); ++i) {
            EXPECT_EQ(plan.boxes[i].x, plain->boxes[i].x) << i;
            EXPECT_EQ(plan.boxes[i].y, plain->boxes[i].y) << i;
        }
        ++(plain->m < m ? smaller : plain->dy != 0.0 ? moved : unmoved);
    }
    // The cases reach every outcome: placed as laid out, moved, smaller, and no place at all.
    EXPECT_GT(unmoved, 0);
    EXPECT_GT(moved, 0);
    EXPECT_GT(smaller, 0);
    EXPECT_GT(none, 0);
}

// The sheet is planned once, by the drawing's check before any document: the drawing draws from
// that plan as it stands, and it is the plan the drawing would make on its own.
TEST(SheetPlan, TheDrawingDrawsFromThePlanItsCheckMade) {
    TesmarBuilder r = drawing_run::baseRecord();
    r.Params_CylindricalPipes_Type2 = {0, 30, 200, 300, 0, 90, 36, 2, 2, 48};  // a table of 47 points
    const Evaluation e = geometry::InclinedEndPipe::evaluate(r);
    ASSERT_FALSE(e.isRefused());
    const auto& pipe = e.fitting.as<geometry::InclinedEndPipe>();
    const SheetCheck check = Drawing_CylindricalPipes_Type2_Check(r, pipe);
    ASSERT_FALSE(check.refusal);
    const TablesPlan* plan = check.plan.find<TablesPlan>();
    ASSERT_NE(plan, nullptr);
    ASSERT_EQ(plan->tables.size(), 1u);

    struct Drawn {
        double m = 0.0, devY = 0.0, tableX = 0.0;
    };
    drawing_run::Host host;
    auto draw = [&](const PlannedSheet& planned) {
        const auto doc = host.draw(
            [&](vtapi::SmartPtr<vtapi::IVortanDocument>& d, TesmarBuilder* record) {
                Drawing_CylindricalPipes_Type2(d, *record, pipe, planned);
            },
            r);
        const hostsim::SimView& dev = drawing_run::viewNamed(drawing_run::drawingOf(doc), L"Развертка");
        const auto tables = drawing_run::itemsOf(dev, hostsim::ItemKind::Table);
        return Drawn{dev.scale, dev.y, tables.empty() ? 0.0 : dev.x + tables.front()->value("X") * dev.scale};
    };
    const Drawn own = draw({}), fromCheck = draw(check.plan);
    EXPECT_EQ(fromCheck.m, own.m);
    EXPECT_EQ(fromCheck.devY, own.devY);
    EXPECT_EQ(fromCheck.tableX, own.tableX);
    EXPECT_DOUBLE_EQ(own.m, plan->m);

    // Handed another plan, the drawing takes it and plans nothing: the views at its scale and move,
    // the table at its corner.
    TablesPlan other = *plan;
    other.m = nextSmallerScale(plan->m);
    other.dy = plan->dy - 7.0;
    other.tables.front().front().at.x += 11.0;
    const Drawn given = draw(PlannedSheet(other));
    EXPECT_DOUBLE_EQ(given.m, other.m);
    EXPECT_NEAR(given.tableX, other.tables.front().front().at.x, 1e-9);
}

// A check asks only whether its numbers stand by their dots and stops at the first curve that does not;
// that quick answer must be the whole search's, and the whole search writes every number of its step,
// by its dot or on a leader, however close the dots. A straight row (numbers 4 mm over it) and a round
// end (numbers 7.5 mm out from its centre), from dots far too close to tell apart to dots a number
// claims.
TEST(SheetCheck, TheQuickAnswerIsTheWholeSearchsAndEveryStepNumberIsWritten) {
    struct Case {
        const char* name;
        bool round;
        int count;
        double spacing;  // paper mm between dots
    };
    const Case cases[] = {
        {"row, 0.25 mm (beaded)", false, 40, 0.25}, {"row, 0.6 mm", false, 300, 0.6},
        {"row, 0.9 mm", false, 120, 0.9},            {"row, 1.19 mm", false, 60, 1.19},
        {"row, 1.21 mm", false, 60, 1.21},           {"row, 1.3 mm", false, 60, 1.3},
        {"row, 2.5 mm", false, 40, 2.5},             {"row, 6 mm", false, 20, 6.0},
        {"round, 0.6 mm", true, 999, 0.6},           {"round, 1.0 mm", true, 400, 1.0},
        {"round, 1.6 mm", true, 200, 1.6},           {"round, 4 mm", true, 60, 4.0},
        {"round, 9 mm", true, 12, 9.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        View v;
        v.m = 0.4;
        std::vector<NumberedPoint> numbers;
        std::vector<Point2D> curve;
        const double step = v.paper(c.spacing);
        if (c.round) {
            // A half circle through the points, the numbers set off away from its centre.
            const double r = step * (c.count + 1) / std::numbers::pi;
            for (int i = 0; i <= c.count + 1; ++i) {
                const double a = std::numbers::pi * i / (c.count + 1);
                curve.push_back({r * std::cos(a), r * std::sin(a)});
            }
            for (int i = 1; i <= c.count; ++i) {
                const double a = std::numbers::pi * i / (c.count + 1), out = r + v.paper(7.5);
                numbers.push_back({curve[static_cast<size_t>(i)], {out * std::cos(a), out * std::sin(a)}, fmt::format(L"{}", i)});
            }
        } else {
            curve = {{-step * 20, 0.0}, {step * (c.count + 20), 0.0}};
            for (int i = 0; i < c.count; ++i)
                numbers.push_back({{i * step, 0.0}, {i * step, v.paper(4.0)}, fmt::format(L"{}", i + 1)});
        }
        const NumberPlaces places = numberPlaces(v, numbers, {curve});
        EXPECT_EQ(numbersByTheirDots(v, numbers, {curve}), places.byDots);
        ASSERT_EQ(places.steps.size(), 1u);
        const size_t k = static_cast<size_t>(places.steps.front());
        // A step number a dot or two before the last may give way to it.
        for (size_t i = 0; i + 3 < numbers.size(); i += k) {
            EXPECT_TRUE(places.at[i]) << "a hole at " << i + 1 << " in a step of " << k;
        }
        EXPECT_TRUE(places.at.back()) << "the last";
    }
}

}  // namespace
