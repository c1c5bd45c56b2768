// Every coordinate table and the technical requirements, as the saved drawing places them, stay
// inside the frame, off the title block and off each other, and no table covers what a view
// draws: values lost in print are lost to the shop. The boxes are computed from the saved file alone (views' origins and scales, tables'
// corners, rows and columns, the requirements' place), not from the library's own rule.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "common/evaluated_call.h"
#include "drawings/cylinders/Drawing_CylindricalPipes.h"
#include "drawings/elbows/Drawing_Taps.h"
#include "drawings/support/drawing_run.h"
#include "drawings/tees/Drawing_Tees.h"
#include "drawings/transitions/Drawing_TransitionalPipes.h"
#include "drawings/transitions/Drawing_TransitionalPipes_Type12.h"

namespace {

using namespace drawing_run;

struct Box {
    double x0, y0, x1, y1;
    bool inside(const Box& o) const { return x0 >= o.x0 - 1e-9 && x1 <= o.x1 + 1e-9 && y0 >= o.y0 - 1e-9 && y1 <= o.y1 + 1e-9; }
    bool overlaps(const Box& o) const { return x0 < o.x1 - 1e-9 && o.x0 < x1 - 1e-9 && y0 < o.y1 - 1e-9 && o.y0 < y1 - 1e-9; }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "[" << b.x0 << ", " << b.y0 << " .. " << b.x1 << ", " << b.y1 << "]";
}

struct Sheet {
    Box frame, titleBlock, requirements;
    std::vector<Box> tables;
    std::vector<std::string> cells;  // every table's cell texts
    // Where every other drawn object stands: its points, ends, centres, dimension lines and text
    // places, and points along its straight lines.
    std::vector<std::pair<double, double>> drawn;
};

// Sheet millimetres, y up from the bottom edge. The frame: 20 mm binding margin, 5 mm elsewhere;
// the title block 185 x 55 in the bottom right corner; the requirements in their frame, or placed
// by the host above the title block (at most 185 wide, to 90 mm).
Sheet sheetOf(const nlohmann::json& saved, const hostsim::SimDrawingDocument& drawing) {
    double W = 0.0, H = 0.0;  // the sheet's size by its format, as the host gives it
    hostsim::sheetSize(drawing.sheet, W, H);
    Sheet s{{20, 5, W - 5, H - 5}, {W - 190, 5, W - 5, 60}, {W - 190, 60, W - 5, 90}, {}, {}, {}};
    const auto& req = saved["techRequirements"];
    if (req["autoPlacement"] == 0) {
        const auto& f = req["frame"];
        s.requirements = {std::min(f[0].get<double>(), f[2].get<double>()), std::min(f[1].get<double>(), f[3].get<double>()),
                          std::max(f[0].get<double>(), f[2].get<double>()), std::max(f[1].get<double>(), f[3].get<double>())};
    }
    for (const auto& view : saved["views"]) {
        const double vx = view["x"].get<double>(), vy = view["y"].get<double>(), m = view["scale"].get<double>();
        for (const auto& o : view["objects"]) {
            const auto& v = o["values"];
            auto at = [&](double x, double y) { s.drawn.push_back({vx + x * m, vy + y * m}); };
            if (o["kind"] != "table") {
                for (const char* n : {"", "1", "2", "3", "c"}) {
                    const std::string x = std::string("X") + n, y = std::string("Y") + n;
                    if (v.contains(x) && v.contains(y)) at(v[x].get<double>(), v[y].get<double>());
                }
                if (v.contains("X1") && v.contains("X2") && o["kind"] != "lineDimension")
                    for (int i = 1; i < 20; ++i) {
                        const double t = i / 20.0;
                        at(v["X1"].get<double>() + t * (v["X2"].get<double>() - v["X1"].get<double>()),
                           v["Y1"].get<double>() + t * (v["Y2"].get<double>() - v["Y1"].get<double>()));
                    }
                if (o.contains("points"))
                    for (size_t i = 0; i + 1 < o["points"].size(); i += 2)
                        at(o["points"][i].get<double>(), o["points"][i + 1].get<double>());
                continue;
            }
            for (const auto& c : o["cells"]) s.cells.push_back(c["text"].get<std::string>());
            const double left = vx + v["X"].get<double>() * m, top = vy + v["Y"].get<double>() * m;
            const double width = v["Columns"].get<double>() * v["ColumnWidth"].get<double>();
            const double height = v["Rows"].get<double>() * v["RowHeight"].get<double>();
            s.tables.push_back({left, top - height, left + width, top});
        }
    }
    return s;
}

nlohmann::json savedDrawing(Host& host) {
    const auto& dialogs = host.app.saveDialogs();
    EXPECT_FALSE(dialogs.empty());
    if (dialogs.empty()) return {};
    std::ifstream in(std::filesystem::path(dialogs.back().answer));
    return nlohmann::json::parse(in);
}

// Inside the frame, off the title block and the requirements, and off each other.
void expectOnTheFreeField(const Sheet& sheet) {
    EXPECT_TRUE(sheet.requirements.inside(sheet.frame)) << sheet.requirements;
    EXPECT_FALSE(sheet.requirements.overlaps(sheet.titleBlock)) << sheet.requirements;
    for (size_t i = 0; i < sheet.tables.size(); ++i) {
        const Box& t = sheet.tables[i];
        EXPECT_TRUE(t.inside(sheet.frame)) << "table " << i << " " << t;
        EXPECT_FALSE(t.overlaps(sheet.titleBlock)) << "table " << i << " " << t;
        EXPECT_FALSE(t.overlaps(sheet.requirements)) << "table " << i << " " << t;
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(t.overlaps(sheet.tables[j])) << "tables " << j << ", " << i;
    }
}

// "-0", "-0.0": a zero printed with the sign of a value a hair below it.
bool negativeZero(const std::string& text) {
    return text.size() > 1 && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos;
}

template <int N>
void teePipe(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    testhost::withNumber<Drawing_Tee_Type2_Pipe, N>(document, record);
}

template <int N>
void elbowSector(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    testhost::evaluated<Drawing_Taps_Type4_Sector>(document, record, N);
}

struct ExtentCase {
    std::string what;
    Builder builder;
    TesmarBuilder record;
    size_t tables;
};

// The case drawn and saved, and its sheet read back from the file: its tables, as many as the
// case has, on the free field and clear of everything the views draw.
Sheet drawnSheet(ExtentCase& c) {
    Host host;
    const auto doc = host.draw(c.builder, c.record);
    const nlohmann::json saved = savedDrawing(host);
    if (saved.is_null()) {
        ADD_FAILURE() << "no drawing saved";
        return {};
    }
    const Sheet sheet = sheetOf(saved, drawingOf(doc));
    // A table the views leave no room for whole stands in blocks before the views shrink.
    EXPECT_GE(sheet.tables.size(), c.tables);
    expectOnTheFreeField(sheet);
    for (const Box& t : sheet.tables)
        for (const auto& [x, y] : sheet.drawn)
            EXPECT_FALSE(x > t.x0 + 1e-9 && x < t.x1 - 1e-9 && y > t.y0 + 1e-9 && y < t.y1 - 1e-9)
                << "drawn at " << x << ", " << y << " under the table " << t;
    return sheet;
}

TesmarBuilder tableRecord(int type, double D, double H, int dims = 12) {
    TesmarBuilder r = baseRecord();
    switch (type) {
    case 2: r.Params_CylindricalPipes_Type2 = {0, 15, D, H, 0, 180, 12, 1, 2, dims}; break;
    case 3: r.Params_CylindricalPipes_Type3 = {15, 15, D, H, 0, 180, 12, 1, 2, dims}; break;
    case 4: r.Params_CylindricalPipes_Type4 = {0, 30, 20, D, H, 0, 0, 180, 24, 1, 1, dims}; break;
    case 5: r.Params_CylindricalPipes_Type5 = {0, 15, 15, D, H, 0, 75, 0, 12, 1, 2, dims}; break;
    default: break;
    }
    return r;
}

Builder builderOf(int type) {
    switch (type) {
    case 2: return Drawing_CylindricalPipes_Type2;
    case 3: return Drawing_CylindricalPipes_Type3;
    case 4: return Drawing_CylindricalPipes_Type4;
    default: return Drawing_CylindricalPipes_Type5;
    }
}

TEST(TableExtents, TablesAndRequirementsStayOnTheSheetClearOfTheTitleBlockAndEachOther) {
    std::vector<ExtentCase> cases;
    // Twenty columns on a 400 mm pipe used to run 85 mm past the sheet's right edge.
    TesmarBuilder twenty = baseRecord();
    twenty.Params_CylindricalPipes_Type2 = {0, 30, 400, 500, 0, 180, 12, 1, 2, 20};
    cases.push_back({"202, twenty columns", Drawing_CylindricalPipes_Type2, twenty, 1});
    // A tall thin pipe: the second table used to land on the title block (205) or under the
    // requirements (203).
    TesmarBuilder inclined = tableRecord(5, 100, 1000);
    inclined.Params_CylindricalPipes_Type5.C1 = 30;  // the upper end cut too: two tables
    cases.push_back({"205 D 100 H 1000", Drawing_CylindricalPipes_Type5, inclined, 2});
    cases.push_back({"203 D 100 H 1000", Drawing_CylindricalPipes_Type3, tableRecord(3, 100, 1000), 2});
    for (int type : {2, 3, 4, 5})
        for (double D : {100.0, 700.0, 2000.0})
            for (double H : {600.0, 1000.0})
                cases.push_back({std::to_string(200 + type) + " D " + std::to_string(int(D)) + " H " + std::to_string(int(H)),
                                 builderOf(type), tableRecord(type, D, H, D > 1000 ? 20 : 12), type == 3 ? 2u : 1u});

    for (ExtentCase& c : cases) {
        SCOPED_TRACE(c.what);
        drawnSheet(c);
    }
}

// The transition and tee drawings place their tables by the same rule: inside the frame, off the
// title block, the requirements and each other, clear of what the views draw, for small and large
// fittings and for tables wider than the development; and no cell reads "-0".
TEST(TableExtents, TransitionAndTeeTablesStayOnTheFreeFieldClearOfTheViews) {
    std::vector<ExtentCase> cases;
    // A, B, D, H, X, Y, accuracy, s, curves in a table, count, bend-line label; 221 with the round
    // end inside the rectangle, 223 with it wider.
    const struct {
        const char* what;
        Builder builder;
        stParams_TransitionalPipes_Type1 p;
    } transitions[] = {
        {"221 small, offset", Drawing_TransitionalPipes_Type1, {100, 80, 50, 60, 10, 5, 12, 1, true, 12, true}},
        {"221 large, centred", Drawing_TransitionalPipes_Type1, {3000, 2000, 1500, 2500, 0, 0, 12, 2, true, 12, true}},
        {"221 dipping below the base", Drawing_TransitionalPipes_Type1, {400, 300, 300, 50, 0, 150, 6, 1, true, 12, false}},
        {"221 twenty columns", Drawing_TransitionalPipes_Type1, {400, 300, 200, 250, 30, 20, 12, 2, true, 20, false}},
        {"223 small, offset", Drawing_TransitionalPipes_Type12, {60, 60, 100, 80, 10, 10, 12, 1, true, 12, true}},
        {"223 large, centred", Drawing_TransitionalPipes_Type12, {1500, 1500, 2500, 2000, 0, 0, 12, 2, true, 12, true}},
        {"223 elongated", Drawing_TransitionalPipes_Type12, {100, 400, 150, 200, 0, 0, 12, 2, true, 12, false}},
        {"223 twenty columns", Drawing_TransitionalPipes_Type12, {200, 200, 500, 400, 30, 20, 12, 2, true, 20, false}},
    };
    for (const auto& t : transitions) {
        TesmarBuilder r = baseRecord();
        r.Params_TransitionalPipes_Type1 = t.p;
        cases.push_back({t.what, t.builder, r, 1});
    }

    auto tee2 = [](double D, double L, int count) {
        TesmarBuilder r = baseRecord();
        stParams_Tee_Type2& t = r.Params_Tee_Type2;
        t.D = D, t.L1 = L, t.L2 = L, t.L3 = L, t.s = 1;
        for (stParams_SubPart* p : {&t.Pipe_1, &t.Pipe_2, &t.Pipe_3})
            p->B = 30, p->CountPoints = 72, p->Name = L"Pipe", p->Sheet = r.Sheet, p->idxDimMethod = 1, p->CountDims = count;
        return r;
    };
    cases.push_back({"252 pipe 1, small", teePipe<1>, tee2(50, 40, 12), 1});
    cases.push_back({"252 pipe 2, large", teePipe<2>, tee2(2000, 3000, 12), 1});
    cases.push_back({"252 pipe 3, twenty columns", teePipe<3>, tee2(400, 500, 20), 1});

    auto tee3 = [](double d, double D, double L1, double L3, int count, double B) {
        TesmarBuilder r = baseRecord();
        stParams_Tee_Type3& t = r.Params_Tee_Type3;
        t.idxIsp = 0, t.A = 90, t.d = d, t.D = D, t.L1 = L1, t.L2 = L1 / 2, t.L3 = L3, t.L4 = 0, t.L5 = 0, t.c = 0;
        for (stParams_Tee_Pipe_Type3* p : {&t.BranchPipe, &t.Pipe}) {
            p->B = B, p->CountPoints = 72, p->Material = L"Сталь 20", p->Ro = 7.85, p->s = 1, p->k = 0.5;
            p->Name = L"Pipe", p->Sheet = r.Sheet, p->CountDims = count;
        }
        t.BranchPipe.idxDimMethod = 2;  // the table in the branch's full list
        t.Pipe.idxDimMethod = 0;        // the table in the main pipe's list
        return r;
    };
    const struct {
        const char* what;
        TesmarBuilder r;
    } tees3[] = {
        {"small", tee3(40, 60, 120, 60, 12, 0)},
        {"large", tee3(1500, 2000, 5000, 2500, 12, 0)},
        {"twenty points, the seam through the hole", tee3(400, 500, 1200, 600, 20, 90)},
        // A slim branch on a wide main pipe: the strip stands far above the development's origin,
        // from whose level the length and the x arrow are set.
        {"slim on a wide main pipe", tee3(156, 991, 1152, 846, 10, 90)},
    };
    for (const auto& t : tees3) {
        cases.push_back({std::string("253 branch, ") + t.what, Drawing_Tee_Type3_BranchPipe, t.r, 1});
        cases.push_back({std::string("253 main pipe, ") + t.what, Drawing_Tee_Type3_Pipe, t.r, 1});
    }

    // The reducing elbow's sectors, two tables each, on an A3 either way; tee 5's branch.
    auto elbow = [](bool vertical, int countDims) {
        TesmarBuilder r = baseRecord();
        r.Sheet.IsVerticalOrientation = vertical;
        stParams_Taps_Type4& k = r.Params_Taps_Type4;
        k.C = 90, k.d = 300, k.D = 500, k.R = 1000, k.CountSectors = 3, k.s = 1;
        k.Sector = {180, 12, {L"S1", L"S2", L"S3"}, {L"S1", L"S2", L"S3"}, {L"S1", L"S2", L"S3"}, r.Sheet, 0, countDims, {}};
        return r;
    };
    cases.push_back({"274 sector 1, A3 lying", elbowSector<1>, elbow(false, 12), 2});
    cases.push_back({"274 sector 3, A3 upright", elbowSector<3>, elbow(true, 12), 2});
    cases.push_back({"274 sector 2, twenty columns", elbowSector<2>, elbow(false, 20), 2});
    auto tee5 = [](double B, int countDims) {
        TesmarBuilder r = baseRecord();
        stParams_Tee_Type5& t = r.Params_Tee_Type5;
        t.idxSposobBuild = 0, t.Ar = 45, t.Lp = 450, t.D = 400, t.dtr = 300, t.dp = 250, t.Ltr = 500, t.s = 1;
        t.Branch.B = B, t.Branch.CountPoints = 24, t.Branch.Name = L"Branch", t.Branch.Sheet = r.Sheet;
        t.Branch.idxDimMethod = 0, t.Branch.CountDims = countDims;
        t.Trunk.B = 180, t.Trunk.CountPoints = 24;  // the tee is evaluated whole
        return r;
    };
    cases.push_back({"255 branch, seam outside", Drawing_Tee_Type5_Branch, tee5(0, 12), 1});
    cases.push_back({"255 branch, seam inside, sixteen columns", Drawing_Tee_Type5_Branch, tee5(250, 16), 1});

    for (ExtentCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Sheet sheet = drawnSheet(c);
        for (const std::string& text : sheet.cells) EXPECT_FALSE(negativeZero(text)) << text;
    }
}

}  // namespace
