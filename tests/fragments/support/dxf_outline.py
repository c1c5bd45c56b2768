"""Reads a flat outline's DXF with ezdxf and chains its entities end to end.

Prints one line: "chained|open <audit errors> <closed loops> <enclosed area>". Pieces must meet
within 1e-6 mm; arcs and splines are followed as fine polylines from their DXF start to end.
"""
import sys

import ezdxf

JOINT = 1e-6


def points_of(entity):
    kind = entity.dxftype()
    if kind == "LINE":
        return [entity.dxf.start, entity.dxf.end]
    if kind == "SPLINE":
        return list(entity.construction_tool().flattening(1e-7, segments=64))
    return list(entity.flattening(1e-7))


def near(a, b):
    return abs(a[0] - b[0]) <= JOINT and abs(a[1] - b[1]) <= JOINT


def main(filename):
    doc = ezdxf.readfile(filename)
    errors = len(doc.audit().errors)
    pieces = [[(v.x, v.y) for v in points_of(e)] for e in doc.modelspace()]
    loops, area = 0, 0.0
    unused = list(range(len(pieces)))
    while unused:
        loop = list(pieces[unused.pop(0)])
        while not near(loop[-1], loop[0]):
            for i in unused:
                p = pieces[i]
                if near(p[0], loop[-1]):
                    loop += p[1:]
                    break
                if near(p[-1], loop[-1]):
                    loop += list(reversed(p))[1:]
                    break
            else:
                print("open", errors, loops, 0.0)
                return 0
            unused.remove(i)
        loops += 1
        area += 0.5 * sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(loop, loop[1:] + loop[:1]))
    print("chained", errors, loops, repr(abs(area)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
