"""Reads a flat outline's DXF with ezdxf and chains its entities end to end.

Prints one line per file named: "chained|open <audit errors> <closed loops> <enclosed area> <entity
types>", and exits 2 when the pieces of any of them do not chain. Pieces must meet within 1e-6 mm.
"""
import json
import math
import sys

import ezdxf

JOINT = 1e-6

# Three-point Gauss-Legendre nodes and weights on [0, 1]: exact for the fifth-degree integrand
# x·y' - y·x' of a cubic span.
GAUSS = [(0.5 - math.sqrt(0.15), 5 / 18), (0.5, 8 / 18), (0.5 + math.sqrt(0.15), 5 / 18)]


def polyline_sweep(points):
    """Twice the area swept from the origin along a polyline."""
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(points, points[1:]))


def spline_sweep(tool):
    """Twice the area swept from the origin along a B-spline, span by span by quadrature: exact
    for a polynomial spline of degree 3 or less, with no flattening."""
    knots = tool.knots()
    lo, hi = knots[tool.degree], knots[len(knots) - tool.degree - 1]
    spans = sorted({k for k in knots if lo <= k <= hi})
    twice = 0.0
    for t0, t1 in zip(spans, spans[1:]):
        for u, w in GAUSS:
            p, d = tool.derivative(t0 + u * (t1 - t0), n=1)
            twice += w * (t1 - t0) * (p.x * d.y - p.y * d.x)
    return twice


def piece_of(entity):
    """The entity's DXF start and end, and twice the area swept from the origin from one to the
    other: lines and splines exactly, anything else (arcs) along a fine polyline, not through a
    Bezier approximation, which alone would be off by a few parts in a million."""
    kind = entity.dxftype()
    if kind == "LINE":
        start, end = entity.dxf.start, entity.dxf.end
        return (start.x, start.y), (end.x, end.y), polyline_sweep([start, end])
    if kind == "SPLINE":
        tool = entity.construction_tool()
        if tool.degree <= 3 and not tool.is_rational:
            start, end = tool.point(0), tool.point(tool.max_t)
            return (start.x, start.y), (end.x, end.y), spline_sweep(tool)
        points = list(tool.flattening(1e-7, segments=64))
    else:
        points = list(entity.flattening(1e-7))
    return (points[0].x, points[0].y), (points[-1].x, points[-1].y), polyline_sweep(points)


def print_each_listed(listing, read):
    """Reads every file named in a list file (one path a line) in this one process and prints what
    `read` makes of each as a JSON line, flushed at once so the caller sees each file as it comes."""
    with open(listing, encoding="utf-8") as names:
        for name in names.read().splitlines():
            if name:
                print(json.dumps(read(name), ensure_ascii=False), flush=True)
    return 0


def near(a, b):
    return abs(a[0] - b[0]) <= JOINT and abs(a[1] - b[1]) <= JOINT


def main(filename):
    doc = ezdxf.readfile(filename)
    errors = len(doc.audit().errors)
    entities = list(doc.modelspace())
    kinds = " ".join(sorted({e.dxftype() for e in entities}))
    pieces = [piece_of(e) for e in entities]
    loops, area = 0, 0.0
    unused = list(range(len(pieces)))
    while unused:
        first, at, twice = pieces[unused.pop(0)]
        while not near(at, first):
            for i in unused:
                start, end, sweep = pieces[i]
                if near(start, at):
                    at, twice = end, twice + sweep
                    break
                if near(end, at):
                    at, twice = start, twice - sweep
                    break
            else:
                print("open", errors, loops, 0.0, kinds)
                return 2
            unused.remove(i)
        loops += 1
        area += twice / 2
    print("chained", errors, loops, repr(abs(area)), kinds)
    return 0


if __name__ == "__main__":
    sys.exit(max(main(name) for name in sys.argv[1:]))
