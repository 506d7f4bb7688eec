/*
 * Builds suggestions from sample data that is loaded once for each of two languages. Handle turns
 * the text into a folded key, lets Suggest pick matching sample items, and then fills a short list
 * up with completions made from the key itself. Comparison and removal of duplicates work on the
 * folded form that Key produces, so stored items and request texts must both go through it. The
 * loaded data stays unchanged after construction, which lets Suggest return pointers into it.
 */
#include "standin/endpoints/SuggestEndpoint.h"

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

#include "standin/endpoints/SampleData.h"
#include "standin/protocol/CommonParameters.h"
#include "standin/protocol/ProtocolError.h"
#include "standin/text/Utf8.h"

namespace Tovrin::Standin {

namespace {

namespace Values = Protocol::Values;

const std::vector<Protocol::KeyRule>& SuggestKeys()
{
    static const auto rules = Protocol::WithCommonKeys({
        {"version", true, Values::Exactly("2")},
        // An empty text never reaches the backend: the client shows its history instead.
        {"part", true, Values::NonEmpty()},
    });
    return rules;
}

/// The text as it is compared: case folded, leading blanks dropped, inner runs of blanks made one.
std::string Key(std::string_view text)
{
    // A blank at the end is kept, as it tells a finished word from one still being typed: "  Red
    // Ap" becomes "red ap" and "Red " becomes "red ". A text of blanks alone becomes an empty key.
    const auto folded = Text::FoldCase(text);
    std::string key;
    for (const char c : folded) {
        if (c == ' ' || c == '\t') {
            if (!key.empty() && key.back() != ' ')
                key.push_back(' ');
        } else {
            key.push_back(c);
        }
    }
    return key;
}

// Looks at every occurrence, since the first may lie inside a word: in "new york", "yo" counts
// because a blank precedes it, while "ew" doesn't. Key has turned tabs into blanks, so a blank is
// the only separator to test.
bool HasWordStartingWith(const std::string& folded, const std::string& key)
{
    for (std::size_t at = folded.find(key); at != std::string::npos; at = folded.find(key, at + 1)) {
        if (at == 0 || folded[at - 1] == ' ')
            return true;
    }
    return false;
}

std::optional<std::string> OptionalText(const nlohmann::ordered_json& item, const char* name)
{
    if (!item.contains(name))
        return std::nullopt;
    return item.at(name).get<std::string>();
}

} // namespace

SuggestEndpoint::SuggestEndpoint(const std::filesystem::path& dataDirectory)
    : _english(Load(dataDirectory, "en"))
    , _russian(Load(dataDirectory, "ru"))
{}

// The files are found by the language code, as in "queries.en.txt". Their line order matters: it
// ranks the queries in Suggest and sets the order in which vocabulary words and endings are tried.
SuggestEndpoint::Language SuggestEndpoint::Load(const std::filesystem::path& directory,
                                                const std::string& code)
{
    Language language;
    std::set<std::string> known;
    for (auto& query : SampleData::ReadLines(directory / ("queries." + code + ".txt"))) {
        auto folded = Key(query);
        for (auto& word : Text::Words(folded)) {
            if (known.insert(word).second)
                language.vocabulary.push_back(std::move(word));
        }
        // The folded form and its words are taken before this line, because query and folded are
        // moved from here.
        language.queries.push_back({std::move(query), {}, {}, {}, std::move(folded)});
    }
    for (const auto& item : SampleData::ReadJson(directory / ("navigation." + code + ".json"))) {
        const auto query = item.at("query").get<std::string>();
        language.navigation.push_back({query, item.at("link").get<std::string>(),
                                       item.at("visibleLink").get<std::string>(),
                                       item.at("description").get<std::string>(), Key(query)});
    }
    for (const auto& item : SampleData::ReadJson(directory / ("facts." + code + ".json"))) {
        const auto query = item.at("query").get<std::string>();
        language.facts.push_back({query, {}, {}, OptionalText(item, "description"), Key(query)});
    }
    for (auto& ending : SampleData::ReadLines(directory / ("endings." + code + ".txt")))
        language.endings.push_back(std::move(ending));
    return language;
}

// Collects at most MaximumItems items, best group first; the pointers refer to the given
// language's vectors. An empty key gives the first queries of the file.
std::vector<const SuggestEndpoint::Item*> SuggestEndpoint::Suggest(const Language& language,
                                                                   const std::string& key) const
{
    std::vector<const Item*> result;
    std::set<std::string> taken;
    const auto add = [&](const Item& item) {
        // The size is tested first, so an item refused for lack of room isn't recorded as taken.
        if (result.size() < MaximumItems && taken.insert(item.folded).second)
            result.push_back(&item);
    };
    if (key.empty() || key == " ") {
        for (const auto& item : language.queries)
            add(item);
        return result;
    }
    // Navigation and facts share two places, with navigation first, so two matching navigation
    // items leave no room for a fact. A match uses up its place even if add drops it as a
    // duplicate.
    std::size_t special = 0;
    for (const auto* group : {&language.navigation, &language.facts}) {
        for (const auto& item : *group) {
            if (special < 2 && item.folded.starts_with(key)) {
                add(item);
                ++special;
            }
        }
    }
    for (const auto& item : language.queries) {
        if (item.folded.starts_with(key))
            add(item);
    }
    for (const auto& item : language.queries) {
        // Items that begin with the key match here again, but taken keeps them from appearing
        // twice. The size counts bytes: a single Latin letter is too short, whereas a Cyrillic
        // letter in UTF-8 already has two.
        if (key.size() >= 2 && HasWordStartingWith(item.folded, key))
            add(item);
    }
    return result;
}

Answer SuggestEndpoint::Handle(const RecordedRequest& request, const ServerFacts&)
{
    const auto values = Protocol::CheckKeys(Protocol::ParseFormQuery(request.Query()), SuggestKeys());
    Protocol::CheckCommonRelations(values);

    const auto& text = values.At("part");
    const auto key = Key(text);
    const auto& language = Text::HasCyrillic(text) ? _russian : _english;
    const auto found = Suggest(language, key);

    nlohmann::ordered_json suggests = nlohmann::ordered_json::array();
    std::set<std::string> taken;
    for (const auto* item : found) {
        nlohmann::ordered_json entry;
        entry["query"] = item->query;
        if (item->link)
            entry["link"] = *item->link;
        if (item->visibleLink)
            entry["visibleLink"] = *item->visibleLink;
        if (item->description)
            entry["description"] = *item->description;
        suggests.push_back(std::move(entry));
        // Completions are built from the folded key, so the folded form is what they must be
        // compared with.
        taken.insert(item->folded);
    }
    // Fill up with the text itself completed: so any text gets suggestions that follow from it.
    const auto add = [&](std::string completed) {
        if (suggests.size() < MaximumItems && taken.insert(completed).second)
            suggests.push_back({{"query", std::move(completed)}});
    };
    const auto lastBlank = key.rfind(' ');
    const auto lastWord = lastBlank == std::string::npos ? key : key.substr(lastBlank + 1);
    // After a closing blank the last word is empty and this step is skipped. For "red ap" the head
    // is "red " and the vocabulary word "apple" gives "red apple". At most three words are tried,
    // and only while there are fewer than five suggestions.
    if (lastWord.size() >= 2) {
        const auto head = key.substr(0, key.size() - lastWord.size());
        std::size_t completedWords = 0;
        for (const auto& word : language.vocabulary) {
            if (completedWords < 3 && suggests.size() < 5 && word.size() > lastWord.size() &&
                word.starts_with(lastWord)) {
                add(head + word);
                ++completedWords;
            }
        }
    }
    // Key leaves at most one blank at the end, so removing one is enough to avoid a double blank
    // before the ending.
    const auto stem = key.ends_with(' ') ? key.substr(0, key.size() - 1) : key;
    if (!stem.empty()) {
        for (const auto& ending : language.endings) {
            // Endings only fill up to five: with three suggestions so far, two new ones are added
            // and the loop stops. A longer list from Suggest gets none.
            if (suggests.size() >= 5 || suggests.size() >= MaximumItems)
                break;
            add(stem + " " + ending);
        }
    }

    char requestId[48];
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // Answers made in the same millisecond still differ by the counter, which is atomic so that
    // concurrent requests get different numbers.
    std::snprintf(requestId, sizeof requestId, "%llx-%u", static_cast<unsigned long long>(now), ++_answers);
    nlohmann::ordered_json answer;
    answer["request_id"] = requestId;
    answer["suggests"] = std::move(suggests);
    return Answer::Json(answer.dump());
}

} // namespace Tovrin::Standin
