/*
 * Reads sample data files for the endpoints; ReadJson and ReadLines both go through ReadFile, so a
 * file that cannot be opened gives the same error from each.
 */
#include "standin/endpoints/SampleData.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "standin/text/Ascii.h"

namespace Tovrin::Standin::SampleData {

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read the sample data file " + path.string());
    std::ostringstream content;
    // An empty file inserts nothing and gives an empty string, not an error.
    content << file.rdbuf();
    return content.str();
}

nlohmann::ordered_json ReadJson(const std::filesystem::path& path)
{
    try {
        // ReadFile's own error is no JSON exception and passes the handler below unchanged.
        return nlohmann::ordered_json::parse(ReadFile(path));
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error("the sample data file " + path.string() +
                                 " is no valid JSON: " + error.what());
    }
}

std::vector<std::string> ReadLines(const std::filesystem::path& path)
{
    std::vector<std::string> lines;
    std::istringstream content(ReadFile(path));
    std::string line;
    while (std::getline(content, line)) {
        const auto trimmed = Text::Trim(line);
        // The test follows the trimming, so an indented "#" line is dropped too.
        if (!trimmed.empty() && trimmed.front() != '#')
            lines.emplace_back(trimmed);
    }
    return lines;
}

} // namespace Tovrin::Standin::SampleData
