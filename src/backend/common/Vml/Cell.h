#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "base/Globalization/Decimal.h"
#include "base/Serialization/JsonMapping.h"

// The typed cells that the results page and the home page carry inside their blocks.
namespace Tovrin::Search::Common::Vml {

/// The base of every cell: its identifier, "@id" on the wire.
struct Cell
{
    QString id;
};
inline auto DescribeRecord(Serialization::RecordTag<Cell>)
{
    return Serialization::Record<Cell>(Serialization::Field("@id", &Cell::id));
}

struct TextCell : Cell
{
    QString text;
};

/// A moment in milliseconds since 1970-01-01 00:00:00, without a time zone; null when unknown.
struct DateCell : Cell
{
    std::optional<std::int64_t> date;
};

enum class DurationUnit : std::int32_t
{
    SECONDS = 0,
};
TOVRIN_ENUM(DurationUnit, SECONDS)

struct DurationCell : Cell
{
    DurationUnit unit = DurationUnit::SECONDS;
    std::int32_t value = 0;
};

/// A point in degrees.
struct GeoPointCell : Cell
{
    double latitude = 0;
    double longitude = 0;
};

/// A picture; `src` may begin with "//". For weather icons `type` names the icon.
struct ImageCell : Cell
{
    QString src;
    QString type;
};

struct PhoneCell : Cell
{
    QString phone;
};

/// A number with its unit.
struct QuantityCell : Cell
{
    QString unit;
    Globalization::Decimal value;
};

inline auto DescribeRecord(Serialization::RecordTag<TextCell>)
{
    using namespace Serialization;
    return Record<TextCell>(Base<Cell>(), Field("text", &TextCell::text));
}
inline auto DescribeRecord(Serialization::RecordTag<DateCell>)
{
    using namespace Serialization;
    return Record<DateCell>(Base<Cell>(), Field("date", &DateCell::date));
}
inline auto DescribeRecord(Serialization::RecordTag<DurationCell>)
{
    using namespace Serialization;
    return Record<DurationCell>(Base<Cell>(), Field("unit", &DurationCell::unit),
                                Field("value", &DurationCell::value));
}
inline auto DescribeRecord(Serialization::RecordTag<GeoPointCell>)
{
    using namespace Serialization;
    return Record<GeoPointCell>(Base<Cell>(), Field("latitude", &GeoPointCell::latitude),
                                Field("longitude", &GeoPointCell::longitude));
}
inline auto DescribeRecord(Serialization::RecordTag<ImageCell>)
{
    using namespace Serialization;
    return Record<ImageCell>(Base<Cell>(), Field("src", &ImageCell::src), Field("type", &ImageCell::type));
}
inline auto DescribeRecord(Serialization::RecordTag<PhoneCell>)
{
    using namespace Serialization;
    return Record<PhoneCell>(Base<Cell>(), Field("phone", &PhoneCell::phone));
}
inline auto DescribeRecord(Serialization::RecordTag<QuantityCell>)
{
    using namespace Serialization;
    return Record<QuantityCell>(Base<Cell>(), Field("unit", &QuantityCell::unit),
                                Field("value", &QuantityCell::value));
}

} // namespace Tovrin::Search::Common::Vml
