"""Reads a flat outline's DXF with ezdxf and chains its entities end to end.

Prints one line per file named: "chained|open <audit errors> <closed loops> <enclosed area> <entity
types>", and exits 2 when the pieces of any of them do not chain. Pieces must meet within 1e-6 mm.
"""
import sys

import ezdxf

JOINT = 1e-6


def points_of(entity):
    """The entity as a fine polyline from its DXF start to its end (not through a Bezier
    approximation of arcs, which alone would be off by a few parts in a million)."""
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
    entities = list(doc.modelspace())
    kinds = " ".join(sorted({e.dxftype() for e in entities}))
    pieces = [[(v.x, v.y) for v in points_of(e)] for e in entities]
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
                print("open", errors, loops, 0.0, kinds)
                return 2
            unused.remove(i)
        loops += 1
        area += 0.5 * sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(loop, loop[1:] + loop[:1]))
    print("chained", errors, loops, repr(abs(area)), kinds)
    return 0


if __name__ == "__main__":
    sys.exit(max(main(name) for name in sys.argv[1:]))
