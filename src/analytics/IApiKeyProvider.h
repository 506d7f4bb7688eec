#pragma once

#include <optional>

#include <QString>

namespace Tovrin::Tessavo {

/// The API key the SDK was activated with, as the state repository last stored it.
class IApiKeyProvider
{
public:
    virtual ~IApiKeyProvider() = default;
    virtual void SetApiKey(std::optional<QString> apiKey) = 0;
    virtual std::optional<QString> GetApiKey() const = 0;
};

} // namespace Tovrin::Tessavo
