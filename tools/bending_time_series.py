#!/usr/bin/env python3
"""Writes a time-series file for the helix element bending time-series analysis.

Each data line holds the time, the effective tension and the curvatures about the 2- and the
3-axis of one step: a riser's tension and bending under irregular waves, made of sums of
sines at wave periods with phases drawn from a fixed seed, so that the same arguments give
the same file.

    python3 tools/bending_time_series.py STEPS [--dt S] [--seed N] [--tension N]
        [--tension-range N] [--curvature 1/m] > series.ts
"""
import argparse
import math
import random


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("steps", type=int)
    p.add_argument("--dt", type=float, default=0.5, help="time step, s")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--tension", type=float, default=1.0e6, help="mean effective tension, N")
    p.add_argument("--tension-range", type=float, default=1.5e5, help="largest change of tension, N")
    p.add_argument("--curvature", type=float, default=0.03, help="largest curvature, 1/m")
    a = p.parse_args()
    rng = random.Random(a.seed)
    periods = [6.0, 8.0, 10.0, 12.5, 16.0]  # s
    waves = [(2.0 * math.pi / t, rng.uniform(0.0, 2.0 * math.pi), rng.uniform(0.0, 2.0 * math.pi),
              rng.uniform(0.0, 2.0 * math.pi), rng.uniform(0.5, 1.0)) for t in periods]
    total = sum(w[4] for w in waves)
    print("** time (s), effective tension (N), curvature about the 2-axis and about the 3-axis (1/m)")
    print("** seed %d, %d steps of %g s" % (a.seed, a.steps, a.dt))
    for i in range(a.steps):
        t = i * a.dt
        tension = a.tension + a.tension_range * sum(w[4] * math.sin(w[0] * t + w[1]) for w in waves) / total
        k2 = a.curvature * sum(w[4] * math.sin(w[0] * t + w[2]) for w in waves) / total
        k3 = 0.4 * a.curvature * sum(w[4] * math.sin(w[0] * t + w[3]) for w in waves) / total
        print("%10.3f %14.6e %14.6e %14.6e" % (t, tension, k2, k3))
    print("END")


if __name__ == "__main__":
    main()
