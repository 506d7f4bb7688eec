#pragma once

#include <optional>

#include "backend/common/ISpeechRecognizerLauncher.h"
#include "platform/mvvm/NavigationService.h"

namespace Tovrin::Search::App::Speech {

/// Voice search is offered in Russian, Turkish and Ukrainian.
class SpeechRecognizerLauncher final : public Common::ISpeechRecognizerLauncher
{
public:
    static constexpr const char* SupportedLanguages[] = {"ru", "tr", "uk"};

    /// `language` gives the interface language's two-letter name when first asked.
    SpeechRecognizerLauncher(Mvvm::NavigationService& navigationService, std::function<QString()> language);

    /// Computed once, then kept for the launcher's life.
    bool IsAvailable() const override;
    void Launch() override;

private:
    Mvvm::NavigationService& _navigationService;
    std::function<QString()> _language;
    mutable std::optional<bool> _isAvailable;
};

} // namespace Tovrin::Search::App::Speech
