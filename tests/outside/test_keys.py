"""The keyboard alone, as the README's table of keys has it, seen through what a screen reader hears:
Tab reaches every control of a page and Shift+Tab goes back, Enter presses what has the focus,
and Esc (or Alt+Left) closes a question, lets go of a highlight, closes the region search, leaves
a page and clears the main page's search, one step at a time."""

from outside import ProgramTestCase, wait_until

# What a user reaches with Tab: the controls that a tap operates.
REACHED_ROLES = ("push button", "check box", "combo box", "list item", "page tab", "link", "text")
SAY = {
    "en": {"no": "No", "yes": "Yes", "home": "Home page", "commands": "Commands", "about": "About",
           "settings": "Settings", "detect": "Detect my region automatically", "search": "Search",
           "region search": "Region or city", "clear": "Clear search history", "back": "Back",
           "all services": "All services", "services": "Services", "suggestions": "Suggestions",
           "typed": "weather in", "history": "Search history", "tab": "Weather"},
    "ru": {"no": "Нет", "yes": "Да", "home": "Главная", "commands": "Команды", "about": "О приложении",
           "settings": "Настройки", "detect": "Определять регион автоматически", "search": "Поиск",
           "region search": "Регион или город", "clear": "Очистить историю поиска", "back": "Назад",
           "all services": "Все сервисы", "services": "Сервисы", "suggestions": "Подсказки",
           "typed": "погода в", "history": "История поиска", "tab": "Погода"},
}


class Keys(ProgramTestCase):
    start_program = False

    def start(self, language):
        program = self.launch(language=language)
        program.window()
        heard = program.listen("object:state-changed:focused")
        program.answer_the_location_question(SAY[language]["no"])
        return program, heard

    @staticmethod
    def focus_after(program, heard, *keys):
        """Sends keys and returns (role, name) of what the program then tells has the focus."""
        since = len(heard.events)
        program.key(*keys)
        told = wait_until(lambda: [(role, name) for _, role, name, on in heard.events[since:] if on == 1],
                          f"a control told focused after {keys}")
        return told[-1]

    def tab_round(self, program, heard, page, limit=60):
        """Tabs from what has the focus until every operated, enabled control that showed before
        the first Tab has been told focused (of a row of page tabs, the selected one: Left and Right
        move among them), then checks that Shift+Tab walks the same way back. What was reached,
        in order."""
        operated = {(c.role, c.name) for c in program.window().descendants()
                    if c.role in REACHED_ROLES and c.enabled and c.name
                    and (c.role != "page tab" or c.has("selected"))}
        reached = []
        while not operated <= set(reached):
            if len(reached) == limit:
                self.fail(f"not reached by Tab on the {page} page within {limit} steps: "
                          f"{sorted(operated - set(reached))}; reached: {reached}")
            reached.append(self.focus_after(program, heard, "Tab"))
        back = [self.focus_after(program, heard, "shift+Tab") for _ in range(min(len(reached) - 1, 4))]
        self.assertEqual(list(reversed(reached[:-1]))[:len(back)], back, f"Shift+Tab on the {page} page")
        return reached

    def tab_to(self, program, heard, wanted, limit=80):
        """Tabs until `wanted` (role, name) is told focused."""
        for _ in range(limit):
            if self.focus_after(program, heard, "Tab") == wanted:
                return
        self.fail(f"{wanted} not reached by Tab within {limit} steps")

    def test_tab_reaches_every_control_and_enter_presses_what_has_the_focus(self):
        for language, say in SAY.items():
            with self.subTest(language=language):
                program, heard = self.start(language)
                program.find("list", say["home"]).find("list item", say["all services"])
                self.tab_round(program, heard, "home", limit=80)

                # The settings: Tab to the detection, Enter turns it off, and the region button
                # that it enables is reached next and opened by Enter.
                program.find("tool bar", say["commands"]).find("push button", say["settings"]).press()
                detection = program.find("check box", say["detect"])
                reached = self.tab_round(program, heard, "settings")
                self.tab_to(program, heard, ("check box", say["detect"]))
                program.key("Return")
                detection.wait_for(lambda c: not c.checked, "unchecked by Enter")
                role, name = self.focus_after(program, heard, "Tab")
                self.assertEqual("push button", role)
                self.assertNotIn((role, name), reached, "the region button, disabled before")
                program.key("Return")
                program.find("text", say["region search"]).wait_for(lambda c: c.focused, "focused")
                program.key("Escape")
                program.find_gone("text", say["region search"])
                program.find("heading", say["settings"])
                program.key("Escape")
                program.find_gone("heading", say["settings"])
                program.find("list", say["home"])

                # The about page, by Tab and Enter from the command bar, and Alt+Left back.
                program.find("tool bar", say["commands"]).find("push button", say["about"])
                self.tab_to(program, heard, ("push button", say["about"]))
                program.key("Return")
                program.find("heading", say["about"])
                self.tab_round(program, heard, "about")
                program.key("alt+Left")
                program.find_gone("heading", say["about"])
                program.find("list", say["home"])

    def test_escape_goes_back_one_step_at_a_time(self):
        for language, say in SAY.items():
            with self.subTest(language=language):
                program, _ = self.start(language)
                home = program.find("list", say["home"])

                # A question closes, and nothing of it is done.
                program.find("tool bar", say["commands"]).find("push button", say["clear"]).press()
                program.find("dialog").find("push button", say["yes"])
                program.key("Escape")
                program.find_gone("dialog")
                home.find("list item", say["all services"])

                # In the search: the highlight goes first, then the search and its text.
                home.find("push button", say["search"]).press()
                bar = program.find("text", say["search"])
                bar.wait_for(lambda c: c.focused, "focused")
                program.type(say["typed"])
                words = program.find("list", say["suggestions"])
                first = words.find_several("push button", at_least=2)[0]
                program.key("Down")
                first.wait_for(lambda c: c.has("selected"), "highlighted by Down")
                program.key("Escape")
                first.wait_for(lambda c: not c.has("selected"), "let go by Esc")
                bar.wait_for(lambda c: c.focused and c.text == say["typed"], "focused, its text kept")
                program.key("Return")
                program.find("page tab", say["tab"])
                program.key("Escape")
                program.find("list", say["home"]).find("list item", say["all services"])
                program.find_gone("page tab", say["tab"])
                program.find("list", say["home"]).find("push button", say["search"]).press()
                bar = program.find("text", say["search"])
                bar.wait_for(lambda c: c.focused and c.text == "", "empty after Esc cleared the search")
                # What was searched is in the history: Esc left it, as a search kept is.
                program.find("list", say["history"])
                program.key("Escape")

                # A page is left.
                program.find("tool bar", say["commands"]).find("push button", say["about"]).press()
                program.find("heading", say["about"])
                program.key("Escape")
                program.find("list", say["home"]).find("list item", say["all services"])
                program.find_gone("heading", say["about"])
