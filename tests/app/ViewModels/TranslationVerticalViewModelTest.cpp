/*
 * Checks the translation card: how an answer becomes languages and numbered rows, and when a
 * request goes out. TryAddData shows the first answer without asking for anything; after that the
 * translate command, a swap or a newly chosen language can send a request, provided the text is
 * not blank and the two languages differ. The fake managers record a request and leave it pending
 * until the test answers or fails it, so the state in between can be checked too.
 */
#include "app/ViewModels/Translation/TranslationVerticalViewModel.h"

#include <deque>
#include <gtest/gtest.h>

#include "app/AppTesting.h"
#include "app/ViewModels/ShownRows.h"
#include "platform/async/TaskCompletionSource.h"
#include "support/Await.h"

namespace Tovrin::Search::App::ViewModels {
namespace {

namespace Tr = Serp::Models::Translation;

Serp::Models::TextCellModel Cell(QString value)
{
    Serp::Models::TextCellModel cell;
    cell.Value = std::move(value);
    return cell;
}

// An empty transcription leaves that field at the model's default, while an empty part of speech
// is still stored, as a cell with an empty value. The card has to treat such a cell as no part of
// speech.
Tr::TranslationModel Meaning(QString text, QString partOfSpeech, std::vector<QString> translations,
                             std::vector<QString> synonyms = {}, QString transcription = {})
{
    Tr::TranslationModel meaning;
    meaning.Text = Cell(std::move(text));
    meaning.PartOfSpeech = Cell(std::move(partOfSpeech));
    if (!transcription.isEmpty())
        meaning.Transcription = Cell(std::move(transcription));
    meaning.Translations = std::move(translations);
    meaning.Synonyms = std::move(synonyms);
    meaning.Examples = {QStringLiteral("an example")};
    return meaning;
}

/// An answer between English and Russian; the codes may name languages that are not listed.
std::shared_ptr<Tr::TranslationVerticalModel> Answer(QString from, QString to,
                                                     std::vector<Tr::TranslationModel> meanings)
{
    auto model = std::make_shared<Tr::TranslationVerticalModel>();
    model->FromLanguageCode = Cell(std::move(from));
    model->ToLanguageCode = Cell(std::move(to));
    // The order counts: Languages()[0] is English and Languages()[1] is Russian, and the tests
    // pick languages by these indexes.
    for (const auto& [code, name] : {std::pair{"en", "English"}, std::pair{"ru", "Russian"}}) {
        Tr::LanguageModel language;
        language.Code = Cell(QString::fromLatin1(code));
        language.NameFrom = Cell(QStringLiteral("from ") + QString::fromLatin1(name));
        language.NameTo = Cell(QStringLiteral("to ") + QString::fromLatin1(name));
        model->Languages.push_back(language);
    }
    model->Translations = std::move(meanings);
    return model;
}

Serp::Models::SerpResultModel PageWith(std::shared_ptr<Serp::Models::VerticalBaseModel> vertical)
{
    Serp::Models::SerpResultModel page;
    // A plain vertical goes first, so the card has to look past it to find the translation. When
    // the second one is plain too, the page holds no translation at all.
    page.Verticals = {std::make_shared<Serp::Models::VerticalBaseModel>(), std::move(vertical)};
    return page;
}

class TranslationVerticalTest : public Testing::AppContainerFixture
{
protected:
    void Add(std::shared_ptr<Tr::TranslationVerticalModel> model) { vertical.TryAddData(std::move(model)); }

    Testing::ScriptedSerpManager serp;
    TranslationVerticalViewModel vertical{serp};
};

TEST_F(TranslationVerticalTest, TheFirstAnswerIsShownWithoutARequest)
{
    Add(Answer(QStringLiteral("en"), QStringLiteral("ru"),
               {Meaning(QStringLiteral("key"), QStringLiteral("noun"), {QStringLiteral("ключ")}, {},
                        QStringLiteral("kiː")),
                Meaning(QStringLiteral("key"), QStringLiteral("noun"),
                        {QStringLiteral("клавиша"), QStringLiteral("кнопка")}, {QStringLiteral("button")}),
                Meaning(QStringLiteral("key"), QStringLiteral("verb"), {QStringLiteral("вводить")}),
                Meaning(QStringLiteral("key"), QStringLiteral("noun"), {QStringLiteral("разгадка")})}));

    EXPECT_TRUE(serp.requests.empty());
    ASSERT_EQ(vertical.Languages().Count(), 2);
    EXPECT_EQ(vertical.FromLanguage()->Code(), "en");
    EXPECT_EQ(vertical.ToLanguage()->Code(), "ru");
    EXPECT_EQ(vertical.OriginalText(), "key");
    EXPECT_EQ(vertical.Text(), QStringLiteral("key [kiː]"));
    EXPECT_TRUE(vertical.TextVisibility());
    EXPECT_FALSE(vertical.ErrorVisibility());

    const auto& rows = vertical.Translations();
    ASSERT_EQ(rows.Count(), 4);
    // Numbers count within a run of neighbouring rows that share a part of speech, and the part of
    // speech is shown on the first row of a run. Noun, noun, verb, noun gives 1, 2, 1, 1: the last
    // noun starts anew instead of going on to 3, because the verb stands between.
    const char* numbers[] = {"1.", "2.", "1.", "1."};
    const char* partsOfSpeech[] = {"/noun/", nullptr, "/verb/", "/noun/"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].Number(), numbers[i]) << i;
        EXPECT_EQ(rows[i].PartOfSpeechVisibility(), partsOfSpeech[i] != nullptr) << i;
        if (partsOfSpeech[i])
            EXPECT_EQ(rows[i].PartOfSpeech(), partsOfSpeech[i]) << i;
    }
    EXPECT_EQ(rows[1].Translations(), QStringLiteral("клавиша, кнопка"));
    EXPECT_EQ(rows[1].Synonyms(), "(button)");
    EXPECT_TRUE(rows[1].SynonymsVisibility());
    EXPECT_FALSE(rows[0].SynonymsVisibility());
    EXPECT_EQ(rows[0].Examples(), QStringList{"an example"});
}

TEST_F(TranslationVerticalTest, ADictionaryShowsItsFirstMeaningsAndExamples)
{
    auto meaning = Meaning(QStringLiteral("set"), QStringLiteral("verb"), {QStringLiteral("ставить")});
    // Both levels get three times the limit, the examples here and the meanings below, so a
    // missing cap on either would show. One part of speech throughout lets the numbers run on,
    // which makes the last row's number equal to MaxShownRows.
    meaning.Examples.resize(3 * MaxShownRows, QStringLiteral("an example"));
    Add(Answer(QStringLiteral("en"), QStringLiteral("ru"),
               std::vector<Tr::TranslationModel>(3 * MaxShownRows, meaning)));

    const auto& rows = vertical.Translations();
    ASSERT_EQ(rows.Count(), int(MaxShownRows));
    EXPECT_EQ(rows[int(MaxShownRows) - 1].Number(), QString::number(MaxShownRows) + u'.');
    EXPECT_EQ(rows[0].Examples().size(), qsizetype(MaxShownRows));
}

TEST_F(TranslationVerticalTest, TranslatingAsksForTheTypedTextBetweenTheChosenLanguages)
{
    Add(Answer(QStringLiteral("en"), QStringLiteral("ru"),
               {Meaning(QStringLiteral("key"), {}, {QStringLiteral("ключ")})}));
    vertical.SetOriginalText(QStringLiteral("  door "));
    vertical.SetTranslationTextBoxFocused(true);
    // The request is made before Execute returns, so it can be checked without waiting; its answer
    // is given by hand further down.
    vertical.TranslateCommand()->Execute({});

    EXPECT_FALSE(vertical.TranslationTextBoxFocused()) << "the keyboard goes away";
    ASSERT_EQ(serp.requests.size(), 1u);
    EXPECT_EQ(serp.requests[0].Text, "door");
    EXPECT_EQ(serp.requests[0].Type, Serp::RequestType::translation);
    EXPECT_EQ(serp.requests[0].FromLanguageCode, "en");
    EXPECT_EQ(serp.requests[0].ToLanguageCode, "ru");

    serp.Answer(PageWith(
        Answer(QStringLiteral("en"), QStringLiteral("ru"),
               {Meaning(QStringLiteral("door"), QStringLiteral("noun"), {QStringLiteral("дверь")})})));
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return vertical.OriginalText() == "door"; }));
    EXPECT_EQ(vertical.Text(), "door") << "no transcription, no brackets";
    ASSERT_EQ(vertical.Translations().Count(), 1);
    EXPECT_EQ(vertical.Translations()[0].Translations(), QStringLiteral("дверь"));
    EXPECT_EQ(vertical.Languages().Count(), 2) << "the languages stay as first given";
}

TEST_F(TranslationVerticalTest, SwappingChangesBothLanguagesWithOneRequest)
{
    Add(Answer(QStringLiteral("en"), QStringLiteral("ru"),
               {Meaning(QStringLiteral("key"), {}, {QStringLiteral("ключ")})}));
    int fromChanges = 0;
    int toChanges = 0;
    QObject::connect(&vertical, &TranslationVerticalViewModel::fromLanguageChanged, [&] { ++fromChanges; });
    QObject::connect(&vertical, &TranslationVerticalViewModel::toLanguageChanged, [&] { ++toChanges; });

    vertical.SwapLanguagesCommand()->Execute({});
    EXPECT_EQ(vertical.FromLanguage()->Code(), "ru");
    EXPECT_EQ(vertical.ToLanguage()->Code(), "en");
    EXPECT_EQ(fromChanges, 1);
    EXPECT_EQ(toChanges, 1);
    ASSERT_EQ(serp.requests.size(), 1u);
    EXPECT_EQ(serp.requests[0].FromLanguageCode, "ru");

    // A language the user picks translates at once.
    vertical.SetToLanguage(&vertical.Languages()[1]);
    EXPECT_EQ(serp.requests.size(), 1u) << "equal languages are not sent";
    EXPECT_TRUE(vertical.ErrorVisibility());
    vertical.SetFromLanguage(&vertical.Languages()[0]);
    EXPECT_EQ(serp.requests.size(), 2u);
}

// Keeps the silent cases apart from the error: an empty or blank text shows no error, while a real
// text between equal languages does, and no request leaves in either case. The unknown codes both
// fall back to the first language, which is what makes the two sides equal here.
TEST_F(TranslationVerticalTest, NothingIsSentForBlankTextOrUnknownLanguages)
{
    Add(Answer(QStringLiteral("de"), QStringLiteral("fr"), {}));
    EXPECT_EQ(vertical.FromLanguage(), &vertical.Languages()[0]) << "unknown codes pick the first language";
    EXPECT_EQ(vertical.ToLanguage(), &vertical.Languages()[0]);
    EXPECT_FALSE(vertical.ErrorVisibility()) << "nothing was typed";

    vertical.SetOriginalText(QStringLiteral("   "));
    vertical.TranslateCommand()->Execute({});
    EXPECT_FALSE(vertical.ErrorVisibility());
    vertical.SetOriginalText(QStringLiteral("key"));
    vertical.TranslateCommand()->Execute({});
    EXPECT_TRUE(vertical.ErrorVisibility()) << "same language on both sides";
    EXPECT_TRUE(serp.requests.empty());

    // An answer without languages leaves nothing to choose and nothing to send.
    TranslationVerticalViewModel empty{serp};
    // With no languages the text and rows of the answer are still shown, but the selected language
    // is null. Translate has to cope with that null and finish in the error state without a
    // request.
    auto bare = std::make_shared<Tr::TranslationVerticalModel>();
    bare->Translations = {Meaning(QStringLiteral("key"), {}, {QStringLiteral("ключ")})};
    empty.TryAddData(bare);
    EXPECT_EQ(empty.FromLanguage(), nullptr);
    EXPECT_EQ(empty.OriginalText(), "key");
    EXPECT_FALSE(empty.Translations()[0].PartOfSpeechVisibility()) << "no part of speech, no empty slashes";
    Tovrin::Testing::Await(empty.Translate());
    EXPECT_TRUE(serp.requests.empty());
    EXPECT_TRUE(empty.ErrorVisibility());
}

// A request that fails and a page that lacks a translation end in the same error state. The
// failure must not escape from the task that Translate returns. The old rows and the headline go
// away, while the typed text stays and can be sent again.
TEST_F(TranslationVerticalTest, AFailedOrEmptyAnswerShowsTheErrorState)
{
    Add(Answer(QStringLiteral("en"), QStringLiteral("ru"),
               {Meaning(QStringLiteral("key"), {}, {QStringLiteral("ключ")})}));
    vertical.SetOriginalText(QStringLiteral("qwzx"));
    // The task is kept instead of being awaited at once, because it cannot finish until the fake
    // fails the request on the next line.
    auto first = vertical.Translate();
    serp.Fail(std::make_exception_ptr(std::runtime_error("backend is down")));
    EXPECT_NO_THROW(Tovrin::Testing::Await(std::move(first)));
    EXPECT_TRUE(vertical.ErrorVisibility());
    EXPECT_EQ(vertical.Translations().Count(), 0);
    EXPECT_FALSE(vertical.TextVisibility());

    auto second = vertical.Translate();
    serp.Answer(PageWith(std::make_shared<Serp::Models::VerticalBaseModel>()));
    Tovrin::Testing::Await(std::move(second));
    EXPECT_TRUE(vertical.ErrorVisibility()) << "an answer without a translation tab";
    EXPECT_EQ(vertical.OriginalText(), "qwzx");
}

/// Answers requests in the order the test chooses.
class OutOfOrderSerpManager final : public Serp::ISerpManager
{
public:
    // A QCoro task runs from the call up to its first suspension, so the text is recorded and the
    // pending entry made before the caller gets the task back. Entries therefore follow the order
    // of the calls, with index 0 for the first request.
    QCoro::Task<Serp::Models::SerpResultModel> RequestAsync(Serp::SerpParameters parameters) override
    {
        texts.push_back(parameters.Text);
        // The frame keeps no copy: a fake destroyed with the request pending cancels it.
        co_return co_await _pending.emplace_back().Task();
    }
    QCoro::Task<QString> RequestExtraSnippetAsync(QString) override { co_return QString(); }
    void CancelRequests() override {}

    void Answer(std::size_t index, Serp::Models::SerpResultModel page)
    {
        _pending.at(index).TrySetResult(std::move(page));
    }

    std::vector<QString> texts;

private:
    // Appending to a deque leaves references to its elements valid. A vector could move the
    // earlier sources to new storage while their tasks are still being awaited.
    std::deque<Async::TaskCompletionSource<Serp::Models::SerpResultModel>> _pending;
};

// Starts two translations and answers them in reverse, so the result for "cat" arrives when "dog"
// is already on the card and has to be dropped.
TEST_F(TranslationVerticalTest, OnlyTheNewestTranslationIsShown)
{
    OutOfOrderSerpManager outOfOrder;
    TranslationVerticalViewModel card{outOfOrder};
    card.TryAddData(Answer(QStringLiteral("en"), QStringLiteral("ru"),
                           {Meaning(QStringLiteral("key"), {}, {QStringLiteral("ключ")})}));
    card.SetOriginalText(QStringLiteral("cat"));
    auto older = card.Translate();
    card.SetOriginalText(QStringLiteral("dog"));
    auto newer = card.Translate();
    ASSERT_EQ(outOfOrder.texts, (std::vector<QString>{"cat", "dog"}));

    outOfOrder.Answer(1, PageWith(Answer(QStringLiteral("en"), QStringLiteral("ru"),
                                         {Meaning(QStringLiteral("dog"), {}, {QStringLiteral("собака")})})));
    Tovrin::Testing::Await(std::move(newer));
    outOfOrder.Answer(0, PageWith(Answer(QStringLiteral("en"), QStringLiteral("ru"),
                                         {Meaning(QStringLiteral("cat"), {}, {QStringLiteral("кошка")})})));
    // Waits for the older call to finish as well; without this the checks below could run before
    // the late answer had its chance to replace anything.
    Tovrin::Testing::Await(std::move(older));

    EXPECT_EQ(card.OriginalText(), "dog") << "the older answer, finishing last, replaces nothing";
    ASSERT_EQ(card.Translations().Count(), 1);
    EXPECT_EQ(card.Translations()[0].Translations(), QStringLiteral("собака"));
}

} // namespace
} // namespace Tovrin::Search::App::ViewModels
