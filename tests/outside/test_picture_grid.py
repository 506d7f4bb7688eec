"""The images tab's grid walked by the arrow keys over its three pages, in a start of its own a
language: its own ctest test, since the sanitizer build does not run it (see the README)."""

import test_news_and_media as news


class PictureGrid(news.NewsAndMedia):
    # The news module's own walk is not repeated here.
    test_each_tab_by_keyboard_and_press_actions = None

    def test_the_picture_grid_by_the_arrow_keys(self):
        for language, say in news.SAY.items():
            with self.subTest(language=language):
                program, heard = self.start(language, say)
                self.walk_pictures(program, heard, say, news.answers(language))
