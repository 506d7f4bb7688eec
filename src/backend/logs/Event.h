/*
 * Defines the events of the search log and, beside each serialized type, the DescribeRecord
 * overload that maps its members to JSON keys. An event kind derives from Event, hands its fixed
 * type string to the base constructor and adds its own members; its record begins with the base
 * fields through Base<Event>. The record of Event lists the derived kinds, which lets the pointer
 * lists in LogsData and LogsModel hold mixed events. A new kind therefore needs its struct, its
 * own named DescribeRecord and an entry in that list.
 */
#pragma once

// The search events the app records for the search backend. Keys and "$type" names are what the
// backend reads; enumerations travel by name.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "base/Serialization/JsonMapping.h"

namespace Tovrin::Search::Logs {

using Serialization::EnumByName;
using Serialization::Field;
using Serialization::Record;
using Serialization::RecordTag;

enum class RequestType : std::int32_t // NOLINT(performance-enum-size): 32 bits where it travels
{
    SERP = 0,
    SUGGEST = 1,
};
// Repeats the enumerators for the mapping by name. A new enumerator belongs in this list too, and
// renaming one changes the text that is written: a search page request travels as "SERP", not as
// 0.
TOVRIN_ENUM(RequestType, SERP, SUGGEST)

enum class RequestResult : std::int32_t // NOLINT(performance-enum-size)
{
    SUCCEEDED = 0,
    FAILED = 1,
    CANCELED = 2,
};
TOVRIN_ENUM(RequestResult, SUCCEEDED, FAILED, CANCELED)

enum class SuggestActionType : std::int32_t // NOLINT(performance-enum-size)
{
    INSERT = 0, ///< the suggestion's text was put into the search bar
    SEARCH = 1, ///< the suggestion was searched
};
TOVRIN_ENUM(SuggestActionType, INSERT, SEARCH)

enum class SuggestSourceType : std::int32_t // NOLINT(performance-enum-size)
{
    FACT = 0,
    NONE = 1,
    SEARCH_HISTORY = 2,
};
TOVRIN_ENUM(SuggestSourceType, FACT, NONE, SEARCH_HISTORY)

enum class ViewportActionType : std::int32_t // NOLINT(performance-enum-size)
{
    VIEW = 0,
    CALL = 1,
    AJAX = 2,
};
TOVRIN_ENUM(ViewportActionType, VIEW, CALL, AJAX)

enum class Platform : std::int32_t // NOLINT(performance-enum-size)
{
    WIN_PHONE = 0,
};
TOVRIN_ENUM(Platform, WIN_PHONE)

/// When an event was logged: milliseconds since 1970-01-01 UTC and the local offset ("+02:00").
struct EventTimeContext
{
    std::int64_t Timestamp = 0;
    QString TimeZone;
};
// The tag parameter is unnamed and carries no data; its type alone selects the overload for the
// record wanted.
inline auto DescribeRecord(RecordTag<EventTimeContext>)
{
    return Record<EventTimeContext>(Field("timestamp", &EventTimeContext::Timestamp),
                                    Field("tz", &EventTimeContext::TimeZone));
}

struct EventApplicationVersion
{
    std::int32_t Major = 0;
    std::int32_t Minor = 0;
    std::int32_t Revision = 0;
    std::int32_t Build = 0;
};
inline auto DescribeRecord(RecordTag<EventApplicationVersion>)
{
    return Record<EventApplicationVersion>(Field("majorVersion", &EventApplicationVersion::Major),
                                           Field("minorVersion", &EventApplicationVersion::Minor),
                                           Field("revision", &EventApplicationVersion::Revision),
                                           Field("build", &EventApplicationVersion::Build));
}

struct EventApplication
{
    QString Name;
    EventApplicationVersion Version;
};
inline auto DescribeRecord(RecordTag<EventApplication>)
{
    return Record<EventApplication>(Field("name", &EventApplication::Name),
                                    Field("version", &EventApplication::Version));
}

struct EventSender
{
    QString Pid;
    QString Uuid;
};
inline auto DescribeRecord(RecordTag<EventSender>)
{
    return Record<EventSender>(Field("pid", &EventSender::Pid), Field("uuid", &EventSender::Uuid));
}

struct EventSource
{
    EventApplication Application;
    EventSender Sender;
};
inline auto DescribeRecord(RecordTag<EventSource>)
{
    return Record<EventSource>(Field("application", &EventSource::Application),
                               Field("sender", &EventSource::Sender));
}

/// The base of every event. Its kind's fixed type string is set once, at construction.
struct Event
{
    // Pure virtual to keep Event abstract, so that only concrete kinds can be created.
    virtual ~Event() = 0;

    QString Type;
    // Constructing an event sets only Type. The number stays 0, and the time and source stay at
    // their defaults, until something assigns them; DeviceInfoEventService::Report hands its event
    // over in that state.
    std::int64_t SequenceNumber = 0;
    EventTimeContext TimeContext;
    EventSource Source;

protected:
    /// An empty type is ArgumentException("type").
    explicit Event(QString type);
    // Copying is protected so that a concrete event can be copied as its own kind, while outside
    // code cannot assign through Event references and copy just the base part.
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
};

struct RequestStartedEvent final : Event
{
    RequestStartedEvent()
        : Event(QStringLiteral("REQUESTSTARTED2"))
    {}
    // The type is qualified because the member has the same name and hides it inside the class.
    // The empty braces give 0, which is SERP, so a suggest request has to set this.
    Logs::RequestType RequestType{};
    QString Url;
};

struct RequestCompletedEvent final : Event
{
    RequestCompletedEvent()
        : Event(QStringLiteral("REQUESTCOMPLETEDEVENT"))
    {}
    Logs::RequestType RequestType{};
    // Starts as SUCCEEDED, the enumerator with value 0; a failed or cancelled request has to set
    // its result explicitly.
    RequestResult Result{};
    std::int64_t DurationInMs = 0;
    QString RequestId;
    QString AppRequestId;
    QString Url;
};

struct SuggestEvent final : Event
{
    SuggestEvent()
        : Event(QStringLiteral("SUGGESTEVENT"))
    {}
    QString SuggestType = QStringLiteral("WORD");
    SuggestActionType ActionType{};
    // Starts as FACT, because that is the enumerator with value 0. An event without a source must
    // be given NONE.
    SuggestSourceType SourceType{};
};

// The type string is the same for each action; VIEW, CALL and AJAX are told apart only by
// ActionType.
struct ViewportActionEvent final : Event
{
    ViewportActionEvent()
        : Event(QStringLiteral("VIEWPORTBLOCKCLICKEDEVENT"))
    {}
    QString ElementId;
    QString RequestId;
    ViewportActionType ActionType{};
};

// Carries two times: the inherited TimeContext for when the event was logged, and the server's
// own. With timestamps of 1000 and 1400 the server is 400 ms ahead.
struct TimeSyncEvent final : Event
{
    TimeSyncEvent()
        : Event(QStringLiteral("CLIENTSERVERTIMESYNCEVENT"))
    {}
    /// The server's timestamp, without a time zone.
    EventTimeContext ServerTimeContext;
};

struct DeviceInfoEvent final : Event
{
    DeviceInfoEvent()
        : Event(QStringLiteral("WINDEVICEINFOSYNCEVENT"))
    {}
    std::int32_t ScreenHeight = 0;
    std::int32_t ScreenWidth = 0;
    std::int32_t ScreenDpi = 0;
    QString Manufacturer;
    QString Model;
    // Qualified for the same reason as the request type above: the member's name hides the
    // enumeration's.
    Logs::Platform Platform = Logs::Platform::WIN_PHONE;
    QString PlatformVersion;
};

struct Location
{
    double Latitude = 0;
    double Longitude = 0;
    double Accuracy = 0; ///< metres
};
inline auto DescribeRecord(RecordTag<Location>)
{
    return Record<Location>(Field("latitude", &Location::Latitude), Field("longitude", &Location::Longitude),
                            Field("accuracy", &Location::Accuracy));
}

struct GeoEvent final : Event
{
    GeoEvent()
        : Event(QStringLiteral("GEOSTATECHANGEDEVENT"))
    {}
    Logs::Location Location;
    double Velocity = 0; ///< metres per second
    QString Provider = QStringLiteral("FUSED");
};

inline auto DescribeRecord(RecordTag<Event>)
{
    // The kinds in the Derived list are those that can stand behind an Event pointer when a list
    // of events is written or read. The key names here are shared by all of them, so a kind should
    // not use "type", "sequenceNumber", "timeContext" or "source" for a field of its own.
    return Record<Event>(Field("type", &Event::Type), Field("sequenceNumber", &Event::SequenceNumber),
                         Field("timeContext", &Event::TimeContext), Field("source", &Event::Source))
        .Derived<RequestStartedEvent, RequestCompletedEvent, SuggestEvent, ViewportActionEvent, TimeSyncEvent,
                 DeviceInfoEvent, GeoEvent>();
}

inline auto DescribeRecord(RecordTag<RequestStartedEvent>)
{
    using E = RequestStartedEvent;
    // Base<Event> brings in the four common fields. The string given to Named is the record's
    // "$type" and is independent of the C++ names, so it must stay as it is when the struct or
    // namespace is renamed.
    return Record<E>(Serialization::Base<Event>(), Field("requestType", &E::RequestType, EnumByName{}),
                     Field("url", &E::Url))
        .Named("Tovrin.Search.Logs.RequestStartedEvent, Tovrin.Search.Logs");
}
inline auto DescribeRecord(RecordTag<RequestCompletedEvent>)
{
    using E = RequestCompletedEvent;
    // Two keys differ from their members: Result travels as "returnCode", and DurationInMs as
    // "duration", whose key no longer tells the unit.
    return Record<E>(Serialization::Base<Event>(), Field("requestType", &E::RequestType, EnumByName{}),
                     Field("returnCode", &E::Result, EnumByName{}), Field("duration", &E::DurationInMs),
                     Field("requestId", &E::RequestId), Field("appRequestId", &E::AppRequestId),
                     Field("url", &E::Url))
        .Named("Tovrin.Search.Logs.RequestCompletedEvent, Tovrin.Search.Logs");
}
inline auto DescribeRecord(RecordTag<SuggestEvent>)
{
    using E = SuggestEvent;
    return Record<E>(Serialization::Base<Event>(), Field("suggestType", &E::SuggestType),
                     Field("suggestActionType", &E::ActionType, EnumByName{}),
                     Field("suggestSourceType", &E::SourceType, EnumByName{}))
        .Named("Tovrin.Search.Logs.SuggestEvent, Tovrin.Search.Logs");
}
inline auto DescribeRecord(RecordTag<ViewportActionEvent>)
{
    using E = ViewportActionEvent;
    // The action is written under "intent", not under a key like the member's name.
    return Record<E>(Serialization::Base<Event>(), Field("elementId", &E::ElementId),
                     Field("requestId", &E::RequestId), Field("intent", &E::ActionType, EnumByName{}))
        .Named("Tovrin.Search.Logs.ViewportActionEvent, Tovrin.Search.Logs");
}
inline auto DescribeRecord(RecordTag<TimeSyncEvent>)
{
    using E = TimeSyncEvent;
    return Record<E>(Serialization::Base<Event>(), Field("serverTimeContext", &E::ServerTimeContext))
        .Named("Tovrin.Search.Logs.TimeSyncEvent, Tovrin.Search.Logs");
}
inline auto DescribeRecord(RecordTag<DeviceInfoEvent>)
{
    using E = DeviceInfoEvent;
    return Record<E>(Serialization::Base<Event>(), Field("screenHeight", &E::ScreenHeight),
                     Field("screenWidth", &E::ScreenWidth), Field("dpi", &E::ScreenDpi),
                     Field("manufacturer", &E::Manufacturer), Field("model", &E::Model),
                     Field("platform", &E::Platform, EnumByName{}),
                     Field("platformVersion", &E::PlatformVersion))
        .Named("Tovrin.Search.Logs.DeviceInfoEvent, Tovrin.Search.Logs");
}
inline auto DescribeRecord(RecordTag<GeoEvent>)
{
    using E = GeoEvent;
    return Record<E>(Serialization::Base<Event>(), Field("location", &E::Location),
                     Field("velocity", &E::Velocity), Field("provider", &E::Provider))
        .Named("Tovrin.Search.Logs.GeoEvent, Tovrin.Search.Logs");
}

/// One upload slice: the events under "logs".
struct LogsData
{
    // Shared pointers let a slice hold the same event objects as the stored log without copying
    // them; a change to an event then shows in both.
    std::vector<std::shared_ptr<Event>> Events;
};
inline auto DescribeRecord(RecordTag<LogsData>)
{
    return Record<LogsData>(Field("logs", &LogsData::Events));
}

/// The backend's answer to an upload; its content is not used.
struct LogsResponse
{};
inline auto DescribeRecord(RecordTag<LogsResponse>)
{
    // A record without fields, so no member is filled from the answer.
    return Record<LogsResponse>();
}

/// The stored log. The sequence counter lives in memory only, so each process numbers from 1.
struct LogsModel
{
    std::vector<std::shared_ptr<Event>> Events;
};
inline auto DescribeRecord(RecordTag<LogsModel>)
{
    // Unlike the upload slice, the stored form has a type name and keeps its list under "Events"
    // with a capital letter. The two keys are not interchangeable, although both structs hold the
    // same kind of list.
    return Record<LogsModel>(Field("Events", &LogsModel::Events))
        .Named("Tovrin.Search.Logs.LogsModel, Tovrin.Search.Logs");
}

} // namespace Tovrin::Search::Logs
