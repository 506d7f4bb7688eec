"""The in-app browser page as a screen reader user meets it, in English and Russian: opened from
the home page's notice, the page's document takes the focus, and its Back returns home."""

import json
import os
import shutil
import tempfile

from outside import ProgramTestCase

SAY = {
    "en": {"no": "No", "back": "Back", "home": "Home page", "alert": "Strong wind this evening",
           "all services": "All services"},
    "ru": {"no": "Нет", "back": "Назад", "home": "Главная", "alert": "Сильный ветер вечером",
           "all services": "Все сервисы"},
}


class BrowserPage(ProgramTestCase):
    start_program = False

    @classmethod
    def setUpClass(cls):
        # The sample data with the first notice of the home page opening its own text in the
        # in-app browser, as a notice with a native link does.
        cls.data = tempfile.TemporaryDirectory(prefix="tovrin-standin-data-")
        cls.addClassCleanup(cls.data.cleanup)
        shutil.copytree(os.environ["TOVRIN_STANDIN_DATA"], cls.data.name, dirs_exist_ok=True)
        for language in SAY:
            path = f"{cls.data.name}/kavlo/home.{language}.json"
            with open(path, encoding="utf-8") as file:
                home = json.load(file)
            home["alert"]["alerts"][0]["link"] = "native://alert"
            with open(path, "w", encoding="utf-8") as file:
                json.dump(home, file, ensure_ascii=False)
        cls.standin_data = cls.data.name
        super().setUpClass()

    def test_the_notice_opens_the_browser_page_and_back_returns_home(self):
        for language, say in SAY.items():
            with self.subTest(language=language):
                program = self.launch(language=language)
                program.answer_the_location_question(say["no"])
                program.find("list", say["home"]).find("list item", say["alert"]).press()
                document = program.find("document web", showing=False, timeout=60)
                document.wait_for(lambda c: c.focused, "focused")
                back = program.find("push button", say["back"])
                self.assertEqual(1, back.actions.count("Press"), back.actions)
                self.assertEqual([], program.window().unsound())
                back.press()
                program.find("list", say["home"]).find("list item", say["all services"])
                program.find_gone("document web")
