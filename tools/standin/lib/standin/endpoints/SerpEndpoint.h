#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "standin/endpoints/Endpoint.h"
#include "standin/endpoints/RatesEndpoint.h"

namespace Tovrin::Standin {

/// GET /search/searchapi: the results page for a query, in English or Russian by its letters.
///
/// Two forms arrive. A first page carries the common keys, clid, text, type, query_source,
/// app_req_id, the position, noreask, from and to. A follow-up request (next page, extra
/// snippet, the query as typed behind a correction) is an address that an earlier answer gave,
/// text, type and p, snippet or noreask, followed by the six app and device keys alone.
///
/// Every query gets three pages of web documents made from its text and the invented sites;
/// words of the query bring up the other views (weather, translation, converter, maps, news,
/// images, video) and the cards of the sites view. A misspelled word is corrected unless
/// noreask is sent. See docs/standin.md for the sample queries.
class SerpEndpoint final : public Endpoint
{
public:
    explicit SerpEndpoint(const std::filesystem::path& dataDirectory);

    std::string Path() const override { return "/search/searchapi"; }
    std::vector<std::string> Methods() const override { return {"GET"}; }
    Answer Handle(const RecordedRequest& request, const ServerFacts& facts) override;

    static constexpr int Pages = 3;
    static constexpr int DocumentsPerPage = 10;

private:
    nlohmann::ordered_json _english;
    nlohmann::ordered_json _russian;
    std::vector<ConverterGroup> _converter;
};

} // namespace Tovrin::Standin
