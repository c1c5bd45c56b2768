"""Reads every flat outline DXF named in a list file (one path a line) in one process.

Prints one JSON line per file: {"file", "read", "chained", "errors", "loops", "area"}, the area
being the largest loop's less the others (the holes cut inside it). A file ezdxf cannot read is
reported with "read": false and the reading goes on with the next one.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "common"))

import ezdxf  # noqa: E402
from dxf_loops import near, piece_of, print_each_listed  # noqa: E402


def loops_of(pieces):
    """The absolute areas of the loops the pieces chain into; None when they do not chain."""
    areas = []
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
                return None
            unused.remove(i)
        areas.append(abs(twice) / 2)
    return areas


def read(name):
    result = {"file": name, "read": False, "chained": False, "errors": -1, "loops": 0, "area": 0.0}
    try:
        doc = ezdxf.readfile(name)
        result["errors"] = len(doc.audit().errors)
        areas = loops_of([piece_of(e) for e in doc.modelspace()])
        result["read"] = True
    except Exception as error:  # a damaged file is a finding, not the end of the table
        result["error"] = str(error)
        return result
    if areas is not None:
        areas.sort(reverse=True)
        result.update(chained=True, loops=len(areas), area=(areas[0] - sum(areas[1:])) if areas else 0.0)
    return result


if __name__ == "__main__":
    sys.exit(print_each_listed(sys.argv[1], read))
