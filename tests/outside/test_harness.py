"""The harness's own failures as a test's author reads them: each names the control it could not
find, press, click or wait on, even once that control has left the tree."""

from outside import NotFound, ProgramTestCase


class FailureMessages(ProgramTestCase):
    def test_a_control_missing_or_gone_is_named_in_the_failure(self):
        program = self.program
        window = program.window()
        with self.assertRaises(NotFound) as missing:
            window.find("push button", "Nowhere", timeout=1)
        self.assertIn("push button named 'Nowhere'", str(missing.exception))
        self.assertIn("push button 'No'", str(missing.exception), "what is there instead")

        # The question's button goes with it once it is answered.
        no = program.find("dialog").find("push button", "No")
        no.press()
        program.find_gone("dialog")
        steps = {
            "wait": lambda: no.wait_for(lambda c: c.enabled, "enabled", timeout=1),
            "press": no.press,
            "click": no.click,
            "find below": lambda: no.find("label", timeout=1),
        }
        for step, do in steps.items():
            with self.subTest(step=step):
                with self.assertRaises(NotFound) as gone:
                    do()
                self.assertIn("push button 'No' of", str(gone.exception))
                self.assertIn("is gone from the tree: could not", str(gone.exception))
