"""The ezdxf side of the benchmark's OPEN figure: how long ezdxf.readfile takes for
a drawing, and how much memory it needs.

ezdxf_readfile.py DRAWING ROUNDS OUTPUT

reads DRAWING ROUNDS times and writes to OUTPUT one line the benchmark program
reads:

    seconds <median> first <first read> peak_bytes <growth of the peak> rounds <ROUNDS>

The time is the wall-clock time of ezdxf.readfile alone (time.perf_counter); the
first read of a process may differ from the later ones, so both the first and the
median of all rounds are given, as on the host's side. The memory is the
growth of the process's peak resident set (resource.getrusage, ru_maxrss) over
the first read, against the peak before it: all the memory the read needed, the
interpreter's own excepted. tracemalloc is not used, since it slows every
allocation down and would count Python's objects only.
"""
import gc
import resource
import statistics
import sys
import time

import ezdxf


def peak_bytes():
    return resource.getrusage(resource.RUSAGE_SELF).ru_maxrss * 1024


def main():
    drawing, rounds, output = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    times = []
    growth = 0
    for index in range(rounds):
        before = peak_bytes()
        start = time.perf_counter()
        doc = ezdxf.readfile(drawing)
        times.append(time.perf_counter() - start)
        if index == 0:
            growth = peak_bytes() - before
        entities = len(doc.modelspace())
        del doc
        gc.collect()
    with open(output, "w") as figures:
        figures.write("seconds %.6f first %.6f peak_bytes %d rounds %d\n" %
                      (statistics.median(times), times[0], growth, rounds))
    print("ezdxf.readfile: %d objects in model space, %s s" %
          (entities, ", ".join("%.2f" % t for t in times)), flush=True)


main()
