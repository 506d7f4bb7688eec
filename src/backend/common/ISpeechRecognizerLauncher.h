#pragma once

namespace Tovrin::Search::Common {

/// Opens the speech page for a voice search.
class ISpeechRecognizerLauncher
{
public:
    virtual ~ISpeechRecognizerLauncher() = default;

    /// Whether voice search is offered in the interface language; fixed for the launcher's life.
    virtual bool IsAvailable() const = 0;
    /// Shows the speech page, without a parameter.
    virtual void Launch() = 0;
};

} // namespace Tovrin::Search::Common
