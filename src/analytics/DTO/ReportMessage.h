#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include <QByteArray>
#include <QString>

#include "analytics/Protobuf/Record.h"

// The report format: what is posted to the analytics service and what the sessions file holds.
// Field numbers and wire forms are fixed by the service and by files already on devices.
namespace Tovrin::Tessavo::DTO {

using Protobuf::Field;
using Protobuf::Required;
using Protobuf::Type;

/// A point in time with the device's offset from UTC and the server's offset from the device.
struct Time
{
    std::uint64_t Timestamp = 0; ///< Unix seconds
    std::int32_t TimeZone = 0;   ///< seconds east of UTC
    std::int64_t ServerTimeOffset = 0;

    static constexpr auto Fields()
    {
        return std::tuple{Field<&Time::Timestamp>{1, "Timestamp"},
                          Field<&Time::TimeZone, Type::SInt32>{2, "TimeZone"},
                          Field<&Time::ServerTimeOffset>{3, "ServerTimeOffset"}};
    }
    bool operator==(const Time&) const = default;
};

struct ReportMessage
{
    struct WifiNetworkInfo
    {
        std::optional<QString> Mac;
        std::int32_t SignalStrength = 0;
        std::optional<QString> Ssid;

        static constexpr auto Fields()
        {
            return std::tuple{Field<&WifiNetworkInfo::Mac>{1, "Mac", Required},
                              Field<&WifiNetworkInfo::SignalStrength, Type::SInt32>{2, "SignalStrength"},
                              Field<&WifiNetworkInfo::Ssid>{3, "Ssid"}};
        }
        bool operator==(const WifiNetworkInfo&) const = default;
    };

    /// A position fix attached to an event.
    struct Location
    {
        double Lat = 0;
        double Lon = 0;
        std::uint64_t Timestamp = 0; ///< Unix seconds of the fix
        std::uint32_t Precision = 0; ///< metres
        std::uint32_t Direction = 0; ///< degrees
        std::uint32_t Speed = 0;     ///< metres per second
        std::int32_t Altitude = 0;   ///< metres

        static constexpr auto Fields()
        {
            return std::tuple{Field<&Location::Lat>{1, "Lat"},
                              Field<&Location::Lon>{2, "Lon"},
                              Field<&Location::Timestamp>{3, "Timestamp"},
                              Field<&Location::Precision>{4, "Precision"},
                              Field<&Location::Direction>{5, "Direction"},
                              Field<&Location::Speed>{6, "Speed"},
                              Field<&Location::Altitude>{7, "Altitude"}};
        }
        bool operator==(const Location&) const = default;
    };

    struct Cell
    {
        std::uint32_t CellId = 0;
        std::int32_t SignalStrength = 0;

        static constexpr auto Fields()
        {
            return std::tuple{Field<&Cell::CellId>{1, "CellId"},
                              Field<&Cell::SignalStrength, Type::SInt32>{2, "SignalStrength"}};
        }
        bool operator==(const Cell&) const = default;
    };

    struct Lbs
    {
        std::optional<ReportMessage::Cell> Cell;
        std::vector<WifiNetworkInfo> WifiNetworks;

        static constexpr auto Fields()
        {
            return std::tuple{Field<&Lbs::Cell>{1, "Cell"}, Field<&Lbs::WifiNetworks>{2, "WifiNetworks"}};
        }
        bool operator==(const Lbs&) const = default;
    };

    struct Account
    {
        std::optional<QString> Id;
        std::optional<QString> Type;
        std::optional<QString> Options;

        static constexpr auto Fields()
        {
            return std::tuple{Field<&Account::Id>{1, "Id", Required}, Field<&Account::Type>{2, "Type"},
                              Field<&Account::Options>{3, "Options"}};
        }
        bool operator==(const Account&) const = default;
    };

    struct Notification
    {
        enum class Action : std::int32_t
        {
            ACTION_RECEIVED = 1,
            ACTION_CLICKED = 2,
            ACTION_DISMISSED = 3,
            ACTION_CUSTOM = 4,
        };

        std::uint64_t CampaignId = 0;
        Action action{};
        std::optional<QString> ActionId;

        static constexpr auto Fields()
        {
            return std::tuple{Field<&Notification::CampaignId>{1, "CampaignId"},
                              Field<&Notification::action>{2, "action"},
                              Field<&Notification::ActionId>{3, "ActionId"}};
        }
        bool operator==(const Notification&) const = default;
    };

    struct EnvironmentVariable
    {
        std::optional<QString> Name;
        std::optional<QString> Value;

        static constexpr auto Fields()
        {
            return std::tuple{Field<&EnvironmentVariable::Name>{1, "Name", Required},
                              Field<&EnvironmentVariable::Value>{2, "Value", Required}};
        }
        bool operator==(const EnvironmentVariable&) const = default;
    };

    /// A client identifier pair of the request parameters.
    struct Clid
    {
        std::optional<QString> Name;
        std::uint64_t Value = 0;

        static constexpr auto Fields()
        {
            return std::tuple{Field<&Clid::Name>{1, "Name", Required}, Field<&Clid::Value>{2, "Value"}};
        }
        bool operator==(const Clid&) const = default;
    };

    /// The request parameters as a record. The SDK sends them in the report address instead;
    /// this record is only read and written back.
    struct RequestParameters
    {
        enum class DeviceType : std::int32_t
        {
            UNKNOWN = 0,
            PHONE = 1,
            TABLET = 2,
            PHABLET = 3,
            TV = 4,
            DESKTOP = 5,
        };
        enum class AppFramework : std::int32_t
        {
            NATIVE = 0,
            UNITY = 1,
        };

        std::optional<QString> Uuid;
        std::optional<QString> DeviceId;
        std::optional<QString> AppPlatform;
        std::optional<QString> AppVersionName;
        std::uint32_t KitVersion = 0;
        std::uint32_t ApiKey = 0;
        std::optional<QString> AppId;
        std::optional<QString> Manufacturer;
        std::optional<QString> Model;
        std::optional<QString> OsVersion;
        std::uint32_t ScreenWidth = 0;
        std::uint32_t ScreenHeight = 0;
        std::uint32_t ScreenDpi = 0;
        double ScaleFactor = 0;
        std::optional<QString> Locale;
        DeviceType device_type{};
        bool IsRooted = false;
        std::uint32_t AppBuildNumber = 0;
        std::optional<QString> Ifv;
        std::optional<QString> AndroidId;
        std::optional<QString> AdvId;
        std::uint32_t ClientKitVersion = 0;
        std::vector<Clid> Clids;
        std::optional<QString> ApiKey128;
        std::optional<QString> Ifa;
        AppFramework app_framework{};

        static constexpr auto Fields()
        {
            using R = RequestParameters;
            return std::tuple{Field<&R::Uuid>{1, "Uuid"},
                              Field<&R::DeviceId>{2, "DeviceId"},
                              Field<&R::AppPlatform>{3, "AppPlatform"},
                              Field<&R::AppVersionName>{4, "AppVersionName"},
                              Field<&R::KitVersion>{5, "KitVersion"},
                              Field<&R::ApiKey>{6, "ApiKey"},
                              Field<&R::AppId>{7, "AppId"},
                              Field<&R::Manufacturer>{8, "Manufacturer"},
                              Field<&R::Model>{9, "Model"},
                              Field<&R::OsVersion>{10, "OsVersion"},
                              Field<&R::ScreenWidth>{11, "ScreenWidth"},
                              Field<&R::ScreenHeight>{12, "ScreenHeight"},
                              Field<&R::ScreenDpi>{13, "ScreenDpi"},
                              Field<&R::ScaleFactor>{14, "ScaleFactor"},
                              Field<&R::Locale>{15, "Locale"},
                              Field<&R::device_type>{16, "device_type"},
                              Field<&R::IsRooted>{17, "IsRooted"},
                              Field<&R::AppBuildNumber>{18, "AppBuildNumber"},
                              Field<&R::Ifv>{19, "Ifv"},
                              Field<&R::AndroidId>{20, "AndroidId"},
                              Field<&R::AdvId>{21, "AdvId"},
                              Field<&R::ClientKitVersion>{22, "ClientKitVersion"},
                              Field<&R::Clids>{23, "Clids"},
                              Field<&R::ApiKey128>{24, "ApiKey128"},
                              Field<&R::Ifa>{25, "Ifa"},
                              Field<&R::app_framework>{26, "app_framework"}};
        }
        bool operator==(const RequestParameters&) const = default;
    };

    struct Session
    {
        struct SessionDesc
        {
            enum class SessionType : std::int32_t
            {
                SESSION_FOREGROUND = 0,
                SESSION_BACKGROUND = 1,
            };

            /// Read from older reports; the SDK does not fill it.
            struct Location
            {
                double Lat = 0;
                double Lon = 0;

                static constexpr auto Fields()
                {
                    return std::tuple{Field<&Location::Lat>{1, "Lat"}, Field<&Location::Lon>{2, "Lon"}};
                }
                bool operator==(const Location&) const = default;
            };

            struct NetworkInfo
            {
                enum class ConnectionType : std::int32_t
                {
                    CONN_CELL = 0,
                    CONN_WIFI = 1,
                };

                struct CellularNetworkInfo
                {
                    std::optional<QString> NetworkType;
                    std::uint32_t CountryCode = 0;
                    std::uint32_t OperatorId = 0;
                    std::uint32_t CellId = 0;
                    std::uint32_t Lac = 0;
                    std::int32_t SignalStrength = 0;
                    std::optional<QString> OperatorName;

                    static constexpr auto Fields()
                    {
                        using R = CellularNetworkInfo;
                        return std::tuple{Field<&R::NetworkType>{1, "NetworkType"},
                                          Field<&R::CountryCode>{2, "CountryCode"},
                                          Field<&R::OperatorId>{3, "OperatorId"},
                                          Field<&R::CellId>{4, "CellId"},
                                          Field<&R::Lac>{5, "Lac"},
                                          Field<&R::SignalStrength, Type::SInt32>{6, "SignalStrength"},
                                          Field<&R::OperatorName>{7, "OperatorName"}};
                    }
                    bool operator==(const CellularNetworkInfo&) const = default;
                };

                /// Same fields as ReportMessage::WifiNetworkInfo, kept apart as the format has it.
                struct WifiNetworkInfo
                {
                    std::optional<QString> Mac;
                    std::int32_t SignalStrength = 0;
                    std::optional<QString> Ssid;

                    static constexpr auto Fields()
                    {
                        return std::tuple{
                            Field<&WifiNetworkInfo::Mac>{1, "Mac", Required},
                            Field<&WifiNetworkInfo::SignalStrength, Type::SInt32>{2, "SignalStrength"},
                            Field<&WifiNetworkInfo::Ssid>{3, "Ssid"}};
                    }
                    bool operator==(const WifiNetworkInfo&) const = default;
                };

                ConnectionType connection_type{};
                std::optional<CellularNetworkInfo> CellularNetworkInfoField;
                std::vector<WifiNetworkInfo> WifiNetworks;

                static constexpr auto Fields()
                {
                    return std::tuple{
                        Field<&NetworkInfo::connection_type>{1, "connection_type"},
                        Field<&NetworkInfo::CellularNetworkInfoField>{2, "CellularNetworkInfoField"},
                        Field<&NetworkInfo::WifiNetworks>{3, "WifiNetworks"}};
                }
                bool operator==(const NetworkInfo&) const = default;
            };

            std::optional<Time> StartTime;
            std::optional<QString> Locale;
            std::optional<Location> LocationField;
            std::optional<NetworkInfo> NetworkInfoField;
            SessionType session_type{};

            static constexpr auto Fields()
            {
                return std::tuple{Field<&SessionDesc::StartTime>{1, "StartTime", Required},
                                  Field<&SessionDesc::Locale>{2, "Locale", Required},
                                  Field<&SessionDesc::LocationField>{3, "LocationField"},
                                  Field<&SessionDesc::NetworkInfoField>{4, "NetworkInfoField"},
                                  Field<&SessionDesc::session_type>{5, "session_type"}};
            }
            bool operator==(const SessionDesc&) const = default;
        };

        struct Event
        {
            enum class EventType : std::int32_t
            {
                EVENT_INIT = 1,
                EVENT_START = 2,
                EVENT_CRASH = 3,
                EVENT_CLIENT = 4,
                EVENT_REFERRER = 5,
                EVENT_ERROR = 6,
                EVENT_ALIVE = 7,
                EVENT_IDENTITY = 8,
                EVENT_AD_CLICK = 9,
                EVENT_AD_INSTALL = 10,
                EVENT_VELTRA = 11,
                EVENT_ACCOUNT = 12,
                EVENT_FIRST = 13,
                EVENT_PUSH_TOKEN = 14,
                EVENT_NOTIFICATION = 15,
            };
            enum class EncryptionMode : std::int32_t
            {
                NONE = 0,
                AES_CBC = 1,
            };

            std::uint64_t Number = 0;
            /// Unix seconds while queued; seconds since the session's start once in a session.
            std::uint64_t Time = 0;
            EventType Type{};
            std::optional<QString> Name;
            std::optional<QByteArray> Value;
            std::optional<ReportMessage::Location> Location;
            std::optional<ReportMessage::Lbs> Lbs;
            std::optional<QString> Environment;
            std::optional<ReportMessage::Account> Account;
            bool IsTruncated = false;
            std::optional<ReportMessage::Notification> Notification;
            EncryptionMode encryption_mode{};

            static constexpr auto Fields()
            {
                return std::tuple{Field<&Event::Number>{1, "Number"},
                                  Field<&Event::Time>{2, "Time"},
                                  Field<&Event::Type>{3, "Type"},
                                  Field<&Event::Name>{4, "Name"},
                                  Field<&Event::Value>{5, "Value"},
                                  Field<&Event::Location>{6, "Location"},
                                  Field<&Event::Lbs>{7, "Lbs"},
                                  Field<&Event::Environment>{8, "Environment"},
                                  Field<&Event::Account>{9, "Account"},
                                  Field<&Event::IsTruncated>{10, "IsTruncated"},
                                  Field<&Event::Notification>{11, "Notification"},
                                  Field<&Event::encryption_mode>{12, "encryption_mode"}};
            }
            bool operator==(const Event&) const = default;

            /// A cheap stand-in for the encoded size: 17 plus the name's UTF-8 bytes plus the
            /// value's bytes. It approximates; it does not equal.
            std::int32_t EstimateEventProtobufSize() const;
        };

        std::uint64_t Id = 0;
        std::optional<SessionDesc> SessionDescField;
        std::vector<Event> Events;

        static constexpr auto Fields()
        {
            return std::tuple{Field<&Session::Id>{1, "Id"},
                              Field<&Session::SessionDescField>{2, "SessionDescField", Required},
                              Field<&Session::Events>{3, "Events"}};
        }
        bool operator==(const Session&) const = default;
    };

    std::optional<Time> SendTime;
    std::optional<Time> ReceiveTime;
    std::vector<Session> Sessions;
    std::optional<RequestParameters> ReportRequestParameters;
    std::vector<EnvironmentVariable> AppEnvironment;

    static constexpr auto Fields()
    {
        return std::tuple{Field<&ReportMessage::SendTime>{1, "SendTime", Required},
                          Field<&ReportMessage::ReceiveTime>{2, "ReceiveTime"},
                          Field<&ReportMessage::Sessions>{3, "Sessions"},
                          Field<&ReportMessage::ReportRequestParameters>{4, "ReportRequestParameters"},
                          Field<&ReportMessage::AppEnvironment>{7, "AppEnvironment"}};
    }
    bool operator==(const ReportMessage&) const = default;

    /// The exact encoded size; fails like the writer when a required field is absent.
    std::int32_t Size() const;

    /// A report of the sessions sent now: the send time is the current local time with its UTC
    /// offset and the given server offset.
    static ReportMessage MessageWithSessions(std::vector<Session> sessions, std::int64_t serverTimeOffset);
};

using Session = ReportMessage::Session;
using SessionDesc = ReportMessage::Session::SessionDesc;
using Event = ReportMessage::Session::Event;
using EventType = ReportMessage::Session::Event::EventType;

} // namespace Tovrin::Tessavo::DTO
