"""Reads the curves and lines of every flat outline DXF named in a list file (one path a line), in
one process.

Prints one JSON line per file: {"file", "curves": [length of each SPLINE, in the file's order],
"lines": [[x1, y1, x2, y2] of each LINE]}. A spline's length is its speed integrated span by span
(eight-point Gauss-Legendre on each knot span), on the B-spline the file holds, with no flattening.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "common"))

import ezdxf  # noqa: E402
from dxf_loops import print_each_listed  # noqa: E402

NODES = [0.1834346424956498, 0.5255324099163290, 0.7966664774136267, 0.9602898564975363]
WEIGHTS = [0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763]


def spline_length(entity):
    tool = entity.construction_tool()
    knots = tool.knots()
    lo, hi = knots[tool.degree], knots[len(knots) - tool.degree - 1]
    spans = sorted({k for k in knots if lo <= k <= hi})
    length = 0.0
    for t0, t1 in zip(spans, spans[1:]):
        mid, half = (t0 + t1) / 2, (t1 - t0) / 2
        for node, weight in zip(NODES, WEIGHTS):
            for t in (mid - half * node, mid + half * node):
                d = tool.derivative(t, n=1)[1]
                length += weight * half * math.hypot(d.x, d.y)
    return length


def read(name):
    result = {"file": name, "curves": [], "lines": []}
    try:
        for entity in ezdxf.readfile(name).modelspace():
            if entity.dxftype() == "SPLINE":
                result["curves"].append(spline_length(entity))
            elif entity.dxftype() == "LINE":
                s, e = entity.dxf.start, entity.dxf.end
                result["lines"].append([s.x, s.y, e.x, e.y])
    except Exception as error:  # a damaged file is a finding, not the end of the table
        result["error"] = str(error)
    return result


if __name__ == "__main__":
    sys.exit(print_each_listed(sys.argv[1], read))
