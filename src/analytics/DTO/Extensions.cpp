#include "analytics/DTO/Extensions.h"

#include <cmath>
#include <limits>

#include "platform/async/Clock.h"

namespace Tovrin::Tessavo::DTO {

std::int32_t ReportMessage::Session::Event::EstimateEventProtobufSize() const
{
    qsizetype size = 17;
    if (Name)
        size += Name->toUtf8().size();
    if (Value)
        size += Value->size();
    return static_cast<std::int32_t>(std::min<qsizetype>(size, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t ReportMessage::Size() const
{
    return static_cast<std::int32_t>(Protobuf::SerializeToBytes(*this).size());
}

ReportMessage ReportMessage::MessageWithSessions(std::vector<Session> sessions, std::int64_t serverTimeOffset)
{
    const QDateTime now = Async::CurrentClock().UtcNow().toLocalTime();
    ReportMessage message;
    message.SendTime = Time{static_cast<std::uint64_t>(std::max<qint64>(now.toSecsSinceEpoch(), 0)),
                            now.offsetFromUtc(), serverTimeOffset};
    message.Sessions = std::move(sessions);
    return message;
}

namespace Extensions {
namespace {

template <typename T> T Saturate(std::optional<double> value)
{
    if (!value || std::isnan(*value))
        return 0;
    const double truncated = std::trunc(*value);
    if (truncated <= static_cast<double>(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (truncated >= static_cast<double>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(truncated);
}

} // namespace

std::optional<QByteArray> ToEventValue(const std::optional<QString>& value, bool& isTruncated)
{
    isTruncated = false;
    if (!value)
        return std::nullopt;
    QByteArray bytes = value->toUtf8();
    if (bytes.size() > MaxValueLength) {
        bytes.truncate(MaxValueLength);
        isTruncated = true;
    }
    return bytes;
}

ReportMessage::Location ToLocation(const Geocoordinate& coordinate)
{
    ReportMessage::Location location;
    location.Lat = coordinate.Latitude;
    location.Lon = coordinate.Longitude;
    location.Timestamp =
        coordinate.Timestamp.isValid()
            ? static_cast<std::uint64_t>(std::max<qint64>(coordinate.Timestamp.toSecsSinceEpoch(), 0))
            : 0;
    location.Precision = Saturate<std::uint32_t>(coordinate.Accuracy);
    location.Direction = Saturate<std::uint32_t>(coordinate.Heading);
    location.Speed = Saturate<std::uint32_t>(coordinate.Speed);
    location.Altitude = Saturate<std::int32_t>(coordinate.Altitude);
    return location;
}

} // namespace Extensions
} // namespace Tovrin::Tessavo::DTO
