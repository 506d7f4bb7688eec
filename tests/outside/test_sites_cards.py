"""The cards of the sites tab that the README's sample queries bring, as a screen reader user meets
them, one program start a language: the tab is selected and named; each card, reached by moving
the focus to it, shows its parts and the rows that follow it by role and name; what a tap works is
pressed through its action and does what the tap does (a picker changes what the card shows, a
page, a phone number or a place is handed to the desktop), a card that a tap leaves alone offers no
action; and the tree is sound."""

import re
from collections import namedtuple

from outside import Opener, ProgramTestCase

# A card: the control that is the card, its parts (found inside it), the rows that follow it in the
# list (its links, its phone), and what is done there, in order.
Card = namedtuple("Card", "control parts rows steps", defaults=((), (), ()))


def site(host=r"[^/]+"):
    """A page of `host` (a pattern) as the stand-in's answers link it."""
    return re.compile(r"http://127\.0\.0\.1:\d+/sites/" + host + r"/\S+")


def starts(text):
    return re.compile(re.escape(text) + r" .+")


def reach(page, role, name):
    """The control once the focus is moved to it, or to its first part that takes the focus, as a
    screen reader user moves there: the list has brought it into sight."""
    control = page.find(role, name, showing=False)
    if "SetFocus" not in control.actions:
        control = next((part for part in control.descendants(showing=False) if "SetFocus" in part.actions),
                       None)
        if control is None:
            raise AssertionError(f"nothing of {role} {name!r} takes the focus")
    control.grab_focus()
    return page.find(role, name)


def hands_on(role, name, address):
    """Its press hands `address` to the desktop, as its tap does."""
    def step(test, program, page, opener):
        before = len(opener.opened)
        reach(page, role, name).press()
        opener.wait_opened(address, after=before)
    return step


def not_tapped(role, name):
    """A card whose tap does nothing (its buttons and picker are tapped) offers no action."""
    def step(test, program, page, opener):
        card = reach(page, role, name)
        test.assertEqual([], card.actions, f"{card!r}")
    return step


def picks(label, before, after, shown, gone=None):
    """The picker's press opens its list; the press of a row there names it in the picker and
    changes what is shown."""
    def step(test, program, page, opener):
        reach(page, "combo box", f"{label}: {before}").press()
        program.find("list item", after).press()
        page.find("combo box", f"{label}: {after}")
        page.find(*shown, showing=False)
        if gone:
            page.find_gone(*gone)
        test.assertEqual([], program.window().unsound())
    return step


# query, the tab it opens and the tab looked at (pressed when another), the cards there.
QUERIES = {
    "en": [
        ("harbour lights showtimes", "Sites", "Sites", [
            Card(("list item", "Harbour Lights"),
                 [("image", "Harbour Lights"), ("label", "Drama, Austria"), ("label", "Directed by Mira Holm"),
                  ("label", "Starring Ada Lenz, Tomas Vey, Irina Sol")],
                 steps=[hands_on("list item", "Harbour Lights", site("ovalta.tovrin.example"))])]),
        ("concerts this week", "Sites", "Sites", [
            Card(("list item", "Concerts this week"),
                 [("push button", "Orchard Strings"), ("image", "Orchard Strings"),
                  ("push button", "Night Ferry Quartet"), ("push button", "Paper Moons"),
                  ("push button", "All showtimes")],
                 steps=[not_tapped("list item", "Concerts this week"),
                        hands_on("push button", "Night Ferry Quartet", site("ovalta.tovrin.example")),
                        hands_on("push button", "All showtimes", site("ovalta.tovrin.example"))])]),
        ("cafe near me", "Maps", "Sites", [
            Card(("list item", "+43 1 555 0140"), rows=[("list item", "12 Canal Street")],
                 steps=[hands_on("list item", "+43 1 555 0140", "tel:+43%201%20555%200140"),
                        hands_on("list item", "12 Canal Street", site("maps.tovrin.example"))]),
            Card(("list item", "Cafe near me on the map"), [("image", "Cafe near me on the map")],
                 steps=[hands_on("list item", "Cafe near me on the map", site("maps.tovrin.example"))])]),
        ("used cars", "Sites", "Sites", [
            Card(("list item", "Used cars: 1,240 offers near you"),
                 [("image", "Used cars: 1,240 offers near you"),
                  ("label", "New and used cars from dealers and private sellers, with prices, photos and "
                            "history reports.")],
                 [("list item", "Used cars"), ("list item", "New cars"), ("list item", "Electric"),
                  ("list item", "Under 10,000 EUR")],
                 [hands_on("list item", "Used cars: 1,240 offers near you", site("autoyard.example")),
                  hands_on("list item", "Electric", site("autoyard.example"))])]),
        ("buy laptops", "Sites", "Sites", [
            Card(("list item", "Buy laptops with free delivery today"),
                 [("label", "Order by 18:00 and get it tonight. 30-day returns, no questions asked."),
                  ("label", "Advertisement"), ("label", "shoplane.example")],
                 [("list item", "+43 1 555 0100")],
                 [hands_on("list item", "Buy laptops with free delivery today", site("shoplane.example")),
                  hands_on("list item", "+43 1 555 0100", "tel:+43%201%20555%200100")]),
            Card(("list item", "Buy laptops — 2,816 offers in 143 shops"),
                 [("label", "Compare prices, specifications and delivery times. Sort by rating or by price.")],
                 [("list item", "Best rated"), ("list item", "Cheapest"), ("list item", "New this month"),
                  ("list item", "With fast delivery")],
                 [hands_on("list item", "Buy laptops — 2,816 offers in 143 shops", site("shelfmarket.example")),
                  hands_on("list item", "Cheapest", site("shelfmarket.example"))])]),
        ("lumen x2 price", "Sites", "Sites", [
            Card(("list item", "Lumen X2 smartphone, 128 GB"),
                 [("image", "Lumen X2 smartphone, 128 GB"), ("label", "from 349 EUR")],
                 [("list item", "Specifications"), ("list item", "Compare"), ("list item", "Accessories")],
                 [hands_on("list item", "Lumen X2 smartphone, 128 GB", site("shelfmarket.example")),
                  hands_on("list item", "Accessories", site("shelfmarket.example"))])]),
        ("jobs in vienna", "Sites", "Sites", [
            Card(("list item", "Jobs in vienna: 356 vacancies"),
                 [("label", "workboard.example"),
                  ("label", "Full-time, part-time and remote positions, updated daily. Salaries from 2,100 EUR.")],
                 [("list item", "Remote"), ("list item", "Full-time"), ("list item", "No experience"),
                  ("list item", "This week")],
                 [hands_on("list item", "Jobs in vienna: 356 vacancies", site("workboard.example")),
                  hands_on("list item", "No experience", site("workboard.example"))])]),
        ("bus to the airport", "Sites", "Sites", [
            Card(("list item", "Transport to the airport"),
                 [("combo box", "Route group: Bus"), ("push button", starts("A1")), ("push button", "3 routes")],
                 steps=[not_tapped("list item", "Transport to the airport"),
                        hands_on("push button", starts("A1"), site("rails.tovrin.example")),
                        picks("Route group", "Bus", "Tram", ("push button", starts("T9")),
                              ("push button", starts("A1"))),
                        hands_on("push button", "3 routes", site("rails.tovrin.example"))])]),
        ("suburban trains", "Sites", "Sites", [
            Card(("list item", "Commuter trains Vienna — Baden"),
                 [("combo box", "Route group: Today"), ("push button", starts("S2")),
                  ("push button", starts("S2X")), ("push button", "6 routes")],
                 steps=[not_tapped("list item", "Commuter trains Vienna — Baden"),
                        hands_on("push button", starts("S2X"), site("rails.tovrin.example"))])]),
        ("capital of austria", "Sites", "Sites", [
            # The fact stands on the first result.
            Card(("list item", re.compile(r"Capital of austria.+")), [("label", "Capital of Austria: Vienna")],
                 steps=[hands_on("list item", re.compile(r"Capital of austria.+"), site())])]),
    ],
    "ru": [
        ("огни гавани сеансы", "Сайты", "Сайты", [
            Card(("list item", "Огни гавани"),
                 [("image", "Огни гавани"), ("label", "Драма, Австрия"), ("label", "Режиссёр: Мира Хольм"),
                  ("label", "В ролях: Ада Ленц, Томас Вей, Ирина Соль")],
                 steps=[hands_on("list item", "Огни гавани", site("ovalta.tovrin.example"))])]),
        ("концерты на этой неделе", "Сайты", "Сайты", [
            Card(("list item", "Концерты на этой неделе"),
                 [("push button", "Садовые струнные"), ("push button", "Квартет «Ночной паром»"),
                  ("push button", "Бумажные луны"), ("push button", "Всё расписание")],
                 steps=[not_tapped("list item", "Концерты на этой неделе"),
                        hands_on("push button", "Бумажные луны", site("ovalta.tovrin.example"))])]),
        ("кафе рядом", "Карты", "Сайты", [
            Card(("list item", "+43 1 555 0140"), rows=[("list item", "Канальная улица, 12")],
                 steps=[hands_on("list item", "Канальная улица, 12", site("maps.tovrin.example"))])]),
        ("авто с пробегом", "Сайты", "Сайты", [
            Card(("list item", "Авто с пробегом: 1 240 предложений рядом"),
                 [("image", "Авто с пробегом: 1 240 предложений рядом")],
                 [("list item", "С пробегом"), ("list item", "Новые"), ("list item", "Электромобили"),
                  ("list item", "До 800 000 ₽")],
                 [hands_on("list item", "Электромобили", site("avtodvor.example"))])]),
        ("купить ноутбук", "Сайты", "Сайты", [
            Card(("list item", "Купить ноутбук с бесплатной доставкой сегодня"),
                 [("label", "Закажите до 18:00 — привезём вечером. Возврат в течение 30 дней."),
                  ("label", "Реклама")],
                 [("list item", "+7 495 555-01-00")],
                 [hands_on("list item", "+7 495 555-01-00", "tel:+7%20495%20555-01-00")]),
            Card(("list item", "Купить ноутбук — 2 816 предложений в 143 магазинах"),
                 [("label", "Сравните цены, характеристики и сроки доставки.")],
                 [("list item", "С высоким рейтингом"), ("list item", "Дешевле")],
                 [hands_on("list item", "Купить ноутбук — 2 816 предложений в 143 магазинах",
                           site("polka-market.example"))])]),
        ("lumen x2 цена", "Сайты", "Сайты", [
            Card(("list item", "Смартфон Lumen X2, 128 ГБ"),
                 [("image", "Смартфон Lumen X2, 128 ГБ"), ("label", "от 31 990 ₽")],
                 [("list item", "Характеристики"), ("list item", "Сравнить"), ("list item", "Аксессуары")],
                 [hands_on("list item", "Сравнить", site("polka-market.example"))])]),
        ("работа в вене", "Сайты", "Сайты", [
            Card(("list item", "Работа в вене: 356 вакансий"), [("label", "rabotnaya-doska.example")],
                 [("list item", "Удалённо"), ("list item", "Полный день"), ("list item", "Без опыта"),
                  ("list item", "За неделю")],
                 [hands_on("list item", "Работа в вене: 356 вакансий", site("rabotnaya-doska.example"))])]),
        ("автобус до аэропорта", "Сайты", "Сайты", [
            Card(("list item", "Транспорт до аэропорта"),
                 [("combo box", "Направление: Автобус"), ("push button", starts("А1")),
                  ("push button", "3 рейса")],
                 steps=[not_tapped("list item", "Транспорт до аэропорта"),
                        picks("Направление", "Автобус", "Трамвай", ("push button", starts("Т9")),
                              ("push button", starts("А1"))),
                        hands_on("push button", starts("Т9"), site("rails.tovrin.example"))])]),
        ("электрички", "Сайты", "Сайты", [
            Card(("list item", "Электрички Москва — Зеленоград"),
                 [("combo box", "Направление: Сегодня"), ("push button", starts("6012")),
                  ("push button", starts("7040")), ("push button", "6 рейсов")],
                 steps=[not_tapped("list item", "Электрички Москва — Зеленоград"),
                        picks("Направление", "Сегодня", "Завтра", ("push button", starts("7040")))])]),
        ("столица австрии", "Сайты", "Сайты", [
            Card(("list item", re.compile(r".+столица австрии.+")), [("label", "Столица Австрии: Вена")],
                 steps=[hands_on("list item", re.compile(r".+столица австрии.+"), site())])]),
        # The converter answers in Russian too: dollars to roubles, any unit chosen.
        ("курс доллара", "Конвертер", "Конвертер", [
            Card(("combo box", "Исходная единица: USD"),
                 rows=[("text", "Сумма"), ("combo box", "Целевая единица: RUB"),
                       ("label", re.compile(r"Результат: \d+,\d+"))],
                 steps=[picks("Целевая единица", "RUB", "GBP", ("label", re.compile(r"Результат: 0,\d+")))])]),
    ],
}


class SitesCards(ProgramTestCase):
    start_program = False

    def test_each_card_is_named_reached_pressed_as_tapped_and_sound(self):
        opener = Opener()
        self.addCleanup(opener.stop)
        for language, queries in QUERIES.items():
            with self.subTest(language=language):
                program = self.launch(language=language, environment=opener.environment)
                program.open_search_page()
                for query, opened, tab_name, cards in queries:
                    with self.subTest(query=query):
                        program.search(query)
                        # Something of this query first: the tabs of the one before are still there.
                        if opened == tab_name:
                            program.find("panel", tab_name).find(*cards[0].control, showing=False)
                        else:
                            program.find("page tab", opened).wait_for(lambda c: c.has("selected"), "selected")
                            program.find("page tab", tab_name).press()
                        tab = program.find("page tab", tab_name)
                        tab.wait_for(lambda c: c.has("selected"), "selected")
                        page = program.find("panel", tab_name)
                        for card in cards:
                            reach(page, *card.control).find_each(card.parts, showing=False)
                            page.find_each(card.rows, showing=False)
                            self.assertEqual([], program.window().unsound(), f"for {query!r}")
                            for step in card.steps:
                                step(self, program, page, opener)
