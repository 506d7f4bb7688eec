/*
 * Exercises HistoryManager over a repository whose settings live in a fake store, comparing the
 * list in memory with the JSON written to that store. SaveQuery, ReplaceMisspelled and Remove
 * change the list held by the repository's model and write it back when something changed; Clear
 * writes regardless. Queries are trimmed and cut to MaxQueryLength before they are compared or
 * kept, so one passed in long form still finds its shortened entry. Saving compares ignoring case,
 * removing does not.
 */
#include "backend/suggest/HistoryManager.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "base/App/ApplicationSettings.h"
#include "base/Serialization/JsonSerializer.h"
#include "base/Storage/ApplicationSettingsRepository.h"
#include "support/FakeStorage.h"

namespace Tovrin::Search::Suggest {
namespace {

using Models::HistoryModel;

using TextList = std::vector<QString>;

// The name under which the repository keeps the model; the tests use it to place and read the raw
// JSON without going through the repository.
const QString Key = u"Tovrin.Search.Suggest.Models.HistoryModel"_qs;

class HistoryManagerTest : public ::testing::Test
{
protected:
    Tovrin::Testing::FakeSettingsStore store;
    App::ApplicationSettings settings{store};
    Serialization::JsonSerializer<HistoryModel> serializer;
    Storage::ApplicationSettingsRepository<HistoryModel> repository{settings, serializer};
    HistoryManager manager{repository};

    /// Newest first.
    void Given(std::initializer_list<QString> texts)
    {
        // SaveQuery puts a new text in front, so the list is saved from its last to its first to
        // end up in the given order.
        for (auto text = std::rbegin(texts); text != std::rend(texts); ++text)
            manager.SaveQuery(*text);
        store.writes = 0;
    }
    TextList Texts() const
    {
        std::vector<QString> texts;
        for (const auto& item : manager.GetItems())
            texts.push_back(item.Text);
        return texts;
    }
    /// The history as a fresh manager reads it back from the store.
    TextList Stored() const
    {
        std::vector<QString> texts;
        const auto model = serializer.Deserialize(settings.GetValue<QString>(Key, u"{}"_qs));
        for (const auto& item : model->Items)
            texts.push_back(item.Text);
        return texts;
    }
};

TEST_F(HistoryManagerTest, KeepsTheTenNewestTrimmedInTheirTypedCase)
{
    for (int i = 1; i <= 11; ++i)
        manager.SaveQuery(u"  query %1 "_qs.arg(i));
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 10u);
    EXPECT_EQ(texts.front(), u"query 11");
    EXPECT_EQ(texts.back(), u"query 2");
    EXPECT_EQ(Stored(), texts);
    // The 26 characters end after the first digit of query 11, enough to show that the newest
    // entry is written first.
    EXPECT_EQ(settings.GetValue<QString>(Key, {}).left(26), u"{\"Items\":[{\"Text\":\"query 1");
}

TEST_F(HistoryManagerTest, SavingAQueryAgain)
{
    struct Case
    {
        const char* name;
        std::initializer_list<QString> given;
        QString saved;
        TextList expected;
        int writes;
    };
    // A match ignoring case with the newest entry keeps the old spelling and saves a write; the
    // same match further down is removed and put back in front in its new spelling.
    const Case cases[] = {
        {"the newest in another form changes nothing",
         {u"weather"_qs, u"news"_qs},
         u"Weather "_qs,
         {u"weather"_qs, u"news"_qs},
         0},
        {"an older one moves to the front in its new form",
         {u"news"_qs, u"maps"_qs, u"weather"_qs},
         u"Weather"_qs,
         {u"Weather"_qs, u"news"_qs, u"maps"_qs},
         1},
        {"blanks are no query", {u"news"_qs}, u"   "_qs, {u"news"_qs}, 0},
        {"nor is a null text", {u"news"_qs}, QString(), {u"news"_qs}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clear itself writes to the store, so it has to come before Given, which resets the
        // counter.
        manager.Clear();
        Given(c.given);
        manager.SaveQuery(c.saved);
        EXPECT_EQ(Texts(), c.expected);
        EXPECT_EQ(store.writes, c.writes);
    }
}

TEST_F(HistoryManagerTest, ReplacingAMisspelledQuery)
{
    struct Case
    {
        const char* name;
        std::initializer_list<QString> given;
        QString corrected, misspelled;
        TextList expected;
    };
    const Case cases[] = {
        {"drops the misspelled newest entry",
         {u"wether"_qs, u"news"_qs},
         u"weather"_qs,
         u"wether"_qs,
         {u"weather"_qs, u"news"_qs}},
        {"compares case-sensitively",
         {u"Wether"_qs, u"news"_qs},
         u"weather"_qs,
         u"wether"_qs,
         {u"weather"_qs, u"Wether"_qs, u"news"_qs}},
        {"trims the misspelled text as entries are trimmed",
         {u"wether"_qs, u"news"_qs},
         u"weather"_qs,
         u"wether "_qs,
         {u"weather"_qs, u"news"_qs}},
        {"saves the removal when the corrected query is already the newest after it",
         {u"wether"_qs, u"weather"_qs},
         u"Weather"_qs,
         u"wether"_qs,
         {u"weather"_qs}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager.Clear();
        Given(c.given);
        manager.ReplaceMisspelled(c.corrected, c.misspelled);
        EXPECT_EQ(Texts(), c.expected);
        // In the last case dropping wether leaves weather as the newest, and saving Weather then
        // changes nothing; only the stored list shows that the removal was written by itself.
        EXPECT_EQ(Stored(), c.expected);
    }
}

TEST_F(HistoryManagerTest, RemovingAQuery)
{
    Given({u"weather"_qs, u"adult query"_qs, u"news"_qs});
    // Differs from the entry in case only, which is not enough to remove it, and without a removal
    // nothing is written.
    manager.Remove(u"WEATHER"_qs);
    EXPECT_EQ(store.writes, 0);
    manager.Remove(u"adult query "_qs);
    EXPECT_EQ(Texts(), (TextList{u"weather"_qs, u"news"_qs}));
    EXPECT_EQ(Stored(), Texts());
}

TEST_F(HistoryManagerTest, ClearingSavesAndTellsEvenWhenEmpty)
{
    QSignalSpy cleared(&manager, &IHistoryManager::cleared);
    manager.Clear();
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(store.writes, 1);

    Given({u"news"_qs});
    manager.Clear();
    EXPECT_TRUE(Texts().empty());
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(cleared.count(), 2);
}

TEST_F(HistoryManagerTest, ReadsTheStoredHistoryBack)
{
    store.values.insert(Key, u"{\"Items\":[{\"Text\":\"weather\"},{\"Text\":\"news\"}]}"_qs);
    Storage::ApplicationSettingsRepository<HistoryModel> stored{settings, serializer};
    HistoryManager reading{stored};
    TextList texts;
    for (const auto& item : reading.GetItems())
        texts.push_back(item.Text);
    EXPECT_EQ(texts, (TextList{u"weather"_qs, u"news"_qs}));

    // Items is the stored list itself, and follows every change.
    const auto& items = reading.Items();
    EXPECT_EQ(&items, &stored.Model()->Items);
    reading.SaveQuery(u"maps"_qs);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items.front().Text, u"maps");
}

TEST_F(HistoryManagerTest, AnEntryKeepsAtMostTheBoundOfAQuery)
{
    const QString bound(HistoryManager::MaxQueryLength, u'q');
    const QString emoji = u"\U0001F600"_qs; // two UTF-16 units
    // Typed, corrected by the backend, or a pair of surrogates across the bound.
    manager.SaveQuery(u"  "_qs + bound + u"tail"_qs);
    // The blanks are trimmed before the cut; otherwise they would take up two units of the bound.
    EXPECT_EQ(Texts(), TextList{bound});
    manager.ReplaceMisspelled(u"a"_qs + bound, bound + u"tail"_qs);
    // The corrected text is one unit over the bound, so its last q goes. The misspelled one is cut
    // to bound first and thereby matches the entry it replaces.
    EXPECT_EQ(Texts(), TextList{u"a"_qs + bound.left(HistoryManager::MaxQueryLength - 1)});
    manager.SaveQuery(bound.left(HistoryManager::MaxQueryLength - 1) + emoji);
    // The text is MaxQueryLength + 1 units long, and a plain cut would keep half of the emoji; the
    // whole pair is dropped, which leaves the entry one unit short of the bound.
    EXPECT_EQ(Texts().front(), bound.left(HistoryManager::MaxQueryLength - 1));
    EXPECT_EQ(Stored(), Texts());

    // A long query that the backend then marks as adult goes, though only its start was kept.
    const TextList before = Texts();
    manager.SaveQuery(u"adult "_qs + bound);
    // Both calls get MaxQueryLength + 6 characters, cut in the same way, so the shortened entry is
    // found.
    manager.Remove(u"adult "_qs + bound);
    EXPECT_EQ(Texts(), before);
    EXPECT_EQ(Stored(), Texts());
}

TEST(HistoryManagerStoredTest, AnEntryStoredLongerIsCutWhenFirstReadAndTheOthersStay)
{
    Tovrin::Testing::FakeSettingsStore store;
    App::ApplicationSettings settings{store};
    Serialization::JsonSerializer<HistoryModel> serializer;
    // 1,048,576 characters, against fewer than 1000 for the whole JSON once the entry has been cut
    // and written back.
    const QString huge(1 << 20, u'x');
    store.values.insert(
        Key, u"{\"Items\":[{\"Text\":\"weather\"},{\"Text\":\"%1\"},{\"Text\":\"news\"}]}"_qs.arg(huge));
    Storage::ApplicationSettingsRepository<HistoryModel> repository{settings, serializer};
    const HistoryManager manager{repository};

    const auto items = manager.GetItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].Text, u"weather");
    EXPECT_EQ(items[1].Text, huge.left(HistoryManager::MaxQueryLength));
    EXPECT_EQ(items[2].Text, u"news");
    // Written back at once, so that the settings file shrinks too.
    EXPECT_LT(settings.GetValue<QString>(Key, {}).size(), 1000);
}

} // namespace
} // namespace Tovrin::Search::Suggest
