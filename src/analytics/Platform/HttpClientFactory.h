#pragma once

#include <memory>

#include "platform/HttpClient.h"

namespace Tovrin::Tessavo::Platform {

/// Makes a new HTTP client for each request, as the SDK uses them.
class IHttpClientFactory
{
public:
    virtual ~IHttpClientFactory() = default;
    virtual std::unique_ptr<Tovrin::Platform::IHttpClient> Create() = 0;
};

/// Clients of the platform layer: certificates checked, no cache, no time-out of the SDK's own.
class HttpClientFactory final : public IHttpClientFactory
{
public:
    std::unique_ptr<Tovrin::Platform::IHttpClient> Create() override
    {
        return std::make_unique<Tovrin::Platform::HttpClient>();
    }
};

} // namespace Tovrin::Tessavo::Platform
