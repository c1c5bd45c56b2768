// The picture read as a shop reads a printed sheet: the title block names the part and states the
// scale, a view's caption lies clear of every line and figure, and a table's values fit their cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

#include "host_drawing/support/drawing_fixture.h"
#include "text.h"

namespace {

using vtapi::SmartPtr;

// The parts of the picture the checks read: texts with their size and turn, and straight strokes.
struct Text {
    double x = 0, y = 0, size = 0, degrees = 0;
    std::string anchor, value;
};
struct Stroke {
    double x1, y1, x2, y2;
};
struct Picture {
    std::vector<Text> texts;
    std::vector<Stroke> strokes;
    const Text* find(const std::string& value) const {
        for (const Text& t : texts)
            if (t.value == value) return &t;
        return nullptr;
    }
};

Picture parse(const std::string& svg) {
    Picture p;
    static const std::regex text(
        R"re(<text x="([-\d.]+)" y="([-\d.]+)" font-size="([\d.]+)" text-anchor="(\w+)"(?: transform="rotate\(([-\d.]+)[^"]*")?>([^<]*)</text>)re");
    static const std::regex line(R"re(<line x1="([-\d.]+)" y1="([-\d.]+)" x2="([-\d.]+)" y2="([-\d.]+)")re");
    static const std::regex polyline(R"re(<polyline points="([^"]*)")re");
    static const std::regex rect(R"re(<rect x="([-\d.]+)" y="([-\d.]+)" width="([\d.]+)" height="([\d.]+)")re");
    std::istringstream in(svg);
    std::string s;
    std::smatch m;
    while (std::getline(in, s)) {
        if (std::regex_search(s, m, text)) {
            p.texts.push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), m[5].matched ? std::stod(m[5]) : 0.0,
                               m[4], m[6]});
        } else if (std::regex_search(s, m, line)) {
            p.strokes.push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
        } else if (std::regex_search(s, m, polyline)) {
            std::istringstream points(m[1].str());
            double x = 0, y = 0, px = 0, py = 0;
            char comma = 0;
            bool first = true;
            while (points >> x >> comma >> y) {
                if (!first) p.strokes.push_back({px, py, x, y});
                px = x, py = y, first = false;
            }
        } else if (std::regex_search(s, m, rect)) {
            const double x = std::stod(m[1]), y = std::stod(m[2]), w = std::stod(m[3]), h = std::stod(m[4]);
            if (w > 400) continue;  // the sheet's own background and frame
            p.strokes.push_back({x, y, x + w, y});
            p.strokes.push_back({x + w, y, x + w, y + h});
            p.strokes.push_back({x + w, y + h, x, y + h});
            p.strokes.push_back({x, y + h, x, y});
        }
    }
    return p;
}

// A generous width of a text: every character as wide as the widest the face has among letters
// and digits (0.8 of the font size), so a text that passes is clear for certain.
double generousWidth(const Text& t) {
    return 0.8 * t.size * static_cast<double>(hostsim::fromUtf8(t.value).size());
}

struct Box {
    double x0, y0, x1, y1;
};

Box boxOf(const Text& t) {
    const double w = generousWidth(t);
    const double left = t.anchor == "middle" ? t.x - w / 2 : t.anchor == "end" ? t.x - w : t.x;
    return {left, t.y - 0.8 * t.size, left + w, t.y + 0.25 * t.size};
}

// Whether a stroke passes through the box (clipped against it).
bool crosses(const Stroke& s, const Box& b) {
    double t0 = 0, t1 = 1;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {s.x1 - b.x0, b.x1 - s.x1, s.y1 - b.y0, b.y1 - s.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    return true;
}

bool overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

void segment(const SmartPtr<vtapi::IViewGraphics>& g, double x1, double y1, double x2, double y2) {
    auto s = g->GetLineSegments()->AddNew();
    s->SetStyle(1);
    s->SetX1(x1);
    s->SetY1(y1);
    s->SetX2(x2);
    s->SetY2(y2);
    s->ApplyChanges();
}

void rectangle(const SmartPtr<vtapi::IViewGraphics>& g, double w, double h) {
    segment(g, 0, 0, w, 0);
    segment(g, w, 0, w, h);
    segment(g, w, h, 0, h);
    segment(g, 0, h, 0, 0);
}

// A horizontal dimension of the bottom edge, its line `below` under it, extension lines from the
// view's own (0, 0): just where a caption written under the origin would fall.
void bottomDimension(const SmartPtr<vtapi::IViewAnnotations>& notes, double w, double below) {
    auto d = notes->GetLineDimensions()->AddNew();
    d->SetOrientation(1);
    d->SetX1(0);
    d->SetY1(0);
    d->SetX2(w);
    d->SetY2(0);
    d->SetX3(w / 2);
    d->SetY3(-below);
    d->ApplyChanges();
}

struct SheetSpec {
    std::wstring name;         // property 5
    std::wstring scaleCell;    // the library's own text for cell 6; none when empty
    std::vector<std::wstring> tableValues;
};

// An A3 drawing with three views: the main view (scale 0.5) and a development, each with a
// dimension under its origin, and a plan right under the top of the frame, where no caption fits
// above it; the development carries a table of narrow cells.
SmartPtr<hostsim::SimDocument> makeSheet(hostsim::SimApplication& app, const SheetSpec& spec) {
    auto doc = app.addDocument(vtapi::vtDocumentTypeDrawing);
    auto draft = doc.query<vtapi::IDraftDocument>();
    auto format = draft->GetSheets()->GetItem(0)->GetFormat();
    format->SetFormat(vtapi::vtFormatA3);
    format->SetVerticalOrientation(false);
    draft->GetSheets()->GetItem(0)->ApplyChanges();

    auto views = draft->GetViewDirectory()->GetViews();
    struct ViewSpec {
        const wchar_t* name;
        double scale, x, y, w, h;
    };
    for (const ViewSpec& v : {ViewSpec{L"Главный вид", 0.5, 60, 150, 160, 120}, ViewSpec{L"Развертка", 1, 170, 150, 150, 60},
                              ViewSpec{L"Вид сверху", 0.5, 60, 250, 160, 80}}) {
        auto view = views->AddNew(1);
        view->SetName(v.name);
        view->SetScale(v.scale);
        view->SetX(v.x);
        view->SetY(v.y);
        view->ApplyChanges();
        rectangle(view.query<vtapi::IViewGraphics>(), v.w, v.h);
        bottomDimension(view.query<vtapi::IViewAnnotations>(), v.w, 12 / v.scale);
        if (!spec.tableValues.empty() && std::wstring(v.name) == L"Развертка") {
            auto table = view.query<vtapi::IViewAnnotations>()->GetTables()->AddNew(2, static_cast<int>(spec.tableValues.size()), 1, 8.0, 10.0);
            table->SetX(0);
            table->SetY(-60);
            auto grid = table.query<vtapi::ITableGrid>();
            for (size_t c = 0; c < spec.tableValues.size(); ++c) {
                grid->GetCell(0, static_cast<int>(c))->GetContent().query<vtapi::ITextBody>()->SetString(std::to_wstring(c + 1));
                grid->GetCell(1, static_cast<int>(c))->GetContent().query<vtapi::ITextBody>()->SetString(spec.tableValues[c]);
            }
            table->ApplyChanges();
        }
    }

    auto title = draft->GetSheets()->GetItem(0)->GetTitleBlock();
    title->GetCellText(3)->SetString(L"Сталь 20 ГОСТ 1050-2013");
    if (!spec.scaleCell.empty()) title->GetCellText(6)->SetString(spec.scaleCell);
    title->ApplyChanges();
    auto properties = draft->GetProperties();
    auto owner = draft.query<vtapi::IPropertyOwner>();
    for (int i = 0; i < properties->GetCount(); ++i)
        if (properties->GetItem(i)->GetId() == 5) owner->SetPropertyValue(properties->GetItem(i), vtapi::PropertyValue(spec.name), true);
    return doc;
}

Picture pictureOf(const SmartPtr<hostsim::SimDocument>& doc) {
    return parse(hostsim::drawingToSvg(*drawing_test::drawingOf(doc)));
}

// The title block's cells on A3 landscape: the name cell (1) and the scale cell (6).
constexpr Box kNameCell{415 - 185 + 65, 292 - 55 + 15, 415 - 185 + 135, 292 - 55 + 40};
constexpr Box kScaleCell{415 - 185 + 170, 292 - 55 + 20, 415, 292 - 55 + 35};

// The texts standing in a cell, top to bottom, joined by spaces.
std::string cellText(const Picture& picture, const Box& cell, double& largest) {
    std::vector<const Text*> in;
    for (const Text& t : picture.texts)
        if (t.x > cell.x0 && t.x < cell.x1 && t.y > cell.y0 && t.y < cell.y1) in.push_back(&t);
    std::sort(in.begin(), in.end(), [](const Text* a, const Text* b) { return a->y < b->y; });
    std::string joined;
    largest = 0;
    for (const Text* t : in) {
        joined += (joined.empty() ? "" : " ") + t->value;
        largest = std::max(largest, t->size * 0.7);
        EXPECT_GE(t->y - 0.75 * t->size, cell.y0) << t->value;
    }
    return joined;
}

TEST(PicturedSheet, TitleBlockShowsTheNameAndTheScale) {
    hostsim::SimApplication app;
    struct Case {
        SheetSpec spec;
        std::string scale;
    };
    const Case cases[] = {
        {{L"Труба", L"", {}}, "1:2"},  // the main view's scale
        {{L"Патрубок цилиндрический со срезом", L"", {}}, "1:2"},  // on more lines than one
        {{L"Труба", L"2:1", {}}, "2:1"},  // the library's own text stands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(hostsim::toUtf8(c.spec.name));
        const Picture picture = pictureOf(makeSheet(app, c.spec));
        double height = 0;
        EXPECT_EQ(cellText(picture, kNameCell, height), hostsim::toUtf8(c.spec.name));
        EXPECT_LE(height, 5.0 + 1e-3);
        EXPECT_GE(height, 2.5);
        EXPECT_EQ(cellText(picture, kScaleCell, height), c.scale);
    }
}

TEST(PicturedSheet, ViewCaptionsLieClearOfEveryLineAndText) {
    hostsim::SimApplication app;
    const Picture picture = pictureOf(makeSheet(app, {L"Труба", L"", {L"1253.52", L"-17.5", L"3766.77"}}));
    for (const char* caption : {"Главный вид", "Развертка", "Вид сверху"}) {
        SCOPED_TRACE(caption);
        const Text* t = picture.find(caption);
        ASSERT_TRUE(t);
        const Box box = boxOf(*t);
        EXPECT_GE(box.x0, 20);
        EXPECT_GE(box.y0, 5);
        for (const Stroke& s : picture.strokes)
            EXPECT_FALSE(crosses(s, box)) << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2;
        for (const Text& other : picture.texts)
            if (&other != t && other.degrees == 0) {
                EXPECT_FALSE(overlap(boxOf(other), box)) << other.value;
            }
    }
    // The plan has no room above it inside the frame: its caption is under it.
    const Text* plan = picture.find("Вид сверху");
    ASSERT_TRUE(plan);
    EXPECT_GT(plan->y, 297 - 250);
}

// Values far wider than the standard 3.5 mm digits allow in 10 mm cells: the whole table takes one
// smaller height at which the widest value fits (digits 0.636 and points 0.318 of the font size).
TEST(PicturedSheet, TableValuesFitTheirCells) {
    hostsim::SimApplication app;
    const std::vector<std::wstring> values{L"1253.52", L"17.5", L"3766.77"};
    const Picture picture = pictureOf(makeSheet(app, {L"Труба", L"", values}));
    double size = -1;
    for (const std::wstring& value : values) {
        const Text* t = picture.find(hostsim::toUtf8(value));
        ASSERT_TRUE(t) << hostsim::toUtf8(value);
        double em = 0;
        for (wchar_t c : value) em += c == L'.' ? 0.318 : 0.636;
        EXPECT_LE(em * t->size, 10.0 - 1.0 + 1e-6) << hostsim::toUtf8(value);
        if (size < 0) size = t->size;
        EXPECT_EQ(t->size, size);
    }
    EXPECT_LT(size * 0.7, 3.5);
    EXPECT_GT(size * 0.7, 1.5);
    const Text* number = picture.find("2");
    ASSERT_TRUE(number);
    EXPECT_EQ(number->size, size);
}

}  // namespace
