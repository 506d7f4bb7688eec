#pragma once

#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "analytics/DTO/ReportMessage.h"

namespace Tovrin::Tessavo::DTO::Extensions {

/// The largest event value in bytes.
inline constexpr std::int32_t MaxValueLength = 50000;

/// The value's UTF-8 bytes, cut at MaxValueLength bytes (even inside a character), with whether
/// it was cut. An absent value stays absent.
std::optional<QByteArray> ToEventValue(const std::optional<QString>& value, bool& isTruncated);

/// A position as the platform reports it; the optional parts may be unknown.
struct Geocoordinate
{
    double Latitude = 0;
    double Longitude = 0;
    QDateTime Timestamp;
    double Accuracy = 0;
    std::optional<double> Heading;
    std::optional<double> Speed;
    std::optional<double> Altitude;
};

/// The event location of a position: unknown or out-of-range parts become 0 or the nearest
/// value the field can hold, fractions are dropped.
ReportMessage::Location ToLocation(const Geocoordinate& coordinate);

} // namespace Tovrin::Tessavo::DTO::Extensions
