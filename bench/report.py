#!/usr/bin/env python3
"""Prints the table of benchmark figures from the results that tools/bench.sh
writes: keystroke.json and chart.json (Google Benchmark), startup.json
(bench_startup) and, when present, callgrind.tsv (instruction counts).

Usage: report.py RESULTS_DIR
"""

import json
import os
import statistics
import sys


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def aggregates(results):
    """{benchmark name: {aggregate name: run}} of a Google Benchmark file."""
    found = {}
    for run in results["benchmarks"]:
        if run.get("run_type") != "aggregate":
            continue
        name = run["run_name"].split("/iterations:")[0]
        found.setdefault(name, {})[run["aggregate_name"]] = run
    return found


def to_us(run):
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[run["time_unit"]]
    return run["real_time"] * scale


def duration(us):
    if us is None:
        return ""
    if us < 1000:
        return f"{us:.1f} us" if us < 100 else f"{us:.0f} us"
    return f"{us / 1000:.2f} ms" if us < 100000 else f"{us / 1000:.0f} ms"


ROWS = []


def row(label, median="", minimum="", floor="", ratio="", goal="", met=""):
    ROWS.append((label, median, minimum, floor, ratio, goal, met))


def heading(text):
    ROWS.append((text,))


def verdict(ok):
    return "yes" if ok else "NO"


def keystroke_section(path):
    results = load(path)
    runs = aggregates(results)
    context = results["context"]
    field = context.get("heaviest_field", "?")
    heading(f"1. Keystroke: a key pressed in {field} (the heaviest chain) within an "
            "edit, with the window put back where the edit began, every nested slot, "
            "text rebuild and repaint")

    def timed(name):
        run = runs.get(name)
        if not run:
            return None, None, {}
        return to_us(run["median"]), to_us(run["min"]), run["median"]

    med, low, run = timed("keystroke/shaping_tab")
    if med is not None:
        counts = (f"{run.get('slot_runs', 0):g} slot runs, "
                  f"{run.get('text_rebuilds', 0):g} text rebuilds")
        row(f"  shaping tab shown ({counts})", duration(med), duration(low),
            goal="< 1 ms", met=verdict(med < 1000))
    med, low, run = timed("keystroke/chart_tab")
    if med is not None:
        row(f"  chart tab shown ({run.get('chart_paints', 0):g} chart paint)",
            duration(med), duration(low), goal="< 16 ms", met=verdict(med < 16000))
    med, low, run = timed("keystroke/chart_field_largest_chart")
    if med is not None:
        row(f"  chart tab, row field, largest chart "
            f"{run.get('grid_rows', 0):g} x {run.get('grid_stitches', 0):g}",
            duration(med), duration(low), goal="(< 16 ms)", met=verdict(med < 16000))
    for kind in ("Shaping", "Pattern", "Transition"):
        show, show_low, _ = timed(f"text/show{kind}Text")
        build, _, _ = timed(f"text/build{kind}Text")
        if show is not None:
            row(f"  text builder show{kind}Text (text alone {duration(build)})",
                duration(show), duration(show_low))

    chains = []
    for name, run in runs.items():
        if name.startswith("chain/"):
            med = run["median"]
            chains.append((to_us(med), name[len("chain/"):], med.get("slot_runs", 0),
                           med.get("text_rebuilds", 0)))
    chains.sort(reverse=True)
    if chains:
        heading("  slowest chains, shaping tab shown (median; slot runs / text rebuilds "
                "per keystroke):")
        for us, name, runs_, rebuilds in chains[:5]:
            row(f"    {name} ({runs_:g} / {rebuilds:g})", duration(us))
    return context


def chart_section(path):
    results = load(path)
    runs = aggregates(results)
    context = results["context"]
    shown = context.get("shown_chart_area", "?")
    heading("2. Chart paint into a QImage of the area's size; floor = the same calls "
            "replayed by a plain loop (paired runs)")

    def case(name):
        run = runs.get(f"chart/{name}")
        if not run:
            return None
        med = run["median"]
        return {
            "us": to_us(med),
            "min": to_us(run["min"]),
            "floor": med.get("floor_ms", 0) * 1000,
            "ratio": med.get("ratio", 0),
            "lines": med.get("grid_lines", 0),
            "same": med.get("same_picture", 0),
        }

    for mode in ("text", "chart"):
        for name, label in ((f"default_{mode}", "871 x 421, 370 x 813"),
                            (f"shown_{mode}", f"{shown} (shown window), largest")):
            c = case(name)
            if c:
                row(f"  {label}, {mode} mode", duration(c["us"]), duration(c["min"]),
                    duration(c["floor"]), f"{c['ratio']:.3f}", "< 16 ms",
                    verdict(c["us"] < 16000))
    for mode in ("text", "chart"):
        per_line = []
        floor_per_line = []
        for cells in (10, 100, 1000, 2000):
            c = case(f"grid{cells}_{mode}")
            if not c or not c["lines"]:
                continue
            per_line.append(c["us"] / c["lines"])
            floor_per_line.append(c["floor"] / c["lines"])
            goal, met = "", ""
            if cells == 2000:
                goal, met = "<= 1.1 x floor", verdict(c["ratio"] <= 1.1)
            row(f"  2058 x 2051, {cells} x {cells} cells, {mode} mode ({c['lines']:g} lines)",
                duration(c["us"]), duration(c["min"]), duration(c["floor"]),
                f"{c['ratio']:.3f}", goal, met)
        if len(per_line) >= 2:
            # Linear means a constant cost per grid line; it must not grow with
            # the grid.
            row(f"  us per grid line, {mode} mode: "
                + ", ".join(f"{x:.1f}" for x in per_line)
                + " (floor " + ", ".join(f"{x:.1f}" for x in floor_per_line) + ")",
                goal="linear", met=verdict(per_line[-1] <= 1.1 * min(per_line[:-1])))
    same = [r["median"].get("same_picture", 0) for n, r in runs.items() if n.startswith("chart/")]
    if same and min(same) < 1:
        heading("  WARNING: a floor's picture differs from the program's")
    return context


def startup_section(path):
    results = load(path)
    programs = {p["name"]: p for p in results["programs"]}
    rounds = results["rounds"]
    heading(f"3. Start-up to the window shown and the event loop idle, peak memory "
            f"({rounds} alternating rounds)")
    labels = {"loverta": "loverta", "formonly": "same form, no calculation code",
              "emptywindow": "empty window, same style"}
    for name in ("loverta", "formonly", "emptywindow"):
        p = programs.get(name)
        if p:
            row(f"  {labels[name]} (peak {statistics.median(p['peak_kb']) / 1024:.1f} MB)",
                duration(statistics.median(p["start_ms"]) * 1000),
                duration(min(p["start_ms"]) * 1000))

    def ratios(a, b):
        pa, pb = programs.get(a), programs.get(b)
        if not pa or not pb:
            return None
        time = statistics.median(x / y for x, y in zip(pa["start_ms"], pb["start_ms"]))
        memory = statistics.median(pa["peak_kb"]) / statistics.median(pb["peak_kb"])
        return time, memory

    r = ratios("loverta", "formonly")
    if r:
        row("  loverta / same form: time (median of rounds)", ratio=f"{r[0]:.3f}",
            goal="<= 1.1", met=verdict(r[0] <= 1.1))
        row("  loverta / same form: peak memory", ratio=f"{r[1]:.3f}", goal="<= 1.1",
            met=verdict(r[1] <= 1.1))
    for a, b, label in (("loverta", "emptywindow", "loverta / empty window"),
                        ("formonly", "emptywindow", "same form / empty window")):
        r = ratios(a, b)
        if r:
            row(f"  {label}: time, peak memory", ratio=f"{r[0]:.2f}, {r[1]:.2f}")


def callgrind_label(name):
    """A readable label and the name of the count it is compared with."""
    if name.startswith("keystroke_"):
        return "keystroke, " + name[len("keystroke_"):].replace("_", " "), None
    if name.startswith("startup_"):
        program = name[len("startup_"):]
        floor = "startup_formonly" if program == "loverta" else None
        return f"start-up to idle, {program}", floor
    if name.startswith("chart_") and name.endswith("_program"):
        case = name[len("chart_"):-len("_program")]
        size, mode = case.rsplit("_", 1)
        if size.startswith("grid"):
            cells = size[len("grid"):]
            size = f"{cells} x {cells} cells in 2058 x 2051"
        elif size == "default":
            size = "largest, 871 x 421"
        elif size == "shown":
            size = "largest, shown window's area"
        return f"chart paint {size}, {mode} mode", f"chart_{case}_floor"
    return name, None


def callgrind_order(name):
    kinds = ("keystroke_", "chart_default", "chart_shown", "chart_grid10_", "chart_grid100_",
             "chart_grid1000_", "chart_grid2000_", "startup_loverta", "startup_formonly",
             "startup_emptywindow")
    for index, prefix in enumerate(kinds):
        if name.startswith(prefix):
            return index, name
    return len(kinds), name


def callgrind_section(path):
    counts = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if len(parts) == 2:
                counts[parts[0]] = float(parts[1])
    if not counts:
        return
    heading("4. Instructions counted by callgrind (repeatable; one operation each; "
            "Floor: the floor's count, or the same form's for start-up)")
    for name in sorted(counts, key=callgrind_order):
        if name.endswith("_floor"):
            continue
        label, base = callgrind_label(name)
        floor, ratio = "", ""
        if base in counts:
            floor = f"{counts[base] / 1e6:.2f} M"
            ratio = f"{counts[name] / counts[base]:.3f}"
        row(f"  {label}", f"{counts[name] / 1e6:.2f} M", "", floor, ratio)


def print_table(context):
    header = ("Measurement", "Median", "Min", "Floor", "Ratio", "Goal", "Met")
    widths = [len(h) for h in header]
    for r in ROWS:
        if len(r) == len(header):
            widths = [max(w, len(str(c))) for w, c in zip(widths, r)]
    widths[0] = max(widths[0], 60)
    if context:
        print(f"Loverta benchmarks: {context.get('host_name', '?')}, "
              f"{context.get('num_cpus', '?')} CPUs at {context.get('mhz_per_cpu', '?')} MHz, "
              f"load {', '.join(f'{x:.2f}' for x in context.get('load_avg', []))} "
              f"(shared machine); times are medians of the repetitions, Min the fastest")
    line = "  ".join(h.ljust(w) if i == 0 else h.rjust(w) for i, (h, w) in
                     enumerate(zip(header, widths)))
    print(line)
    print("-" * len(line))
    for r in ROWS:
        if len(r) == 1:
            print(r[0])
        else:
            print("  ".join(str(c).ljust(w) if i == 0 else str(c).rjust(w)
                            for i, (c, w) in enumerate(zip(r, widths))))


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    folder = sys.argv[1]
    context = None
    keystroke = os.path.join(folder, "keystroke.json")
    chart = os.path.join(folder, "chart.json")
    startup = os.path.join(folder, "startup.json")
    callgrind = os.path.join(folder, "callgrind.tsv")
    if os.path.exists(keystroke):
        context = keystroke_section(keystroke)
    if os.path.exists(chart):
        chart_context = chart_section(chart)
        context = context or chart_context
    if os.path.exists(startup):
        startup_section(startup)
    if os.path.exists(callgrind):
        callgrind_section(callgrind)
    print_table(context)
    return 0


if __name__ == "__main__":
    sys.exit(main())
