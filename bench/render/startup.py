#!/usr/bin/env python3
"""Start-up of the table's test scene, headless: from launching the program to its first frame drawn.

    python3 bench/render/startup.py [--program build/fernhollow] [--runs 7] [--cores 0,1]

For each core set (two cores, then every core), each run starts with an empty data folder (cold:
every card picture is rasterized) and is followed by a run on the same folder (warm: the pictures
come from the raster cache). Reported per case: the median and worst time to the first frame (the
program's log line at the end of its only frame, against the moment it was launched), the median
time until the program has ended (the cache files are written before it ends), and the largest
resident memory. Nothing is asserted: the figures are for reading.
"""
import argparse
import datetime
import os
import re
import shutil
import statistics
import subprocess
import tempfile
import time

STAMP = re.compile(r"^\[(\d\d):(\d\d):(\d\d)\.(\d{3})\]")


def one_run(program, data_dir, cores, scene):
    log = os.path.join(data_dir, "..", os.path.basename(data_dir) + ".log")
    cmd = [program, "--headless", "--scene", scene, "--frames", "1", "--data-dir", data_dir, "--log-file", log]
    if cores:
        cmd = ["taskset", "-c", cores] + cmd
    launched = time.time()
    child = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    ended = time.time()
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"{' '.join(cmd)} failed")
    rss_kb = usage.ru_maxrss
    first_frame = None
    with open(log, encoding="utf-8", errors="replace") as f:
        for line in f:
            if "application paused" in line or "leaving after" in line:
                m = STAMP.match(line)
                if m:
                    day = datetime.datetime.fromtimestamp(launched)
                    at = day.replace(hour=int(m[1]), minute=int(m[2]), second=int(m[3]), microsecond=int(m[4]) * 1000)
                    first_frame = at.timestamp() - launched
                break
    os.remove(log)
    return first_frame, ended - launched, rss_kb


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", default=os.path.join(here, "..", "..", "build", "fernhollow"))
    parser.add_argument("--scene", default="Prefabs/TableTest")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--cores", default="0,1", help="the small core set (taskset -c); the other case uses all")
    args = parser.parse_args()
    print(f"{'case':<22}{'first frame p50':>16}{'worst':>9}{'ended p50':>11}{'max RSS':>10}")
    for cores, label in ((args.cores, f"{len(args.cores.split(','))} cores"), ("", f"all {os.cpu_count()} cores")):
        results = {"cold": [], "warm": []}
        for _ in range(args.runs):
            root = tempfile.mkdtemp(prefix="fh-startup-")
            data = os.path.join(root, "data")
            results["cold"].append(one_run(args.program, data, cores, args.scene))
            results["warm"].append(one_run(args.program, data, cores, args.scene))
            shutil.rmtree(root, ignore_errors=True)
        for kind, runs in results.items():
            frames = [r[0] for r in runs if r[0] is not None]
            ends = [r[1] for r in runs]
            rss = max((r[2] for r in runs if r[2]), default=None)
            rss_text = f"{rss / 1024:.0f} MB" if rss else "-"
            print(f"{label + ', ' + kind:<22}{statistics.median(frames) * 1000:>13.0f} ms{max(frames) * 1000:>6.0f} ms"
                  f"{statistics.median(ends) * 1000:>8.0f} ms{rss_text:>10}")


if __name__ == "__main__":
    main()
