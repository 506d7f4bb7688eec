#pragma once

#include <memory>

#include "backend/common/ILocaleProvider.h"
#include "base/Text/IPlurals.h"

namespace Tovrin::Search::App {

/// The plural rules of the interface language.
class PluralsFactory
{
public:
    explicit PluralsFactory(const Common::ILocaleProvider& localeProvider)
        : _localeProvider(localeProvider)
    {}

    /// Russian rules for "ru" and "uk", Turkish for "tr", English for "en"; a new object per call.
    /// NotSupportedException "Language is not supported" for any other language.
    std::unique_ptr<Text::IPlurals> GetPlurals() const;

private:
    const Common::ILocaleProvider& _localeProvider;
};

} // namespace Tovrin::Search::App
