/*
 * Picks the plural rules by the language identifier read at each call, so an object obtained
 * earlier keeps its rules, and a language outside the list ends in an exception, not in default
 * rules.
 */
#include "app/PluralsFactory.h"

#include "base/Text/EnglishPlurals.h"
#include "base/Text/RussianPlurals.h"
#include "base/Text/TurkishPlurals.h"
#include "platform/Errors.h"

namespace Tovrin::Search::App {

std::unique_ptr<Text::IPlurals> PluralsFactory::GetPlurals() const
{
    const QString language = _localeProvider.GetLanguageId();
    if (language == u"ru" || language == u"uk")
        return std::make_unique<Text::RussianPlurals>();
    if (language == u"tr")
        return std::make_unique<Text::TurkishPlurals>();
    if (language == u"en")
        return std::make_unique<Text::EnglishPlurals>();
    throw NotSupportedException("Language is not supported");
}

} // namespace Tovrin::Search::App
