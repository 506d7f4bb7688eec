"""The main road as a screen reader user takes it, in English and Russian: type, hear the
suggestions, pick one, search, go through the results' tabs, go back to the home page."""

from outside import ProgramTestCase

# What each language says, as the program says it.
ROADS = {
    "en": {
        "no": "No", "search": "Search", "suggestions": "Suggestions", "sections": "Sections",
        "back": "Back", "home": "Home page", "services": "All services",
        "typed": "weather in", "word": "vienna", "query": "weather in vienna",
        "tabs": ["Weather", "Sites", "More"],
    },
    "ru": {
        "no": "Нет", "search": "Поиск", "suggestions": "Подсказки", "sections": "Разделы",
        "back": "Назад", "home": "Главная", "services": "Все сервисы",
        "typed": "погода в", "word": "москве", "query": "погода в москве",
        "tabs": ["Погода", "Сайты", "Ещё"],
    },
}


class MainRoad(ProgramTestCase):
    start_program = False

    def test_type_pick_a_suggestion_search_each_tab_and_back_home(self):
        for language, say in ROADS.items():
            with self.subTest(language=language):
                program = self.launch(language=language)
                self.assertEqual("Tovrin", program.window().name)
                # The location question comes first; a screen reader user answers it.
                program.answer_the_location_question(say["no"])
                home = program.find("list", say["home"])
                home.find("list item", say["services"])

                # The home page's search bar opens the search page with the keyboard in its box.
                home.find("push button", say["search"]).click()
                bar = program.find("text", say["search"])
                bar.wait_for(lambda c: c.focused and c.editable, "focused and editable")
                program.type(say["typed"])
                bar.wait_for(lambda c: c.text == say["typed"], f"text {say['typed']!r}")

                suggestions = program.find("list", say["suggestions"])
                word = suggestions.find("push button", say["word"])
                self.assertTrue(word.enabled, word)
                word.press()
                bar.wait_for(lambda c: c.text.strip() == say["query"], f"text {say['query']!r}")
                program.key("Return")

                tabs = program.find("page tab list", say["sections"])
                shown = tabs.find_several("page tab", at_least=len(say["tabs"]))
                self.assertEqual(say["tabs"], [tab.name for tab in shown])
                first = tabs.find("page tab", say["tabs"][0])
                first.wait_for(lambda c: c.has("selected"), "selected")
                program.find("panel", say["tabs"][0])
                for name in say["tabs"][1:]:
                    tab = tabs.find("page tab", name)
                    tab.press()
                    tab.wait_for(lambda c: c.has("selected"), "selected after its press")
                    first.wait_for(lambda c: not c.has("selected"), "no longer selected")
                    program.find("panel", name)

                program.find("push button", say["back"]).press()
                program.find("list", say["home"]).find("list item", say["services"])
                program.find_gone("page tab", say["tabs"][0])
