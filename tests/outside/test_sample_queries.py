"""The README's sample queries as a screen reader user meets their results, one program start a
language: for each, the tab it opens is selected and named, the card's controls are there by role
and name, what the user works is pressed through its action as a tap would, and the tree is sound."""

import re

from outside import ProgramTestCase


def converts(to, result):
    """A converter card: choosing another unit through the picker's list gives a new result."""
    def check(test, program, tab):
        tab.find("combo box", re.compile(r"Convert to: .+")).press()
        program.find("list item", to).press()
        tab.find("combo box", f"Convert to: {to}")
        tab.find("label", result)
    return check


def swaps(into, back):
    """The translation card: the swap button's press turns both pickers round."""
    def check(test, program, tab):
        tab.find("push button", "Swap languages").press()
        tab.find("combo box", f"Translate from: {into}")
        tab.find("combo box", f"Translate into: {back}")
    return check


def named_below(role, name):
    """A card further down the list, out of sight until scrolled to: named all the same."""
    def check(test, program, tab):
        tab.find(role, name, showing=False)
    return check


def picks_the_route_group(group):
    """The timetable card is one named row; its picker opens on its press and shows the choice."""
    def check(test, program, tab):
        card = tab.find("list item", "Trains Vienna — Linz")
        picker = card.find("combo box", "Route group: Today")
        picker.press()
        program.find("list item", group).press()
        card.find("combo box", f"Route group: {group}")
    return check


# query, the tab it opens, the controls shown on it (role, name), what is done on it.
QUERIES = {
    "en": [
        ("weather in vienna", "Weather", [("label", "Vienna, 7°"), ("panel", "Today")], None),
        ("translate cat", "Translation",
         [("combo box", "Translate from: from English"), ("text", "Text to translate")],
         swaps("from Russian", "into English")),
        ("100 usd in eur", "Converter", [("combo box", "Convert from: USD"), ("label", "Result: 92.13")],
         converts("GBP", re.compile(r"Result: [\d.]+"))),
        ("5 km in miles", "Converter", [("combo box", "Convert from: km"), ("label", "Result: 3.107")], None),
        ("cafe near me", "Maps", [("push button", "Show on map"), ("list item", "Copper Kettle")], None),
        ("tram news", "News", [("list item", "Tram news: what happened today")], None),
        ("concerts this week", "Sites", [], named_below("list item", "Concerts this week")),
        ("trains to linz", "Sites", [("push button", re.compile(r"REX 7 .+"))], picks_the_route_group("Tomorrow")),
    ],
    "ru": [
        ("погода в москве", "Погода", [("label", re.compile(r"Москва, .+"))], None),
        ("перевод дом", "Перевод", [("text", re.compile(r".+"))], None),
    ],
}


# query, what is shown instead of the tabs or beside them, what its press does.
STATES = [
    # Nothing found: said, with nothing to retry.
    ("qwxzvbn", ("label", "Nothing found"), None),
    # The backend fails: the retry is a named button that asks again and fails again.
    ("server error", ("push button", "Try again"), lambda program, control: program.find("push button", "Try again")),
    # A corrected query: its first row searches as typed, where no weather tab comes.
    ("wheather in vienan", ("list item", "wheather in vienan"),
     lambda program, control: program.find_gone("page tab", "Weather")),
]


class SampleQueries(ProgramTestCase):
    start_program = False

    def test_each_querys_tab_is_named_pressable_and_sound(self):
        for language, queries in QUERIES.items():
            with self.subTest(language=language):
                program = self.launch(language=language)
                program.open_search_page()
                for query, tab_name, shown, then in queries:
                    with self.subTest(query=query):
                        program.search(query)
                        tab = program.find("page tab", tab_name)
                        tab.wait_for(lambda c: c.has("selected"), "selected")
                        page = program.find("panel", tab_name)
                        for role, name in shown:
                            page.find(role, name)
                        self.assertEqual([], program.window().unsound(), f"for {query!r}")
                        if then:
                            then(self, program, page)
                if language != "en":
                    continue
                for query, (role, name), pressed in STATES:
                    with self.subTest(query=query):
                        program.search(query)
                        if query == "wheather in vienan":
                            program.find("page tab", "Sites").press()
                        control = program.find(role, name)
                        self.assertTrue(control.enabled, control.states)
                        self.assertEqual([], program.window().unsound(), f"for {query!r}")
                        if pressed:
                            control.press()
                            pressed(program, control)
                        else:
                            self.assertEqual([], program.find_all("push button", "Try again"))
