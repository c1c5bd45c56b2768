// What is drawn where on a picture, for a dimension's figure to find a clear place: the straight
// pieces of every line and the box of every text, each with the object that drew it, and the
// tests a figure's box is put to against them (how many it touches, whether it touches none).
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_set>
#include <vector>

#include "figure_room.h"

namespace hostsim::figure_room {

inline bool finite(const Box& b) {
    return std::isfinite(b.x0) && std::isfinite(b.y0) && std::isfinite(b.x1) && std::isfinite(b.y1);
}

// A developed edge of a thousand points is twelve thousand pieces and a drawing may carry a
// thousand sizes looking for room, crowded along the edges and the tables, so once everything is
// in, the pieces and texts are laid in the order of a curve filling the drawing (near on the
// drawing, near in the order), four by four under a box each, and those boxes four by four under
// boxes again up to one: a figure's box is tested against what lies under the boxes it meets,
// however crowded the drawing, and counts exactly what a test against everything would. Four under
// a box, not eight: the long upright lines of a row of sizes make tall boxes that a figure's box
// meets many of, and the fewer things each holds the fewer are tested for nothing.
//
// Each box also knows how many of the things under it belong to objects not moved since (a box of
// nothing else is passed over), whether one object drew everything under it, and whether all of it
// is line: a box of one object's lines lying inside the figure's box counts all of them at once (a
// piece with an end inside a box passes through it), and one of the figure's own object is passed
// over whole. A figure with no room beyond either end of a short size in a crowded chain is
// counted against some fifty lines and figures: the fewer boxes opened the better.
class Obstacles {
public:
    struct Piece {
        Point2D a, b;
        int owner;
        bool thick = false;  // a contour's, half a millimetre wide
        bool size = false;   // a dimension's: its line, an extension line, an arc, a figure's leader
        bool shelf = false;  // a figure's leader or the shelf under it, drawn by the picture
    };
    struct Letters {
        Box box;
        int owner;
    };
    std::vector<Piece> pieces;
    std::vector<Letters> texts;

    // Sorts what has been drawn into the tree; what is drawn after is not seen.
    void index() {
        const size_t n = pieces.size() + texts.size();
        std::vector<Box> boxes(n);
        everywhere_.clear();
        std::vector<int> placed;
        Box all;
        for (size_t i = 0; i < n; ++i) {
            Box& b = boxes[i];
            if (i < pieces.size()) b.add(pieces[i].a), b.add(pieces[i].b);
            else b = texts[i - pieces.size()].box;
            // A thing with no finite place is tested always; an empty box touches nothing.
            if (!finite(b)) everywhere_.push_back(static_cast<int>(i));
            else if (!b.empty()) placed.push_back(static_cast<int>(i)), all.add(centre(b));
        }
        // Each thing's place along the curve: its centre's cell of a 65536 x 65536 grid over the
        // drawing, the bits of the column and the row interleaved; sorted by four counting passes.
        std::vector<std::uint32_t> key(n, 0);
        const double width = all.x1 - all.x0, height = all.y1 - all.y0;
        auto cell = [](double t) { return static_cast<std::uint32_t>(std::clamp(t, 0.0, 1.0) * 65535.0); };
        auto spread = [](std::uint32_t v) {
            v = (v | (v << 8)) & 0x00FF00FFu;
            v = (v | (v << 4)) & 0x0F0F0F0Fu;
            v = (v | (v << 2)) & 0x33333333u;
            return (v | (v << 1)) & 0x55555555u;
        };
        for (int i : placed) {
            const Point2D c = centre(boxes[static_cast<size_t>(i)]);
            const std::uint32_t column = cell(width > 0 ? (c.x - all.x0) / width : 0.0);
            const std::uint32_t row = cell(height > 0 ? (c.y - all.y0) / height : 0.0);
            key[static_cast<size_t>(i)] = spread(column) | (spread(row) << 1);
        }
        std::vector<int> order(placed.size());
        for (int shift : {0, 8, 16, 24}) {
            std::array<size_t, 257> count{};
            for (int i : placed) ++count[((key[static_cast<size_t>(i)] >> shift) & 0xFFu) + 1];
            for (size_t c = 1; c < count.size(); ++c) count[c] += count[c - 1];
            for (int i : placed) order[count[(key[static_cast<size_t>(i)] >> shift) & 0xFFu]++] = i;
            placed.swap(order);
        }
        entries_.clear();
        entries_.reserve(placed.size());
        for (int i : placed) {
            const int owner = ownerOf(static_cast<size_t>(i));
            entries_.push_back({boxes[static_cast<size_t>(i)], i, owner, isMoved(owner)});
        }
        ownerStart_.clear();
        // The leaves, then each level above, to the root last; the things under a box are a run
        // of the entries.
        nodes_.clear();
        for (size_t first = 0; first < entries_.size(); first += kLeaf) {
            Node leaf;
            leaf.first = first;
            leaf.size = std::min(kLeaf, entries_.size() - first);
            leaf.owner = entries_[first].owner;
            for (size_t e = first; e < first + leaf.size; ++e) {
                const Entry& entry = entries_[e];
                leaf.box.addBox(entry.box);
                leaf.oneOwner = leaf.oneOwner && entry.owner == leaf.owner;
                leaf.allLines = leaf.allLines && isPiece(static_cast<size_t>(entry.thing));
                if (isPiece(static_cast<size_t>(entry.thing))) {
                    const Piece& p = pieces[static_cast<size_t>(entry.thing)];
                    leaf.anySize = leaf.anySize || p.size, leaf.anyShelf = leaf.anyShelf || p.shelf;
                }
                leaf.live += !entry.struckOut;
            }
            nodes_.push_back(leaf);
        }
        for (size_t from = 0, to = nodes_.size(); to - from > 1; from = to, to = nodes_.size())
            for (size_t c = from; c < to; c += kBranches) {
                Node up;
                up.children = c;
                up.count = std::min(kBranches, to - c);
                up.first = nodes_[c].first;
                up.owner = nodes_[c].owner;
                for (size_t k = c; k < c + up.count; ++k) {
                    Node& child = nodes_[k];
                    child.parent = nodes_.size();
                    up.box.addBox(child.box);
                    up.size += child.size;
                    up.live += child.live;
                    up.oneOwner = up.oneOwner && child.oneOwner && child.owner == up.owner;
                    up.allLines = up.allLines && child.allLines;
                    up.anySize = up.anySize || child.anySize;
                    up.anyShelf = up.anyShelf || child.anyShelf;
                }
                nodes_.push_back(up);
            }
        indexed_ = true;
    }

    // The thing in the way found by a search's last test, tried first by its next: a figure slid
    // along its line half a millimetre at a time meets the same line again and again.
    struct InTheWay {
        enum { kNothing, kDrawn, kLatePiece, kLateText } kind = kNothing;
        size_t index = 0;  // of a thing drawn at first
        Piece piece{};
        Letters letters{};
    };

    // How many lines and texts of other objects the box would touch.
    // A text counts where the boxes reach into each other by more than `textSlack`; a contour's
    // piece where it meets the box drawn out by `ink` (a figure's string keeps no room at its ends
    // for the thick line's ink beyond its middle; above and below its letters it has room).
    int clashes(const Box& box, int owner, double textSlack = 0.0, Point2D ink = {}) const {
        ++tests_;
        return count(box, owner, false, nullptr, textSlack, ink);
    }
    // Whether the box touches no line or text of another object: a figure looking for a clear
    // place along its line is told no at the first thing in the way, the one in the way of its
    // last place (`last`, kept by the search) tried before all, then what moved last.
    bool clear(const Box& box, int owner, InTheWay* last = nullptr, double textSlack = 0.0, Point2D ink = {}) const {
        ++tests_;
        if (last && stillInTheWay(*last, box, owner, textSlack, ink)) return false;
        return count(box, owner, true, last, textSlack, ink) == 0;
    }
    // Whether the box meets no text of another object (a leader may cross lines, not letters).
    bool clearOfLetters(const Box& box, int owner, InTheWay* found = nullptr) const {
        ++tests_;
        return count(box, owner, true, found, 0.0, {}, Among::kLetters) == 0;
    }
    // Whether the box meets no line of another object's shelf (its leader or the shelf itself):
    // a shelf's lines kept a figure's height off another's read as its own.
    bool clearOfShelves(const Box& box, int owner, InTheWay* found = nullptr) const {
        ++tests_;
        return count(box, owner, true, found, 0.0, {}, Among::kShelves) == 0;
    }
    // Whether the box meets no line of another dimension (its line, an extension line, a leader).
    bool clearOfSizeLines(const Box& box, int owner, InTheWay* found = nullptr) const {
        ++tests_;
        return count(box, owner, true, found, 0.0, {}, Among::kSizeLines) == 0;
    }

    // Every line of another object's shelf (a figure's leader or the shelf under it) standing
    // within `area`, handed to `each`: a search strikes off once the shelves too near them, where
    // asking each shelf it tries would cost a question a shelf. One question, and each such line
    // compared.
    template <class Each>
    void eachShelfNear(const Box& area, int owner, const Each& each) const {
        ++tests_;
        const double lateMargin = marginOf(late_.all, area);
        for (const Late::Drawing& drawing : late_.drawings) {
            if (apart(drawing.box, area, lateMargin)) continue;
            for (size_t i = drawing.firstPiece; i < drawing.firstPiece + drawing.pieces; ++i) {
                const Piece& p = late_.pieces[i];
                if (!p.shelf) continue;
                ++tests_;
                if (p.owner != owner && crossesBox(p.a, p.b, area)) each(p);
            }
        }
        for (const auto& tree : lateTrees_)
            if (tree) tree->eachShelfDrawnNear(area, owner, each);
        eachShelfDrawnNear(area, owner, each);
    }

    // Whether some line or text of another object standing within `area` answers `meets` (called
    // with a `Piece` or with a text's `Letters`): the test of what is not an upright box, as a
    // turned figure's letters, or of some lines only. The same things as `clear` tests, those of
    // objects moved since where they stand now; told yes at the first.
    template <class Meets>
    bool anyNear(const Box& area, int owner, const Meets& meets) const {
        ++tests_;
        const double lateMargin = marginOf(late_.all, area);
        for (const Late::Drawing& drawing : late_.drawings) {
            if (apart(drawing.box, area, lateMargin)) continue;
            tests_ += drawing.pieces + drawing.texts;
            for (size_t i = drawing.firstPiece; i < drawing.firstPiece + drawing.pieces; ++i)
                if (late_.pieces[i].owner != owner && meets(late_.pieces[i])) return true;
            for (size_t i = drawing.firstText; i < drawing.firstText + drawing.texts; ++i)
                if (late_.texts[i].owner != owner && meets(late_.texts[i])) return true;
        }
        for (const auto& tree : lateTrees_)
            if (tree && tree->anyDrawnNear(area, owner, meets)) return true;
        return anyDrawnNear(area, owner, meets);
    }

    // What a search for a figure's place has cost: every question put to the tree (each `clashes`,
    // `clear`, `clearOfLetters` and `anyNear`), every line or text compared with a place on the way
    // (a box of one object's lines counted whole is one), and every test a search makes of a place
    // outside the tree (`tested`): what stood in the way of its last place, the sheet's own texts.
    // A search that tries more places costs more here, however each place is turned down.
    size_t tests() const {
        size_t n = tests_;
        for (const auto& tree : lateTrees_)
            if (tree) n += tree->tests();
        return n;
    }
    void tested(size_t n = 1) const { tests_ += n; }

    // Whether what stood in the way of a search's last place is in the way of this one: the test a
    // search makes first at each place.
    bool stillInTheWay(const InTheWay& last, const Box& box, int owner, double slack, Point2D ink = {}) const {
        ++tests_;
        switch (last.kind) {
        case InTheWay::kDrawn:
            return last.index < pieces.size() + texts.size() && touches(last.index, box, owner, slack, ink);
        case InTheWay::kLatePiece:
            return last.piece.owner != owner && crossesBox(last.piece.a, last.piece.b, inked(box, last.piece, ink));
        case InTheWay::kLateText:
            return last.letters.owner != owner && lettersMeet(last.letters.box, box, slack);
        default:
            return false;
        }
    }
    // Whether what `last` names still counts for a figure of `owner`: another object's, and not
    // one moved since it was found.
    bool counts(const InTheWay& last, int owner) const {
        switch (last.kind) {
        case InTheWay::kDrawn:
            return last.index < pieces.size() + texts.size() && ownerOf(last.index) != owner && !isMoved(ownerOf(last.index));
        case InTheWay::kLatePiece: return last.piece.owner != owner;
        case InTheWay::kLateText: return last.letters.owner != owner;
        default: return false;
        }
    }
    // What stood in the way (`last` names something), as a line's piece or a text's letters.
    Thing thingOf(const InTheWay& last, Point2D ink = {}) const {
        Thing thing;
        if (last.kind == InTheWay::kLatePiece || (last.kind == InTheWay::kDrawn && last.index < pieces.size())) {
            const Piece& p = last.kind == InTheWay::kLatePiece ? last.piece : pieces[last.index];
            thing.a = p.a, thing.b = p.b;
            if (p.thick) thing.ink = ink;
        } else {
            thing.isPiece = false;
            thing.letters = last.kind == InTheWay::kLateText ? last.letters.box : texts[last.index - pieces.size()].box;
        }
        return thing;
    }

    // An object the second pass drew otherwise than the first (a figure moved off its first
    // place): where it stood at first no longer counts, what it drew now does. A thousand sizes
    // moved clear of a crowded edge draw thousands of pieces again: those drawn since the last
    // sorting are tested one by one while they are few, then sorted into trees of their own, a
    // tree joining the next larger one each time they come to the same size (at most twenty
    // trees for a million pieces).
    void moved(int owner, const std::vector<Piece>& lines, const std::vector<Letters>& letters) {
        if (owner >= 0 && owner < kFlaggedOwners) {
            if (static_cast<size_t>(owner) >= movedFlags_.size()) movedFlags_.resize(static_cast<size_t>(owner) + 1, 0);
            movedFlags_[static_cast<size_t>(owner)] = 1;
        } else {
            movedOwners_.insert(owner);
        }
        // Its entries in the tree are struck out, and the boxes above them know how many live
        // things they still hold: a box of nothing but moved objects' things is passed over. Each
        // object's entries are listed at the first move (the trees of what moved never move).
        if (ownerStart_.empty() && !entries_.empty()) listByOwner();
        auto strike = [&](size_t e) {
            Entry& entry = entries_[e];
            if (entry.struckOut || entry.owner != owner) return;
            entry.struckOut = true;
            for (size_t k = e / kLeaf; k != kNoParent; k = nodes_[k].parent) --nodes_[k].live;
        };
        if (owner >= 0 && static_cast<size_t>(owner) + 1 < ownerStart_.size()) {
            for (size_t j = ownerStart_[static_cast<size_t>(owner)]; j < ownerStart_[static_cast<size_t>(owner) + 1]; ++j)
                strike(byOwner_[j]);
        } else if (!ownerStart_.empty() && (owner < 0 || owner >= kFlaggedOwners)) {
            for (size_t e = 0; e < entries_.size(); ++e) strike(e);
        }
        // What one object drew again, under one box: a figure's box far from it passes over all of
        // it at once. Something with no finite place makes the box the whole plane (the exact
        // tests decide).
        Late::Drawing drawing{Box{}, late_.pieces.size(), lines.size(), late_.texts.size(), letters.size()};
        bool nowhere = false;
        for (const Piece& p : lines) {
            Box box;
            box.add(p.a), box.add(p.b);
            nowhere = nowhere || !finite(box) || !std::isfinite(p.a.x + p.a.y + p.b.x + p.b.y);
            drawing.box.addBox(box);
        }
        for (const Letters& t : letters) {
            nowhere = nowhere || (!finite(t.box) && !t.box.empty());
            drawing.box.addBox(t.box);
        }
        if (nowhere) drawing.box = Box{-kInfinity, -kInfinity, kInfinity, kInfinity};
        late_.pieces.insert(late_.pieces.end(), lines.begin(), lines.end());
        late_.texts.insert(late_.texts.end(), letters.begin(), letters.end());
        late_.drawings.push_back(drawing);
        late_.all.addBox(drawing.box);
        if (late_.pieces.size() + late_.texts.size() < kLateUnsorted) return;
        auto joined = std::make_unique<Obstacles>();
        joined->pieces = std::move(late_.pieces);
        joined->texts = std::move(late_.texts);
        late_ = {};
        size_t level = 0;
        for (; level < lateTrees_.size() && lateTrees_[level]; ++level) {
            Obstacles& tree = *lateTrees_[level];
            tests_ += tree.tests();
            joined->pieces.insert(joined->pieces.end(), tree.pieces.begin(), tree.pieces.end());
            joined->texts.insert(joined->texts.end(), tree.texts.begin(), tree.texts.end());
            lateTrees_[level].reset();
        }
        if (level == lateTrees_.size()) lateTrees_.emplace_back();
        joined->index();
        lateTrees_[level] = std::move(joined);
    }

private:
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();

    // What a test looks at: every line and text, or only texts, dimensions' lines or figures'
    // shelves and leaders.
    enum class Among { kEverything, kLetters, kSizeLines, kShelves };
    static bool among(const Piece& p, Among what) {
        return what == Among::kEverything || (what == Among::kSizeLines && p.size) || (what == Among::kShelves && p.shelf);
    }
    static bool lettersAmong(Among what) { return what == Among::kEverything || what == Among::kLetters; }
    bool isAmong(size_t i, Among what) const { return isPiece(i) ? among(pieces[i], what) : lettersAmong(what); }

    // How many lines and texts of other objects the box would touch; with `first`, 1 at the
    // first found, which `found` then names. A figure looking for room is most often stopped by a
    // neighbour moved just before it: what moved is tried first, the newest first.
    int count(const Box& box, int owner, bool first, InTheWay* found, double slack, Point2D ink,
              Among what = Among::kEverything) const {
        int n = 0;
        const Box reach = grown(box, ink);
        const double lateMargin = marginOf(late_.all, reach);
        for (const Late::Drawing& drawing : late_.drawings) {
            if (apart(drawing.box, reach, lateMargin)) continue;
            if (lettersAmong(what)) tests_ += drawing.texts;
            for (size_t i = drawing.firstPiece; i < drawing.firstPiece + drawing.pieces; ++i) {
                const Piece& p = late_.pieces[i];
                if (!among(p, what)) continue;
                ++tests_;
                if (p.owner == owner || !crossesBox(p.a, p.b, inked(box, p, ink))) continue;
                if (first) {
                    if (found) found->kind = InTheWay::kLatePiece, found->piece = p;
                    return 1;
                }
                ++n;
            }
            for (size_t i = drawing.firstText; i < drawing.firstText + drawing.texts && lettersAmong(what); ++i) {
                const Letters& t = late_.texts[i];
                if (t.owner == owner || !lettersMeet(t.box, box, slack)) continue;
                if (first) {
                    if (found) found->kind = InTheWay::kLateText, found->letters = t;
                    return 1;
                }
                ++n;
            }
        }
        for (const auto& tree : lateTrees_) {
            if (!tree) continue;
            InTheWay inTree;
            if ((n += tree->countDrawn(box, owner, first, found ? &inTree : nullptr, slack, ink, what)) > 0 && first) {
                if (found) {
                    if (inTree.index < tree->pieces.size())
                        found->kind = InTheWay::kLatePiece, found->piece = tree->pieces[inTree.index];
                    else
                        found->kind = InTheWay::kLateText, found->letters = tree->texts[inTree.index - tree->pieces.size()];
                }
                return n;
            }
        }
        return n + countDrawn(box, owner, first, found, slack, ink, what);
    }

    // The same for the things sorted into this tree (those drawn before `index()`).
    int countDrawn(const Box& box, int owner, bool first, InTheWay* found, double slack, Point2D ink,
                   Among what = Among::kEverything) const {
        auto drawn = [&](size_t i) {
            if (found) found->kind = InTheWay::kDrawn, found->index = i;
            return 1;
        };
        int n = 0;
        if (!indexed_ || !finite(box)) {
            for (size_t i = 0; i < pieces.size() + texts.size(); ++i)
                if (isAmong(i, what) && (++tests_, n += touches(i, box, owner, slack, ink)) > 0 && first) return drawn(i);
            return n;
        }
        for (int i : everywhere_)
            if (isAmong(static_cast<size_t>(i), what) && (++tests_, n += touches(static_cast<size_t>(i), box, owner, slack, ink)) > 0 && first) return drawn(static_cast<size_t>(i));
        if (nodes_.empty()) return n;
        // Every node's box lies in the root's: the margin of the root and the box is at least each
        // node's, set once for the walk, and the box drawn out by it once.
        const Box inkReach = grown(box, ink);
        const double margin = marginOf(nodes_.back().box, inkReach);
        const Box reach{inkReach.x0 - margin, inkReach.y0 - margin, inkReach.x1 + margin, inkReach.y1 + margin};
        // Runs of boxes to look at, each the children of a box met; the root alone at first. A box
        // is opened where it meets the figure's and holds things that may count; one of another
        // object's lines lying inside the figure's box counts whole (answered at once, with its
        // first thing, when any will do).
        struct Run {
            size_t from, count;
        };
        Run stack[128];
        size_t depth = 0;
        stack[depth++] = {nodes_.size() - 1, 1};
        while (depth > 0) {
            const Run run = stack[--depth];
            for (size_t k = run.from; k < run.from + run.count; ++k) {
                const Node& node = nodes_[k];
                if (node.live == 0 || !meetsClosed(node.box, reach)) continue;
                if ((what == Among::kLetters && node.allLines) || (what == Among::kSizeLines && !node.anySize) ||
                    (what == Among::kShelves && !node.anyShelf))
                    continue;
                if (node.oneOwner) {
                    if (node.owner == owner) continue;
                    if (node.allLines && what == Among::kEverything && inside(node.box, box)) {
                        ++tests_;
                        if (first) return drawn(static_cast<size_t>(entries_[node.first].thing));
                        n += static_cast<int>(node.size);
                        continue;
                    }
                }
                if (node.children != kLeafNode) {
                    stack[depth++] = {node.children, node.count};
                    continue;
                }
                for (size_t e = node.first; e < node.first + node.size; ++e) {
                    const Entry& entry = entries_[e];
                    const size_t i = static_cast<size_t>(entry.thing);
                    if (entry.owner == owner || entry.struckOut || !isAmong(i, what)) continue;
                    ++tests_;
                    if (!meetsClosed(entry.box, reach) || !meets(i, box, slack, ink)) continue;
                    if (first) return drawn(i);
                    ++n;
                }
            }
        }
        return n;
    }

    // `eachShelfNear` over the things sorted into this tree.
    template <class Each>
    void eachShelfDrawnNear(const Box& area, int owner, const Each& each) const {
        auto visit = [&](size_t i) {
            if (!isAmong(i, Among::kShelves)) return;
            ++tests_;
            const int other = ownerOf(i);
            if (other == owner || isMoved(other)) return;
            if (crossesBox(pieces[i].a, pieces[i].b, area)) each(pieces[i]);
        };
        if (!indexed_ || !finite(area)) {
            for (size_t i = 0; i < pieces.size(); ++i) visit(i);
            return;
        }
        for (int i : everywhere_) visit(static_cast<size_t>(i));
        if (nodes_.empty()) return;
        size_t stack[128];
        size_t depth = 0;
        stack[depth++] = nodes_.size() - 1;
        while (depth > 0) {
            const Node& node = nodes_[stack[--depth]];
            if (node.live == 0 || !node.anyShelf || !meetsClosed(node.box, area) || (node.oneOwner && node.owner == owner))
                continue;
            if (node.children != kLeafNode) {
                for (size_t k = node.children; k < node.children + node.count; ++k) stack[depth++] = k;
                continue;
            }
            for (size_t e = node.first; e < node.first + node.size; ++e) {
                const Entry& entry = entries_[e];
                if (entry.struckOut || !meetsClosed(entry.box, area)) continue;
                visit(static_cast<size_t>(entry.thing));
            }
        }
    }


    template <class Meets>
    bool anyDrawnNear(const Box& area, int owner, const Meets& meets) const {
        auto live = [&](size_t i) {
            ++tests_;
            const int other = ownerOf(i);
            if (other == owner || isMoved(other)) return false;
            return isPiece(i) ? meets(pieces[i]) : meets(texts[i - pieces.size()]);
        };
        if (!indexed_ || !finite(area)) {
            for (size_t i = 0; i < pieces.size() + texts.size(); ++i)
                if (live(i)) return true;
            return false;
        }
        for (int i : everywhere_)
            if (live(static_cast<size_t>(i))) return true;
        if (nodes_.empty()) return false;
        const double margin = marginOf(nodes_.back().box, area);
        const Box reach{area.x0 - margin, area.y0 - margin, area.x1 + margin, area.y1 + margin};
        size_t stack[128];
        size_t depth = 0;
        stack[depth++] = nodes_.size() - 1;
        while (depth > 0) {
            const Node& node = nodes_[stack[--depth]];
            if (node.live == 0 || !meetsClosed(node.box, reach) || (node.oneOwner && node.owner == owner)) continue;
            if (node.children != kLeafNode) {
                for (size_t k = node.children; k < node.children + node.count; ++k) stack[depth++] = k;
                continue;
            }
            for (size_t e = node.first; e < node.first + node.size; ++e) {
                const Entry& entry = entries_[e];
                if (entry.owner == owner || entry.struckOut) continue;
                ++tests_;
                if (!meetsClosed(entry.box, reach)) continue;
                const size_t i = static_cast<size_t>(entry.thing);
                if (isPiece(i) ? meets(pieces[i]) : meets(texts[i - pieces.size()])) return true;
            }
        }
        return false;
    }

    static constexpr size_t kLeaf = 4, kBranches = 4;
    static constexpr size_t kLeafNode = static_cast<size_t>(-1), kNoParent = static_cast<size_t>(-1);
    struct Node {
        Box box;
        size_t children = kLeafNode;  // the first child, the others after it; none in a leaf
        size_t count = 0;             // the number of children
        size_t first = 0, size = 0;   // the entries of the things under it
        size_t live = 0;              // of them, those of objects not moved
        size_t parent = kNoParent;
        int owner = 0;                // the object that drew them, where one did (`oneOwner`)
        bool oneOwner = true, allLines = true;
        bool anySize = false;   // some of them a dimension's line
        bool anyShelf = false;  // some of them a figure's shelf or leader
    };
    // A thing sorted into the tree, in the order of the curve: its box, which it is, who drew it.
    struct Entry {
        Box box;
        int thing;
        int owner;
        bool struckOut;  // its object moved
    };

    // The entries of each object, object by object (counted out, not sorted): object k's are
    // byOwner_[ownerStart_[k]] up to byOwner_[ownerStart_[k + 1]]. An object of an id out of the
    // flags' range is looked for among them all.
    void listByOwner() {
        size_t top = 0;
        for (const Entry& entry : entries_)
            if (entry.owner >= 0 && entry.owner < kFlaggedOwners) top = std::max(top, static_cast<size_t>(entry.owner));
        ownerStart_.assign(top + 2, 0);
        for (const Entry& entry : entries_)
            if (entry.owner >= 0 && entry.owner < kFlaggedOwners) ++ownerStart_[static_cast<size_t>(entry.owner) + 1];
        for (size_t k = 1; k < ownerStart_.size(); ++k) ownerStart_[k] += ownerStart_[k - 1];
        byOwner_.assign(ownerStart_.back(), 0);
        std::vector<size_t> next(ownerStart_.begin(), ownerStart_.end() - 1);
        for (size_t e = 0; e < entries_.size(); ++e)
            if (entries_[e].owner >= 0 && entries_[e].owner < kFlaggedOwners) byOwner_[next[static_cast<size_t>(entries_[e].owner)]++] = e;
    }
    bool isPiece(size_t i) const { return i < pieces.size(); }
    int ownerOf(size_t i) const { return isPiece(i) ? pieces[i].owner : texts[i - pieces.size()].owner; }
    bool meets(size_t i, const Box& box, double slack, Point2D ink) const {
        return isPiece(i) ? crossesBox(pieces[i].a, pieces[i].b, inked(box, pieces[i], ink))
                          : lettersMeet(texts[i - pieces.size()].box, box, slack);
    }
    // The box a piece is tested against: a contour's drawn out by the ink at the figure's ends.
    static Box inked(const Box& box, const Piece& piece, Point2D ink) { return piece.thick ? grown(box, ink) : box; }
    bool isMoved(int owner) const {
        if (static_cast<size_t>(owner) < movedFlags_.size()) return movedFlags_[static_cast<size_t>(owner)];
        return (owner < 0 || owner >= kFlaggedOwners) && !movedOwners_.empty() && movedOwners_.contains(owner);
    }
    bool touches(size_t i, const Box& box, int owner, double slack, Point2D ink = {}) const {
        const int other = ownerOf(i);
        return other != owner && meets(i, box, slack, ink) && !isMoved(other);
    }

    static Point2D centre(const Box& b) { return {b.x0 / 2 + b.x1 / 2, b.y0 / 2 + b.y1 / 2}; }
    // Whether what a box holds may touch the other: they meet, closed, with a margin far above the
    // rounding of a piece's crossing (which is tested exactly after).
    static double marginOf(const Box& a, const Box& b) {
        return 1e-9 * (1.0 + std::max({std::abs(a.x0), std::abs(a.x1), std::abs(a.y0), std::abs(a.y1),
                                       std::abs(b.x0), std::abs(b.x1), std::abs(b.y0), std::abs(b.y1)}));
    }
    static bool meetsClosed(const Box& a, const Box& b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; }
    // Whether a box lies more than the margin off the other; never where a number is not one.
    static bool apart(const Box& a, const Box& b, double margin) {
        return a.x0 > b.x1 + margin || b.x0 > a.x1 + margin || a.y0 > b.y1 + margin || b.y0 > a.y1 + margin;
    }
    static bool inside(const Box& a, const Box& b) { return b.x0 <= a.x0 && a.x1 <= b.x1 && b.y0 <= a.y0 && a.y1 <= b.y1; }

    struct Late {
        std::vector<Piece> pieces;
        std::vector<Letters> texts;
        struct Drawing {
            Box box;
            size_t firstPiece, pieces, firstText, texts;
        };
        std::vector<Drawing> drawings;  // what each object drew, in turn
        Box all;                        // of them all
    };
    static constexpr size_t kLateUnsorted = 64;
    Late late_;  // drawn since the last sorting
    std::vector<std::unique_ptr<Obstacles>> lateTrees_;  // tree k holds about kLateUnsorted << k
    // The objects moved: flags by id for the ids a drawing hands out, a set for any other.
    static constexpr int kFlaggedOwners = 1 << 22;
    std::vector<char> movedFlags_;
    std::unordered_set<int> movedOwners_;

    mutable size_t tests_ = 0;
    bool indexed_ = false;
    std::vector<Entry> entries_;
    std::vector<size_t> ownerStart_, byOwner_;
    std::vector<int> everywhere_;
    std::vector<Node> nodes_;
};

}  // namespace hostsim::figure_room
