"""Voice search when the road to recognition breaks: a recognition server that resets every
connection, one that is gone after the first, one that never accepts the session, a start-up
handshake held back, and a start-up answer without the speech engine's section. The microphone is
a sound server of the test's own; each case ends in the dialog's text with its retry, and the
microphone is let go."""

from outside import ProgramTestCase, Standin, wait_until
from outside.sound import SoundServer

NO_CONNECTION = "Нет соединения. Проверьте сеть и попробуйте ещё раз."
SPEAK = "Говорите"
RESULTS = "Возможно, вы сказали"


class VoiceRoad(ProgramTestCase):
    language = "ru"
    start_program = False

    def setUp(self):
        super().setUp()
        self.sound = SoundServer()
        self.addCleanup(self.sound.stop)
        self.microphone_alone = self.sound.recording_streams()

    def open_voice(self, standin, check_exit=True):
        program = self.launch(host=standin.host, environment=self.sound.environment,
                              check_exit=check_exit)
        program.answer_the_location_question("Нет")
        program.find("push button", "Голосовой поиск").press()
        return program

    def standin_with(self, *arguments):
        standin = Standin(arguments)
        self.addCleanup(standin.stop)
        return standin

    def microphone_let_go(self):
        wait_until(lambda: self.sound.recording_streams() == self.microphone_alone,
                   "the microphone to be let go", timeout=10)

    def test_a_broken_recognition_server_ends_in_the_no_connection_text_with_retry(self):
        for fault in ("reset", "vanish", "mute"):
            with self.subTest(fault=fault):
                # One program after another: each ends here, cleanly.
                program = self.open_voice(self.standin_with("--speech-fault", fault), check_exit=False)
                program.find("heading", SPEAK)
                self.sound.say("погода в москве")
                program.find("heading", NO_CONNECTION, timeout=15)
                program.find("push button", "Повторить")
                self.microphone_let_go()
                self.assertEqual(0, program.terminate(), program.stderr[-4000:])

    def test_a_tap_during_a_held_back_handshake_waits_and_then_listens(self):
        program = self.open_voice(self.standin_with("--startup-delay", "5000"))
        # While the handshake is on its way the dialog says nothing of a missing connection.
        self.assertEqual([], program.find_all("heading", NO_CONNECTION))
        program.find("heading", SPEAK, timeout=15)
        self.assertEqual([], program.find_all("heading", NO_CONNECTION))
        self.sound.say("погода в москве")
        program.find("heading", RESULTS, timeout=20)
        self.microphone_let_go()

    def test_without_its_section_the_engine_fetches_its_own_startup_and_listens(self):
        program = self.open_voice(self.standin_with("--startup-without-speech"))
        program.find("heading", SPEAK, timeout=15)
        self.sound.say("погода в москве")
        program.find("heading", RESULTS, timeout=20)
        self.microphone_let_go()
