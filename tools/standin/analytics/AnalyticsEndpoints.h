#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "standin/Server.h"
#include "standin/endpoints/Endpoint.h"

namespace Tovrin::Standin::Analytics {

/// /analytics/startup: answers with a device identifier and the report host (the stand-in itself),
/// with a Date header so that the client can learn the server's clock.
class StartupEndpoint final : public Endpoint
{
public:
    std::string Path() const override { return "/analytics/startup"; }
    std::vector<std::string> Methods() const override { return {"GET"}; }
    Answer Handle(const RecordedRequest& request, const ServerFacts& facts) override;

    /// The identifier every device gets when it has none.
    static constexpr const char* DeviceUuid = "5f3c1e2a9b7d4c6e8f0a1b2c3d4e5f60";
};

struct ReceivedEvent
{
    std::uint64_t number = 0;
    std::uint64_t time = 0;
    int type = 0;
    std::string name;
    std::string value;
    bool isTruncated = false;
    bool hasLocation = false;
};

struct ReceivedSession
{
    std::uint64_t id = 0;
    std::string locale;
    std::int32_t timeZone = 0;
    std::int64_t serverTimeOffset = 0;
    std::vector<ReceivedEvent> events;
};

/// One report as the service decoded it.
struct ReceivedReport
{
    std::string query; ///< still escaped
    std::string userAgent;
    std::uint64_t sendTime = 0;
    std::vector<ReceivedSession> sessions;
};

/// /report: a POST of a gzip-compressed report message. A body that does not inflate or decode, a
/// required field that is missing, a field or value the service does not know, or a query without
/// the uuid and key is refused with 400 and the reason; a good report is kept and answered 200.
class ReportEndpoint final : public Endpoint
{
public:
    std::string Path() const override { return "/report"; }
    std::vector<std::string> Methods() const override { return {"POST"}; }
    Answer Handle(const RecordedRequest& request, const ServerFacts& facts) override;

    std::vector<ReceivedReport> Reports() const;

private:
    mutable std::mutex _mutex;
    std::vector<ReceivedReport> _reports;
};

/// Both endpoints, added to the server; the report endpoint is returned for inspection.
std::shared_ptr<ReportEndpoint> AddAnalyticsEndpoints(Server& server);

} // namespace Tovrin::Standin::Analytics
