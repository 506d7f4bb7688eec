/*
 * Supplies in-memory fakes for the API key, the location and the crash reporting switch. A test
 * sets their public fields to choose the answers, and reads them back to see what the code under
 * test has set.
 */
#pragma once

#include <map>
#include <optional>

#include <QString>

#include "analytics/IApiKeyProvider.h"
#include "analytics/Interface/IStorage.h"
#include "analytics/Platform/IApplicationLifetimeEventSource.h"
#include "analytics/Platform/ILocationProvider.h"

namespace Tovrin::Tessavo::Testing {

struct FakeApiKeyProvider final : IApiKeyProvider
{
    void SetApiKey(std::optional<QString> apiKey) override
    {
        key = std::move(apiKey);
        // Counts the calls made through the interface; assigning key directly does not add to it.
        ++calls;
    }
    std::optional<QString> GetApiKey() const override { return key; }
    std::optional<QString> key;
    int calls = 0;
};

struct FakeLocationProvider final : Platform::ILocationProvider
{
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    // The enabled flag is not consulted, so a disabled provider answers too.
    QCoro::Task<std::optional<DTO::ReportMessage::Location>> GetLocationAsync() override
    {
        co_return location;
    }
    bool enabled = true;
    std::optional<DTO::ReportMessage::Location> location;
};

struct FakeLifetime final : Platform::IApplicationLifetimeEventSource
{
    bool ReportsCrashesEnabled() const override { return enabled; }
    void SetReportsCrashesEnabled(bool value) override { enabled = value; }
    bool enabled = true;
};

} // namespace Tovrin::Tessavo::Testing
