// Straight pieces on paper sorted into millimetre cells over one stretch of the sheet, so that a box
// within that stretch is asked only about the pieces whose own boxes come near it: an axis letter
// with no clear place by its arrow is tried at some hundreds of places about the tip, each a box a
// few millimetres across among the thousands of lines of the numbers' rooms and the edges.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "drawings/kit/DrawingSkeleton.h"

namespace drawing {

class PieceCells {
public:
    // The pieces (paper mm) listed over the stretch from (x0, y0) to (x1, y1): each in every cell its
    // own box covers, grown by a hair so that a piece meeting a box's edge shares a cell with it; a
    // piece reaching past the stretch in the cells at its edge.
    PieceCells(const std::vector<std::pair<Point2D, Point2D>>& pieces, double x0, double y0, double x1, double y1)
        : x0_(x0), y0_(y0), x1_(x1), y1_(y1) {
        // Never more than 256 cells a side: a stretch longer than a quarter of a metre takes larger ones.
        cell_ = std::max({1.0, (x1 - x0) / 256.0, (y1 - y0) / 256.0});
        ni_ = columnOf(x1) + 1, nj_ = rowOf(y1) + 1;
        start_.assign(ni_ * nj_ + 1, 0);
        auto eachCell = [&](size_t piece, auto&& visit) {
            const auto& [a, b] = pieces[piece];
            const size_t i0 = columnOf(std::min(a.x, b.x) - kHair), i1 = columnOf(std::max(a.x, b.x) + kHair);
            const size_t j0 = rowOf(std::min(a.y, b.y) - kHair), j1 = rowOf(std::max(a.y, b.y) + kHair);
            for (size_t i = i0; i <= i1; ++i)
                for (size_t j = j0; j <= j1; ++j) visit(i * nj_ + j);
        };
        for (size_t piece = 0; piece < pieces.size(); ++piece) eachCell(piece, [&](size_t c) { ++start_[c + 1]; });
        for (size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
        items_.resize(start_.back());
        std::vector<std::uint32_t> filled(start_.begin(), start_.end() - 1);
        for (size_t piece = 0; piece < pieces.size(); ++piece)
            eachCell(piece, [&](size_t c) { items_[filled[c]++] = static_cast<std::uint32_t>(piece); });
        seen_.assign(pieces.size(), 0);
    }
    // Whether the box from (x0, y0) to (x1, y1) lies within the stretch.
    bool holds(double x0, double y0, double x1, double y1) const { return x0 >= x0_ && y0 >= y0_ && x1 <= x1_ && y1 <= y1_; }
    // Each piece listed in a cell the box covers, once, in no set order, until `visit` says enough
    // (returns true): every piece whose box meets the box among them.
    template <typename Visit>
    void near(double x0, double y0, double x1, double y1, Visit&& visit) const {
        if (++stamp_ == 0) std::fill(seen_.begin(), seen_.end(), 0), stamp_ = 1;
        const size_t i0 = columnOf(x0 - kHair), i1 = columnOf(x1 + kHair), j0 = rowOf(y0 - kHair), j1 = rowOf(y1 + kHair);
        for (size_t i = i0; i <= i1; ++i)
            for (size_t j = j0; j <= j1; ++j)
                for (std::uint32_t k = start_[i * nj_ + j]; k < start_[i * nj_ + j + 1]; ++k) {
                    const std::uint32_t piece = items_[k];
                    if (seen_[piece] == stamp_) continue;
                    seen_[piece] = stamp_;
                    if (visit(static_cast<size_t>(piece))) return;
                }
    }

private:
    // A tenth of a millimetre: far over the rounding of a box's edges, far under a cell.
    static constexpr double kHair = 0.1;
    size_t columnOf(double x) const { return along(x - x0_, x1_ - x0_); }
    size_t rowOf(double y) const { return along(y - y0_, y1_ - y0_); }
    size_t along(double d, double whole) const {
        const double at = std::floor(d / cell_), last = std::floor(std::max(whole, 0.0) / cell_);
        if (!(at > 0.0)) return 0;
        return static_cast<size_t>(std::min(at, last));
    }
    double x0_, y0_, x1_, y1_, cell_ = 1.0;
    size_t ni_ = 1, nj_ = 1;
    std::vector<std::uint32_t> start_, items_;
    mutable std::vector<std::uint32_t> seen_;
    mutable std::uint32_t stamp_ = 0;
};

}  // namespace drawing
