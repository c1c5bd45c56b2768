// Coordinate tables broken into blocks that fit the sheet's frame; see CoordinateTable.h.
#include "drawings/kit/CoordinateTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <optional>
#include <tuple>

namespace drawing {

int pointsPerBlock(double Ws) {
    const double width = sheetField(Ws, 0.0).frame.grown(-kTableClearance).width();
    // A block exactly as wide as the field fits it.
    const int columns = static_cast<int>(std::floor(width / kTableColumn + 1e-9));
    return std::max(columns - 1, 1);
}

bool frameRoomsTable(double Ws, double Hs, int points) {
    const PaperBox frame = sheetField(Ws, Hs).frame;
    return kTableColumn * kTableHeight * (std::max(points, 0) + 1) <= frame.width() * frame.height();
}

std::vector<TableBlocks> wantedBlocks(double Ws, const std::vector<WantedTable>& tables) {
    const int perBlock = pointsPerBlock(Ws);
    std::vector<TableBlocks> all;
    double below = 0.0;  // the room the blocks added so far take
    for (const WantedTable& t : tables) {
        // As few blocks as the frame allows, the columns shared out evenly, the first ones taking
        // the odd columns: no block left with a column or two of its own.
        const int points = std::max(t.points, 0);
        const int count = std::max((points + perBlock - 1) / perBlock, 1);
        TableBlocks blocks;
        int first = 1;
        for (int k = 0; k < count; ++k) {
            const int columns = points / count + (k < points % count ? 1 : 0);
            const double down = below + kTableBlockStep * static_cast<double>(k);
            blocks.push_back({first, columns, {t.topLeft.x, t.topLeft.y - down}});
            first += columns;
        }
        below += kTableBlockStep * static_cast<double>(blocks.size() - 1);
        all.push_back(std::move(blocks));
    }
    return all;
}

namespace {

// How a table's blocks go to the placement rule: as one box holding them one under another; one
// by one from the first, each wanted under the one before; or from the last, each wanted over the
// one after (a stack that has to climb over the views then still reads from the top down).
enum class Order { Stacked, FirstFirst, LastFirst };

double widthOf(const TableBlock& b) { return kTableColumn * static_cast<double>(b.count + 1); }

// The room a table's blocks take: the widest one's, so that any block may stand in any of the
// places its table's blocks got.
double roomOf(const TableBlocks& t) {
    double widest = 0.0;
    for (const TableBlock& b : t) widest = std::max(widest, widthOf(b));
    return widest;
}

// The blocks of every table in reading order: the first table's, then the next one's.
std::vector<const TableBlock*> inSequence(const std::vector<TableBlocks>& tables) {
    std::vector<const TableBlock*> sequence;
    for (const TableBlocks& t : tables)
        for (const TableBlock& b : t) sequence.push_back(&b);
    return sequence;
}

// With a table broken, the tables read as one: a table's first block wanted where it stands from
// the last block of the table before, wherever that one went, as its own blocks are.
std::vector<WantedBox> boxesOf(const std::vector<TableBlocks>& tables, Order order) {
    const bool broken = std::any_of(tables.begin(), tables.end(), [](const TableBlocks& t) { return t.size() > 1; });
    std::vector<WantedBox> boxes;
    if (order == Order::Stacked) {
        for (size_t j = 0; j < tables.size(); ++j) {
            const TableBlocks& t = tables[j];
            const double height = kTableHeight + kTableBlockStep * static_cast<double>(t.size() - 1);
            std::optional<Point2D> after;
            if (broken && j > 0)
                after = Point2D{t.front().at.x - tables[j - 1].front().at.x, t.front().at.y - tables[j - 1].front().at.y};
            boxes.emplace_back(broken ? roomOf(t) : widthOf(t.front()), height, t.front().at, after);
        }
        return boxes;
    }
    // Each block with the room of its table, in reading order or from the last. A thousand points
    // on a small sheet make a hundred blocks: the room is the table's, found once for all of them.
    std::vector<std::pair<const TableBlock*, double>> sequence;
    for (const TableBlocks& t : tables) {
        const double room = broken ? roomOf(t) : 0.0;
        for (const TableBlock& b : t) sequence.push_back({&b, broken ? room : widthOf(b)});
    }
    const bool firstFirst = order == Order::FirstFirst;
    if (!firstFirst && broken) std::reverse(sequence.begin(), sequence.end());
    for (size_t n = 0; n < sequence.size(); ++n) {
        const auto& [b, width] = sequence[n];
        // Unbroken tables go one by one, each from where its drawing wants it.
        std::optional<Point2D> after;
        if (broken && n > 0) after = Point2D{b->at.x - sequence[n - 1].first->at.x, b->at.y - sequence[n - 1].first->at.y};
        boxes.emplace_back(width, kTableHeight, b->at, after);
    }
    return boxes;
}

// Point a comes before point b reading the sheet from the top down, left to right on a level.
bool readBefore(Point2D a, Point2D b) { return a.y > b.y || (a.y == b.y && a.x < b.x); }

// The blocks at the places the rule gave their boxes. Broken, the blocks of the tables take the
// places got by blocks of their room in reading order, the first table's first.
std::vector<TableBlocks> atPlaces(std::vector<TableBlocks> tables, const std::vector<Point2D>& places, Order order) {
    const bool broken = std::any_of(tables.begin(), tables.end(), [](const TableBlocks& t) { return t.size() > 1; });
    if (!broken) {
        for (size_t j = 0; j < tables.size() && j < places.size(); ++j) tables[j].front().at = places[j];
        return tables;
    }
    std::vector<Point2D> corners;  // of every block, in the tables' order
    if (order == Order::Stacked) {
        for (size_t j = 0; j < tables.size() && j < places.size(); ++j)
            for (size_t i = 0; i < tables[j].size(); ++i)
                corners.push_back({places[j].x, places[j].y - kTableBlockStep * static_cast<double>(i)});
    } else {
        corners = places;
        if (order == Order::LastFirst) std::reverse(corners.begin(), corners.end());
    }
    // Blocks of one room share out their places in reading order.
    std::vector<double> rooms;
    for (const TableBlocks& t : tables) rooms.insert(rooms.end(), t.size(), roomOf(t));
    corners.resize(rooms.size());
    std::vector<double> distinct = rooms;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    for (double room : distinct) {
        std::vector<size_t> same;
        for (size_t i = 0; i < rooms.size(); ++i)
            if (rooms[i] == room) same.push_back(i);
        std::vector<Point2D> got;
        for (size_t i : same) got.push_back(corners[i]);
        std::stable_sort(got.begin(), got.end(), readBefore);
        for (size_t k = 0; k < same.size(); ++k) corners[same[k]] = got[k];
    }
    size_t n = 0;
    for (TableBlocks& t : tables)
        for (TableBlock& b : t) b.at = corners[n++];
    return tables;
}

// The blocks of all the tables read in order, the first table's first.
bool readInOrder(const std::vector<TableBlocks>& tables) {
    const std::vector<const TableBlock*> sequence = inSequence(tables);
    for (size_t i = 1; i < sequence.size(); ++i)
        if (!readBefore(sequence[i - 1]->at, sequence[i]->at)) return false;
    return true;
}

PaperBox paperBoxOf(const TableBlock& b) { return {b.at.x, b.at.y - kTableHeight, b.at.x + widthOf(b), b.at.y}; }

// Each continuation moved level under the left edge of its table's first block, as a drafter
// stands it, where that place is as clear as the rule asks (SheetPlacement.h).
void alignUnderFirst(const SheetField& sheet, std::vector<PaperBox> views, TablesPlan& plan) {
    const PaperBox field = sheet.frame.grown(-kTableClearance);
    std::vector<PaperBox> taken;
    for (const PaperBox& b : sheet.fixed) taken.push_back(b.grown(kTableClearance));
    for (PaperBox& v : views) {
        v.y0 += plan.dy;
        v.y1 += plan.dy;
        taken.push_back(v.grown(kViewClearance));
    }
    for (size_t j = 0; j < plan.tables.size(); ++j)
        for (size_t i = 1; i < plan.tables[j].size(); ++i) {
            TableBlock moved = plan.tables[j][i];
            moved.at.x = plan.tables[j].front().at.x;
            const PaperBox box = paperBoxOf(moved);
            bool clear = box.inside(field) &&
                         std::none_of(taken.begin(), taken.end(), [&](const PaperBox& t) { return t.overlaps(box); });
            for (size_t k = 0; k < plan.tables.size() && clear; ++k)
                for (size_t n = 0; n < plan.tables[k].size() && clear; ++n)
                    if (k != j || n != i) clear = !paperBoxOf(plan.tables[k][n]).grown(kTableClearance).overlaps(box);
            if (clear) plan.tables[j][i] = moved;
        }
}

}  // namespace

std::vector<WantedBox> blockBoxes(const std::vector<TableBlocks>& tables) { return boxesOf(tables, Order::FirstFirst); }

namespace {

// The tables where their drawing wants them, at the views' own scale m: the three ways the
// placement rule tries (SheetPlacement.h), the one taken as a drafter takes it.
struct AsWanted {
    TablesPlan plan;
    bool inOrder = false;
    bool whole = false;  // every table one block, none moved for: the place each wants or the nearest
};
AsWanted planAsWanted(double Ws, double Hs, double m, const std::function<std::vector<PaperBox>(double m)>& views,
                      const std::function<std::vector<WantedTable>(double m)>& tables) {
    // The blocks wanted at a scale, worked out once for it: every way asks for them at the same
    // scales, and the drawing wants the same tables at the same scale.
    std::deque<std::pair<double, std::vector<TableBlocks>>> byScale;
    auto wanted = [&](double at) -> const std::vector<TableBlocks>& {
        for (const auto& [scale, blocks] : byScale)
            if (scale == at) return blocks;
        return byScale.emplace_back(at, wantedBlocks(Ws, tables(at))).second;
    };
    // The three ways tried. Taken: one that places every table; of those, one whose tables read
    // in order (a continuation over the block before it misleads the shop) where that costs the
    // views at most one standard scale against the largest any way keeps; else the largest scale;
    // the earlier way on a tie. A table that fits is one block: the three ways are then the same.
    struct Way {
        TablesPlan plan;
        bool placed = false;
        bool inOrder = false;
    };
    const std::vector<TableBlocks> first = wanted(m);
    const bool broken = std::any_of(first.begin(), first.end(), [](const TableBlocks& t) { return t.size() > 1; });
    // A way placed at a scale below the next smaller one than another way's loses to that one,
    // whatever the third does: the ways after the first that places are not searched below it, and
    // the one most often placed at the largest scale is searched first. A table that fits whole is
    // the same in every way: searched once.
    const std::array<Order, 3> orders{Order::Stacked, Order::FirstFirst, Order::LastFirst};
    std::vector<Way> ways(orders.size());
    double smallest = m;
    for (size_t i : {size_t{1}, size_t{0}, size_t{2}}) {
        if (!broken && i != 1) {
            ways[i] = ways[1];
            continue;
        }
        const Order order = orders[i];
        const ScalePlan plan =
            planScale(Ws, Hs, m, views, [&](double at) { return boxesOf(wanted(at), order); }, broken, smallest);
        TablesPlan placed{plan.m, atPlaces(wanted(plan.m), plan.boxes, order), plan.dy};
        const bool inOrder = readInOrder(placed.tables);
        ways[i] = {std::move(placed), plan.placed, inOrder};
        if (plan.placed) smallest = std::max(smallest, nextSmallerScale(plan.m));
    }
    const bool anyPlaced = std::any_of(ways.begin(), ways.end(), [](const Way& w) { return w.placed; });
    double largest = 0.0;
    for (const Way& w : ways)
        if (w.placed == anyPlaced) largest = std::max(largest, w.plan.m);
    const Way* best = nullptr;
    auto rank = [&](const Way& w) {
        return std::tuple(w.placed == anyPlaced, w.inOrder && w.plan.m >= nextSmallerScale(largest), w.plan.m);
    };
    for (const Way& w : ways)
        if (!best || rank(w) > rank(*best)) best = &w;
    TablesPlan plan = best->plan;
    plan.placed = best->placed;
    if (best->placed) alignUnderFirst(sheetField(Ws, Hs), views(plan.m), plan);
    return {plan, best->inOrder, !broken};
}

// A free stretch of a level on the sheet: from x0 to x1, the next block standing at `at`.
struct Stretch {
    double x0 = 0.0, x1 = 0.0;
    double at = 0.0;
    // Point columns a block standing next in it holds beside its header (none past its end).
    int holds() const { return std::max(static_cast<int>(std::floor((x1 - at) / kTableColumn + 1e-9)) - 1, 0); }
};
struct Level {
    double top = 0.0;
    std::vector<Stretch> stretches;
};

// Fewer point columns than this in a block read as a stray, left over from its table.
constexpr int kFewestInBlock = 4;
// Between two blocks side by side on a level, as between two tables one over another; levels stand
// as close as the placement rule lets two tables stand, so that a band over the title block's notes
// takes as many blocks as it can hold.
constexpr double kBlocksApart = kTableBlockStep - kTableHeight;
constexpr double kLevelStep = kTableHeight + kTableClearance;
// Between a view and the blocks stacked round it: a size 15 mm out has its figure on the far side
// of its line where the near side is taken (by a table's axis arrows), 20 mm out and more.
constexpr double kStackedClearance = 25.0;

// The levels a block may stand on beside `taken`, from the top of `field` down: the highest level
// with a stretch holding a block of kFewestInBlock columns, then each next one a block's height
// and a clearance under the level before, or under the lowest edge of what stands in its way. Only where things
// stand decides them, never the tables: more points take more of the same levels. Each free
// stretch is handed to `found` with its level's top and the columns it holds, level by level,
// until `stop` says, at a level's top, that the rest need not be walked. `taken` comes in the order
// of the boxes' left edges, then right ones (`byLeftEdges`), so that what blocks a level is in that
// order as it is gathered; `blocked` is room to work in.
template <class Found, class Stop>
void walkFreeLevels(const PaperBox& field, const std::vector<PaperBox>& taken,
                    std::vector<std::pair<double, double>>& blocked, Found&& found, Stop&& stop) {
    double top = field.y1;
    while (top - kTableHeight >= field.y0 - 1e-9) {
        if (stop(top)) return;
        blocked.clear();
        for (const PaperBox& t : taken)
            if (t.y0 < top - 1e-9 && top - kTableHeight < t.y1 - 1e-9) blocked.push_back({t.x0, t.x1});
        double x = field.x0;
        bool any = false;
        auto stretch = [&](double end) {
            const Stretch st{x, std::min(end, field.x1), x};
            const int holds = st.holds();
            if (holds < kFewestInBlock) return;
            found(top, st, holds);
            any = true;
        };
        for (const auto& [x0, x1] : blocked) {
            if (x0 > x) stretch(x0);
            x = std::max(x, x1);
        }
        stretch(field.x1);
        if (any) {
            top -= kLevelStep;
            continue;
        }
        // Nothing here: the next level that may be clear starts under the nearest edge in the way.
        double next = -std::numeric_limits<double>::infinity();
        for (const PaperBox& t : taken)
            if (t.y0 < top - 1e-9) next = std::max(next, t.y0);
        top = next;
    }
}

// The order of `boxes` by their left edges, then their right ones: the order a level's blocked
// stretches are walked in.
std::vector<size_t> byLeftEdges(const std::vector<PaperBox>& boxes) {
    std::vector<size_t> order(boxes.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return std::pair{boxes[a].x0, boxes[a].x1} < std::pair{boxes[b].x0, boxes[b].x1};
    });
    return order;
}

std::vector<Level> freeLevels(const PaperBox& field, const std::vector<PaperBox>& taken,
                              std::vector<std::pair<double, double>>& blocked) {
    std::vector<Level> levels;
    walkFreeLevels(
        field, taken, blocked,
        [&](double top, const Stretch& st, int) {
            if (levels.empty() || levels.back().top != top) levels.push_back({top, {}});
            levels.back().stretches.push_back(st);
        },
        [](double) { return false; });
    return levels;
}

// Whether the free stretches beside `taken` hold `total` point columns together. The walk stops
// where the levels left could not make up what is missing even if each were free across the
// field: those levels stand a level's step apart at least, from `top` down to the field's bottom,
// and the stretches of one level, each past its header column, hold at most the columns of the
// field's width less one (the margins spared cover the rounding of the sheet's millimetres).
bool holdsColumns(const PaperBox& field, const std::vector<PaperBox>& taken,
                  std::vector<std::pair<double, double>>& blocked, long total) {
    const long perLevel = std::max(static_cast<long>(std::floor(field.width() / kTableColumn + 1e-6)) - 1, 0L);
    long room = 0;
    bool fallsShort = false;
    walkFreeLevels(
        field, taken, blocked, [&](double, const Stretch&, int holds) { room += holds; },
        [&](double top) {
            // Above nought at every level's top the walk reaches: the whole part is the floor.
            const long levelsLeft = static_cast<long>((top - field.y0 - kTableHeight + 1e-6) / kLevelStep) + 1;
            fallsShort = room + levelsLeft * perLevel < total;
            return fallsShort;
        });
    return !fallsShort && room >= total;
}

// The tables' points poured into the levels in reading order, each table in blocks as even as the
// stretches they stand in allow, a table starting where the one before ended; none when the
// levels cannot hold every point.
std::optional<std::vector<TableBlocks>> pourTables(std::vector<Level> levels, const std::vector<int>& points) {
    std::vector<TableBlocks> tables;
    size_t level = 0, stretch = 0;
    for (int total : points) {
        // Where each block of the table goes, as many columns as each place holds.
        struct Place {
            size_t level, stretch;
            double x;
            int holds;
        };
        std::vector<Place> places;
        int left = std::max(total, 0);
        while (left > 0) {
            if (level == levels.size()) return std::nullopt;
            Stretch& st = levels[level].stretches[stretch];
            const int holds = st.holds();
            // A block of a few columns takes a place of its own only for the table's last ones.
            if (holds >= std::min(left, kFewestInBlock)) {
                const int columns = std::min(left, holds);
                places.push_back({level, stretch, st.at, holds});
                left -= columns;
                st.at += kTableColumn * static_cast<double>(columns + 1) + kBlocksApart;
                if (left == 0) break;
            }
            if (++stretch == levels[level].stretches.size()) stretch = 0, ++level;
        }
        // The columns shared out as evenly as the places hold them, the earlier ones taking more.
        std::vector<int> share(places.size(), 0);
        int most = 0, given = 0;
        while (given < total) {
            ++most;
            given = 0;
            for (const Place& p : places) given += std::min(p.holds, most);
        }
        int over = given - total;
        for (size_t i = places.size(); i-- > 0;) {
            share[i] = std::min(places[i].holds, most);
            if (over > 0 && share[i] == most) share[i] -= 1, --over;
        }
        TableBlocks blocks;
        int first = 1;
        for (size_t i = 0; i < places.size(); ++i) {
            blocks.push_back({first, share[i], {places[i].x, levels[places[i].level].top}});
            first += share[i];
        }
        if (blocks.empty()) blocks.push_back({1, 0, {levels.empty() ? 0.0 : levels.front().stretches.front().x0,
                                                     levels.empty() ? 0.0 : levels.front().top}});
        // The next table starts past this one's last block, as evened.
        if (!places.empty()) {
            const Place& last = places.back();
            if (last.level < levels.size()) {
                Stretch& st = levels[last.level].stretches[last.stretch];
                st.at = last.x + kTableColumn * static_cast<double>(share.back() + 1) + kBlocksApart;
                level = last.level;
                stretch = last.stretch;
            }
        }
        tables.push_back(std::move(blocks));
    }
    return tables;
}

// The tables stacked in the free bands of the sheet at scale m: the views moved up or down
// together as little as serves, the tables' points poured into the levels left free from the top
// of the frame down, in reading order. None when no move leaves room for every point.
// `pastMargins`: the views stand past the margins their drawing lays them out in (the smallest
// scale, or one larger than the margins give), and their texts are looked at even where they stand.
std::optional<TablesPlan> stackedTables(const SheetField& sheet, double m, const std::vector<PaperBox>& views,
                                        const std::vector<int>& points, bool pastMargins) {
    const PaperBox field = sheet.frame.grown(-kTableClearance);
    // More points than the whole field would hold without any view: no move gives them room.
    long total = 0;
    for (int n : points) total += std::max(n, 0);
    const long rows = static_cast<long>(std::floor((field.height() + kTableClearance) / kLevelStep + 1e-9));
    const long columns = std::max(static_cast<long>(std::floor(field.width() / kTableColumn + 1e-9)) - 1, 0L);
    if (total > rows * columns) return std::nullopt;
    const auto [down, up] = verticalRoom(sheet, views);
    // What is taken at a move: the fixed places, and each view's dimensions, their figures moved
    // past their lines too, and its caption over them, which the tables would underline. The
    // views move up and down only: their order by left edges is the same at every move.
    std::vector<PaperBox> standing;
    for (const PaperBox& b : sheet.fixed) standing.push_back(b.grown(kTableClearance));
    const size_t fixed = standing.size();
    for (const PaperBox& v : views) standing.push_back(textRoom(v, kStackedClearance));
    const std::vector<size_t> order = byLeftEdges(standing);
    std::vector<PaperBox> taken(standing.size());
    const bool smallest = atSmallestScale(m);
    std::vector<std::pair<double, double>> blocked;
    for (double dy : movesNearestFirst(down, up)) {
        // Where their drawing lays them out the views leave the sheet's margins round them for their
        // texts, but at the smallest scale; moved, their texts and captions stay inside the frame.
        if ((dy != 0.0 || smallest || pastMargins) && !textsInside(sheet, views, dy, pastMargins && !smallest)) continue;
        for (size_t i = 0; i < views.size(); ++i) {
            PaperBox v = views[i];
            v.y0 += dy;
            v.y1 += dy;
            standing[fixed + i] = textRoom(v, kStackedClearance);
        }
        for (size_t k = 0; k < order.size(); ++k) taken[k] = standing[order[k]];
        // Fewer columns than points on every level together: nothing to pour, and the levels are not
        // written down for it.
        if (!holdsColumns(field, taken, blocked, total)) continue;
        if (auto tables = pourTables(freeLevels(field, taken, blocked), points))
            return TablesPlan{m, std::move(*tables), dy, true};
    }
    return std::nullopt;
}

}  // namespace

TablesPlan planTables(double Ws, double Hs, double m, const std::function<std::vector<PaperBox>(double m)>& views,
                      const std::function<std::vector<WantedTable>(double m)>& tables, double least,
                      const std::function<std::vector<PaperBox>(double m)>& ownViews,
                      const std::function<bool(const TablesPlan&)>& readable) {
    // The tables go in blocks into the free bands of the sheet, the views moved as little as serves,
    // before the views shrink; then one standard scale smaller at a time, never below the floor, half
    // the size the views take alone on the sheet. Whether a scale holds the tables is the stack's to
    // say: its levels depend on the views only, so a count it holds at a scale it holds there at
    // every smaller count. At the margins' scale m, and at each larger one tried where m falls below
    // the floor or nothing down to it holds the tables (`scalesToTry`), tables standing whole where
    // their drawing wants them, or nearest, reading in order, stand so; broken tables stand so where
    // the stack holds them too (a broken table's moves of the views may find room a smaller count's
    // whole tables do not). No scale below `least` is tried: views too small there for what is drawn
    // by the pattern with its tables.
    const SheetField sheet = sheetField(Ws, Hs);
    std::vector<int> points;
    for (const WantedTable& t : tables(m)) points.push_back(t.points);
    std::optional<TablesPlan> unplaced;
    // Tables with no views beside them (a sheet of tables alone) stay at the scale asked.
    const bool noViews = views(m).empty();
    const auto& whatIsDrawn = ownViews ? ownViews : views;
    const double own = noViews ? m : ownScale(sheet, whatIsDrawn);
    // The first plan that holds the tables where its pattern does not read, kept in case no later one
    // does. Only views drawn under their floor are asked (a small sheet's margins collapsed under it):
    // at or above it the pattern has the room its tables were planned for, and asking costs a layout.
    std::optional<TablesPlan> unread;
    auto taken = [&](const TablesPlan& plan) {
        if (!readable || plan.m >= floorOf(std::max(own, m)) * (1.0 - 1e-9) || readable(plan)) return true;
        if (!unread) unread = plan;
        return false;
    };
    std::vector<double> scales = scalesToTry(sheet, m, own, noViews ? m : ownScale(sheet, whatIsDrawn, true));
    // Where the pattern does not read at the first scale that holds the tables, and none tried after it
    // reads, the standard scales larger than that one up to the views' own, the nearest first, that
    // were not tried: a small sheet's margins give a scale under the floor, and the floor leaves out
    // those between, where the sheet has room for the pattern drawn larger.
    bool widened = false;
    for (size_t i = 0;; ++i) {
        if (i == scales.size() && unread && !widened) {
            widened = true;
            addLargerScales(scales, unread->m, own);
        }
        if (i == scales.size()) break;
        const double at = scales[i];
        if (at < least * (1.0 - 1e-9)) continue;
        // Views smaller than the margins give stand inside them: only the stack is tried.
        if (at < m * (1.0 - 1e-9)) {
            if (auto stacked = stackedTables(sheet, at, views(at), points, false); stacked && taken(*stacked)) return *stacked;
            continue;
        }
        // Views drawn larger than the margins give stand aside from the sheet's centre where that
        // keeps them off the notes and the roughness sign, their tables wanted with them.
        const bool larger = at > m * (1.0 + 1e-9);
        const bool pastMargins = larger || atSmallestScale(m);
        const double dx = larger ? viewsAside(sheet, views(at)) : 0.0;
        auto movedViews = [&](double s) { return movedAside(views(s), dx); };
        auto movedTables = [&](double s) {
            std::vector<WantedTable> wanted = tables(s);
            for (WantedTable& t : wanted) t.topLeft.x += dx;
            return wanted;
        };
        AsWanted asWanted = planAsWanted(Ws, Hs, at, movedViews, movedTables);
        asWanted.plan.dx = dx;
        if (asWanted.plan.placed && pastMargins && !textsInside(sheet, movedViews(at), asWanted.plan.dy, larger))
            asWanted.plan.placed = false;
        const bool wanted = asWanted.plan.placed && asWanted.inOrder;
        if (wanted && asWanted.whole) {
            if (taken(asWanted.plan)) return asWanted.plan;
            continue;
        }
        if (auto stacked = stackedTables(sheet, at, movedViews(at), points, pastMargins)) {
            stacked->dx = dx;
            if (taken(wanted ? asWanted.plan : *stacked)) return wanted ? asWanted.plan : *stacked;
            continue;
        }
        if (!unplaced) {
            unplaced = asWanted.plan;
            unplaced->placed = false;
        }
    }
    if (unread) return *unread;
    if (unplaced && unplaced->m == m) return *unplaced;
    return {m, wantedBlocks(Ws, tables(m)), 0.0, false};
}

TablesPlan plannedOnce(KeptPlan* kept, const std::function<TablesPlan()>& plan) {
    if (kept && kept->plan) return *kept->plan;
    TablesPlan made = plan();
    if (kept) kept->plan = made;
    return made;
}

KeptPlan keptFrom(const PlannedSheet& planned) {
    const TablesPlan* plan = planned.find<TablesPlan>();
    return plan ? KeptPlan{*plan} : KeptPlan{};
}

PlannedSheet carried(const KeptPlan& kept) { return kept.plan ? PlannedSheet(*kept.plan) : PlannedSheet(); }

TableBlocks movedBlocks(TableBlocks blocks, const std::function<Point2D(Point2D)>& to) {
    for (TableBlock& b : blocks) b.at = to(b.at);
    return blocks;
}

TableBlocks wholeTable(int points, Point2D at) { return {{1, std::max(points, 0), at}}; }

namespace {

void setGridCell(const SmartPtr<vtapi::ITableGrid>& grid, int row, int column, const std::wstring& text) {
    grid->GetCell(row, column)->GetContent().query<vtapi::ITextBody>()->SetString(text);
}

}  // namespace

void setCell(SmartPtr<vtapi::ITableShape> table, int row, int column, const std::wstring& text) {
    setGridCell(table.query<vtapi::ITableGrid>(), row, column, text);
}

CoordinateTable::CoordinateTable(const View& v, TableBlocks blocks, const std::array<std::wstring, 3>& captions)
    : blocks_(std::move(blocks)) {
    for (size_t i = 0; i < blocks_.size(); ++i)
        if (blocks_[i].count < 0 || (i > 0 && blocks_[i].first < blocks_[i - 1].first + blocks_[i - 1].count))
            consecutive_ = false;
    for (const TableBlock& b : blocks_) {
        auto table = v.annotations->GetTables()->AddNew(3, b.count + 1, 1, kTableRow, kTableColumn);
        table->SetX(b.at.x);
        table->SetY(b.at.y);
        for (int row = 0; row < 3; ++row) setCell(table, row, 0, captions[static_cast<size_t>(row)]);
        table->ApplyChanges();
        shapes_.push_back(table);
        grids_.push_back(table.query<vtapi::ITableGrid>());
    }
}

void CoordinateTable::set(int row, int column, const std::wstring& text) {
    // Blocks follow one another along the table (a thousand points on a small sheet make fifty):
    // the block holding the column is the first not ending before it.
    size_t i = 0;
    if (consecutive_) {
        i = static_cast<size_t>(std::partition_point(blocks_.begin(), blocks_.end(),
                                                     [column](const TableBlock& b) { return b.first + b.count <= column; }) -
                                blocks_.begin());
    } else {
        while (i < blocks_.size() && !(column >= blocks_[i].first && column < blocks_[i].first + blocks_[i].count)) ++i;
    }
    if (i == blocks_.size()) return;
    const TableBlock& b = blocks_[i];
    if (column >= b.first && column < b.first + b.count) setGridCell(grids_[i], row, column - b.first + 1, text);
}

void CoordinateTable::apply() {
    for (auto& table : shapes_) table->ApplyChanges();
}

}  // namespace drawing
