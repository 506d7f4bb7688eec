#!/usr/bin/env python3
"""One table of the benchmarks' figures from their JSON output (one file per program, named after
its folder in bench/: views.json, kavlo.json, ...): each figure beside its baseline from the same
run, the ratio, the target and whether it is met.

A figure's measured value and its baseline are the medians over the repetitions of one run, with
the range of the repetitions beside the measured one; the ratio is that of the medians, or the
median of each repetition's own ratio where both are counters of one benchmark. A figure whose program did not run is left
out; one whose benchmark was skipped or failed says so.

    bench_table.py DIR [PROGRAM...]     prints the table in Markdown, of those programs only
"""
import json
import os
import statistics
import sys
from dataclasses import dataclass, field
from typing import Callable, Optional

TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


class Missing(Exception):
    """A value that the run does not hold; the message says why."""


@dataclass
class Value:
    """One quantity: `field` of benchmark `name` in program `bench`, each repetition's value
    divided by `per` (a count of events, for example). `field` is real_time or cpu_time (in ms)
    or a counter."""

    bench: str
    name: str
    field: str = "real_time"
    per: float = 1.0

    def samples(self, runs: dict) -> list:
        entries = runs.get(self.bench, {}).get(self.name)
        if entries is None:
            raise Missing(f"{self.name} did not run")
        values, errors = [], []
        for entry in entries:
            if entry.get("error_occurred"):
                errors.append(entry.get("error_message", "failed"))
                continue
            if self.field in ("real_time", "cpu_time"):
                value = entry[self.field] * TO_MS[entry.get("time_unit", "ns")]
            elif self.field in entry:
                value = entry[self.field]
            else:
                raise Missing(f"{self.name} has no {self.field}")
            values.append(value / self.per)
        if not values:
            raise Missing(f"{self.name} skipped: {errors[0]}")
        return values


@dataclass
class Figure:
    """A row. `target` takes the measured median and the ratio (None without a baseline) and
    says whether it is met; `aim` is a further, stricter target of the same kind."""

    label: str
    measured: list  # of Value; several are added up, repetition by repetition
    unit: str
    target_text: str
    target: Optional[Callable[[float, Optional[float]], bool]] = None
    baseline: Optional[Value] = None
    baseline_label: str = ""
    aim_text: str = ""
    aim: Optional[Callable[[float, Optional[float]], bool]] = None
    extra: list = field(default_factory=list)  # Values whose medians the target also needs
    ratio: bool = True  # False where the baseline is there to read beside it, not to divide by


def ratio_at_most(limit):
    return lambda measured, ratio, *_: ratio is not None and ratio <= limit


def at_most(limit):
    return lambda measured, ratio, *_: measured <= limit


def within_interval(measured, ratio, interval):
    """A difference that its own 95% interval cannot tell from nothing."""
    return abs(measured) <= interval


V = Value


def first_frame_pairs(benchmark, with_label, cost_label):
    """The two rows of a step's cost to the main window's first frame, measured in pairs of
    children with and without it: the first frame with it, and the mean of the differences."""
    return [
        Figure(with_label, [V("views", benchmark, "with_ms")], "ms", "", None,
               V("views", "FirstFrame/EmptyQuickWindow"), "empty window"),
        Figure(cost_label, [V("views", benchmark, "diff_ms")], "ms",
               "nothing measurable: within its 95% interval", within_interval,
               V("views", benchmark, "without_ms"), "first frame without",
               ratio=False, extra=[V("views", benchmark, "diff_ci95_ms")]),
    ]


FIGURES = [
    # The main window (views).
    Figure("first frame, main window", [V("views", "FirstFrame/MainWindow")], "ms",
           "≤ 1.5×", ratio_at_most(1.5), V("views", "FirstFrame/EmptyQuickWindow"), "empty window",
           "≤ 1.2×", ratio_at_most(1.2)),
    Figure("first frame, window without a page", [V("views", "FirstFrame/WindowWithoutPage")], "ms",
           "", None, V("views", "FirstFrame/EmptyQuickWindow"), "empty window"),
    Figure("first frame, a QML window with one line of text", [V("views", "FirstFrame/QmlWindowWithText")], "ms",
           "", None, V("views", "FirstFrame/EmptyQuickWindow"), "empty window"),
    Figure("peak memory at the first frame, main window", [V("views", "FirstFrame/MainWindow", "peak_MiB")],
           "MiB", "≤ 1.6×", ratio_at_most(1.6), V("views", "FirstFrame/EmptyQuickWindow", "peak_MiB"),
           "empty window", "≤ 1.3×", ratio_at_most(1.3)),
    *first_frame_pairs("CommandLineBeforeFirstFrame/30",
                       "first frame, main window after the command line, as the program starts",
                       "the command line's cost to the first frame, no assistive technology (mean of pairs)"),
    *first_frame_pairs("AccessibilityFactoryBeforeFirstFrame/30",
                       "first frame, main window with the program's accessibility factory installed",
                       "the accessibility factory's cost to the first frame, no assistive technology "
                       "(mean of pairs)"),
    Figure("history rows on screen after the answer, 10", [V("views", "RowsOnScreen/10")], "ms",
           "≤ 50 ms", at_most(50)),
    Figure("history rows on screen after the answer, 30", [V("views", "RowsOnScreen/30")], "ms",
           "≤ 50 ms", at_most(50)),
    Figure("suggestions on screen after the answer (8 words, a fact)", [V("views", "SuggestionsOnScreen/8")], "ms",
           "≤ 16.7 ms (one frame)", at_most(16.7)),
    Figure("the same, 90th percentile of the answers", [V("views", "SuggestionsOnScreen/8", "p90_ms")], "ms",
           "≤ 16.7 ms", at_most(16.7)),
    Figure("frames from the answer to the suggestions shown, the most",
           [V("views", "SuggestionsOnScreen/8", "frames_max")], "", "the first: 1", at_most(1)),
    Figure("one more row at the 1000th", [V("views", "OneMoreRow/1000")], "ms",
           "the same: ≤ 1.25×", ratio_at_most(1.25), V("views", "OneMoreRow/10"), "at the 10th"),
    Figure("frames drawn in 2 s, idle, search bar not focused", [V("views", "IdleFrames/1", "frames")],
           "", "none: 0", at_most(0)),
    Figure("frames drawn in 2 s, idle, search bar focused (caret)",
           [V("views", "IdleFrames/0", "frames")], "", ""),
    # How showing an answer grows with its size: the suggestions (the panel shows up to 20 words,
    # so from 20 on what is on screen stays the same) and a home page's news lines (up to 24).
    *[Figure(f"suggestions on screen, {n:,} in the answer", [V("views", f"SuggestionsOnScreen/{n}")], "ms",
             "", None, V("views", "SuggestionsOnScreen/10"), "10 in the answer")
      for n in (100, 1000, 10000)],
    *[Figure(f"the same, {n:,} beside 100 (20 words shown in both)", [V("views", f"SuggestionsOnScreen/{n}")],
             "ms", "level: ≤ 1.25×", ratio_at_most(1.25), V("views", "SuggestionsOnScreen/100"), "100")
      for n in (1000, 10000)],
    *[Figure(f"resident memory after suggestions, {n:,} in the answer",
             [V("views", f"SuggestionsOnScreen/{n}", "resident_MiB")], "MiB", "level: ≤ 1.1×", ratio_at_most(1.1),
             V("views", "SuggestionsOnScreen/10", "resident_MiB"), "10 in the answer")
      for n in (100, 1000, 10000)],
    *[Figure(f"home page on screen, a rubric of {n:,} news lines", [V("kavlo", f"NewsLinesShown/{n}")], "ms",
             "", None, V("kavlo", "NewsLinesShown/10"), "10 lines")
      for n in (100, 1000, 10000)],
    Figure("the same, 1,000 lines beside 100 (24 shown in both)", [V("kavlo", "NewsLinesShown/1000")], "ms",
           "level: ≤ 1.5×", ratio_at_most(1.5), V("kavlo", "NewsLinesShown/100"), "100"),
    *[Figure(f"resident memory after the home page, a rubric of {n:,} news lines",
             [V("kavlo", f"NewsLinesShown/{n}", "resident_MiB")], "MiB", "level: ≤ 1.1×", ratio_at_most(1.1),
             V("kavlo", "NewsLinesShown/10", "resident_MiB"), "10 lines")
      for n in (100, 1000, 10000)],
    # The home page's first screen (kavlo).
    *[Figure(f"home page's first screen, backend {kind}", [V("kavlo", f"FirstScreen/StoredPageBackend{case}")],
             "ms", "≤ 2×", ratio_at_most(2.0),
             V("kavlo", "FirstScreen/EmptyQuickWindow"), "empty window")
      for kind, case in (("fast", "Fast"), ("slow", "Slow"), ("down", "Down"))],
    # The result tabs' pictures.
    Figure("thumbnails on screen after the view is made",
           [V("pictures", "ThumbnailsOnScreen")], "ms", ""),
    Figure("width a thumbnail is decoded at (shown: 111 px square)",
           [V("pictures", "ThumbnailsOnScreen", "decoded_px")], "px",
           "the size shown: ≤ 148 px", at_most(148)),
    Figure("longest UI thread stall while thumbnails load",
           [V("pictures", "ThumbnailsOnScreen", "ui_stall_ms")], "ms",
           "off the UI thread: < 1×", lambda m, r, *_: r is not None and r < 1.0,
           V("pictures", "ThumbnailsOnScreen", "whole_decode_ms"),
           "one photograph decoded on it"),
    Figure("resident memory after 1,000 thumbnails", [V("pictures", "ScrollThousand", "at_1000_MiB")],
           "MiB", "level: ≤ 1.1×", ratio_at_most(1.1), V("pictures", "ScrollThousand", "at_250_MiB"),
           "after 250"),
    Figure("picture requests of a tab never opened", [V("pictures", "TabNeverOpened", "before_open")],
           "", "none: 0", at_most(0), V("pictures", "TabNeverOpened", "after_open"), "once opened", ratio=False),
    Figure("4000 × 3000 photograph in a 360 × 560 viewer: decoded picture",
           [V("pictures", "LargePictureOnPage", "decoded_MiB")], "MiB",
           "the size shown: ≤ 0.77 MiB", at_most(360 * 560 * 4 / 2**20),
           V("pictures", "LargePictureOnPage", "whole_MiB"), "decoded whole"),
    Figure("the same: downloads", [V("pictures", "LargePictureOnPage", "requests")], "",
           "one: 1", at_most(1)),
    # The results reader (serp).
    Figure("read and convert a 99 KB answer", [V("serp", "ReadAndConvert/1", "cpu_time")], "ms CPU", "≤ 2×",
           ratio_at_most(2.0), V("serp", "BareParse/1", "cpu_time"), "bare parse"),
    Figure("read and convert a 999 KB answer", [V("serp", "ReadAndConvert/10", "cpu_time")], "ms CPU",
           "about ten times: ≤ 11×", ratio_at_most(11.0), V("serp", "ReadAndConvert/1", "cpu_time"), "99 KB"),
    Figure("bare parse of a 999 KB answer (the machine's own growth)", [V("serp", "BareParse/10", "cpu_time")],
           "ms CPU", "", None, V("serp", "BareParse/1", "cpu_time"), "99 KB"),
    # Records from JSON (serialization), no target of their own.
    Figure("read records of a 100 KB answer", [V("serialization", "ReadRecords", "cpu_time")], "ms CPU", "",
           None, V("serialization", "BareParse", "cpu_time"), "bare parse"),
    # The speech engine.
    Figure("whole session to the stand-in, 10 s of audio", [V("speech", "WholeSessionToStandin", "cpu_time")],
           "ms CPU", "≤ 1.5×", ratio_at_most(1.5),
           V("speech", "BareSpeexAndDetector", "cpu_time"), "bare Speex and detector"),
    Figure("resident memory after 30 minutes of audio",
           [V("speech", "ThirtyMinuteSessionMemory", "rss_end_MiB")], "MiB",
           "level: ≤ 1.1×", ratio_at_most(1.1),
           V("speech", "ThirtyMinuteSessionMemory", "rss_start_MiB"), "after 1 minute"),
    Figure("cancel with a two-hour timer pending", [V("speech", "CancelWithLongTimerPending")],
           "ms", "no sleep holds it: ≤ 50 ms", at_most(50)),
    # Voice search in the app (speech-bridge): both legs from the server's answer to the search.
    Figure("server's final answer (3000 bytes) to the search request",
           [V("speech-bridge", "ServerAnswerToEngine/3000"),
            V("speech-bridge", "FinalResultToSearch")], "ms", "≤ 50 ms", at_most(50)),
    # The analytics SDK.
    # (A time in ms divided by N / 1000 is the time of one of N in µs.)
    Figure("reporting an event, 100,000 queued", [V("analytics", "ReportEvent/100000", "cpu_time", 100)], "µs CPU",
           "≤ 5 µs", at_most(5)),
    Figure("cost per event at 100,000 queued", [V("analytics", "ReportEvent/100000", "cpu_time", 100)], "µs CPU",
           "level: ≤ 1.25×", ratio_at_most(1.25), V("analytics", "ReportEvent/100", "cpu_time", 0.1), "at 100"),
    Figure("activation's cost to the first frame (mean of pairs)",
           [V("analytics", "FirstFrameWithAndWithout/Activation/100", "diff_ms")], "ms",
           "nothing measurable: within its 95% interval", within_interval,
           V("analytics", "FirstFrameWithAndWithout/Activation/100", "without_ms"),
           "first frame without", ratio=False,
           extra=[V("analytics", "FirstFrameWithAndWithout/Activation/100", "diff_ci95_ms")]),
    Figure("the same method with an empty step (its resolution)",
           [V("analytics", "FirstFrameWithAndWithout/Nothing/100", "diff_ms")], "ms", "",
           None, V("analytics", "FirstFrameWithAndWithout/Nothing/100", "without_ms"),
           "first frame without", ratio=False),
    # The scanner's decoding.
    Figure("scanner reader, 1280 × 720 frame", [V("scanner", "ScannerReader", "cpu_time")], "ms CPU", "≤ 1.3×",
           ratio_at_most(1.3), V("scanner", "BareLibrary", "cpu_time"), "bare library"),
]


def plain_name(name: str) -> str:
    """The benchmark's name without what its options add: "FirstFrame/MainWindow" of
    "FirstFrame/MainWindow/iterations:10/manual_time"."""
    options = ("manual_time", "real_time", "process_time")
    return "/".join(part for part in name.split("/") if part not in options and not part.startswith("iterations:"))


def load(folder: str, programs: list) -> dict:
    """{program: {benchmark name: [its repetitions' entries]}} of the JSON files in the folder:
    PROGRAM.json or PROGRAM.PART.json for a program run in several processes; all programs when
    none are named. A file that a program left unfinished counts as not run."""
    runs = {}
    for file in sorted(os.listdir(folder)):
        program = file.split(".")[0]
        if not file.endswith(".json") or (programs and program not in programs):
            continue
        try:
            with open(os.path.join(folder, file), encoding="utf-8") as stream:
                document = json.load(stream)
        except (OSError, ValueError) as error:
            print(f"bench_table.py: {file} left out: {error}", file=sys.stderr)
            continue
        benchmarks = runs.setdefault(program, {})
        for entry in document.get("benchmarks", []):
            if entry.get("run_type", "iteration") != "iteration":
                continue
            benchmarks.setdefault(plain_name(entry.get("run_name", entry["name"])), []).append(entry)
    return runs


def added(values: list, runs: dict) -> list:
    """The values added up repetition by repetition (the shortest list of repetitions)."""
    lists = [value.samples(runs) for value in values]
    return [sum(items) for items in zip(*lists)]


def number(value: float) -> str:
    if value == 0 or abs(value) >= 100:
        return f"{value:.0f}"
    if abs(value) >= 10:
        return f"{value:.1f}"
    if abs(value) >= 0.1:
        return f"{value:.2f}"
    return f"{value:.2g}"


def paired(figure: Figure) -> bool:
    """Whether the figure and its baseline are read from the same benchmark's repetitions."""
    measured, baseline = figure.measured, figure.baseline
    return len(measured) == 1 and (measured[0].bench, measured[0].name) == (baseline.bench, baseline.name)


def row(figure: Figure, runs: dict) -> Optional[list]:
    if figure.measured[0].bench not in runs:
        return None
    unit = f" {figure.unit}" if figure.unit else ""
    try:
        samples = added(figure.measured, runs)
    except Missing as missing:
        return [figure.label, str(missing), "", "", figure.target_text, "not measured"]
    measured = statistics.median(samples)
    text = f"{number(measured)}{unit}"
    if len(samples) > 1:
        text += f" ({number(min(samples))} to {number(max(samples))})"
    baseline, ratio, base_text, ratio_text = None, None, "", ""
    if figure.baseline:
        try:
            base_samples = figure.baseline.samples(runs)
            baseline = statistics.median(base_samples)
            base_text = f"{number(baseline)}{unit}, {figure.baseline_label}"
            if not figure.ratio:
                pass
            elif paired(figure) and all(base_samples):
                # Two counters of one benchmark: each repetition's own ratio, as the process's
                # state (its memory, for one) carries over from the benchmarks run before it.
                ratios = [m / b for m, b in zip(samples, base_samples)]
                ratio = statistics.median(ratios)
                ratio_text = f"{ratio:.2f}×"
                if len(ratios) > 1:
                    ratio_text += f" ({min(ratios):.2f} to {max(ratios):.2f})"
            elif baseline:
                ratio = measured / baseline
                ratio_text = f"{ratio:.2f}×"
        except Missing as missing:
            base_text = str(missing)
    try:
        extra = [statistics.median(value.samples(runs)) for value in figure.extra]
    except Missing as missing:
        return [figure.label, text, base_text, "", figure.target_text, str(missing)]
    if extra:
        text += f" ± {number(extra[0])}"
    target_text, result = figure.target_text, ""
    if figure.target:
        result = "met" if figure.target(measured, ratio, *extra) else "**not met**"
    if figure.aim:
        target_text += f" (aim {figure.aim_text})"
        result += "; aim met" if figure.aim(measured, ratio, *extra) else "; aim **not met**"
    return [figure.label, text, base_text, ratio_text, target_text, result]


def table(runs: dict) -> str:
    head = ["figure", "measured: median (range)", "baseline, same run", "ratio", "target", "result"]
    rows = [r for r in (row(figure, runs) for figure in FIGURES) if r is not None]
    lines = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
    lines += ["| " + " | ".join(cells) + " |" for cells in rows]
    return "\n".join(lines)


def main(argv: list) -> int:
    if len(argv) < 2 or not os.path.isdir(argv[1]):
        print("usage: bench_table.py DIR [PROGRAM...] (the folder of the benchmarks' JSON files)", file=sys.stderr)
        return 2
    print(table(load(argv[1], argv[2:])))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
