#pragma once

#include <string>

namespace Tovrin::Search::App::Speech {

/// What the speech page needs of the engine beyond its recognizers.
class ISpeechEngine
{
public:
    virtual ~ISpeechEngine() = default;
    /// Hands the engine its container and key; only the first call in a process does anything.
    virtual void ConfigureOnce() = 0;
    virtual bool IsInitializationCompleted() = 0;
    /// Applies the engine's section of the backend's start-up answer.
    virtual bool InitializeWithXml(const std::string& xml, const std::string& path) = 0;
};

} // namespace Tovrin::Search::App::Speech
