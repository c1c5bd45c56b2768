// Saved drawings reopened in the stand-in and read as their pictures print them.
#include "saved_drawing.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "app/library_loader.h"
#include "app/sim_application.h"
#include "command/LibraryEntry.h"
#include "core/TesmarSystemSettings.h"
#include "drawing/drawing_document.h"
#include "text.h"
#include "tools/tesmar-run/run_report.h"

namespace legible {

namespace fs = std::filesystem;

namespace {

// Reads in binary, so the bytes come back unchanged. A file that cannot be opened gives an empty
// string rather than an error; the callers that parse the result rely on this, since empty text
// parses to a discarded value they can test for.
std::string wholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The body of a pictured text: its baseline from the anchor, up by the character height (the picture's y runs
// down), turned about the anchor.
std::array<Point, 4> bodyOf(const hostsim::PictureText& t) {
    // The anchor decides where the baseline begins relative to (x, y): a "middle" text 10 wide
    // begins at -5, an "end" one at -10, any other at 0.
    const double left = t.anchor == "middle" ? -t.width / 2 : t.anchor == "end" ? -t.width : 0.0;
    const double r = t.degrees * 3.14159265358979323846 / 180.0, c = std::cos(r), s = std::sin(r);
    std::array<Point, 4> corners;
    // Corners run round the rectangle: baseline start, baseline end, top above the end, top above
    // the start. overlap() depends on this order, because it takes corners 0-1 and 1-2 as the two
    // side directions.
    const double us[] = {left, left + t.width, left + t.width, left};
    const double vs[] = {0.0, 0.0, -t.height, -t.height};
    for (int i = 0; i < 4; ++i) corners[i] = {t.x + us[i] * c - vs[i] * s, t.y + us[i] * s + vs[i] * c};
    return corners;
}

// How far the two bodies reach into each other along `axis` (negative: apart).
double depthAlong(const std::array<Point, 4>& a, const std::array<Point, 4>& b, Point axis) {
    auto span = [&](const std::array<Point, 4>& q) {
        // The starting bounds lie far beyond any sheet coordinate, so the first corner replaces
        // both.
        double lo = 1e300, hi = -1e300;
        for (const Point& p : q) {
            const double d = p.x * axis.x + p.y * axis.y;
            lo = std::min(lo, d), hi = std::max(hi, d);
        }
        return std::pair{lo, hi};
    };
    const auto [alo, ahi] = span(a);
    const auto [blo, bhi] = span(b);
    // The shared stretch of the two spans: [0, 10] and [8, 12] give 10 - 8 = 2, while [0, 10] and
    // [13, 15] give 10 - 13 = -3, a gap of 3. The result is in millimetres only when `axis` has
    // unit length.
    return std::min(ahi, bhi) - std::max(alo, blo);
}

// How the picture strokes an object's lines: a shape by its style (the outline's when it names none),
// an axis dash-dotted, every annotation thin.
Stroke strokeOf(const nlohmann::json* object) {
    // Pieces of the sheet itself have id 0 and no saved object, so they arrive here as null.
    if (!object) return Stroke::Thin;
    const std::string kind = object->value("kind", "");
    if (kind == "axisLine") return Stroke::Broken;
    static const std::set<std::string> shapes{"segment", "arc", "circle", "ellipse", "ellipseArc", "pointCurve"};
    if (!shapes.count(kind)) return Stroke::Thin;
    // A shape without "values" or without "Style" counts as style 1 and so prints as an outline.
    // Styles other than 1, 4 and 8 print thin.
    const int style = static_cast<int>(object->value("values", nlohmann::json::object()).value("Style", 1.0));
    return style == 1 ? Stroke::Contour : style == 4 || style == 8 ? Stroke::Broken : Stroke::Thin;
}

// A label's written text: one string, or its rows' texts and pieces run together.
std::wstring labelWritten(const nlohmann::json& object) {
    // A label without texts yields an empty string. Rows and their pieces are joined in file order
    // with nothing between them, so an axis letter split into pieces still matches the letter in a
    // table's header.
    const nlohmann::json texts = object.value("texts", nlohmann::json::object());
    if (!texts.contains("text")) return {};
    const nlohmann::json& text = texts.at("text");
    if (text.is_string()) return hostsim::fromUtf8(text.get<std::string>());
    std::string all;
    for (const auto& row : text.value("rows", nlohmann::json::array())) {
        all += row.value("text", "");
        for (const auto& piece : row.value("pieces", nlohmann::json::array())) all += piece.value("text", "");
    }
    return hostsim::fromUtf8(all);
}

// An axis letter as a table's header names it: "x1, мм" -> "x1".
std::wstring headerLetter(const std::string& cell) { return hostsim::fromUtf8(cell.substr(0, cell.find(','))); }

// Each view's coordinate tables read as the shop reads them: the blocks of one curve share their header
// column; its points stand where its figures put them from the origin the two axis arrows mark. An arrow's
// point lies on the other axis, so the origin is where the line through the x arrow's point across it meets
// the line through the y arrow's point across that.
void readCurves(SavedDrawing& d) {
    // Needs d.content, d.objects, d.companions and d.frameMax filled beforehand. Content that did
    // not parse is not an object, so the drawing simply gets no curves.
    if (!d.content.is_object() || !d.content.contains("views")) return;
    const double sheetHeight = d.frameMax.y + 5.0;  // the frame keeps 5 mm off the sheet's lower edge
    for (const auto& view : d.content.at("views")) {
        const std::wstring name = hostsim::fromUtf8(view.value("name", ""));
        const double vx = view.value("x", 0.0), vy = view.value("y", 0.0), scale = view.value("scale", 1.0);
        // The arrow of each axis letter in the view: from its point along its shank.
        std::map<std::wstring, std::pair<Point, Point>> arrows;
        std::map<std::wstring, size_t> curveOf;  // header -> index in d.curves
        struct Column {
            int number;
            double x, y;
        };
        // Columns gathered per curve over the whole view, because a curve's blocks may be spread
        // over several tables. A curve whose tables list no columns gets no entry here, and keeps
        // both its points and its `unread` empty.
        std::map<size_t, std::vector<Column>> columns;
        for (const auto& object : view.at("objects")) {
            const std::string kind = object.value("kind", "");
            const int id = object.value("id", 0);
            if (kind == "label") {
                const auto own = d.companions.find(id);
                // Only the first companion is tried: readSavedDrawing puts a label's leader ahead
                // of its point. A label with just a point before it is a point's number, not an
                // axis letter, and is passed over.
                const nlohmann::json* leader = own == d.companions.end() || own->second.empty() ? nullptr : d.object(own->second[0]);
                if (!leader || leader->value("kind", "") != "leader" || leader->value("branches", nlohmann::json::array()).empty())
                    continue;
                const auto& values = leader->at("values");
                const auto& end = leader->at("branches")[0];
                // emplace keeps the first arrow found for a letter, so a later label with the same
                // text in this view does not replace it. The pair holds the leader's own position,
                // then the end of its first branch, both in view coordinates.
                arrows.emplace(labelWritten(object), std::pair{Point{values.value("X", 0.0), values.value("Y", 0.0)},
                                                               Point{end.value("x", 0.0), end.value("y", 0.0)}});
                continue;
            }
            if (kind != "table") continue;
            std::map<std::pair<int, int>, std::string> cells;
            for (const auto& cell : object.value("cells", nlohmann::json::array()))
                cells[{cell.value("row", -1), cell.value("column", -1)}] = cell.value("text", "");
            // A coordinate table has "№" in its top left cell and the two axis headers below it;
            // other tables are skipped. Cells are keyed by (row, column), so the header column is
            // column 0.
            if (cells[{0, 0}] != "№" || !cells.count({1, 0}) || !cells.count({2, 0})) continue;
            const std::wstring header = hostsim::fromUtf8(cells[{1, 0}] + "|" + cells[{2, 0}]);
            // The two headers together identify the curve within the view: a second block headed
            // the same finds the existing index and adds to it. The size passed to emplace is the
            // index the new curve takes when it is pushed below.
            auto [at, fresh] = curveOf.emplace(header, d.curves.size());
            if (fresh) {
                TableCurve curve;
                curve.view = name;
                curve.xLetter = headerLetter(cells[{1, 0}]);
                curve.yLetter = headerLetter(cells[{2, 0}]);
                d.curves.push_back(curve);
            }
            d.curves[at->second].blocks.push_back(id);
            // Reads columns from 1 on until the number row has no cell. Looking up a missing
            // figure in rows 1 or 2 adds an empty cell there, read as 0, but never one in row 0,
            // so the loop's end is not disturbed.
            for (int c = 1; cells.count({0, c}); ++c)
                columns[at->second].push_back({std::atoi(cells[{0, c}].c_str()), std::atof(cells[{1, c}].c_str()),
                                               std::atof(cells[{2, c}].c_str())});
        }
        for (auto& [index, list] : columns) {
            TableCurve& curve = d.curves[index];
            // The blocks may stand in the file in any order, so the points are put in order of
            // their numbers. Equal numbers keep the order in which they were read.
            std::stable_sort(list.begin(), list.end(), [](const Column& a, const Column& b) { return a.number < b.number; });
            for (const Column& c : list) curve.numbers.push_back(c.number);
            const auto xa = arrows.find(curve.xLetter), ya = arrows.find(curve.yLetter);
            if (xa == arrows.end() || ya == arrows.end()) {
                curve.unread = "no arrow lettered " + hostsim::toUtf8(xa == arrows.end() ? curve.xLetter : curve.yLetter);
                continue;
            }
            // Direction of an arrow from its first point to its second, at unit length. An arrow
            // of no length gives (0, 0), which makes the determinant below zero and so ends as an
            // unread curve instead of a division by zero.
            auto unit = [](std::pair<Point, Point> arrow) {
                const double dx = arrow.second.x - arrow.first.x, dy = arrow.second.y - arrow.first.y;
                const double n = std::hypot(dx, dy);
                return n > 0 ? Point{dx / n, dy / n} : Point{};
            };
            const Point ex = unit(xa->second), ey = unit(ya->second);
            const Point px = xa->second.first, py = ya->second.first;
            // For unit directions this is the sine of the angle between the axes; near zero, the
            // two lines have no single crossing point.
            const double det = ex.x * ey.y - ex.y * ey.x;
            if (std::abs(det) < 1e-9) {
                curve.unread = "its axis arrows run alike";
                continue;
            }
            // The origin O satisfies ex·O = ex·px and ey·O = ey·py, two linear equations solved by
            // Cramer's rule. With ex = (1, 0), ey = (0, 1), px = (20, 35) and py = (50, 10), bx is
            // 20 and by is 10, so O is (20, 10). The axes need not be square to each other.
            const double bx = ex.x * px.x + ex.y * px.y, by = ey.x * py.x + ey.y * py.y;
            const Point origin{(bx * ey.y - ex.y * by) / det, (ex.x * by - ey.x * bx) / det};
            for (const Column& c : list) {
                // The figures are steps along the two axis directions, so a turned or mirrored
                // pair of arrows carries the points with it.
                const Point at{origin.x + c.x * ex.x + c.y * ey.x, origin.y + c.x * ex.y + c.y * ey.y};
                // From view to sheet: scale, shift by the view's place, then flip, since the
                // view's y runs up and the picture's down. With a sheet 297 high, vy = 100, scale
                // 0.5 and at.y = 40, the point stands at 297 - 120 = 177.
                curve.points.push_back({vx + scale * at.x, sheetHeight - (vy + scale * at.y)});
            }
        }
    }
}

}  // namespace

std::string Text::utf8() const { return hostsim::toUtf8(text); }

// The pointer leads into this drawing's `content`, so it must not be used after the drawing is
// gone or its content changed.
const nlohmann::json* SavedDrawing::object(int id) const {
    const auto it = objects.find(id);
    return it == objects.end() ? nullptr : it->second;
}

// Joins two readings of one drawing by object id: the picture, measured from the opened document,
// gives places and sizes, and the saved JSON gives kinds, styles and tables. On failure `path`
// stays empty, which is how a caller tells.
SavedDrawing readSavedDrawing(hostsim::SimApplication& app, const fs::path& path, std::string* error) {
    SavedDrawing d;
    auto doc = app.openDocument(path, error);
    auto* drawing = dynamic_cast<hostsim::SimDrawingDocument*>(doc.get());
    if (!drawing) {
        if (doc) app.removeDocument(doc.get());
        // A reason already given by openDocument is kept; this one covers a document that opened
        // but is of another type.
        if (error && error->empty()) *error = "not a drawing";
        return d;
    }
    // The picture has to be measured before the document is removed from the application; what
    // follows uses only this result and the file's text.
    const hostsim::PictureExtents picture = hostsim::pictureExtents(*drawing);
    app.removeDocument(doc.get());
    d.path = path;
    // Parsing without exceptions: bad JSON gives a discarded value, the checks for an object below
    // fail, and the drawing keeps its texts and lines but has no objects or curves.
    d.content = nlohmann::json::parse(wholeFile(path), nullptr, false);
    std::map<int, std::pair<std::string, std::wstring>> owners;
    for (const hostsim::PictureObject& o : picture.objects) {
        // Id 0 is shared by things that no saved object drew, such as captions, so it must not
        // gain an owner.
        if (o.id != 0) owners[o.id] = {o.kind, o.view};
        d.placed.push_back({o.id, o.kind, o.view, {o.box.x0, o.box.y0}, {o.box.x1, o.box.y1}});
    }
    d.frameMin = {picture.frame.x0, picture.frame.y0};
    d.frameMax = {picture.frame.x1, picture.frame.y1};
    if (d.content.is_object() && d.content.contains("views"))
        for (const auto& view : d.content.at("views")) {
            const auto& objects = view.at("objects");
            for (size_t i = 0; i < objects.size(); ++i) {
                const int id = objects[i].at("id").get<int>();
                // These pointers lead into the arrays held by d.content. Moving the drawing keeps
                // them valid, as the arrays move along, but a copy's pointers would still lead
                // into the original's content.
                d.objects[id] = &objects[i];
                // A label's own arrow is the leader written just before it, and the point before either.
                if (objects[i].at("kind") != "label") continue;
                // k steps back over what has been claimed. For point 10, leader 11, label 12, the
                // label's companions become {11, 10}; for point 10, label 11 they become {10}. The
                // leader has to come first, as readCurves looks only there.
                size_t k = i;
                std::vector<int>& own = d.companions[id];
                if (k > 0 && objects[k - 1].at("kind") == "leader") own.push_back(objects[--k].at("id").get<int>());
                if (k > 0 && objects[k - 1].at("kind") == "point") own.push_back(objects[k - 1].at("id").get<int>());
            }
        }
    for (const hostsim::PictureText& t : picture.texts) {
        Text text;
        text.id = t.id;
        text.kind = t.id == 0 ? "sheet" : owners[t.id].first;
        text.view = t.id == 0 ? L"" : owners[t.id].second;
        text.text = t.text;
        text.height = t.height;
        text.body = bodyOf(t);
        d.texts.push_back(text);
    }
    // One loop fills both lists. Arrowheads are thin whatever object drew them; lines take the
    // stroke of their object.
    for (const auto* pieces : {&picture.lines, &picture.arrows})
        for (const hostsim::PicturePiece& p : *pieces)
            (pieces == &picture.lines ? d.lines : d.arrows)
                .push_back({p.id, p.id == 0 ? "sheet" : owners[p.id].first, {p.ax, p.ay}, {p.bx, p.by},
                            pieces == &picture.arrows ? Stroke::Thin : strokeOf(d.object(p.id))});
    // Comes last because it looks up leaders through the companions and objects gathered above and
    // takes the sheet's height from the frame.
    readCurves(d);
    return d;
}

bool overlap(const Text& a, const Text& b, double slack) {
    // Two rectangles are apart when some side's direction separates them.
    for (const auto* q : {&a.body, &b.body})
        for (int i = 0; i < 2; ++i) {
            // Opposite sides of a rectangle are parallel, so two neighbouring sides of each body
            // give all four directions to test.
            const Point e{(*q)[i + 1].x - (*q)[i].x, (*q)[i + 1].y - (*q)[i].y};
            const double len = std::hypot(e.x, e.y);
            // A body without width or height has a side of no length, which gives no direction to
            // test along.
            if (len < 1e-9) continue;
            // One direction with no more than `slack` of shared depth is enough to call the bodies
            // apart, so texts that merely touch do not count as overlapping.
            if (depthAlong(a.body, b.body, {e.x / len, e.y / len}) <= slack) return false;
        }
    return true;
}

Session drawingSession(const std::string& name, const std::vector<std::string>& sets, int command) {
    Session s;
    s.name = name;
    // The caller's sets follow these two, so they are played after them. The command goes last,
    // where playSessions expects it.
    s.args = {"--set", "Модель=0", "--set", "Контур DXF=0"};
    for (const std::string& set : sets) s.args.insert(s.args.end(), {"--set", set});
    s.args.push_back(std::to_string(command));
    return s;
}

std::string replay(const Session& s) {
    std::string line = "tesmar-run";
    for (const std::string& a : s.args) {
        // Anything beyond these plain characters puts the argument in single quotes, so that
        // spaces and, in the C locale, Cyrillic letters survive a shell: --set stays bare,
        // 'Модель=0' is quoted. The cast is needed because isalnum is undefined for negative char
        // values.
        const bool plain = std::all_of(a.begin(), a.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '=' || c == '.' || c == '/' || c == '_'; });
        line += plain ? " " + a : " '" + a + "'";
    }
    return line;
}

// A polling loop: it fills the free places, collects one ended child, kills those over time, then
// sleeps 20 ms. `atOnce` must be at least 1 for anything to start. Output and reports are read
// only once every child has ended.
void runSessions(std::vector<Session>& sessions, const fs::path& root, int atOnce, double timeoutSeconds) {
    using Clock = std::chrono::steady_clock;
    const std::string run = std::string(TESMAR_BUILD_DIR) + "/tesmar-run";
    struct Going {
        size_t index;
        Clock::time_point start;
    };
    std::map<pid_t, Going> going;
    // Sized once for all sessions, since each child's argv points into these strings and they must
    // stay put until the fork has copied them.
    std::vector<std::vector<std::string>> argvs(sessions.size());
    size_t next = 0;
    while (next < sessions.size() || !going.empty()) {
        while (next < sessions.size() && going.size() < static_cast<size_t>(atOnce)) {
            Session& s = sessions[next];
            s.dir = root / s.name;
            fs::create_directories(s.dir);
            std::vector<std::string>& args = argvs[next];
            // A sweep may play one session twice into its folder (counts raised to the same least).
            args = {run, "--out", (s.dir / "out").string(), "--replace", "--report", (s.dir / "report.json").string()};
            args.insert(args.end(), s.args.begin(), s.args.end());
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            const std::string out = (s.dir / "stdout.txt").string(), err = (s.dir / "stderr.txt").string();
            const pid_t pid = fork();
            if (pid == 0) {
                // The child leaves by _exit, so it neither flushes output buffers copied from the
                // parent nor runs the parent's exit handlers. Status 126 means its output could
                // not be redirected, 127 that the runner could not be started.
                if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) _exit(126);
                execv(run.c_str(), argv.data());
                _exit(127);
            }
            going[pid] = {next++, Clock::now()};
        }
        int wstatus = 0;
        // WNOHANG returns at once when no child has ended, which leaves the loop free to watch the
        // time limits.
        const pid_t done = waitpid(-1, &wstatus, WNOHANG);
        if (done > 0 && going.count(done)) {
            Session& s = sessions[going[done].index];
            s.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
            going.erase(done);
            // Goes straight round again to refill the free place and collect other ended children,
            // without the pause below.
            continue;
        }
        for (auto& [pid, g] : going)
            if (std::chrono::duration<double>(Clock::now() - g.start).count() > timeoutSeconds &&
                !sessions[g.index].timedOut) {
                // The mark keeps a session from being killed twice. It stays in `going` until
                // waitpid collects it, and its status then reads 128 + 9 = 137 if the kill ended
                // it.
                sessions[g.index].timedOut = true;
                kill(pid, SIGKILL);
            }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    for (Session& s : sessions) {
        s.out = wholeFile(s.dir / "stdout.txt");
        s.err = wholeFile(s.dir / "stderr.txt");
        const auto report = nlohmann::json::parse(wholeFile(s.dir / "report.json"), nullptr, false);
        // A session that ended without a readable report keeps its status and messages but lists
        // no drawings from it.
        if (report.is_discarded() || !report.contains("documents")) continue;
        for (const auto& document : report.at("documents")) {
            const fs::path path = document.value("path", "");
            if (path.extension() == ".zdr") s.drawings.push_back(path);
        }
    }
}

// No time limit applies here: a command that hangs holds up the calling test, and timedOut is
// never set. Each session gets a new application object.
void playSessions(std::vector<Session>& sessions, const fs::path& root) {
    for (Session& s : sessions) {
        s.dir = root / s.name;
        fs::create_directories(s.dir);
        auto app = hostsim::makeObject<hostsim::SimApplication>();
        app->layOutHostFolder();
        hostsim::Session& session = app->session();
        // Leaves only the actions taken from the session's own arguments.
        session.actions.clear();
        const std::string set = "--set", press = "--press";
        size_t a = 0;
        // Takes flag and value in pairs and stops at the first argument that is neither flag. For
        // {--set, A=1, --press, B, 253}, `a` goes 0, 2, 4 and stops at the command.
        for (; a + 1 < s.args.size() && (s.args[a] == set || s.args[a] == press); a += 2) {
            const std::string& entry = s.args[a + 1];
            if (s.args[a] == press) {
                session.actions.push_back({hostsim::SessionAction::Kind::Press, hostsim::fromUtf8(entry), L""});
                continue;
            }
            // Splits at the first '=', so a value may contain more of them. An entry without one
            // becomes a key with an empty value.
            const size_t eq = entry.find('=');
            session.actions.push_back({hostsim::SessionAction::Kind::Set, hostsim::fromUtf8(entry.substr(0, eq)),
                                       hostsim::fromUtf8(eq == std::string::npos ? "" : entry.substr(eq + 1))});
        }
        // Exactly one argument, the command, has to remain; otherwise the session is refused
        // before anything is run.
        if (a + 1 != s.args.size()) {
            s.status = tesmar_run::kBadArgument;
            s.err = "playSessions: not a drawing session: " + replay(s) + "\n";
            continue;
        }
        session.outDir = s.dir / "out";
        session.stageWrites = true;
        session.replace = true;
        // The document is added before the library is loaded and the command run, so that the
        // command finds a drawing to work in.
        app->addDocument(vtapi::vtDocumentTypeDrawing);
        loadLibrary(app.get(), app->registrar().get());
        hostsim::runCommand(*app, std::stoi(s.args.back()));
        // As the runner ends: a run that ends well keeps its writes, one that does not keeps none.
        const int ended = tesmar_run::exitStatus(*app);
        const bool keep = ended == tesmar_run::kOk || ended == tesmar_run::kCancelled;
        app->finishWrites(keep);
        // The status is asked for again once the writes are settled, so that a change made by
        // finishWrites shows in it. A run whose writes are dropped keeps the status it ended with.
        s.status = keep ? tesmar_run::exitStatus(*app) : ended;
        std::ostringstream out, err;
        tesmar_run::printRun(*app, s.status, out, err);
        s.out = out.str(), s.err = err.str();
        // Emptied first, so that playing the same Session object again does not list its drawings
        // twice.
        s.drawings.clear();
        for (const fs::path& file : app->filesWritten())
            if (file.extension() == ".zdr") s.drawings.push_back(file);
        // The library lets go of the stand-in, as the host unloads it.
        GetModule() = nullptr;
        // Both globals outlive `app`, and the sessions share them, which is why they are played
        // one at a time.
        vortanAppl = nullptr;
        app->removeHostFolder();
    }
}

}  // namespace legible
