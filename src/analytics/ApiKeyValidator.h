#pragma once

#include <mutex>
#include <optional>

#include <QString>

#include "analytics/IApiKeyProvider.h"

namespace Tovrin::Tessavo {

class ApiKeyValidator
{
public:
    ApiKeyValidator() = delete;
    /// A GUID: 32 hexadecimal digits, bare, hyphenated 8-4-4-4-12, or hyphenated in braces or
    /// parentheses.
    static bool IsApiKeyValid(const std::optional<QString>& apiKey);
};

/// Holds the key as the state repository last stored it. Any thread.
class ApiKeyProvider final : public IApiKeyProvider
{
public:
    void SetApiKey(std::optional<QString> apiKey) override;
    std::optional<QString> GetApiKey() const override;

private:
    mutable std::mutex _mutex;
    std::optional<QString> _apiKey;
};

} // namespace Tovrin::Tessavo
