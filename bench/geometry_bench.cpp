// How long the stand-in takes for the heaviest things a development drawing asks of the geometry:
// cutting a dense point curve by many station lines, walking it point by point for a coordinate
// table, and measuring the blank's area.
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "hostsim/geometry/area_mass.h"
#include "hostsim/geometry/sim_curves.h"

namespace {

using vtapi::Point2D;

// The top edge of a developed cylinder cut at an angle: one wave over the girth.
std::vector<Point2D> wave(int count, double girth, double base, double height, bool backwards) {
    std::vector<Point2D> points;
    for (int i = 0; i < count; ++i) {
        const double x = girth * i / (count - 1);
        points.push_back({x, base + height * std::cos(2 * M_PI * x / girth)});
    }
    if (backwards) std::reverse(points.begin(), points.end());
    return points;
}

void IntersectPointCurveWithStationLines(benchmark::State& state) {
    auto g = hostsim::makePlaneGeometry();
    const double girth = 1000;
    auto curve = hostsim::makePointCurve(wave(400, girth, 300, 80, false), false);
    std::vector<Point2D> points;
    // Each round's lines a hair beside the last round's: a curve keeps the crossings of the lines
    // asked across it, and the same lines again would time only that.
    double shift = 0;
    for (auto _ : state) {
        size_t found = 0;
        for (int i = 0; i < 400; ++i) {
            curve->Intersect(points, g->MakeLine(girth * (i + 0.5) / 400 + shift, 0, 90));
            found += points.size();
        }
        shift += 1e-9;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(IntersectPointCurveWithStationLines)->Unit(benchmark::kMillisecond);

// A coordinate table of a thousand points on a thousand-point development edge: each point walked
// on from the last by an equal arc.
void WalkPointCurveByEqualArcs(benchmark::State& state) {
    const double girth = 1000;
    auto curve = hostsim::makePointCurve(wave(1000, girth, 300, 80, false), false);
    const double step = curve->GetLength() / 1000;
    for (auto _ : state) {
        double x = 0, y = 380;
        for (int i = 1; i < 1000; ++i) curve->MovePointAlong(x, y, 1, 1, step);
        benchmark::DoNotOptimize(x + y);
    }
}
BENCHMARK(WalkPointCurveByEqualArcs)->Unit(benchmark::kMillisecond);

void AreaOfDevelopmentOutline(benchmark::State& state) {
    auto g = hostsim::makePlaneGeometry();
    const double girth = 1000;
    // Top and bottom edges of 97 points each (96 stations), joined by the two seam edges,
    // handed over in a shuffled order as a drawing's group holds them.
    std::vector<vtapi::SmartPtr<vtapi::IVortanAPIObject>> outline;
    for (auto& c : {hostsim::makePointCurve(wave(97, girth, 300, 80, true), false),
                    g->MakeSegment(0, 380, 0, 40), hostsim::makePointCurve(wave(97, girth, 0, 40, false), false),
                    g->MakeSegment(girth, 380, girth, 40)})
        outline.push_back(c.query<vtapi::IVortanAPIObject>());
    std::shuffle(outline.begin(), outline.end(), std::mt19937(7));
    auto result = hostsim::makeAreaMassResult();
    auto options = hostsim::makeAreaMassOptions();
    for (auto _ : state) {
        // New curve objects over the same pieces each round: a curve keeps its pieces' integrals.
        std::vector<vtapi::SmartPtr<vtapi::IVortanAPIObject>> fresh;
        for (const auto& piece : outline)
            fresh.push_back(hostsim::makeJoinedCurve({piece.query<vtapi::ICurve2D>()}).query<vtapi::IVortanAPIObject>());
        g->CalcAreaMass(fresh, result, options);
        benchmark::DoNotOptimize(result->GetArea());
    }
    if (std::abs(result->GetArea() - 300 * girth) > 1e-6 * 300 * girth) state.SkipWithError("wrong area");
}
BENCHMARK(AreaOfDevelopmentOutline)->Unit(benchmark::kMicrosecond);

}  // namespace
