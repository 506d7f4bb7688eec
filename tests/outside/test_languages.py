"""Every language the program speaks, as a screen reader user of it meets the program: the location
question, the home page, settings, about, services and the confirmation are named in that language
from the first frame, no name of the program's own is left in English, and what the tree reports
is sound on each."""

import json
import os
import re
import xml.etree.ElementTree as ElementTree

from outside import ProgramTestCase

STRINGS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "Strings")

SAY = {
    "ru": {
        "question": "Tovrin", "no": "Нет", "yes": "Да", "home": "Главная", "commands": "Команды",
        "search": "Поиск", "settings": "Настройки", "detect": "Определять регион автоматически",
        "about": "О приложении", "version": r"Версия 5\.0 от .+", "services": "Сервисы",
        "all services": "Все сервисы", "back": "Назад", "clear": "Очистить историю поиска",
        "clear question": "Очистить историю поиска?",
    },
    "uk": {
        "question": "Tovrin", "no": "Ні", "yes": "Так", "home": "Головна", "commands": "Команди",
        "search": "Пошук", "settings": "Налаштування", "detect": "Визначати регіон автоматично",
        "about": "Про застосунок", "version": r"Версія 5\.0 від .+", "services": "Сервіси",
        # The stand-in's home page is English but for Russian: the row's name is the backend's.
        "all services": "All services", "back": "Назад", "clear": "Очистити історію пошуку",
        "clear question": "Очистити історію пошуку?",
    },
    "tr": {
        "question": "Tovrin", "no": "Hayır", "yes": "Evet", "home": "Ana sayfa", "commands": "Komutlar",
        "search": "Ara", "settings": "Ayarlar", "detect": "Bölgemi otomatik olarak algıla",
        "about": "Hakkında", "version": r"Sürüm 5\.0, .+ tarihli", "services": "Hizmetler",
        "all services": "All services", "back": "Geri", "clear": "Arama geçmişini temizle",
        "clear question": "Arama geçmişiniz temizlensin mi?",
    },
}

ENGLISH_MONTHS = re.compile(r"January|February|March|April|May|June|July|August|September|October|"
                            r"November|December")


def catalogue(language):
    """The program's own texts in `language`, by their id."""
    tree = ElementTree.parse(os.path.join(STRINGS, f"tovrin_{language}.ts"))
    return {message.get("id"): message.findtext("translation") or ""
            for message in tree.iter("message")}


def backend_texts(value):
    """Every text of a backend's answer: the stand-in's home page is English but for Russian, and
    what it sends is the backend's to translate, not the program's."""
    if isinstance(value, dict):
        return set().union(*map(backend_texts, value.values()), set())
    if isinstance(value, list):
        return set().union(*map(backend_texts, value), set())
    return {value} if isinstance(value, str) else set()


def english_leftovers():
    """For each language, the English texts of the program that it says otherwise."""
    english = catalogue("en")
    with open(os.path.join(os.environ["TOVRIN_STANDIN_DATA"], "kavlo", "home.en.json"), encoding="utf-8") as file:
        sent = backend_texts(json.load(file))
    left = {}
    for language in SAY:
        own = catalogue(language)
        left[language] = {text for key, text in english.items()
                          if text and own.get(key) and own[key] != text and "{" not in text}
        # A text that the language also uses as its own, under another id, is no leftover.
        left[language] -= set(own.values()) | sent
    return left


class Languages(ProgramTestCase):
    start_program = False

    def sound_and_spoken(self, program, language, page):
        self.assertEqual([], program.window().unsound(), f"on the {page} page")
        english = sorted({c.name for c in program.window().descendants() if c.name in self.english[language]})
        self.assertEqual([], english, f"English names on the {page} page in {language}")

    def test_each_language_names_its_pages_and_popups_in_its_own_words(self):
        self.english = english_leftovers()
        for language, say in SAY.items():
            with self.subTest(language=language):
                program = self.launch(language=language)
                self.assertEqual("Tovrin", program.window().name)
                question = program.find("dialog", say["question"])
                self.assertEqual([say["no"], say["yes"]],
                                 [b.name for b in question.find_several("push button", at_least=2)])
                self.sound_and_spoken(program, language, "location question")
                program.answer_the_location_question(say["no"])

                home = program.find("list", say["home"])
                home.find("push button", say["search"])
                commands = program.find("tool bar", say["commands"])
                self.sound_and_spoken(program, language, "home")

                with self.subTest(page="settings"):
                    commands.find("push button", say["settings"]).press()
                    program.find("heading", say["settings"])
                    program.find("check box", say["detect"])
                    self.sound_and_spoken(program, language, "settings")
                    program.find("push button", say["back"]).press()
                    program.find("list", say["home"])

                with self.subTest(page="about"):
                    commands.find("push button", say["about"]).press()
                    program.find("heading", say["about"])
                    version = program.find("label", re.compile(say["version"]))
                    self.assertIsNone(ENGLISH_MONTHS.search(version.name), version.name)
                    self.sound_and_spoken(program, language, "about")
                    program.find("push button", say["back"]).press()
                    program.find("list", say["home"])

                with self.subTest(page="services"):
                    home.find("list item", say["all services"]).press()
                    program.find("heading", say["services"])
                    program.find("list", say["services"]).find_several("push button", at_least=6)
                    self.sound_and_spoken(program, language, "services")
                    program.find("push button", say["back"]).press()
                    program.find("list", say["home"])

                with self.subTest(page="confirmation"):
                    commands.find("push button", say["clear"]).press()
                    question = program.find("dialog")
                    question.find("label", say["clear question"])
                    self.assertEqual([say["no"], say["yes"]],
                                     [b.name for b in question.find_several("push button", at_least=2)])
                    self.sound_and_spoken(program, language, "confirmation")
                    question.find("push button", say["no"]).press()
                    program.find_gone("dialog")
