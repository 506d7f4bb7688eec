"""The news, picture, video, map and web-result tabs as a screen reader user goes through them,
by the keyboard and the press actions alone, one program start a language: each tab selected and
named, its rows named as they come, the further pages reached by Tab and the arrow keys as such a
user reaches them (and asked of the backend once each), what is pressed doing what a tap does, and
the tree sound. The backend is reached through a server of the test's own, which counts what the
program asks."""

import json
import os
import re
import urllib.parse

from outside import ProgramTestCase, inside, wait_until
from outside.server import Server

DATA = os.environ.get("TOVRIN_STANDIN_DATA", "")

SAY = {
    "en": {
        "back": "Back", "loading": "Loading", "retry": "Try again",
        "news": "News", "sites": "Sites", "more": "More", "images": "Images", "video": "Video",
        "maps": "Maps", "show on map": "Show on map", "picture": "Picture",
        "next": "Next picture", "previous": "Previous picture", "position": "{} of {}",
        "rubric": "news", "articles": "tram news", "story": "river festival",
        "pictures": "mountain pictures", "videos": "how to boil an egg video", "places": "cafe near me",
        "any": "zanderfish", "failing": "server error",
    },
    "ru": {
        "back": "Назад", "loading": "Загрузка", "retry": "Повторить",
        "news": "Новости", "sites": "Сайты", "more": "Ещё", "images": "Картинки", "video": "Видео",
        "maps": "Карты", "show on map": "На карте", "picture": "Картинка",
        "next": "Следующая картинка", "previous": "Предыдущая картинка", "position": "{} из {}",
        "rubric": "новости", "articles": "новости трамвая", "story": "речной фестиваль",
        "pictures": "горы картинки", "videos": "как сварить яйцо видео", "places": "кафе рядом",
        "any": "судак", "failing": "ошибка сервера",
    },
}

# The stand-in's pages of a paged tab, and its rows a page.
PAGES = 3
ROWS = {"news": 10, "video": 10, "images": 20, "sites": 10}


def answers(language):
    """The stand-in's sample answers in that language."""
    with open(os.path.join(DATA, "serp", f"answers.{language}.json"), encoding="utf-8") as file:
        return json.load(file)


def filled(template, query):
    """A text of the sample answers with the query put in, as the stand-in fills it."""
    return template.replace("{Query}", query[:1].upper() + query[1:]).replace("{query}", query)


class NewsAndMedia(ProgramTestCase):
    start_program = False

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.server = Server(cls.standin.host)
        cls.addClassCleanup(cls.server.stop)

    # What the backend was asked.
    def searches(self, query, type_=None, page=None):
        """The result requests for `query` (of that type and page: 0 is the first) so far."""
        found = []
        for exchange in list(self.server.exchanges):
            if not exchange.path.endswith("/searchapi"):
                continue
            keys = urllib.parse.parse_qs(urllib.parse.urlsplit(exchange.target).query)
            if keys.get("text") != [query]:
                continue
            if type_ is not None and keys.get("type") != [type_]:
                continue
            if page is not None and keys.get("p", ["0"]) != [str(page)]:
                continue
            found.append(exchange)
        return found

    def page_arrived(self, program, within, say, query, type_, page):
        """Waits until the program asked for that page once, had its answer and took it in: the
        list no longer tells that it loads."""
        request = wait_until(lambda: (self.searches(query, type_, page) or [None])[0],
                             f"the request of page {page + 1} of the {type_} of {query!r}")
        wait_until(request.answered.is_set, f"the answer to {request}")
        within.find_gone("progress bar", say["loading"])

    # The keyboard, as the user presses it, with what the program tells of each move.
    def move(self, program, heard, key="Tab"):
        """Presses `key` and waits for the focus the program tells it moved to: (role, name)."""
        since = len(heard.events)
        program.key(key)
        _, role, name, _ = heard.wait_for(lambda kind, role, name, gained: gained == 1,
                                          f"after {key}", since=since)
        return role, name

    def open_tab(self, program, heard, say, query, tab):
        """Searches for `query` and goes to its tab `tab` by the keyboard: Tab from the search bar
        to the header, then Right along it to the tab, which that selects."""
        program.search(query)
        program.find("page tab", say[tab])
        focused = self.move(program, heard)
        for _ in range(8):
            if focused == ("page tab", say[tab]):
                break
            focused = self.move(program, heard, "Right")
        self.assertEqual(("page tab", say[tab]), focused)
        program.find("page tab", say[tab]).wait_for(lambda c: c.has("selected"), "selected")
        return program.find("panel", say[tab])

    def into_list(self, program, say, tab, name=None):
        """From the header's tab into the tab's list by Tab."""
        listing = program.find("panel", say[tab]).find("list", name or say[tab])
        program.key("Tab")
        return listing.wait_for(lambda c: c.focused, "focused by Tab")

    def pages_in(self, panel, say, query, type_, taken):
        """Waits until every further page the program asked for has come and been taken in: the
        list tells no more that it loads. A page is asked for as the list's last row comes near;
        the user hears it load and goes on once it is there. `taken`: the requests known taken in
        already, to which those awaited now are added."""
        asked = [request for request in self.searches(query, type_)
                 if "&p=" in request.target and request not in taken]
        for request in asked:
            wait_until(request.answered.is_set, f"the answer to {request}")
        if asked:
            panel.find_gone("progress bar", say["loading"])
            taken.extend(asked)

    def walk_rows(self, program, heard, say, query, tab, type_, until=None):
        """Goes down a paged tab's list by Tab, as far as Tab goes or until `until(role, name,
        names)` holds: the names of the rows in the order the user hears them. Unless stopped
        early, every page was asked for once and Tab went on out of the list after the last row."""
        panel = program.find("panel", say[tab])
        listing = self.into_list(program, say, tab)
        names, taken = [], []
        while True:
            self.pages_in(panel, say, query, type_, taken)
            role, name = self.move(program, heard)
            program.clear_cache()
            if not listing.focused:
                break
            if role == "list item":
                names.append(name)
            if until is not None and until(role, name, names):
                return names
        self.assertIsNone(until, f"Tab left the list; heard {names}")
        for page in range(1, PAGES):
            self.assertEqual(1, len(self.searches(query, type_, page)),
                             f"page {page + 1} of {query!r}; heard {names}, then {role} {name!r}")
        self.assertEqual([], self.searches(query, type_, PAGES), f"a page beyond the last of {query!r}")
        return names

    def test_each_tab_by_keyboard_and_press_actions(self):
        for language, say in SAY.items():
            with self.subTest(language=language):
                self.walk(language, say)

    def start(self, language, say):
        """The program on its search page, with the focus moves it tells from its start on."""
        program = self.launch(host=self.server.host, language=language)
        program.window()
        heard = program.listen("object:state-changed:focused")
        program.open_search_page()
        return program, heard

    def walk(self, language, say):
        data = answers(language)
        news = data["news"]
        program, heard = self.start(language, say)

        with self.subTest(query=say["rubric"]):
            panel = self.open_tab(program, heard, say, say["rubric"], "news")
            rubric = panel.find("list", say["news"])
            for headline in news["rubric"]:
                row = rubric.find("list item", headline)
                self.assertIn("Press", row.actions, headline)
            self.assertEqual([], program.window().unsound())

        with self.subTest(query=say["articles"]):
            query = say["articles"]
            self.open_tab(program, heard, say, query, "news")
            names = self.walk_rows(program, heard, say, query, "news", "news")
            titles = [filled(title, query) for title in news["titles"]]
            self.assertEqual([titles[i % len(titles)] for i in range(PAGES * ROWS["news"])], names)
            self.assertEqual([], program.window().unsound())

        with self.subTest(query=say["story"]):
            story = next(s for s in news["stories"] if say["story"] in s["match"])
            panel = self.open_tab(program, heard, say, say["story"], "news")
            panel.find("heading", story["title"])
            top, further = story["articles"][:2], story["articles"][2:]
            for title in top:
                panel.find("list item", title)
            # The strip of pictures, each a button named by its outlet under it.
            strip = panel.find("list", say["images"])
            for source in news["sources"][:3]:
                picture = strip.find("push button", source)
                # The strip clips a picture that runs past its edge: the box told is the part
                # drawn, so that a click at its middle lands on it.
                self.assertTrue(inside(strip.extents, picture.extents),
                                f"{picture} at {picture.extents} outside {strip.extents}")
            self.assertEqual([], program.window().unsound())
            # Tab goes through the top articles and the pictures to the further articles.
            heard_rows = []
            while len(heard_rows) < len(story["articles"]):
                role, name = self.move(program, heard)
                self.assertIn(role, ("list item", "push button"), name)
                if role == "list item":
                    heard_rows.append(name)
            self.assertEqual(top + further, heard_rows)

        with self.subTest(query=say["videos"]):
            query = say["videos"]
            self.open_tab(program, heard, say, query, "video")
            names = self.walk_rows(program, heard, say, query, "video", "video")
            titles = [filled(title, query) for title in data["video"]["titles"]]
            self.assertEqual([titles[i % len(titles)] for i in range(PAGES * ROWS["video"])], names)
            self.assertEqual([], program.window().unsound())
            # The web result with the video among the web results: its row holds the video's
            # picture, named as the row, with the video's length on it.
            self.open_tab(program, heard, say, query, "sites")
            sites = program.find("panel", say["sites"])

            def with_video(role, name, names):
                return role == "list item" and sites.find("list item", name).find_all("image", name)

            name = self.walk_rows(program, heard, say, query, "sites", "sites", with_video)[-1]
            snippet = sites.find("list item", name).find("image", name)
            snippet.find("label", re.compile(r"\d+:\d\d"))
            self.assertEqual([], program.window().unsound())

        with self.subTest(query=say["places"]):
            self.walk_places(program, heard, say, data)

        with self.subTest(query=say["any"]):
            query = say["any"]
            self.open_tab(program, heard, say, query, "sites")
            names = self.walk_rows(program, heard, say, query, "sites", "sites")
            self.assertGreaterEqual(len(names), PAGES * ROWS["sites"])
            self.assertEqual([], program.window().unsound())
            # The More tab's links to the tabs the query did not bring: each, pressed, adds its
            # tab, which the backend is asked for once, and leaves the More tab without it. The
            # header scrolls the tabs that do not fit out of sight; their press reaches them.
            added = []
            for tab, type_, role in (("video", "video", "list item"), ("images", "images", "image"),
                                     ("maps", "maps", "list item"), ("news", "news", "list item")):
                program.find("page tab", say["more"], showing=False).press()
                more = program.find("panel", say["more"]).find("list", say["more"])
                link = more.find("list item", say[tab])
                for gone in added:
                    self.assertEqual([], more.find_all("list item", say[gone]), f"the link to {gone}")
                link.press()
                opened = program.find("page tab", say[tab], showing=False)
                opened.press()
                opened.wait_for(lambda c: c.has("selected"), "selected")
                program.find("panel", say[tab]).find(role, None)
                self.assertEqual(1, len(self.searches(query, type_, 0)), f"the {type_} tab of {query!r}")
                self.assertEqual([], program.window().unsound(), f"the {tab} tab of {query!r}")
                added.append(tab)

        with self.subTest(query=say["failing"]):
            # The retry asks the backend again, once a press, and fails again.
            query = say["failing"]
            program.search(query)
            retry = program.find("push button", say["retry"])
            wait_until(lambda: self.searches(query), f"the search of {query!r}")
            asked = len(self.searches(query))
            self.assertEqual(1, asked)
            retry.press()
            wait_until(lambda: len(self.searches(query)) > asked, f"the retry of {query!r}")
            program.find("push button", say["retry"])
            self.assertEqual(asked + 1, len(self.searches(query)))
            self.assertEqual([], program.window().unsound())

    def walk_pictures(self, program, heard, say, data):
        """The picture grid by the arrow keys down to the last picture of the last page, which
        Return opens on the image page; there Previous and Next go along the pictures."""
        query = say["pictures"]
        panel = self.open_tab(program, heard, say, query, "images")
        grid = panel.find("list", say["images"])
        grid.find("image", say["picture"])
        self.assertEqual([], program.window().unsound())
        # Tab onto the grid highlights its first picture; Down goes a row of three further.
        self.assertEqual(("image", say["picture"]), self.move(program, heard))
        per_page, total = ROWS["images"], PAGES * ROWS["images"]
        current, loaded = 0, per_page
        while current + 3 < total:
            if current + 3 >= loaded:
                self.page_arrived(program, panel, say, query, "images", loaded // per_page)
                loaded += per_page
            self.assertEqual(("image", say["picture"]), self.move(program, heard, "Down"))
            current += 3
        while current + 1 < total:
            self.assertEqual(("image", say["picture"]), self.move(program, heard, "Right"))
            current += 1
        for page in range(1, PAGES):
            self.assertEqual(1, len(self.searches(query, "images", page)), f"page {page + 1} of {query!r}")
        program.key("Return")
        position = say["position"]
        program.find("label", position.format(total, total))
        previous = program.find("push button", say["previous"])
        self.assertEqual([], program.find_all("push button", say["next"]))
        self.assertEqual([], program.window().unsound())
        previous.press()
        program.find("label", position.format(total - 1, total))
        program.find("push button", say["next"]).press()
        program.find("label", position.format(total, total))
        program.find_gone("push button", say["next"])
        program.find("push button", say["back"]).press()
        program.find("panel", say["images"]).find("list", say["images"])

    def walk_places(self, program, heard, say, data):
        """The maps tab: its list named, the map with its button, the places by Tab with their
        phones and sites; the web results hold the map card and an organization."""
        query = say["places"]
        maps = data["maps"]
        kind = next(k for k in maps["kinds"] if any(m in query for m in k["match"]))
        panel = self.open_tab(program, heard, say, query, "maps")
        places = panel.find("list", say["maps"])
        title = filled(maps["title"], query)
        places.find("image", title)
        self.assertTrue(places.find("push button", say["show on map"]).enabled)
        self.assertEqual([], program.window().unsound())
        self.into_list(program, say, "maps")
        reached = []
        while len(reached) < len(kind["names"]):
            role, name = self.move(program, heard)
            if role == "list item" and name in kind["names"]:
                reached.append(name)
                row = places.find("list item", name)
                buttons = row.find_several("push button", at_least=2)
                self.assertEqual(2, len(buttons), f"the phone and the site of {name}: {buttons}")
        self.assertEqual(kind["names"], reached)
        # Among the web results: the map card, and the organization by its phone and address.
        self.open_tab(program, heard, say, query, "sites")
        wanted = {title, "+43 1 555 0140", maps["streets"][0]}
        names = self.walk_rows(program, heard, say, query, "sites", "sites",
                               lambda role, name, names: wanted <= set(names))
        self.assertEqual(set(), wanted - set(names))
        self.assertEqual([], program.window().unsound())
