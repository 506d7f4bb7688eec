/*
 * Assembles a results answer from string pieces and times its parsing, its reading into
 * Dto::SerpResponse and its conversion, together and apart. Small helpers return JSON fragments
 * that Answer joins into whole views. Each benchmark runs with argument 1 and 10, which AnswerText
 * turns into a small and a large text, so that time can be compared with size.
 */
#include <benchmark/benchmark.h>
#include <string>

#include "backend/serp/Converters/SerpResponseConverter.h"
#include "backend/serp/Dto/SerpResponse.h"

// Reading and converting a results answer against a bare parse of the same text. The answer has
// the views of a real page: a sites view with rich cards and web documents, images, video, news,
// maps and weather; `scale` multiplies its lists.
namespace {

using namespace Tovrin::Search::Serp;

// Both strings go in without escaping, so they must hold no quotes, backslashes or control
// characters.
std::string Cell(const std::string& id, const std::string& text)
{
    return R"({"@id":")" + id + R"(","text":")" + text + R"("})";
}

// Returns a bare member without braces: the caller puts it inside an object and adds further
// members after a comma. The string n lands in both actions, one an absolute link and the other a
// relative ajax request.
std::string Actions(const std::string& n)
{
    return R"("actions":[{"data":"https://site)" + n +
           R"(.example/page","intent":"view"},)"
           R"({"data":"/searchapi?text=weather&snippet=)" +
           n + R"(","intent":"ajax"}])";
}

std::string WebDocument(int i)
{
    const std::string n = std::to_string(i);
    std::string links;
    for (int l = 0; l < 6; ++l)
        links += std::string(l ? "," : "") + "{" + Actions(n + "l" + std::to_string(l)) + R"(,"text":)" +
                 Cell("l" + n, "Section " + std::to_string(l)) + "}";
    return R"({"body":{)" + Actions(n) + R"(,"title":)" + Cell("t" + n, "Weather in Vienna, page " + n) +
           R"(,"visibleUrl":)" + Cell("u" + n, "site" + n + ".example") + R"(,"text":)" +
           Cell("x" + n, "Sunny spells and a light breeze, highs of 21 degrees and a dry evening.") +
           R"(,"date":{"@id":"d)" + n + R"(","date":1700000000999}},"links":[)" + links + "]}";
}

// The scale multiplies the list lengths and not the number of views: 4 forecasts, 30 images, 5
// organizations and 62 documents at scale 1 become 40, 300, 50 and 620 at scale 10. Each section
// closes its own brackets, and the last line also closes "viewports" and the root, so a new view
// has to go before the sites view or take over that ending.
std::string Answer(int scale)
{
    std::string json =
        R"({"info":{"timestamp":1700000000000,"requestId":"1700000000-r","appRequestId":"a",)"
        R"("requestText":"weather","originalRequestText":"weather","isPorno":false},"viewports":[)";
    json += R"({"@type":"WeatherView","weather":{"header":{"city":)" + Cell("c", "Vienna") +
            R"(},"currentWeather":{"image":{"src":"//i.example/skc.png","type":"skc_d"},)"
            R"("temperature":{"unit":"C","value":21.5}},"forecast":[)";
    for (int i = 0; i < 4 * scale; ++i)
        json += std::string(i ? "," : "") + R"({"dayPart":{"text":"day"},"image":{"type":"ovc"},)" +
                R"("date":{"date":86400000},"temperature":{"value":-3.25}})";
    json += "]}},";
    json += R"({"@type":"ImagesView","items":[)";
    for (int i = 0; i < 30 * scale; ++i)
        json += std::string(i ? "," : "") + R"({"image":{"thumb":{"src":"//t.example/)" + std::to_string(i) +
                R"(.png"},"image":{"src":"//p.example/1.png"},"visibleUrl":)" + Cell("v", "p.example") +
                R"(},"duplicates":[{"image":{"src":"https://q.example/1.png"}}]})";
    json += R"(],"pager":{"nextPageLoader":{"actions":[{"data":"/searchapi?p=1","intent":"ajax"}]}}},)";
    json += R"({"@type":"MapView","header":{"header":{"image":{"src":"//m.example/m.png"},"title":)" +
            Cell("m", "Pizza") + R"(}},"organizations":[)";
    for (int i = 0; i < 5 * scale; ++i)
        json +=
            std::string(i ? "," : "") + R"({"organization":{"name":)" + Cell("o", "Pizza Uno") +
            R"(,"address":)" + Cell("a", "Main Street 1, 1010 Vienna") +
            R"(,"categories":[{"text":"Pizza"},{"text":"Cafe"}],)"
            R"("location":{"latitude":48.2082,"longitude":16.3738}},"phones":[{"phone":{"phone":"+43 1 234"}}]})";
    json += "]},";
    // The layout is one string of card names joined by dots, 62 at scale 1. Index 3 is the only
    // MapCard at either scale, and the view's single "map" object follows the string.
    json += R"({"@type":"SitesView","@layout":")";
    for (int i = 0; i < 62 * scale; ++i)
        json += std::string(i ? "." : "") + (i == 3 ? "MapCard" : "WebDocumentCard");
    json += R"(","map":{"header":{"image":{"src":"//m.example/v.png"},"title":)" + Cell("mt", "Vienna") +
            R"(}},"webDocuments":[)";
    for (int i = 0; i < 62 * scale; ++i)
        json += std::string(i ? "," : "") + WebDocument(i);
    json += R"(],"pager":{"nextPageLoader":{"actions":[{"data":"/searchapi?p=1","intent":"ajax"}]}}}]})";
    return json;
}

const std::string& AnswerText(int scale)
{
    // The first call builds both texts, whichever is asked for. Any scale other than 1 gets the
    // tenfold text, so another Arg value needs its own text here.
    static const std::string one = Answer(1), ten = Answer(10);
    return scale == 1 ? one : ten;
}

void BareParse(benchmark::State& state)
{
    // Fetched before the loop, which keeps the building of the text out of the measured time.
    const auto& text = AnswerText(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(std::int64_t(state.iterations() * text.size()));
    // The size of one text, unlike the processed bytes above, which add up over the iterations to
    // give a rate.
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(BareParse)->Arg(1)->Arg(10);

void ReadAndConvert(benchmark::State& state)
{
    const auto& text = AnswerText(int(state.range(0)));
    for (auto _ : state) {
        // The response lives inside the loop body, so destroying it counts towards each iteration,
        // as does destroying the converted result.
        const auto response = Tovrin::Serialization::ReadJson<Dto::SerpResponse>(text);
        benchmark::DoNotOptimize(Converters::SerpResponseConverter::Convert(*response));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * text.size()));
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(ReadAndConvert)->Arg(1)->Arg(10);

// The two halves on their own, each with the release of what it made, to see which one grows.
void ReadOnly(benchmark::State& state)
{
    const auto& text = AnswerText(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Tovrin::Serialization::ReadJson<Dto::SerpResponse>(text));
    state.SetBytesProcessed(std::int64_t(state.iterations() * text.size()));
}
BENCHMARK(ReadOnly)->Arg(1)->Arg(10);

void ConvertOnly(benchmark::State& state)
{
    // One response serves every iteration, so neither reading it nor releasing it is in the
    // figure.
    const auto response = Tovrin::Serialization::ReadJson<Dto::SerpResponse>(AnswerText(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(Converters::SerpResponseConverter::Convert(*response));
}
BENCHMARK(ConvertOnly)->Arg(1)->Arg(10);

} // namespace
