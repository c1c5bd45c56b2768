"""Reads every SPLINE of a DXF with ezdxf and prints points of the curve ezdxf makes of it.

One line per point: "<spline index> <parameter> <x> <y>", `per_span` points in every knot span,
ends included. The parameter is the file's own knot value, so the reader's curve can be compared
with the writer's at the same parameters.
"""
import sys

import ezdxf


def main(filename, per_span):
    doc = ezdxf.readfile(filename)
    splines = doc.modelspace().query("SPLINE")
    for index, spline in enumerate(splines):
        tool = spline.construction_tool()
        knots = sorted(set(spline.knots))
        for a, b in zip(knots, knots[1:]):
            for j in range(per_span + 1):
                t = a + (b - a) * j / per_span
                p = tool.point(t)
                print(index, repr(t), repr(p.x), repr(p.y))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], int(sys.argv[2])))
