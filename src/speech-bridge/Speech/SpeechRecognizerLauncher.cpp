/*
 * Decides whether voice search is offered for the interface language, and opens the speech page by
 * navigating to its view model.
 */
#include "speech-bridge/Speech/SpeechRecognizerLauncher.h"

#include <algorithm>

#include "speech-bridge/ViewModels/SpeechRecognizerViewModel.h"

namespace Tovrin::Search::App::Speech {

SpeechRecognizerLauncher::SpeechRecognizerLauncher(Mvvm::NavigationService& navigationService,
                                                   std::function<QString()> language)
    : _navigationService(navigationService)
    , _language(std::move(language))
{}

bool SpeechRecognizerLauncher::IsAvailable() const
{
    if (!_isAvailable) {
        // Two lower-cased letters are compared, so "ru-RU" becomes "ru" and matches, while "en-US"
        // becomes "en" and does not.
        const QString language = _language().left(2).toLower();
        _isAvailable = std::ranges::any_of(
            SupportedLanguages, [&](const char* supported) { return language == QLatin1String(supported); });
    }
    return *_isAvailable;
}

void SpeechRecognizerLauncher::Launch()
{
    _navigationService.NavigateTo<ViewModels::SpeechRecognizerViewModel>();
}

} // namespace Tovrin::Search::App::Speech
