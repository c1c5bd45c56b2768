"""Reads a DXF outline with ezdxf: audit errors, the entities chained into loops, the area.

Prints one line: "<audit errors> <loops> <area> <entity types>"; exits 2 when the pieces do not
chain end to end within 1e-6 mm.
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


def main(filename):
    doc = ezdxf.readfile(filename)
    auditor = doc.audit()
    pieces = []
    kinds = set()
    for entity in doc.modelspace():
        kinds.add(entity.dxftype())
        points = [(v.x, v.y) for v in points_of(entity)]
        pieces.append(points)
    loops = 0
    area = 0.0
    unused = list(range(len(pieces)))
    while unused:
        loop = list(pieces[unused.pop(0)])
        while abs(loop[-1][0] - loop[0][0]) > JOINT or abs(loop[-1][1] - loop[0][1]) > JOINT:
            end = loop[-1]
            for i in unused:
                p = pieces[i]
                if abs(p[0][0] - end[0]) <= JOINT and abs(p[0][1] - end[1]) <= JOINT:
                    loop += p[1:]
                    break
                if abs(p[-1][0] - end[0]) <= JOINT and abs(p[-1][1] - end[1]) <= JOINT:
                    loop += list(reversed(p))[1:]
                    break
            else:
                print(len(auditor.errors), loops, 0, " ".join(sorted(kinds)))
                return 2
            unused.remove(i)
        loops += 1
        area += 0.5 * sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(loop, loop[1:] + loop[:1]))
    print(len(auditor.errors), loops, repr(abs(area)), " ".join(sorted(kinds)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
