"""Answers far larger or stranger than any real one, sent by a server of the test's own over a real
socket, while the window is typed into: a key typed into the search bar shows in its text within
100 ms of the key event, whatever the answer being read, and what such an answer left stored lets
the next start show its window. Every request the server is not told of goes on to the stand-in."""

import json
import re
import threading
import time
import urllib.parse

from outside import ProgramTestCase
from outside.server import Server

# How soon a key shows in the search bar's text, measured from the key event.
KEY_ANSWER = 0.100


def part(exchange):
    return urllib.parse.parse_qs(urllib.parse.urlsplit(exchange.target).query).get("part", [""])[0]


MARKUP = "w <b>bold</b> <img src=x onerror=alert(1)>"

# What a word of the large answer shows, after the typed text.
WORD = "word {} of an answer far larger than any real one, with a tail of words that no phone would show"


def suggestions(prefix, count):
    """A suggestion answer of `count` words, each beginning with `prefix`, facts all through."""
    suggests = []
    for i in range(count):
        suggests.append({"query": f"{prefix} {WORD.format(i)}"})
        if i % 7 == 0:
            suggests.append({"query": f"{prefix} fact {i}", "description": "+3"})
    return json.dumps({"request_id": "huge", "suggests": suggests})


class HostileAnswers(ProgramTestCase):
    start_program = False

    def serve(self):
        server = Server(self.standin.host)
        self.addCleanup(server.stop)
        return server

    def open_search_bar(self, program, first_start=True):
        if first_start:  # the location question, asked once
            program.answer_the_location_question()
        program.find("list", "Home page").find("push button", "Search").click()
        return program.find("text", "Search")

    def assert_key_shows(self, program, bar, key, shown):
        """Presses `key` and waits for the bar's text to be `shown`, within KEY_ANSWER of the key."""
        program.focus()
        started = time.monotonic()
        program.desktop.xdotool("key", "--", key)
        text = None
        while time.monotonic() - started < 20:
            program.clear_cache()
            try:
                text = bar.text
            except Exception as error:  # noqa: BLE001 (the bus gave up waiting for the window)
                self.fail(f"the window did not answer after the key {key}: {error}")
            if text == shown:
                break
        took = time.monotonic() - started
        self.assertEqual(shown, text, f"the key {key} did not show in the search bar")
        self.assertLess(took, KEY_ANSWER, f"the key {key} showed {took * 1000:.0f} ms after its event")

    def keys_show_until(self, program, bar, text, done):
        """Types a letter and takes it back, each shown within KEY_ANSWER, until `done()` holds."""
        for _ in range(50):
            self.assert_key_shows(program, bar, "s", text + "s")
            self.assert_key_shows(program, bar, "BackSpace", text)
            try:
                if done():
                    return
            except Exception as error:  # noqa: BLE001 (the bus gave up waiting for the window)
                self.fail(f"the window did not answer the bus: {error}")
        self.fail("what was awaited did not come while keys were typed")

    def test_a_suggestion_answer_of_five_megabytes_leaves_keys_answered_and_shows_twenty_words(self):
        self.assertGreater(len(suggestions("w", 43000)), 5_000_000)
        server = self.serve()
        server.answer("/search/suggest",
                      lambda exchange, writer: writer.json(suggestions(part(exchange), 43000)))
        program = self.launch(host=server.host)
        bar = self.open_search_bar(program)
        program.type("w")
        self.assertTrue(server.wait_request("/search/suggest").answered.wait(20))
        # While the answer is read, and after: every key shows at once.
        self.assert_key_shows(program, bar, "e", "we")
        self.assertTrue(server.wait_request("/search/suggest", 2).answered.wait(20))
        panel = program.find("list", "Suggestions")
        panel.find("push button", WORD.format(0))
        # Twenty words are made, of which those that fit show; the rest of the answer is not.
        made = [control.name for control in panel.find_several("push button", re.compile(r"word .*"), at_least=20,
                                                                showing=False)]
        self.assertEqual([WORD.format(i) for i in range(20)], made)
        self.assert_key_shows(program, bar, "BackSpace", "w")

    def test_a_home_page_of_forty_thousand_news_lines_neither_freezes_this_start_nor_the_next(self):
        def many_lines(exchange, writer):
            status, headers, body = exchange.forwarded()
            page = json.loads(body)
            lines = page["news"]["rubrics"][0]["news"]
            lines.extend({**lines[0], "text": {"text": f"Line {i}"}} for i in range(40000))
            body = json.dumps(page, separators=(",", ":"))
            self.assertLess(len(body), 8 << 20)  # within the bound of an answer
            writer.json(body)

        server = self.serve()
        server.answer("/search/vps", many_lines)
        program = self.launch(host=server.host, check_exit=False)
        bar = self.open_search_bar(program)
        self.assertTrue(server.wait_request("/search/vps").answered.wait(20))
        self.assert_key_shows(program, bar, "w", "w")
        self.assertEqual(0, program.terminate(), program.stderr[-4000:])

        # The next start, with a sound page waiting, shows its window at once from what was stored.
        server.answer("/search/vps", None)
        again = self.launch(host=server.host, data_dir=program.data_dir)
        bar = self.open_search_bar(again, first_start=False)
        self.assert_key_shows(again, bar, "w", "w")

    def test_a_story_and_a_map_of_tens_of_thousands_of_rows_leave_keys_answered(self):
        def story(view):
            # The articles tab becomes one story of fifteen thousand articles.
            article = view["items"][0]["article"]
            return {"@type": "NewsStoryView", "story": {
                "story": {"title": {"text": "A story far longer than any real one"}},
                "topArticles": [{**article, "title": {"text": f"Top {i}"}} for i in range(3000)],
                "images": [],
                "articles": [{**article, "title": {"text": f"Article {i}"}} for i in range(12000)]}}

        def places(view):
            # The first place has thirty thousand phones and five thousand kinds.
            place = view["organizations"][0]
            place["phones"].extend(place["phones"][0] for _ in range(30000))
            place["organization"]["categories"].extend({"text": f"kind {i}"} for i in range(5000))
            return view

        # A tab that the More tab adds is asked for while the other tabs stay, so that the search
        # bar can have the focus while its answer is read.
        cases = {"News": ("news", story, "Top 0"), "Maps": ("maps", places, None)}
        for name, (kind, grow, first) in cases.items():
            with self.subTest(tab=name):
                release = threading.Event()

                def grown(exchange, writer, kind=kind, grow=grow, release=release):
                    status, headers, body = exchange.forwarded()
                    if f"type={kind}" in exchange.target:
                        page = json.loads(body)
                        page["viewports"] = [grow(view) for view in page["viewports"]]
                        body = json.dumps(page, separators=(",", ":")).encode()
                        self.assertLess(len(body), 8 << 20)  # within the bound of an answer
                        release.wait(30)
                    writer.whole(status, headers, body)

                server = self.serve()
                server.answer("/search/searchapi", grown)
                program = self.launch(host=server.host, check_exit=False)
                bar = self.open_search_bar(program)
                program.type("zanderfish")
                program.key("Return")
                program.find("page tab", "More").press()
                program.find("panel", "More").find("list item", name).press()
                asked = server.wait_request("/search/searchapi", 2)
                bar.click()
                bar.wait_for(lambda control: control.focused, "focused")
                program.key("End")
                release.set()
                self.assertTrue(asked.answered.wait(20))
                # While the answer is read and its tab added, and while the tab is made and shown:
                # every key shows at once.
                self.keys_show_until(program, bar, "zanderfish",
                                     lambda: program.find_all("page tab", name))
                program.find("page tab", name).press()
                self.keys_show_until(program, bar, "zanderfish", lambda: any(
                    first is None or panel.find_all("list item", first)
                    for panel in program.find_all("panel", name)))
                # Of each list, the first few rows are made.
                made = program.find_all("list item", showing=False) + program.find_all("push button", showing=False)
                self.assertLess(len(made), 200, "every row of the answer was made")
                self.assertEqual(0, program.terminate(), program.stderr[-4000:])

    def test_a_suggestion_answer_beyond_the_bound_is_cut_off_and_shows_nothing(self):
        # Sixty-four MB declared and sent as fast as the program reads them.
        line = b'{"query":"w beyond the bound"},'
        head = b'{"request_id":"beyond","suggests":['
        length = 64 << 20

        def endless(exchange, writer):
            writer.head(200, [("Content-Type", "application/json")], length)
            writer.piece(head)
            block = line * 4096
            sent = len(head)
            while sent + len(block) < length:
                writer.piece(block)
                sent += len(block)

        server = self.serve()
        server.answer("/search/suggest", endless)
        program = self.launch(host=server.host)
        bar = self.open_search_bar(program)
        program.type("w")
        exchange = server.wait_request("/search/suggest")
        self.assertTrue(exchange.cut.wait(20), "the program read the whole answer")
        self.assert_key_shows(program, bar, "e", "we")
        self.assertEqual([], program.find_all("push button", "w beyond the bound"))

    def test_drips_loops_and_hostile_texts_leave_keys_answered(self):
        nested = "[" * 100000 + "]" * 100000
        cases = {
            "a slow drip": lambda exchange, writer: (
                writer.head(200, [("Content-Type", "application/json")], 4096),
                writer.drip(suggestions("w", 100)[:4096].encode(), 16, 0.05)),
            "a redirect loop": lambda exchange, writer: writer.whole(
                302, [("Location", exchange.target)], b""),
            "markup": lambda exchange, writer: writer.json(json.dumps({"suggests": [
                {"query": MARKUP}, {"query": "w &amp; <a href='x'>"}]})),
            "invalid UTF-8": lambda exchange, writer: writer.json(
                b'{"suggests":[{"query":"w \xff\xfe\xc3 broken"},{"query":"w whole"}]}'),
            "deep nesting": lambda exchange, writer: writer.json(
                '{"suggests":[{"query":"w deep","description":' + nested + '}]}'),
        }
        for name, respond in cases.items():
            with self.subTest(answer=name):
                server = self.serve()
                server.answer("/search/suggest", respond)
                program = self.launch(host=server.host, check_exit=False)
                bar = self.open_search_bar(program)
                program.type("w")
                server.wait_request("/search/suggest")
                self.assert_key_shows(program, bar, "e", "we")
                if name == "markup":
                    # Shown as written, never as markup.
                    program.find("push button", MARKUP)
                self.assertEqual(0, program.terminate(), program.stderr[-4000:])
