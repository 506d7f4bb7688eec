/*
 * Checks the mapping between JSON text and C++ records: polymorphic lists, name matching, tolerant
 * members, typed read errors, nesting limits and exact values. The records declared first each
 * bring a feature into play through their description, and the tests send text through ReadJson,
 * WriteJson or JsonSerializer. Failures of tolerant members are not thrown but logged, so those
 * tests watch a sink registered with the logger. That sink is shared and never emptied, and
 * readers of it must count from where they started.
 */
#include <gtest/gtest.h>
#include <mutex>

#include <QBuffer>
#include <QStringEncoder>
#include <QTest>

#include "base/Common/Logger.h"
#include "base/Serialization/JsonSerializer.h"

namespace Tovrin::Serialization::Tests {
namespace {

using Globalization::Decimal;

// Written as a number by default, so Suggest is 1, or as its name where a field asks for
// EnumByName.
enum class Kind
{
    Serp,
    Suggest,
};
TOVRIN_ENUM(Kind, Serp, Suggest)

struct Context
{
    std::int64_t Timestamp = 0;
    QString TimeZone;
};
inline auto DescribeRecord(RecordTag<Context>)
{
    return Record<Context>(Field("timestamp", &Context::Timestamp), Field("tz", &Context::TimeZone));
}

// The base type of the list elements. Name() is not in any record description and so does not show
// up in the JSON.
struct Event
{
    virtual ~Event() = default;
    virtual QString Name() const = 0;
    QString Type;
    Context TimeContext;
};

struct StartedEvent : Event
{
    QString Name() const override { return u"started"_qs; }
    Kind RequestType = Kind::Serp;
    QString Url;
};

struct CompletedEvent : Event
{
    QString Name() const override { return u"completed"_qs; }
    Kind RequestType = Kind::Serp;
    std::int64_t Duration = 0;
};

// Derived lists the types that a "$type" may select when an Event is read; a new event type has to
// be added here as well as described itself.
inline auto DescribeRecord(RecordTag<Event>)
{
    return Record<Event>(Field("type", &Event::Type), Field("timeContext", &Event::TimeContext))
        .Derived<StartedEvent, CompletedEvent>();
}
// Base<Event>() comes first, which puts the inherited fields ahead of the own ones in the output.
// The text in Named is what "$type" holds, and reading compares against it in full.
inline auto DescribeRecord(RecordTag<StartedEvent>)
{
    return Record<StartedEvent>(Base<Event>(), Field("requestType", &StartedEvent::RequestType, EnumByName{}),
                                Field("url", &StartedEvent::Url))
        .Named("Tovrin.Search.Logs.StartedEvent, Tovrin.Search.Logs");
}
// Without EnumByName the request type goes out as a number, so the same Kind::Suggest is "Suggest"
// in a started event and 1 here.
inline auto DescribeRecord(RecordTag<CompletedEvent>)
{
    return Record<CompletedEvent>(Base<Event>(), Field("requestType", &CompletedEvent::RequestType),
                                  Field("duration", &CompletedEvent::Duration))
        .Named("Tovrin.Search.Logs.CompletedEvent, Tovrin.Search.Logs");
}

struct Log
{
    std::vector<std::shared_ptr<Event>> Events;
};
// The macro uses the member names themselves as JSON names, unlike the descriptions that spell out
// lower-case ones.
TOVRIN_RECORD(Log, Events)

struct Block
{
    QString Title;
    std::vector<QString> Tags;
};
TOVRIN_RECORD(Block, Title, Tags)

struct Card
{
    QString Name;
    // A value other than zero, so that a test can tell an untouched member from one that was read
    // as zero.
    int Count = 7;
    std::optional<Block> Fact;
    std::optional<Block> Phone;
    bool Flag = false;
};
// SafeObjectConverter limits a failure to its own member: fact or phone stays absent and the error
// is logged, while a bad name or count fails the whole read.
inline auto DescribeRecord(RecordTag<Card>)
{
    return Record<Card>(Field("name", &Card::Name), Field("count", &Card::Count),
                        Field("fact", &Card::Fact, SafeObjectConverter{}),
                        Field("phone", &Card::Phone, SafeObjectConverter{}), Field("flag", &Card::Flag));
}

struct Quantity
{
    QString Unit;
    Decimal Value;
    std::optional<Decimal> Rate;
    QDateTime When;
    std::chrono::milliseconds Span{0};
    std::map<Kind, QString> Hosts;
    std::optional<double> Ratio;
};
TOVRIN_RECORD(Quantity, Unit, Value, Rate, When, Span, Hosts, Ratio)

struct Node
{
    std::vector<Node> Children;
};
// A record that contains itself, which lets a test nest typed values to a chosen depth.
TOVRIN_RECORD(Node, Children)

class ErrorSink : public Common::ILogger
{
public:
    void LogEvent(const QString&) override {}
    void LogError(const std::optional<QString>& message, std::exception_ptr error) override
    {
        // Errors arrive on the logger's pool threads while the test thread reads the list.
        const std::lock_guard lock(_mutex);
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            // Message and exception text are joined, so a search for a member name finds it in
            // either.
            _errors.push_back(message.value_or(QString()) + QString::fromUtf8(e.what()));
        }
    }
    void LogCrash(std::exception_ptr) override {}
    QStringList Errors() const
    {
        const std::lock_guard lock(_mutex);
        return _errors;
    }

private:
    mutable std::mutex _mutex;
    QStringList _errors;
};

// The static local registers one sink on first use. Registering one per test would leave several
// sinks in the logger, each receiving the later errors.
std::shared_ptr<ErrorSink> Sink()
{
    static const auto sink = [] {
        auto created = std::make_shared<ErrorSink>();
        Common::Logger::AddLogger(created);
        return created;
    }();
    return sink;
}

template <class T> std::optional<T> Read(std::string_view text)
{
    return ReadJson<T>(text);
}

TEST(JsonMapping, ListTypedByBaseRoundTripsWithTypeInEachElementOnly)
{
    Log log;
    auto started = std::make_shared<StartedEvent>();
    started->Type = u"REQUESTSTARTED2"_qs;
    started->TimeContext = {1700000000000, u"+03:00"_qs};
    started->RequestType = Kind::Suggest;
    started->Url = u"https://example.test/?q=a\"b"_qs;
    auto completed = std::make_shared<CompletedEvent>();
    completed->Type = u"REQUESTCOMPLETEDEVENT"_qs;
    completed->RequestType = Kind::Suggest;
    completed->Duration = 120;
    log.Events = {started, completed};

    const std::string json = WriteJson(log);
    // The type name comes first in each element, and the outer object has none. The completed
    // event never had its context set, so its timestamp is 0 and its null time zone is written as
    // null, not as an empty text.
    EXPECT_EQ(json,
              R"({"Events":[)"
              R"({"$type":"Tovrin.Search.Logs.StartedEvent, Tovrin.Search.Logs","type":"REQUESTSTARTED2",)"
              R"("timeContext":{"timestamp":1700000000000,"tz":"+03:00"},"requestType":"Suggest",)"
              R"("url":"https://example.test/?q=a\"b"},)"
              R"({"$type":"Tovrin.Search.Logs.CompletedEvent, Tovrin.Search.Logs",)"
              R"("type":"REQUESTCOMPLETEDEVENT","timeContext":{"timestamp":0,"tz":null},)"
              R"("requestType":1,"duration":120}]})");

    const auto back = Read<Log>(json);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->Events.size(), 2u);
    const auto* readStarted = dynamic_cast<const StartedEvent*>(back->Events[0].get());
    const auto* readCompleted = dynamic_cast<const CompletedEvent*>(back->Events[1].get());
    ASSERT_TRUE(readStarted && readCompleted);
    EXPECT_EQ(readStarted->Url, started->Url);
    EXPECT_EQ(readStarted->RequestType, Kind::Suggest);
    EXPECT_EQ(readStarted->TimeContext.Timestamp, 1700000000000);
    EXPECT_EQ(readCompleted->Duration, 120);
    EXPECT_TRUE(readCompleted->TimeContext.TimeZone.isNull());
    // Writing what was read gives the same text again, which also covers the fields not compared
    // one by one above.
    EXPECT_EQ(WriteJson(*back), json);
}

TEST(JsonMapping, TypeNamesOutsideTheClosedTableFailTheRead)
{
    // The third name is a permitted one with a comma and a space added, so a prefix match would
    // wrongly let it through. A number as the type, or no type at all, fails too, because a plain
    // Event is abstract and cannot be created.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Events":[{"$type":"Tovrin.Search.Logs.Unknown, Tovrin.Search.Logs"}]})", "not allowed"},
        {R"({"Events":[{"$type":"System.Diagnostics.Process, System"}]})", "not allowed"},
        {R"({"Events":[{"$type":"Tovrin.Search.Logs.StartedEvent, Tovrin.Search.Logs, "}]})", "not allowed"},
        {R"({"Events":[{"$type":7}]})", "type name"},
        {R"({"Events":[{"type":"no kind given"}]})", "$type"},
        {R"({"Events":[{}]})", "$type"},
    };
    for (const auto& [json, message] : cases) {
        try {
            Read<Log>(json);
            ADD_FAILURE() << json;
        } catch (const JsonReadException& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
            // The error has to carry the path of the element, not just the reason.
            EXPECT_NE(std::string(error.what()).find("Events[0]"), std::string::npos) << error.what();
        }
    }
}

TEST(JsonMapping, NamesMatchExactlyFirstThenIgnoringCaseAndUnknownMembersAreSkipped)
{
    // "NAME" fits the name field only when case is ignored, so the exact "name" decides the value.
    // "COUNT" has no exact rival and fills Count. The nested "extra" has to be skipped whole for
    // the members after it to be reached.
    const auto card =
        Read<Card>(R"({"NAME":"upper","name":"exact","extra":{"deep":[1,{"x":[]}]},"COUNT":3})");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Name, u"exact"_qs);
    EXPECT_EQ(card->Count, 3);

    const auto empty = Read<Card>("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Count, 7) << "a missing member keeps its initial value";
    EXPECT_TRUE(empty->Name.isNull());

    const auto nulls = Read<Card>(R"({"name":null,"count":null,"fact":null})");
    EXPECT_TRUE(nulls->Name.isNull());
    EXPECT_FALSE(nulls->Fact);
    // QString tells null from empty, and the reader keeps that difference: null gives a null
    // string, "" an empty one.
    const auto blank = Read<Card>(R"({"name":""})");
    EXPECT_FALSE(blank->Name.isNull()) << "an empty text is present";

    // A JSON null and a text of mere whitespace both give no record, without an exception.
    EXPECT_FALSE(Read<Card>("null"));
    EXPECT_FALSE(Read<Card>("  \r\n"));
}

TEST(JsonMapping, SafeMemberThatCannotBeReadIsAbsentAndLoggedOnce)
{
    const auto sink = Sink();
    // Earlier tests may have left errors in the shared sink, so this one counts from here.
    const auto before = sink->Errors().size();
    // "fact" is a text where an object is needed, and the second tag of "phone" is an object where
    // a text is needed. After that second failure the reader is deep inside "phone" and must still
    // skip the rest of it, including "more", to find "flag" and "count".
    const auto card = Read<Card>(
        R"({"name":"n","fact":"not an object","phone":{"Title":"t","Tags":["a",{"x":1}],"more":[[1]]},"flag":true,"count":2})");
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->Fact);
    EXPECT_FALSE(card->Phone) << "a nested member that does not fit leaves the safe member absent";
    EXPECT_EQ(card->Name, u"n"_qs);
    EXPECT_TRUE(card->Flag) << "members after the failed ones are still read";
    EXPECT_EQ(card->Count, 2);
    // Polls, because logging is asynchronous; two more errors are expected, one for each failed
    // member.
    QTRY_COMPARE(sink->Errors().size(), before + 2);
    // The logger delivers on pool threads in no fixed order: each member's error is there once.
    const auto errors = sink->Errors().mid(qsizetype(before));
    EXPECT_EQ(
        std::count_if(errors.begin(), errors.end(), [](const QString& e) { return e.contains(u"fact"_qs); }),
        1);

    const auto good = Read<Card>(R"({"fact":{"Title":"f","Tags":["x"]}})");
    ASSERT_TRUE(good->Fact);
    EXPECT_EQ(good->Fact->Tags, std::vector<QString>{u"x"_qs});
}

TEST(JsonMapping, BadInputIsATypedReadError)
{
    // Covers cut-off text, values of the wrong kind, text after a complete object and a byte that
    // is not UTF-8. For the int field, 1.5 is not whole and 99999999999 exceeds 32 bits; both must
    // fail, not be rounded or wrapped.
    const char* cases[] = {
        R"({"name":"cut)",
        R"({"name":"n",)",
        R"({"count":"seven"})",
        R"({"count":1.5})",
        R"({"count":99999999999})",
        R"({"name":{}})",
        R"({"fact":{"Title":"t"},"Tags":"x"} trailing)",
        R"([1,2])",
        R"({"flag":"maybe"})",
        "{\"name\":\"\xff\"}",
    };
    for (const char* json : cases)
        EXPECT_THROW(Read<Card>(json), JsonReadException) << json;
    EXPECT_THROW(Read<Quantity>(R"({"Value":"abc"})"), JsonReadException);
    EXPECT_THROW(Read<Quantity>(R"({"Value":1e40})"), JsonReadException);
    EXPECT_THROW(Read<Quantity>(R"({"When":"yesterday"})"), JsonReadException);
    // A map key has to name a Kind, and "Logs" does not.
    EXPECT_THROW(Read<Quantity>(R"({"Hosts":{"Logs":"x"}})"), JsonReadException);
}

TEST(JsonMapping, DeepNestingIsAnErrorNotACrash)
{
    // Deep enough that a reader recursing once per level without a limit could exhaust the stack,
    // which no test could catch as an exception.
    constexpr int Levels = 100000;
    const std::string arrays = std::string(Levels, '[') + std::string(Levels, ']');
    // "extra" is unknown to Card, so this depth is met while skipping; the Node text below meets
    // it while reading typed values.
    EXPECT_THROW(Read<Card>(R"({"extra":)" + arrays + "}"), JsonReadException);
    std::string nodes;
    for (int i = 0; i < Levels; ++i)
        nodes += R"({"Children":[)";
    for (int i = 0; i < Levels; ++i)
        nodes += "]}";
    EXPECT_THROW(Read<Node>(nodes), JsonReadException);
    EXPECT_THROW(Read<Card>(std::string(Levels, '{')), JsonReadException);

    std::string shallow;
    for (int i = 0; i < 100; ++i)
        shallow += R"({"Children":[)";
    for (int i = 0; i < 100; ++i)
        shallow += "]}";
    // The limit must still leave room for ordinary nesting, here 100 nodes.
    EXPECT_TRUE(Read<Node>(shallow));
}

TEST(JsonMapping, DecimalsDateTimesAndMapsKeepTheirValues)
{
    const auto q = Read<Quantity>(
        R"({"Unit":"USD","Value":12345678901234567890.123456789,"Rate":"0.10","When":"2024-02-29T23:59:58.5+03:00",)"
        R"("Span":"1.02:03:04.5000000","Hosts":{"serp":"https://a","1":"https://b"},"Ratio":0.1})");
    ASSERT_TRUE(q);
    // 29 digits are more than a double can hold, so the number must reach Decimal without passing
    // through one. The rate may come as a quoted text, and its last zero survives.
    EXPECT_EQ(q->Value.ToString(), "12345678901234567890.123456789");
    EXPECT_EQ(q->Rate->ToString(), "0.10");
    EXPECT_EQ(q->When.offsetFromUtc(), 3 * 3600);
    EXPECT_EQ(q->When.time().msec(), 500);
    // "1.02:03:04.5" is 1 day and 2 hours, so 26 hours, then 3 minutes, 4 seconds and 500 ms:
    // 93,784,500 ms.
    EXPECT_EQ(q->Span, std::chrono::milliseconds(((26 * 60 + 3) * 60 + 4) * 1000 + 500));
    // Map keys are accepted as numbers, "1" being Suggest, and as names in another case, "serp"
    // being Serp.
    EXPECT_EQ(q->Hosts.at(Kind::Suggest), u"https://b"_qs);
    EXPECT_EQ(q->Hosts.at(Kind::Serp), u"https://a"_qs);
    EXPECT_EQ(q->Ratio, 0.1);

    Quantity kinds;
    kinds.When = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC);
    kinds.Value = Decimal::Parse("5.00");
    EXPECT_EQ(WriteJson(kinds), R"({"Unit":null,"Value":5.00,"Rate":null,"When":"2024-01-02T03:04:05Z",)"
                                R"("Span":"00:00:00","Hosts":{},"Ratio":null})");
    kinds.When = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 120), Qt::LocalTime);
    const auto local = Read<Quantity>(WriteJson(kinds));
    // Comparing two QDateTime values compares the moments, not how they are expressed, so the
    // local time kind needs a check of its own.
    EXPECT_EQ(local->When.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(local->When, kinds.When);
    EXPECT_EQ(WriteJson(*q), WriteJson(*Read<Quantity>(WriteJson(*q))));
}

TEST(JsonSerializer, StreamsAndArgumentErrors)
{
    const JsonSerializer<Card> serializer;
    Card card;
    card.Name = u"Привет"_qs;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    serializer.Serialize(card, buffer);
    EXPECT_TRUE(buffer.isOpen());
    EXPECT_FALSE(buffer.data().startsWith("\xEF\xBB\xBF"));
    // Writing left the position at the end of the buffer; reading has to start from the front.
    buffer.seek(0);
    EXPECT_EQ(serializer.Deserialize(buffer)->Name, card.Name);

    // The encoder puts a byte order mark in front, and Deserialize has to take the encoding from
    // it, as no argument names one.
    for (const auto encoding :
         {QStringConverter::Utf8, QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        QByteArray bytes = encoder.encode(serializer.Serialize(card));
        QBuffer marked(&bytes);
        marked.open(QIODevice::ReadOnly);
        EXPECT_EQ(serializer.Deserialize(marked)->Name, card.Name);
    }
    try {
        serializer.Deserialize(QString());
        ADD_FAILURE();
    } catch (const ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "value");
    }
}

} // namespace
} // namespace Tovrin::Serialization::Tests
