"""The suggestion panel as a screen reader meets it: its words while it shows, and nothing of it
once it has slid away."""

from outside import ProgramTestCase


class SuggestionPanel(ProgramTestCase):
    def test_once_slid_away_no_word_of_it_is_reported(self):
        program = self.program
        program.answer_the_location_question()
        program.find("list", "Home page").find("push button", "Search").click()
        program.type("weather in")
        words = program.find("list", "Suggestions")
        word = words.find("push button", "vienna")
        self.assertTrue(word.enabled and word.showing, word.states)
        words.find_several("push button", at_least=2)

        program.key("Return")
        program.find("page tab", "Weather")
        # Slid up under the search bar, the panel's last row still lay inside the window, and its
        # words were reported showing, though nobody could see or reach them.
        program.find_gone("list", "Suggestions")
        self.assertEqual([], [control for control in program.find_all("push button")
                              if control.name in ("vienna", "near me", "meaning", "how to", "price")])

    def test_the_row_that_up_and_down_highlight_is_reported_selected(self):
        program = self.program
        program.answer_the_location_question()
        program.find("list", "Home page").find("push button", "Search").click()
        program.type("weather in")
        words = program.find("list", "Suggestions")
        first = words.find("push button", "vienna")
        self.assertFalse(first.has("selected"))
        # The keyboard stays in the search bar; the highlighted word is the selected one.
        program.key("Down")
        first.wait_for(lambda c: c.has("selected"), "selected after Down")
        self.assertTrue(program.find("text", "Search").focused)
        program.key("Down")
        first.wait_for(lambda c: not c.has("selected"), "no longer selected after a second Down")
        self.assertEqual(1, len([word for word in words.find_all("push button") if word.has("selected")]))
