"""What a screen reader is told of a control matches the screen: a control that does nothing on a
tap is disabled, a box that takes no typing is read-only, what is drawn nowhere is not showing,
and a highlight that moves while the keyboard stays put is heard."""

import re

from outside import ProgramTestCase, wait_until

SAY = {
    "en": {"no": "No", "settings": "Settings", "detect": "Detect my region automatically",
           "current": "Current region", "region": "Vienna", "search": "Region or city",
           "typed": "Lon", "found": "London", "list": "Region"},
    "ru": {"no": "Нет", "settings": "Настройки", "detect": "Определять регион автоматически",
           "current": "Текущий регион", "region": "Москва", "search": "Регион или город",
           "typed": "Лон", "found": "Лондон", "list": "Регион"},
}


class LocationQuestion(ProgramTestCase):
    def test_it_is_one_named_dialog_from_the_first_frame(self):
        program = self.program
        program.window()
        question = program.find("dialog")
        # The popup's own frame stood unnamed around the named question.
        self.assertEqual([question.accessible], [d.accessible for d in program.find_all("dialog")])
        self.assertEqual("Tovrin", question.name)
        question.find("label", re.compile(r"Allow Tovrin Search to use your location\?.*"))
        self.assertEqual(["No", "Yes"], [b.name for b in question.find_several("push button", at_least=2)])
        self.assertEqual([], program.window().unsound())


class RegionSettings(ProgramTestCase):
    start_program = False

    def test_the_region_button_is_disabled_while_detected_and_the_search_picks_a_region(self):
        for language, say in SAY.items():
            with self.subTest(language=language):
                program = self.launch(language=language)
                program.window()
                changed = program.listen("object:state-changed:enabled")
                program.answer_the_location_question(say["no"])
                program.find("tool bar").find("push button", say["settings"]).press()
                detection = program.find("check box", say["detect"])
                self.assertTrue(detection.checked and detection.enabled, detection.states)
                region = program.find("push button", f"{say['current']} {say['region']}")
                # A tap does nothing while the region is detected; it was reported enabled.
                self.assertFalse(region.enabled, region.states)
                region.press()
                self.assertEqual([], program.window().unsound())

                detection.press()
                detection.wait_for(lambda c: not c.checked, "unchecked after its press")
                region.wait_for(lambda c: c.enabled, "enabled once detection is off")
                changed.wait_for(lambda kind, role, name, on: role == "push button" and on == 1,
                                 "for the region button")
                # The press while disabled opened nothing: the search opens only now.
                self.assertEqual([], program.find_all("text", say["search"]))
                region.press()
                box = program.find("text", say["search"])
                box.wait_for(lambda c: c.focused and c.editable, "focused and editable")
                program.type(say["typed"])
                program.find("list", say["list"]).find("list item", say["found"]).press()
                program.find("push button", f"{say['current']} {say['found']}")
                program.find_gone("text", say["search"])
                self.assertFalse(program.find("check box", say["detect"]).checked)


class ConverterWhileTheRatesLoad(ProgramTestCase):
    standin_arguments = ("--hold", "/converter/rates")

    def test_its_pickers_are_disabled_and_its_amount_read_only(self):
        program = self.program
        program.open_search_page()
        program.search("100 usd in eur")
        card = program.find("panel", "Converter")
        amount = card.find("text", "Amount")
        # Taking no typing, the box was reported editable.
        self.assertTrue(amount.read_only and not amount.editable, amount.states)
        for picker in (card.find("combo box", "Convert from: USD"), card.find("combo box", "Convert to: EUR")):
            with self.subTest(picker=picker.name):
                self.assertFalse(picker.enabled, picker.states)
        card.find("label", "Result: 92.13")
        self.assertEqual([], program.window().unsound())


class ConverterWithItsRates(ProgramTestCase):
    def test_its_pickers_and_amount_take_the_users_choice(self):
        program = self.program
        program.open_search_page()
        program.search("100 usd in eur")
        card = program.find("panel", "Converter")
        amount = card.find("text", "Amount")
        amount.wait_for(lambda c: c.editable and not c.read_only, "editable once the rates are in")
        picker = card.find("combo box", "Convert from: USD")
        self.assertTrue(picker.enabled, picker.states)
        amount.click()
        amount.wait_for(lambda c: c.focused, "focused after a click")
        program.key("ctrl+a")
        program.type("200")
        card.find("label", "Result: 184.26")
        picker.press()
        program.find("list item", "GBP").press()
        card.find("combo box", "Convert from: GBP")


class ResultTabs(ProgramTestCase):
    @staticmethod
    def tab_pages(program):
        return {panel.name for panel in program.find_all("panel")} & {"Weather", "Sites", "More"}

    def test_only_the_tab_in_sight_is_showing(self):
        program = self.program
        program.open_search_page()
        program.search("weather in vienna")
        program.find("page tab", "Weather").wait_for(lambda c: c.has("selected"), "selected")
        for shown, tab in (("Weather", None), ("Sites", "Sites"), ("More", "More")):
            with self.subTest(shown=shown):
                if tab:
                    program.find("page tab", tab).press()
                # The neighbouring tab's page lay a sliver inside the window, and was reported
                # showing though its list clips it away. Both show while the pages slide.
                wait_until(lambda: self.tab_pages(program) == {shown},
                           lambda: f"only {shown} showing, not {self.tab_pages(program)}")
                self.assertEqual([], program.window().unsound())


class SuggestionHighlight(ProgramTestCase):
    def test_up_and_down_move_what_a_screen_reader_hears_as_the_focus(self):
        program = self.program
        program.answer_the_location_question()
        heard = program.listen("object:state-changed:focused")
        program.find("list", "Home page").find("push button", "Search").click()
        bar = program.find("text", "Search")
        bar.wait_for(lambda c: c.focused, "focused")
        program.type("weather in")
        words = program.find("list", "Suggestions")
        first, second = words.find_several("push button", at_least=2)[:2]

        def key_and_hear_the_focus_on(name, *keys):
            since = len(heard.events)
            program.key(*keys)
            wait_until(lambda: any(on == 1 and said == name for _, _, said, on in heard.events[since:]),
                       lambda: f"no focus told for {name!r} after {keys}; heard: {heard.events[since:]}")

        key_and_hear_the_focus_on(first.name, "Down")
        first.wait_for(lambda c: c.focused and c.has("selected"), "focused and selected")
        key_and_hear_the_focus_on(second.name, "Down")
        first.wait_for(lambda c: not c.focused, "no longer focused")
        # Up past the first row lets go of the highlight: the focus is heard back in the bar.
        key_and_hear_the_focus_on("Search", "Up", "Up")
        self.assertTrue(bar.focused)
        self.assertEqual([], [w.name for w in words.find_all("push button") if w.focused or w.has("selected")])
