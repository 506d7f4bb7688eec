#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Tovrin::Standin::SampleData {

/// The whole file; throws std::runtime_error naming it when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
/// The file as JSON; throws std::runtime_error naming it when it cannot be read or parsed.
nlohmann::ordered_json ReadJson(const std::filesystem::path& path);
/// The file's lines without blank ones and without those that begin with "#".
std::vector<std::string> ReadLines(const std::filesystem::path& path);

} // namespace Tovrin::Standin::SampleData
