/*
 * Builds one JSON answer in memory and times three jobs on it: a bare nlohmann parse, a read into
 * typed records, and a write from those records. The records nest from Answer down to Action and
 * Cell, and each has a description that ties its members to JSON keys. The text is made once and
 * shared through AnswerText, so both reading benchmarks work on identical bytes.
 */
#include <benchmark/benchmark.h>
#include <string>

#include "base/Serialization/JsonMapping.h"

// A results answer of about 100 KB: views of cards with blocks, actions and typed cells.
namespace Bench {

using Tovrin::Globalization::Decimal;
using namespace Tovrin::Serialization;

struct Action
{
    QString data, intent, schema;
};
TOVRIN_RECORD(Action, data, intent, schema)

struct Cell
{
    QString id;
    QString text;
    // Title cells in the sample carry text and no value, price cells a value and no text, so each
    // cell leaves one member without a key.
    std::optional<Decimal> value;
};
// Described by hand because the key "@id" cannot be a C++ member name.
inline auto DescribeRecord(RecordTag<Cell>)
{
    return Record<Cell>(Field("@id", &Cell::id), Field("text", &Cell::text), Field("value", &Cell::value));
}

struct Block
{
    std::vector<Action> actions;
    std::optional<Cell> title;
    std::optional<Cell> price;
};
TOVRIN_RECORD(Block, actions, title, price)

struct Card
{
    std::optional<Block> body;
    std::optional<Block> fact;
    std::vector<Block> links;
};
inline auto DescribeRecord(RecordTag<Card>)
{
    // The hand-written form also lets one field take its own converter, here "fact".
    return Record<Card>(Field("body", &Card::body), Field("fact", &Card::fact, SafeObjectConverter{}),
                        Field("links", &Card::links));
}

struct View
{
    QString layout;
    std::vector<Card> webDocuments;
};
inline auto DescribeRecord(RecordTag<View>)
{
    return Record<View>(Field("@layout", &View::layout), Field("webDocuments", &View::webDocuments));
}

struct Info
{
    // Needs 64 bits: the sample's 1700000000000 does not fit in 32.
    std::int64_t timestamp = 0;
    QString requestId, requestText;
    bool isPorno = false;
};
TOVRIN_RECORD(Info, timestamp, requestId, requestText, isPorno)

struct Answer
{
    std::optional<Info> info;
    std::vector<View> viewports;
};
TOVRIN_RECORD(Answer, info, viewports)

std::string MakeAnswer()
{
    // "unknown" has no field in Info, so the read also has to deal with a nested object that no
    // record describes.
    std::string json =
        R"({"info":{"timestamp":1700000000000,"requestId":"1700000000-abc","requestText":"weather",)"
        R"("isPorno":false,"unknown":{"a":[1,2,3]}},"viewports":[)";
    for (int view = 0; view < 4; ++view) {
        if (view > 0)
            json += ',';
        json += R"({"@type":"SitesView","@layout":"list","webDocuments":[)";
        for (int card = 0; card < 40; ++card) {
            if (card > 0)
                json += ',';
            // Cards stay below 40, so numbers never repeat between views: view 2, card 7 gives
            // 207.
            const std::string n = std::to_string(view * 100 + card);
            const std::string block = R"({"actions":[{"data":"//example.test/page/)" + n +
                                      R"(","intent":"view","schema":null}],)"
                                      R"("title":{"@id":"t)" +
                                      n + R"(","text":"A result title number )" + n +
                                      R"( with words"},)"
                                      R"("price":{"@id":"p)" +
                                      n + R"(","value":12345.678901}})";
            // The same block text goes in four times, which makes 4 * 40 * 4 = 640 blocks in the
            // answer.
            json +=
                R"({"body":)" + block + R"(,"fact":)" + block + R"(,"links":[)" + block + "," + block + "]}";
        }
        json += "]}";
    }
    json += "]}";
    return json;
}

const std::string& AnswerText()
{
    static const std::string text = MakeAnswer();
    return text;
}

void BareParse(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(AnswerText()));
    state.SetBytesProcessed(std::int64_t(state.iterations() * AnswerText().size()));
}
BENCHMARK(BareParse);

void ReadRecords(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadJson<Answer>(AnswerText()));
    state.SetBytesProcessed(std::int64_t(state.iterations() * AnswerText().size()));
    state.counters["bytes"] = double(AnswerText().size());
}
BENCHMARK(ReadRecords);

void WriteRecords(benchmark::State& state)
{
    // Read once before the loop, so only the writing is timed.
    const auto answer = ReadJson<Answer>(AnswerText());
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteJson(*answer));
}
BENCHMARK(WriteRecords);

} // namespace Bench
