#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "standin/endpoints/Endpoint.h"

namespace Tovrin::Standin {

/// GET /search/suggest: suggestions for the text in `part`, in English or Russian by its letters.
/// Navigation and fact suggestions come first when their query begins with the text, then the
/// sample queries that begin with it or have a word that does, then the text with its last word
/// completed from the sample vocabulary, then the text with common endings; every suggestion
/// follows from the text. A text of blanks gets the most
/// asked queries.
class SuggestEndpoint final : public Endpoint
{
public:
    explicit SuggestEndpoint(const std::filesystem::path& dataDirectory);

    std::string Path() const override { return "/search/suggest"; }
    std::vector<std::string> Methods() const override { return {"GET"}; }
    Answer Handle(const RecordedRequest& request, const ServerFacts& facts) override;

    static constexpr std::size_t MaximumItems = 10;

private:
    struct Item
    {
        std::string query;
        std::optional<std::string> link;
        std::optional<std::string> visibleLink;
        std::optional<std::string> description;
        std::string folded;
    };
    struct Language
    {
        std::vector<Item> queries;
        std::vector<Item> navigation;
        std::vector<Item> facts;
        std::vector<std::string> endings;
        /// The words of the sample queries, case folded, in the order they first appear.
        std::vector<std::string> vocabulary;
    };

    static Language Load(const std::filesystem::path& directory, const std::string& code);
    std::vector<const Item*> Suggest(const Language& language, const std::string& key) const;

    Language _english;
    Language _russian;
    std::atomic<unsigned> _answers{0};
};

} // namespace Tovrin::Standin
