"""The results' tabs as a screen reader meets them: what it is told of a control is where the
control is drawn and does what a tap does."""

from outside import ProgramTestCase


class TranslationTab(ProgramTestCase):
    def search(self, query):
        program = self.program
        program.answer_the_location_question()
        program.find("tool bar", "Commands").find("push button", "Search").press()
        program.find("text", "Search").wait_for(lambda c: c.focused, "focused")
        program.type(query)
        program.key("Return")
        return program.find("panel", "Translation")

    def test_a_click_at_the_middle_of_the_swap_buttons_box_swaps_the_languages(self):
        tab = self.search("translate cat")
        tab.find("combo box", "Translate from: from English")
        tab.find("combo box", "Translate into: into Russian")
        # The button is turned in a narrow card; its box was reported from the turned corner,
        # a width to the right of where it is drawn, and a click there missed it.
        swap = tab.find("push button", "Swap languages")
        swap.click()
        tab.find("combo box", "Translate from: from Russian")
        tab.find("combo box", "Translate into: into English")
