"""The benchmark table from Google Benchmark's JSON as the programs write it."""
import json
import os
import tempfile
import unittest

import bench_table


def entry(name, real_time, unit="ms", repetition=0, **counters):
    return {"name": name, "run_name": name, "run_type": "iteration", "repetition_index": repetition,
            "real_time": real_time, "cpu_time": real_time, "time_unit": unit, **counters}


def aggregate(name):
    return {"name": name + "_median", "run_name": name, "run_type": "aggregate", "aggregate_name": "median",
            "real_time": 1e9, "cpu_time": 1e9, "time_unit": "ms"}


class BenchTable(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def write(self, file, benchmarks):
        with open(os.path.join(self.folder.name, file), "w", encoding="utf-8") as stream:
            json.dump({"context": {}, "benchmarks": benchmarks}, stream)

    def rows(self, *programs):
        runs = bench_table.load(self.folder.name, list(programs))
        return {cells[0]: cells for cells in (bench_table.row(f, runs) for f in bench_table.FIGURES) if cells}

    def test_medians_of_the_repetitions_beside_the_baseline_of_the_same_run(self):
        empty, main = "FirstFrame/EmptyQuickWindow/iterations:10/manual_time", "FirstFrame/MainWindow/iterations:10/manual_time"
        self.write("views.json", [
            entry(empty, 30, peak_MiB=40), entry(empty, 34, repetition=1, peak_MiB=40),
            entry(empty, 32, repetition=2, peak_MiB=40), aggregate(empty),
            entry(main, 40, peak_MiB=50), entry(main, 45, repetition=1, peak_MiB=50),
            entry(main, 70, repetition=2, peak_MiB=50), aggregate(main),
            # A skipped benchmark says so; its figure is not measured.
            {"name": "RowsOnScreen/10/manual_time", "run_name": "RowsOnScreen/10/manual_time",
             "run_type": "iteration", "error_occurred": True, "error_message": "no frame"},
        ])
        # Counters of one benchmark: each repetition's own ratio, as memory carries over between
        # repetitions of one process (the medians' ratio would be 146 / 150 = 0.97).
        scroll = "ScrollThousand/iterations:1"
        self.write("pictures.json", [entry(scroll, 1, repetition=r, at_250_MiB=at250, at_1000_MiB=at1000)
                                     for r, (at250, at1000) in enumerate([(100, 104), (150, 180), (140, 146)])])
        rows = self.rows()
        self.assertEqual(rows["resident memory after 1,000 thumbnails"][3], "1.04× (1.04 to 1.20)")
        frame = rows["first frame, main window"]
        self.assertEqual(frame[1], "45.0 ms (40.0 to 70.0)")
        self.assertEqual(frame[2], "32.0 ms, empty window")
        self.assertEqual(frame[3], "1.41×")
        self.assertEqual(frame[5], "met; aim **not met**")
        self.assertEqual(rows["peak memory at the first frame, main window"][3], "1.25×")
        self.assertEqual(rows["peak memory at the first frame, main window"][5], "met; aim met")
        self.assertEqual(rows["history rows on screen after the answer, 10"][1:2], ["RowsOnScreen/10 skipped: no frame"])
        self.assertEqual(rows["history rows on screen after the answer, 10"][5], "not measured")
        self.assertEqual(rows["history rows on screen after the answer, 30"][5], "not measured")
        self.assertNotIn("home page's first screen, backend fast", rows, "a program that did not run is left out")

    def test_parts_of_a_program_figures_added_up_and_units(self):
        # One program's benchmarks in several files; times in other units; two legs added up.
        self.write("analytics.report.json", [entry("ReportEvent/100", 60, "us"), entry("ReportEvent/100000", 300, "ms")])
        pair = "FirstFrameWithAndWithout/Activation/100/iterations:1"
        self.write("analytics.Activation.json", [entry(pair, 1, diff_ms=0.3, diff_ci95_ms=0.2, without_ms=20)])
        self.write("speech-bridge.json", [entry("ServerAnswerToEngine/3000/manual_time", 30, "us"),
                                          entry("FinalResultToSearch/manual_time", 70, "us")])
        self.write("views.json", [entry("FirstFrame/MainWindow", 1)])
        rows = self.rows("analytics", "speech-bridge")
        self.assertNotIn("first frame, main window", rows, "only the programs named")
        per_event = rows["cost per event at 100,000 queued"]
        self.assertEqual(per_event[1:4], ["3.00 µs CPU", "0.60 µs CPU, at 100", "5.00×"])
        self.assertEqual(per_event[5], "**not met**")
        self.assertEqual(rows["reporting an event, 100,000 queued"][5], "met")
        activation = rows["activation's cost to the first frame (mean of pairs)"]
        self.assertEqual(activation[1], "0.30 ms ± 0.20")
        self.assertEqual(activation[5], "**not met**", "a difference outside its interval is measurable")
        self.assertEqual(rows["server's final answer (3000 bytes) to the search request"][1], "0.10 ms")

    def test_an_unfinished_file_counts_as_not_run(self):
        with open(os.path.join(self.folder.name, "scanner.json"), "w", encoding="utf-8") as stream:
            stream.write('{"benchmarks": [')
        self.assertEqual(self.rows(), {})


if __name__ == "__main__":
    unittest.main()
