#include "parlotune/core/Error.h"

#include <array>

namespace Parlotune {

namespace {

const std::array<std::string, 14> CodeTexts = {
    "No error",
    "API Key error",
    "Audio recording error",
    "Audio playing error",
    "App have no permissions to use audio",
    "Encoding error",
    "Networking communication error",
    "Server side error",
    "Operation has been cancelled",
    "No voice detected",
    "No text that can be synthesized",
    "Service is not available",
    "Another operation in progress",
    "Unknown error",
};

} // namespace

const std::string& errorCodeText(int32_t code)
{
    if (code < 0 || code >= static_cast<int32_t>(CodeTexts.size()))
        return CodeTexts[Error::Unknown];
    return CodeTexts[static_cast<size_t>(code)];
}

std::string getErrorText(const Error& error)
{
    std::string text = errorCodeText(error.code);
    if (!error.text.empty())
        text += ": " + error.text;
    return text;
}

} // namespace Parlotune
