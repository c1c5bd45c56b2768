// One outer size per part: what a part sketches, grown by the sheet on its thickness side (1 out
// of the sketch, 0 into it), is the outer size its flat outline is developed from. A part 2s too
// large is heavier than its drawing says and does not meet the pipe its outline was cut for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

#include "geometry/Cone.h"
#include "geometry/Cylinder.h"
#include "geometry/OffsetPipe.h"
#include "geometry/RidgeCut.h"
#include "geometry/ShapedSection.h"
#include "geometry/Transition.h"
#include "models/Model_ConicalPipes.h"
#include "models/Model_CylindricalPipes.h"
#include "models/Model_ShapedPipes.h"
#include "models/Model_TransitionalPipes.h"
#include "models/support/model_run.h"

namespace {

using namespace model_run;
using std::numbers::pi;

constexpr double kK = 0.4;  // baseRecord's

struct Box {
    double x0 = std::numeric_limits<double>::infinity(), y0 = x0;
    double x1 = -std::numeric_limits<double>::infinity(), y1 = x1;
    void add(double x, double y) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
};

std::vector<nlohmann::json> featuresOfKind(const nlohmann::json& content, const std::string& kind) {
    std::vector<nlohmann::json> found;
    for (const auto& f : content["features"])
        if (f["kind"] == kind) found.push_back(f);
    return found;
}

// The box round a sketch's shapes; circles and arcs count whole (every arc here is at least a
// half circle about its centre's axis).
Box sketchBox(const nlohmann::json& sketch) {
    Box b;
    for (const auto& o : sketch["drawing"]["views"][0]["objects"]) {
        const auto& v = o["values"];
        if (o["kind"] == "segment") {
            b.add(v["X1"].get<double>(), v["Y1"].get<double>());
            b.add(v["X2"].get<double>(), v["Y2"].get<double>());
        } else if (o["kind"] == "circle" || o["kind"] == "arc") {
            const double r = v["Radius"].get<double>();
            b.add(v["Xc"].get<double>() - r, v["Yc"].get<double>() - r);
            b.add(v["Xc"].get<double>() + r, v["Yc"].get<double>() + r);
        }
    }
    return b;
}

// The one sheet body of a part and its thickness side.
nlohmann::json sheetBody(const nlohmann::json& content) {
    auto bodies = featuresOfKind(content, "sheetBody");
    const auto sections = featuresOfKind(content, "sectionSheetBody");
    bodies.insert(bodies.end(), sections.begin(), sections.end());
    EXPECT_EQ(bodies.size(), 1u);
    return bodies.empty() ? nlohmann::json{} : bodies.front();
}

// How far the sheet reaches out of a sketched size, across it: 2s out (side 1), none (side 0).
double grownBy(const nlohmann::json& body, double across) {
    return firstArg(body, "SetThicknessSide") == 1 ? 2.0 * across : 0.0;
}

// Outer diameter a round development of length L assumes: its neutral layer lies (1 - k)s inside.
double outerOfRoundDevelopment(double L, double s) { return L / pi + 2.0 * s * (1.0 - kK); }

double lengthOf(const geometry::Outline& outline) {
    Box b;
    for (const auto& piece : outline)
        for (const auto& p : piece.points) b.add(p.x, p.y);
    return b.width();
}

struct Sizes {
    std::vector<double> part;     // from the part's sketches and thickness side
    std::vector<double> outline;  // what its flat outline is developed from
};

using Check = std::function<Sizes(const nlohmann::json& content, const TesmarBuilder& r)>;

// A round pipe: the sketch's diameter grown by the sheet, against its development's length.
Check roundPipe(std::function<double(const TesmarBuilder&)> developedLength, std::function<double(const TesmarBuilder&)> s) {
    return [=](const nlohmann::json& content, const TesmarBuilder& r) {
        const double D = sketchBox(featuresOfKind(content, "sketch").front()).width() +
                         grownBy(sheetBody(content), s(r));
        return Sizes{{D}, {outerOfRoundDevelopment(developedLength(r), s(r))}};
    };
}

TEST(PartOuterSize, EveryPartGrowsFromItsSketchToTheSizeItsOutlineIsDevelopedFrom) {
    using R = const TesmarBuilder&;
    struct Case {
        const char* what;
        std::function<void(TesmarBuilder&)> fill;
        std::function<nlohmann::json(Host&, TesmarBuilder&)> build;
        Check check;
    };
    auto part = [](Builder b) {
        return [b](Host& host, TesmarBuilder& r) { return contentOf(host.build(b, r)); };
    };
    using ComponentFn = std::wstring (*)(Document&, const TesmarBuilder&, const geometry::OffsetPipeFitting&);
    auto component = [](ComponentFn b) {
        return [b](Host& host, TesmarBuilder& r) {
            auto doc = host.app.addDocument(vtapi::vtDocumentTypePart);
            Document document = asDocument(doc);
            b(document, r, geometry::OffsetPipeFitting::evaluate(r).fitting.as<geometry::OffsetPipeFitting>());
            return contentOf(doc);
        };
    };
    auto offset = [](TesmarBuilder& r) {
        auto& p = r.Params_TransitionalPipes_Type2;
        p = {0, 100.0, 100.0, 150.0, 600.0, 200.0, 0.0, L"ТСМ.222", L"TSM.222", L"Utka", 2.0, {}, {}, {}};
        p.LeftPipe = {0.0, 24, L"ТСМ.222.01", L"TSM.222.01", L"Left", {}, 0, 12, L""};
        p.TransitionPipe = {180.0, 36, L"ТСМ.222.02", L"TSM.222.02", L"Middle", {}, 0, 12, L""};
        p.RightPipe = {90.0, 48, L"ТСМ.222.03", L"TSM.222.03", L"Right", {}, 0, 12, L""};
    };
    // The offset's pipes are developed as round pipes of its D.
    const Check offsetPipe = roundPipe([](R r) { return geometry::neutralCircle(r.Params_TransitionalPipes_Type2.D,
                                                                                 r.Params_TransitionalPipes_Type2.s, kK).L; },
                                       [](R r) { return r.Params_TransitionalPipes_Type2.s; });

    // The transition: the rectangle's sides and the round end, each against the development's
    // base side (B), side triangle (A) and the round end its fans are developed to.
    const Check transition = [](const nlohmann::json& content, R r) {
        const auto& p = r.Params_TransitionalPipes_Type1;
        const double grown = grownBy(sheetBody(content), p.s);
        // 223 sketches its round end first, 221 its rectangle.
        const auto sketches = featuresOfKind(content, "sketch");
        auto isRound = [](const nlohmann::json& sketch) { return sketch["drawing"]["views"][0]["objects"][0]["kind"] == "arc"; };
        const auto kind = isRound(sketches.front()) ? geometry::TransitionKind::RoundWider : geometry::TransitionKind::RoundInside;
        Sizes sizes;
        for (const auto& sketch : sketches) {
            const Box b = sketchBox(sketch);
            if (isRound(sketch)) sizes.part.push_back(b.width() + grown);
            else sizes.part.insert(sizes.part.end(), {b.width() + grown, b.height() + grown});
        }
        const auto dev = geometry::developTransition(*geometry::completeTransition(p, kind), kK);
        const auto& l = dev->layout;
        const double t = 2.0 * p.s * (1.0 - kK);
        const double A = std::hypot(l.left.K.x - l.FL.x, l.left.K.y - l.FL.y) + t;
        const double B = std::hypot(l.FR.x - l.FL.x, l.FR.y - l.FL.y) + t;
        // The round end the fans were developed to: the first fan's corner Q lies at (-a, b) for
        // 221, (a, -b) for 223, and its first and last points, at their true lengths from the
        // corner, stand on the circle at 180 and 90 degrees (221) or at 0 and -90 (223). The two
        // squared lengths differ by 2 r times a known length, which gives the radius.
        const bool inside = kind == geometry::TransitionKind::RoundInside;
        const double a = (A - t) / 2, b = (B - t) / 2;
        const double qx = inside ? -a : a, qy = inside ? b : -b;
        const double first = inside ? 180 : 0, last = first - 90;
        auto squared = [](vtapi::Point2D u, vtapi::Point2D v) { return (u.x - v.x) * (u.x - v.x) + (u.y - v.y) * (u.y - v.y); };
        const double across = (p.X - qx) * (std::cos(first * pi / 180) - std::cos(last * pi / 180)) +
                              (p.Y - qy) * (std::sin(first * pi / 180) - std::sin(last * pi / 180));
        const double Dn = (squared(l.left.first.front(), l.FL) - squared(l.left.first.back(), l.FL)) / across;
        if (kind == geometry::TransitionKind::RoundWider) sizes.outline = {Dn + t, A, B};
        else sizes.outline = {A, B, Dn + t};
        return sizes;
    };

    // Shaped ducts: the neutral perimeter of the sketched section, grown by the sheet and bent
    // round its bend radius, against the developed strip's length with its gap.
    const Check rect = [](const nlohmann::json& content, R r) {
        const auto& p = r.Params_ShapedPipes_Rect;
        const nlohmann::json body = sheetBody(content);
        const Box b = sketchBox(featuresOfKind(content, "sketch").front());
        EXPECT_EQ(firstArg(body, "SetThicknessSide"), 1);
        const double rv = firstArg(body, "SetBendRadius").get<double>();  // of the inner surface
        const double part = 2.0 * (b.width() - 2.0 * rv) + 2.0 * (b.height() - 2.0 * rv) + 2.0 * pi * (rv + kK * p.s);
        const auto strip = geometry::developRectStrip(*geometry::completeRectSection(p), kK);
        return Sizes{{part}, {lengthOf(strip->outline) + p.Z}};
    };
    const Check polygon = [](const nlohmann::json& content, R r) {
        const auto& p = r.Params_ShapedPipes_Polygon;
        const nlohmann::json body = sheetBody(content);
        const Box b = sketchBox(featuresOfKind(content, "sketch").front());
        EXPECT_EQ(firstArg(body, "SetThicknessSide"), 1);
        const double rv = firstArg(body, "SetBendRadius").get<double>() + kK * p.s;
        const double ri = b.x1 + kK * p.s;  // face 0 stands square to +X
        const double part = p.n * (2.0 * (ri - rv) * std::tan(pi / p.n) + 2.0 * pi * rv / p.n);
        const auto strip = geometry::developPolygonStrip(*geometry::completePolygonSection(p), kK);
        return Sizes{{part}, {lengthOf(strip->outline)}};
    };
    const Check flatOval = [](const nlohmann::json& content, R r) {
        const auto& p = r.Params_ShapedPipes_FlatOval;
        const nlohmann::json body = sheetBody(content);
        const Box b = sketchBox(featuresOfKind(content, "sketch").front());
        EXPECT_EQ(firstArg(body, "SetThicknessSide"), 0);
        const double rn = b.width() / 2.0 - (1.0 - kK) * p.s;
        const double part = 2.0 * (b.height() - b.width()) + 2.0 * pi * rn;
        const auto strip = geometry::developFlatOvalStrip(*geometry::completeFlatOvalSection(p), kK);
        return Sizes{{part}, {lengthOf(strip->outline) + p.Z}};
    };

    // Cones: the outer diameter the developments take their neutral layer from. A revolved wall
    // is its own profile; a body through sections grows from its lowest section.
    auto revolved = [](std::function<double(R)> D) {
        return Check([=](const nlohmann::json& content, R r) {
            return Sizes{{2.0 * sketchBox(featuresOfKind(content, "sketch").front()).x1}, {D(r)}};
        });
    };
    auto sections = [](std::function<double(R)> D, std::function<double(R)> across) {
        return Check([=](const nlohmann::json& content, R r) {
            const double sketched = sketchBox(featuresOfKind(content, "sketch").front()).width();
            return Sizes{{sketched + grownBy(sheetBody(content), across(r))}, {D(r)}};
        });
    };

    const Case cases[] = {
        {"201", [](TesmarBuilder& r) { r.Params_CylindricalPipes_Type1 = {100, 300, 2}; }, part(Model_CylindricalPipes_Type1),
         roundPipe([](R r) { return lengthOf(geometry::developStraightPipe(r.Params_CylindricalPipes_Type1, kK).outline); },
                   [](R r) { return r.Params_CylindricalPipes_Type1.s; })},
        {"202", [](TesmarBuilder& r) { r.Params_CylindricalPipes_Type2 = {0, 30, 400, 500, 0, 45, 12, 2, 0, 0}; },
         part(Model_CylindricalPipes_Type2),
         roundPipe([](R r) { return lengthOf(geometry::developInclinedEnd(*geometry::completeInclinedEnd(r.Params_CylindricalPipes_Type2), kK).outline); },
                   [](R r) { return r.Params_CylindricalPipes_Type2.s; })},
        {"203", [](TesmarBuilder& r) { r.Params_CylindricalPipes_Type3 = {15, 20, 400, 600, 90, 180, 13, 3, 0, 0}; },
         part(Model_CylindricalPipes_Type3),
         roundPipe([](R r) { return lengthOf(geometry::developBothEndsCut(*geometry::completeBothEndsCut(r.Params_CylindricalPipes_Type3), kK).outline); },
                   [](R r) { return r.Params_CylindricalPipes_Type3.s; })},
        {"204", [](TesmarBuilder& r) { r.Params_CylindricalPipes_Type4 = {0, 30, 20, 400, 500, 0, 0, 30, 24, 2, 0, 12}; },
         part(Model_CylindricalPipes_Type4),
         roundPipe([](R r) { return lengthOf(geometry::developRidgeCutPipe(*geometry::completeRidgeCutPipe(r.Params_CylindricalPipes_Type4), kK).development.outline); },
                   [](R r) { return r.Params_CylindricalPipes_Type4.s; })},
        {"205", [](TesmarBuilder& r) { r.Params_CylindricalPipes_Type5 = {0, 25, 15, 400, 600, 0, 75, 30, 12, 2, 0, 0}; },
         part(Model_CylindricalPipes_Type5),
         roundPipe([](R r) { return lengthOf(geometry::developInclinedPipe(*geometry::completeInclinedPipe(r.Params_CylindricalPipes_Type5), kK).outline); },
                   [](R r) { return r.Params_CylindricalPipes_Type5.s; })},
        {"211", [](TesmarBuilder& r) { r.Params_ConicalPipes_Type1 = {2, 200, 0, 40, 3}; }, part(Model_ConicalPipes_Type1),
         revolved([](R r) { return r.Params_ConicalPipes_Type1.D; })},
        {"212", [](TesmarBuilder& r) { r.Params_ConicalPipes_Type2 = {0, 200, 400, 300, 0, 2}; }, part(Model_ConicalPipes_Type2),
         sections([](R r) { return r.Params_ConicalPipes_Type2.D; }, [](R r) { return r.Params_ConicalPipes_Type2.s; })},
        {"213", [](TesmarBuilder& r) { r.Params_ConicalPipes_Type3 = {0, 30, 300, 50, 120, 0, 0, 24, 2, 0, 12}; },
         part(Model_ConicalPipes_Type3), revolved([](R r) { return r.Params_ConicalPipes_Type3.D; })},
        {"214", [](TesmarBuilder& r) { r.Params_ConicalPipes_Type4 = {0, 15, 25, 0, 300, 20, 200, 0, 0, 0, 24, 2, 0, 12}; },
         part(Model_ConicalPipes_Type4), revolved([](R r) { return r.Params_ConicalPipes_Type4.D; })},
        {"215", [](TesmarBuilder& r) { r.Params_ConicalPipes_Type5 = {0, 200, 400, 300, 100, 0, 0, 24, 2, 0, 12}; },
         part(Model_ConicalPipes_Type5),
         sections([](R r) { return r.Params_ConicalPipes_Type5.D; }, [](R r) { return r.Params_ConicalPipes_Type5.s; })},
        // The lowest section of the oblique-ended cone lies below D, where the cone is wider;
        // across it the sheet is s / cos of the half angle thick, as the development takes it.
        {"216", [](TesmarBuilder& r) { r.Params_ConicalPipes_Type6 = {0, 20, 0, 200, 400, 0, 300, 0, 24, 2, 0, 12}; },
         part(Model_ConicalPipes_Type6),
         sections([](R r) { return 2.0 * geometry::completeInclinedCone(r.Params_ConicalPipes_Type6)->R1; },
                  [](R r) {
                      const auto cone = geometry::completeInclinedCone(r.Params_ConicalPipes_Type6);
                      return r.Params_ConicalPipes_Type6.s / std::cos(cone->halfAngle * pi / 180.0);
                  })},
        {"221", [](TesmarBuilder& r) { r.Params_TransitionalPipes_Type1 = {300, 200, 100, 250, 20, 10, 12, 2.0, false, 0, false}; },
         part(Model_TransitionalPipes_Type1), transition},
        {"223", [](TesmarBuilder& r) { r.Params_TransitionalPipes_Type1 = {300, 200, 250, 250, 20, 10, 12, 2.0, false, 0, false}; },
         part(Model_TransitionalPipes_Type12), transition},
        {"222 left pipe", offset, component(Model_TransitionalPipes_Type2_LeftPipe), offsetPipe},
        {"222 transition pipe", offset, component(Model_TransitionalPipes_Type2_TransitionPipe), offsetPipe},
        {"222 right pipe", offset, component(Model_TransitionalPipes_Type2_RightPipe), offsetPipe},
        {"231", [](TesmarBuilder& r) { r.Params_ShapedPipes_Rect = {300, 200, 500, 5, 30, 20, 2, 12, 2.0, 0, false}; },
         part(Model_ShapedPipes_Rect), rect},
        {"232", [](TesmarBuilder& r) { r.Params_ShapedPipes_Polygon = {0, 0, 50, 400, 5, 30, 20, 6, 12, 2.0, 0, false}; },
         part(Model_ShapedPipes_Polygon), polygon},
        {"233", [](TesmarBuilder& r) { r.Params_ShapedPipes_FlatOval = {100, 300, 400, 30, 20, 3, 12, 2.0, 0, false}; },
         part(Model_ShapedPipes_FlatOval), flatOval},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        TesmarBuilder r = baseRecord();
        c.fill(r);
        const nlohmann::json content = c.build(host, r);
        ASSERT_FALSE(content["features"].empty());
        const Sizes sizes = c.check(content, r);
        ASSERT_EQ(sizes.part.size(), sizes.outline.size());
        for (size_t i = 0; i < sizes.part.size(); ++i) EXPECT_NEAR(sizes.part[i], sizes.outline[i], 1e-6) << i;
    }
}

}  // namespace
