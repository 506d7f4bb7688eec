"""The pages beside the main road as a screen reader user goes through them, in English and
Russian, one program start a language: about, services, the scanner with its camera, the image
page and the confirmation that clears the history. On each, what the tree reports is sound."""

import re
import subprocess
import tempfile

from outside import ProgramTestCase, inside

SAY = {
    "en": {
        "no": "No", "yes": "Yes", "back": "Back", "home": "Home page", "commands": "Commands",
        "search": "Search", "history": "Search history", "about": "About", "services": "Services",
        "all services": "All services", "scan": "Scan a code", "open": "Open", "copy": "Copy",
        "clear": "Clear search history", "clear question": "Clear your search history?",
        "about buttons": ["Rate the app", "Send feedback", "Our other apps", "Licence"],
        "version": r"Version 5\.0, built on .+", "images": "Images", "picture": "Picture",
        "next": "Next picture", "previous": "Previous picture", "position": "{} of {}",
    },
    "ru": {
        "no": "Нет", "yes": "Да", "back": "Назад", "home": "Главная", "commands": "Команды",
        "search": "Поиск", "history": "История поиска", "about": "О приложении", "services": "Сервисы",
        "all services": "Все сервисы", "scan": "Сканировать код", "open": "Открыть", "copy": "Копировать",
        "clear": "Очистить историю поиска", "clear question": "Очистить историю поиска?",
        "about buttons": ["Оценить приложение", "Написать отзыв", "Другие приложения", "Лицензия"],
        "version": r"Версия 5\.0 от .+", "images": "Картинки", "picture": "Картинка",
        "next": "Следующая картинка", "previous": "Предыдущая картинка", "position": "{} из {}",
    },
}

CODE_TEXT = "https://tovrin.example/hello"
QUERY = "mountain pictures"


class Pages(ProgramTestCase):
    start_program = False

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.pictures = tempfile.TemporaryDirectory(prefix="tovrin-codes-")
        cls.addClassCleanup(cls.pictures.cleanup)
        # The camera sees a QR code, as the deployment's picture camera shows it in every frame.
        cls.code = f"{cls.pictures.name}/code.png"
        subprocess.run(["qrencode", "-s", "6", "-m", "4", "-o", cls.code, CODE_TEXT], check=True)

    def sound(self, program, page):
        self.assertEqual([], program.window().unsound(), f"on the {page} page")

    def back_home(self, program, say):
        program.find("push button", say["back"]).press()
        program.find("list", say["home"]).find("list item", say["all services"])

    def test_every_page_by_its_press_actions_and_back(self):
        for language, say in SAY.items():
            with self.subTest(language=language):
                program = self.launch(language=language, device={"cameraImage": self.code})
                program.answer_the_location_question(say["no"])
                commands = program.find("tool bar", say["commands"])
                self.sound(program, "home")

                with self.subTest(page="about"):
                    commands.find("push button", say["about"]).press()
                    program.find("heading", say["about"])
                    program.find("label", re.compile(say["version"]))
                    for name in say["about buttons"]:
                        self.assertTrue(program.find("push button", name).enabled, name)
                    self.sound(program, "about")
                    self.back_home(program, say)

                with self.subTest(page="services"):
                    program.find("list item", say["all services"]).press()
                    program.find("heading", say["services"])
                    services = program.find("list", say["services"])
                    services.find_several("push button", at_least=6)
                    self.sound(program, "services")
                    self.back_home(program, say)

                with self.subTest(page="scanner"):
                    commands.find("push button", say["scan"]).press()
                    program.find("label", CODE_TEXT)
                    # A short text has nothing to scroll: no idle bars beside it.
                    self.assertEqual([], program.find_all("scroll bar"))
                    for name in (say["open"], say["copy"]):
                        self.assertTrue(program.find("push button", name).enabled, name)
                    self.sound(program, "scanner")
                    self.back_home(program, say)

                with self.subTest(page="image"):
                    commands.find("push button", say["search"]).press()
                    program.find("text", say["search"]).wait_for(lambda c: c.focused, "focused")
                    program.type(QUERY)
                    program.key("Return")
                    program.find("page tab", say["images"]).press()
                    pictures = program.find("panel", say["images"])
                    pictures.find("image", say["picture"]).press()
                    position = program.find("label", re.compile(say["position"].format(1, r"\d+")))
                    count = position.name.split()[-1]
                    self.assertEqual([], program.find_all("push button", say["previous"]))
                    self.sound(program, "image")
                    program.find("push button", say["next"]).press()
                    program.find("label", say["position"].format(2, count))
                    program.find("push button", say["previous"])
                    program.find("push button", say["back"]).press()
                    program.find("panel", say["images"])
                    self.back_home(program, say)

                with self.subTest(page="confirmation"):
                    for answer, kept in ((say["no"], True), (say["yes"], False)):
                        program.find("tool bar", say["commands"]).find("push button", say["clear"]).press()
                        question = program.find("dialog")
                        question.find("label", say["clear question"])
                        buttons = question.find_several("push button", at_least=2)
                        self.assertEqual([say["no"], say["yes"]], [b.name for b in buttons])
                        for button in buttons:
                            self.assertTrue(inside(question.extents, button.extents),
                                            f"{button} at {button.extents} outside {question.extents}")
                        self.sound(program, "confirmation")
                        question.find("push button", answer).press()
                        program.find_gone("dialog")
                        # The history shows under the empty search bar while there is one.
                        program.find("list", say["home"]).find("push button", say["search"]).press()
                        program.find("text", say["search"]).wait_for(lambda c: c.focused, "focused")
                        if kept:
                            program.find("list", say["history"]).find("list item", QUERY)
                        else:
                            program.find_gone("list", say["history"])
                        program.key("Escape")
                        program.find("list", say["home"]).find("list item", say["all services"])
