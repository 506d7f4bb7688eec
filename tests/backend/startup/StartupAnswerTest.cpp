/*
 * Runs startup answers through the steps they take: StartupDeserializer turns XML into a
 * Dto::StartupResponse, StartupAdapter::Update copies that into a StartupModel, the model is
 * written as JSON and read back, and FeaturesProvider answers from the stored model. Well-formed
 * documents go through Read, while refusals call Deserialize directly because they expect an
 * exception. FullAnswer serves both the parsing and the adapter test, so a change to it touches
 * the expectations of both.
 */
#include <gtest/gtest.h>

#include <QBuffer>

#include "backend/startup/FeaturesProvider.h"
#include "backend/startup/StartupAdapter.h"
#include "backend/startup/StartupDeserializer.h"
#include "base/App/ApplicationSettings.h"
#include "base/Serialization/JsonSerializer.h"
#include "base/Storage/ApplicationSettingsRepository.h"
#include "platform/Errors.h"
#include "platform/async/Clock.h"
#include "support/FakeStorage.h"

namespace Tovrin::Search::Startup {
namespace {

using Common::HostType;

// A failed read is reported but does not stop the test: value_or puts an empty response in its
// place, so the caller's own checks still run.
Dto::StartupResponse Read(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    auto response = StartupDeserializer().Deserialize(buffer);
    EXPECT_TRUE(response.has_value());
    return response.value_or(Dto::StartupResponse{});
}

// The answer as the backend sends it, with the speech engine's section between the named ones.
const QByteArray FullAnswer = R"(<?xml version="1.0" encoding="utf-8"?>
<startup>
  <query_hosts>
    <host type="Search">https://search.example</host>
    <host type="KAVLO">https://kavlo.example</host>
    <host type="Weather">https://weather.example</host>
    <host type="search">https://search2.example</host>
  </query_hosts>
  <parlotune>
    <query_hosts><host type="voice">wss://voice.example</host></query_hosts>
    <uuid>speech-uuid</uuid>
  </parlotune>
  <locale><country reliable="1">AT</country></locale>
  <search_verticals>
    <v enabled="true" type="images"/>
    <v enabled="false" type="video"/>
    <v enabled="1" type="news"/>
  </search_verticals>
  <search_clid>2048</search_clid>
  <uuid>0123456789abcdef</uuid>
  <Xml>ignored</Xml>
</startup>
)";

TEST(StartupAnswerTest, ReadsEveryNamedPartAndKeepsTheWholeText)
{
    const auto answer = Read(FullAnswer);

    ASSERT_TRUE(answer.Hosts);
    // All four direct hosts come out, the unknown Weather type and the second spelling of search
    // included. The voice host nested in the speech section is not among them.
    ASSERT_EQ(answer.Hosts->size(), 4u);
    EXPECT_EQ((*answer.Hosts)[1].Type, u"KAVLO");
    EXPECT_EQ((*answer.Hosts)[1].Value, u"https://kavlo.example");
    ASSERT_TRUE(answer.Locale && answer.Locale->Country);
    EXPECT_TRUE(answer.Locale->Country->Reliable);
    EXPECT_EQ(answer.Locale->Country->CountryId, u"AT");
    ASSERT_TRUE(answer.SearchVerticals);
    ASSERT_EQ(answer.SearchVerticals->size(), 3u);
    // A v element with enabled set to false stays in the list with its flag; leaving it out of the
    // features is the adapter's part.
    EXPECT_FALSE((*answer.SearchVerticals)[1].Enabled);
    EXPECT_EQ(answer.SearchClid, u"2048");
    // The speech section's own uuid is not the answer's.
    EXPECT_EQ(answer.Uuid, u"0123456789abcdef");
    EXPECT_EQ(answer.Xml, QString::fromUtf8(FullAnswer));
}

TEST(StartupAnswerTest, MissingPartsStayAbsent)
{
    const auto answer = Read("<startup><uuid>u</uuid><search_verticals/></startup>");
    EXPECT_FALSE(answer.Hosts);
    EXPECT_FALSE(answer.Locale);
    ASSERT_TRUE(answer.SearchVerticals);
    EXPECT_TRUE(answer.SearchVerticals->empty());
    EXPECT_TRUE(answer.SearchClid.isNull());
    EXPECT_EQ(answer.Xml, u"<startup><uuid>u</uuid><search_verticals/></startup>");
}

TEST(StartupAnswerTest, ABomOfAnotherEncodingDecides)
{
    const QString text = u"<startup><search_clid>Ä1</search_clid></startup>"_qs;
    QByteArray utf16("\xFF\xFE", 2);
    // size() counts UTF-16 units, so the byte count is twice that. utf16() yields them in the byte
    // order of the machine, and the FF FE mark in front announces little-endian units.
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const auto answer = Read(utf16);
    EXPECT_EQ(answer.SearchClid, u"Ä1");
    EXPECT_EQ(answer.Xml, text);
}

TEST(StartupAnswerTest, RefusesBadDocuments)
{
    // The list covers empty, truncated and non-XML input, a wrong root, two roots, flag values
    // outside the accepted ones, and entities. In the entity case &b; would grow to four times
    // eight letters, 32 characters, if the declaration were read.
    const char* const documents[] = {
        "",
        "<startup><uuid>cut",
        "garbage",
        "null",
        "<other><uuid>u</uuid></other>",
        "<startup/><startup/>",
        R"(<startup><search_verticals><v enabled="yes" type="news"/></search_verticals></startup>)",
        R"(<startup><locale><country reliable="">RU</country></locale></startup>)",
        // A document type declaration could make entities expand without bound: never read one.
        R"(<!DOCTYPE startup [<!ENTITY a "aaaaaaaa"><!ENTITY b "&a;&a;&a;&a;">]><startup><uuid>&b;</uuid></startup>)",
        "<!DOCTYPE startup SYSTEM \"http://example.invalid/startup.dtd\"><startup/>",
        "<startup><uuid>&undeclared;</uuid></startup>",
    };
    for (const char* document : documents) {
        QBuffer buffer;
        buffer.setData(document);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_THROW(StartupDeserializer().Deserialize(buffer), Serialization::XmlReadException) << document;
    }
}

TEST(StartupAnswerTest, ReadingFromATextIsNotSupported)
{
    EXPECT_THROW(StartupDeserializer().Deserialize(u"<startup/>"_qs), NotSupportedException);
}

TEST(StartupAnswerTest, AdapterCopiesHostsAndEnabledServices)
{
    // ClockScope puts the manual clock in place for the length of the test, so the time stamped by
    // Update can be compared exactly. The clock is declared first and so outlives the scope that
    // refers to it.
    Async::ManualClock clock(QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC));
    const Async::ClockScope scope(clock);
    StartupModel model;
    // Leftovers of an earlier answer; both must be gone after Update, which replaces the lists and
    // does not merge into them.
    model.Hosts[HostType::Logs] = u"https://old-logs.example"_qs;
    model.Features = {u"maps"_qs};

    StartupAdapter::Update(model, Read(FullAnswer));

    EXPECT_EQ(model.LastUpdateTime, clock.UtcNow());
    EXPECT_EQ(model.Clid, u"2048");
    EXPECT_EQ(model.Xml, QString::fromUtf8(FullAnswer));
    // Types match ignoring case, unknown ones are skipped, a later host of a type wins, and the
    // map holds nothing of the earlier answer.
    const std::map<HostType, QString> hosts{{HostType::Search, u"https://search2.example"_qs},
                                            {HostType::Kavlo, u"https://kavlo.example"_qs}};
    EXPECT_EQ(model.Hosts, hosts);
    // images has true and news has 1, so both count as enabled; video has false and is left out,
    // and the order of the answer is kept.
    EXPECT_EQ(model.Features, (std::vector<QString>{u"images"_qs, u"news"_qs}));
}

TEST(StartupAnswerTest, AdapterTakesAbsentListsAsEmpty)
{
    StartupModel model;
    model.Hosts[HostType::Logs] = u"https://old-logs.example"_qs;
    model.Features = {u"maps"_qs};
    StartupAdapter::Update(model, Dto::StartupResponse{});
    EXPECT_TRUE(model.Hosts.empty());
    EXPECT_TRUE(model.Features.empty());
    // No manual clock is in place here, so only the presence of a time can be checked. Even an
    // empty response counts as an update.
    EXPECT_TRUE(model.LastUpdateTime.isValid());
}

TEST(StartupAnswerTest, StoredModelKeepsHostNamesAndTime)
{
    StartupModel model;
    model.Clid = u"2048"_qs;
    model.Features = {u"images"_qs};
    model.Hosts[HostType::Search] = u"https://search.example"_qs;
    model.LastUpdateTime = QDateTime(QDate(2024, 5, 1), QTime(12, 0, 1), Qt::UTC);
    model.Xml = u"<startup/>"_qs;

    const auto json = Serialization::WriteJson(model);
    // The exact text is the stored form: host types appear by name and not by number, and the time
    // in UTC with a Z.
    EXPECT_EQ(json, R"({"Clid":"2048","Features":["images"],"Hosts":{"Search":"https://search.example"},)"
                    R"("LastUpdateTime":"2024-05-01T12:00:01Z","Xml":"<startup/>"})");
    const auto back = Serialization::ReadJson<StartupModel>(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Hosts, model.Hosts);
    EXPECT_EQ(back->LastUpdateTime, model.LastUpdateTime);
    EXPECT_EQ(back->Features, model.Features);
}

TEST(FeaturesProviderTest, FlagsAreTheStoredServicesByExactName)
{
    Tovrin::Testing::FakeSettingsStore store;
    App::ApplicationSettings settings{store};
    Serialization::JsonSerializer<StartupModel> serializer;
    Storage::ApplicationSettingsRepository<StartupModel> repository{settings, serializer};
    const FeaturesProvider features(repository);

    using Flag = bool (FeaturesProvider::*)() const;
    const std::pair<Flag, const char*> flags[] = {
        {&FeaturesProvider::Ovalta, "ovalta"}, {&FeaturesProvider::Auto, "auto"},
        {&FeaturesProvider::Images, "images"}, {&FeaturesProvider::Maps, "maps"},
        {&FeaturesProvider::Market, "market"}, {&FeaturesProvider::News, "news"},
        {&FeaturesProvider::Sites, "sites"},   {&FeaturesProvider::Verbix, "verbix"},
        {&FeaturesProvider::Video, "video"},
    };
    for (const auto& [flag, name] : flags)
        EXPECT_FALSE((features.*flag)()) << name << " before any answer";

    // Read at every call: a newly stored answer shows at once.
    repository.Model()->Features = {u"images"_qs, u"news"_qs, u"Video"_qs};
    // The stored Video with a capital letter does not switch on the video flag, since names are
    // compared by exact case; only images and news are expected.
    for (const auto& [flag, name] : flags) {
        const bool enabled = std::string_view(name) == "images" || std::string_view(name) == "news";
        EXPECT_EQ((features.*flag)(), enabled) << name;
    }
    // IsAvailable looks for the name as given, so the capitalised entry that no accessor matched
    // is found here.
    EXPECT_TRUE(features.IsAvailable(u"Video"));
}

} // namespace
} // namespace Tovrin::Search::Startup
