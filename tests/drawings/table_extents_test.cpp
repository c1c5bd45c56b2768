// Every coordinate table and the technical requirements, as the saved drawing places them, stay
// inside the frame, off the title block and off each other: values lost in print are lost to the
// shop. The boxes are computed from the saved file alone (views' origins and scales, tables'
// corners, rows and columns, the requirements' place), not from the library's own rule.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "drawings/Drawing_CylindricalPipes.h"
#include "drawings/support/drawing_run.h"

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
};

// Sheet millimetres, y up from the bottom edge. The frame: 20 mm binding margin, 5 mm elsewhere;
// the title block 185 x 55 in the bottom right corner; the requirements in their frame, or placed
// by the host above the title block (at most 185 wide, to 90 mm).
Sheet sheetOf(const nlohmann::json& saved, const hostsim::SimDrawingDocument& drawing) {
    double W = 0.0, H = 0.0;  // the sheet's size by its format, as the host gives it
    hostsim::sheetSize(drawing.sheet, W, H);
    Sheet s{{20, 5, W - 5, H - 5}, {W - 190, 5, W - 5, 60}, {W - 190, 60, W - 5, 90}, {}};
    const auto& req = saved["techRequirements"];
    if (req["autoPlacement"] == 0) {
        const auto& f = req["frame"];
        s.requirements = {std::min(f[0].get<double>(), f[2].get<double>()), std::min(f[1].get<double>(), f[3].get<double>()),
                          std::max(f[0].get<double>(), f[2].get<double>()), std::max(f[1].get<double>(), f[3].get<double>())};
    }
    for (const auto& view : saved["views"]) {
        const double vx = view["x"].get<double>(), vy = view["y"].get<double>(), m = view["scale"].get<double>();
        for (const auto& o : view["objects"]) {
            if (o["kind"] != "table") continue;
            const auto& v = o["values"];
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

struct Case {
    std::string what;
    Builder builder;
    TesmarBuilder record;
    size_t tables;
};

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
    std::vector<Case> cases;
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

    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        const auto doc = host.draw(c.builder, c.record);
        const nlohmann::json saved = savedDrawing(host);
        ASSERT_FALSE(saved.is_null());
        const Sheet sheet = sheetOf(saved, drawingOf(doc));
        ASSERT_EQ(sheet.tables.size(), c.tables);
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
}

}  // namespace
