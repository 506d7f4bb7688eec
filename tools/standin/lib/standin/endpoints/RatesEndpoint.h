#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "standin/endpoints/Endpoint.h"

namespace Tovrin::Standin {

/// A unit of the converter's sample data: its number, its code and what one base unit of its
/// group is worth in it.
struct ConverterUnit
{
    int id = 0;
    std::string code;
    /// Folded words that name it in a query: "usd", "dollars", "доллара", ...
    std::vector<std::string> names;
    double perBase = 1;
};

struct ConverterGroup
{
    std::string name;
    std::vector<ConverterUnit> units;
    /// Where the rates come from, as the results page shows it.
    std::string sourceEnglish;
    std::string sourceRussian;
};

/// The groups of `converter/units.json` below the data directory.
std::vector<ConverterGroup> LoadConverterGroups(const std::filesystem::path& converterDirectory);

/// How many `to` units one `from` unit is worth.
double RateOf(const ConverterUnit& from, const ConverterUnit& to);
/// A rate or an amount as the backend writes it: a decimal with "." and at most six significant
/// decimals, trailing zeros dropped.
std::string DecimalText(double value);

/// GET /converter/rates?group=NAME: the rates document of a group of units (currency, length,
/// mass), { "uv": [{"i", "sn1"}...], "rel": {"f1t2": {"v": "0.92"}, ...} } with a rate for every
/// ordered pair of its units. The results page's converter links to it.
class RatesEndpoint final : public Endpoint
{
public:
    explicit RatesEndpoint(const std::filesystem::path& dataDirectory);

    std::string Path() const override { return "/converter/rates"; }
    std::vector<std::string> Methods() const override { return {"GET"}; }
    Answer Handle(const RecordedRequest& request, const ServerFacts& facts) override;

private:
    std::vector<ConverterGroup> _groups;
};

} // namespace Tovrin::Standin
