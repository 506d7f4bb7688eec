#pragma once

#include <QString>

namespace Tovrin::Search::Common {

class ICountryInitProvider
{
public:
    virtual ~ICountryInitProvider() = default;

    virtual QString CountryCode() const = 0;
    /// The country that the start-up answer reports, and whether the backend is sure of it.
    virtual void Update(const QString& countryCode, bool isReliable) = 0;
};

} // namespace Tovrin::Search::Common
