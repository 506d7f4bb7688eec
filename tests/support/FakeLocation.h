#pragma once

#include <QList>

#include "platform/Geolocator.h"

namespace Tovrin::Testing {

/// A consent prompt with a set answer; counts how often it was shown.
class FakeConsentPrompt final : public Platform::ILocationConsentPrompt
{
public:
    QCoro::Task<bool> AskAsync() override
    {
        ++asked;
        co_return answer;
    }
    bool answer = true;
    int asked = 0;
};

/// A position source with a set position (none by default); records each request.
class FakePositionSource final : public Platform::IPositionSource
{
public:
    QCoro::Task<std::optional<Platform::Geoposition>> GetAsync(std::chrono::milliseconds maximumAge,
                                                               std::chrono::milliseconds timeout) override
    {
        requests.append({maximumAge, timeout});
        co_return std::optional<Platform::Geoposition>(position); // a copy, not the member
    }
    std::optional<Platform::Geoposition> position;
    QList<std::pair<std::chrono::milliseconds, std::chrono::milliseconds>> requests;
};

/// A geolocator with a set access answer and position; records each request.
class FakeGeolocator final : public Platform::IGeolocator
{
public:
    QCoro::Task<Platform::LocationAccess> RequestAccessAsync() override
    {
        ++accessRequests;
        co_return access;
    }
    QCoro::Task<Platform::LocationAccess> AskAgainAsync() override
    {
        ++askedAgain;
        co_return access;
    }
    QCoro::Task<std::optional<Platform::Geoposition>>
    GetPositionAsync(std::chrono::milliseconds maximumAge, std::chrono::milliseconds timeout) override
    {
        positionRequests.append({maximumAge, timeout});
        if (access != Platform::LocationAccess::Allowed)
            co_return std::nullopt;
        co_return std::optional<Platform::Geoposition>(position); // a copy, not the member
    }

    Platform::LocationAccess access = Platform::LocationAccess::Allowed;
    std::optional<Platform::Geoposition> position;
    int accessRequests = 0;
    int askedAgain = 0;
    QList<std::pair<std::chrono::milliseconds, std::chrono::milliseconds>> positionRequests;
};

} // namespace Tovrin::Testing
