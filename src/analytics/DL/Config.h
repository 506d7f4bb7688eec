#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <tuple>

#include <QString>

#include "analytics/Interface/IStreamSerializer.h"
#include "analytics/Protobuf/Record.h"

namespace Tovrin::Tessavo::DL {

/// Everything the SDK remembers between runs, stored as one record in "Tovrin.Tessavo.Config".
/// Points in time are whole Unix seconds, also in fields named "Milliseconds"; only the two
/// intervals are milliseconds. A copy is a value: changes reach others only when stored.
struct Config
{
    struct Location
    {
        double Lat = 0;
        double Lon = 0;

        static constexpr auto Fields()
        {
            using Protobuf::Field;
            return std::tuple{Field<&Location::Lat>{1, "Lat"}, Field<&Location::Lon>{2, "Lon"}};
        }
        bool operator==(const Location&) const = default;
    };

    static constexpr std::chrono::milliseconds DefaultDispatchPeriod = std::chrono::seconds(60);
    static constexpr std::chrono::milliseconds DefaultSessionInactivityTimeout = std::chrono::seconds(10);
    static constexpr bool DefaultReportCrashesEnabled = true;
    static constexpr bool DefaultTrackLocationEnabled = true;
    static constexpr std::uint32_t DefaultMaxEventsCount = 20;

    std::optional<QString> UUID;
    std::uint64_t LastStartupTime = 0;
    std::uint64_t LastStopTime = 0;
    std::uint64_t CurrentSessionId = 0;
    std::uint64_t CurrentSessionEventCounter = 0;
    bool Init = false;
    std::optional<QString> ApiKey;
    std::uint64_t DispatchPeriodMilliseconds = static_cast<std::uint64_t>(DefaultDispatchPeriod.count());
    std::uint32_t MaxReportsCount = DefaultMaxEventsCount;
    bool TrackLocationEnabled = DefaultTrackLocationEnabled;
    bool ReportCrashesEnabled = DefaultReportCrashesEnabled;
    std::optional<QString> CustomStartupUrl;
    std::optional<QString> CustomAppVersion;
    std::optional<Location> CustomLocation;
    std::optional<QString> ReportUrl;
    std::optional<QString> CheckUpdatesUrl;
    bool Suspended = false;
    std::uint64_t BackgroundSessionEventCounter = 0;
    std::uint64_t SessionInactivityTimeoutMilliseconds =
        static_cast<std::uint64_t>(DefaultSessionInactivityTimeout.count());
    std::uint64_t LastIdentityEventMilliseconds = 0; ///< Unix seconds, despite the name
    std::int64_t ServerTimeOffset = 0;

    static constexpr auto Fields()
    {
        using Protobuf::Field;
        return std::tuple{
            Field<&Config::UUID>{1, "UUID"},
            Field<&Config::LastStartupTime>{2, "LastStartupTime"},
            Field<&Config::LastStopTime>{3, "LastStopTime"},
            Field<&Config::CurrentSessionId>{4, "CurrentSessionId"},
            Field<&Config::CurrentSessionEventCounter>{5, "CurrentSessionEventCounter"},
            Field<&Config::Init>{6, "Init"},
            Field<&Config::ApiKey>{7, "ApiKey"},
            Field<&Config::DispatchPeriodMilliseconds>{8, "DispatchPeriodMilliseconds"},
            Field<&Config::MaxReportsCount>{9, "MaxReportsCount"},
            Field<&Config::TrackLocationEnabled>{10, "TrackLocationEnabled"},
            Field<&Config::ReportCrashesEnabled>{11, "ReportCrashesEnabled"},
            Field<&Config::CustomStartupUrl>{12, "CustomStartupUrl"},
            Field<&Config::CustomAppVersion>{13, "CustomAppVersion"},
            Field<&Config::CustomLocation>{14, "CustomLocation"},
            Field<&Config::ReportUrl>{15, "ReportUrl"},
            Field<&Config::CheckUpdatesUrl>{16, "CheckUpdatesUrl"},
            Field<&Config::Suspended>{17, "Suspended"},
            Field<&Config::BackgroundSessionEventCounter>{18, "BackgroundSessionEventCounter"},
            Field<&Config::SessionInactivityTimeoutMilliseconds>{19, "SessionInactivityTimeoutMilliseconds"},
            Field<&Config::LastIdentityEventMilliseconds>{20, "LastIdentityEventMilliseconds"},
            Field<&Config::ServerTimeOffset>{21, "ServerTimeOffset"}};
    }

    /// Equal in every field but ServerTimeOffset: a record that differs only there is not
    /// stored again.
    bool Equals(const Config& other) const;
};

/// The codec of the state file: a record read from an empty or partial input keeps the
/// defaults for the fields it lacks.
class ConfigProtoSerializer final : public Interface::IStreamSerializer<Config>
{
public:
    void Serialize(Protobuf::OutputStream& stream, const Config& config) const override;
    Config Deserialize(Protobuf::InputStream& stream) const override;
};

} // namespace Tovrin::Tessavo::DL
