#pragma once

#include <mutex>

#include "backend/common/ICountryInitProvider.h"
#include "base/App/IApplicationSettings.h"

namespace Tovrin::Search::App {

/// The country that the backend reported, under the settings "CountryCode" and "IsCountryReliable".
/// A country once reported as reliable is never replaced.
class CountryInitProvider final : public Common::ICountryInitProvider
{
public:
    static constexpr const char* CountryCodeKey = "CountryCode";
    static constexpr const char* IsCountryReliableKey = "IsCountryReliable";

    explicit CountryInitProvider(Tovrin::App::IApplicationSettings& applicationSettings);

    /// Empty while no country is known.
    QString CountryCode() const override;
    void Update(const QString& countryCode, bool isReliable) override;

private:
    void LoadOnce() const;

    Tovrin::App::IApplicationSettings& _settings;
    mutable std::mutex _mutex;
    mutable bool _loaded = false;
    mutable QString _countryCode;
    mutable bool _isReliable = false;
};

} // namespace Tovrin::Search::App
