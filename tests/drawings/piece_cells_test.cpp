// Pieces sorted into cells over a stretch of paper: a box asked about meets, among the pieces
// visited, every piece whose own box meets it, each once, however the pieces and the box lie
// against the stretch's edges; a search that has what it needs stops there.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "drawings/kit/PieceCells.h"

namespace {

using drawing::PieceCells;
using drawing::Point2D;
using Piece = std::pair<Point2D, Point2D>;

bool boxesMeet(const Piece& p, double x0, double y0, double x1, double y1) {
    return std::max(p.first.x, p.second.x) >= x0 && std::min(p.first.x, p.second.x) <= x1 &&
           std::max(p.first.y, p.second.y) >= y0 && std::min(p.first.y, p.second.y) <= y1;
}

TEST(PieceCells, EveryPieceWhoseBoxMeetsTheBoxIsVisitedOnce) {
    struct Stretch {
        const char* what;
        double x0, y0, x1, y1;
    };
    // A letter's stretch about an arrow's tip, one longer than 256 cells a side (larger cells), and
    // one a single point wide.
    const Stretch stretches[] = {{"about a tip", -12.0, -9.0, 18.0, 14.0},
                                 {"over a whole sheet", -5.0, -3.0, 835.0, 591.0},
                                 {"a point", 4.0, 4.0, 4.0, 4.0}};
    std::mt19937 random(83);
    for (const Stretch& s : stretches) {
        SCOPED_TRACE(s.what);
        const double w = s.x1 - s.x0 + 20.0, h = s.y1 - s.y0 + 20.0;
        std::uniform_real_distribution<double> x(s.x0 - 10.0, s.x1 + 10.0), y(s.y0 - 10.0, s.y1 + 10.0);
        std::uniform_real_distribution<double> reach(-0.2, 0.2);
        std::vector<Piece> pieces;
        for (int i = 0; i < 400; ++i) {
            const Point2D a{x(random), y(random)};
            // Short pieces of a sampled edge, long ones across the stretch and past it, and points.
            const double k = i % 3 == 0 ? 0.0 : i % 3 == 1 ? 0.05 : 1.0;
            pieces.push_back({a, {a.x + k * reach(random) * w * 5.0, a.y + k * reach(random) * h * 5.0}});
        }
        const PieceCells cells(pieces, s.x0, s.y0, s.x1, s.y1);
        for (int q = 0; q < 300; ++q) {
            const double bx = x(random), by = y(random);
            const double bw = q % 4 == 0 ? 0.0 : std::uniform_real_distribution<double>(0.0, 8.0)(random);
            const double x0 = bx, y0 = by, x1 = bx + bw, y1 = by + 0.7 * bw;
            std::multiset<size_t> visited;
            cells.near(x0, y0, x1, y1, [&](size_t k) {
                visited.insert(k);
                return false;
            });
            for (size_t k = 0; k < pieces.size(); ++k) {
                const size_t wanted = boxesMeet(pieces[k], x0, y0, x1, y1) ? 1 : 0;
                EXPECT_GE(visited.count(k), wanted) << "piece " << k << ", box " << q;
                EXPECT_LE(visited.count(k), 1u) << "piece " << k << ", box " << q;
            }
        }
        // Stopped at the first piece it wanted: nothing visited after it.
        int after = -1;
        cells.near(s.x0 - 10.0, s.y0 - 10.0, s.x1 + 10.0, s.y1 + 10.0, [&](size_t) { return ++after >= 0; });
        EXPECT_EQ(after, 0);
    }
}

}  // namespace
