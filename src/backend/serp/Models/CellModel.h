#pragma once

#include <chrono>
#include <optional>

#include <QDateTime>
#include <QString>

#include "backend/common/DerivedRecord.h"
#include "base/Globalization/Decimal.h"

// What the views show of the typed cells; every model carries its cell's id and the answer's
// request identifier.
namespace Tovrin::Search::Serp::Models {

struct CellModel
{
    QString Id;
    QString RequestId;
};
TOVRIN_RECORD(CellModel, Id, RequestId)

struct TextCellModel : CellModel
{
    QString Value;
};
TOVRIN_DERIVED_RECORD(TextCellModel, CellModel, Value)

/// The wall-clock time that the backend gives, as local time.
struct DateCellModel : CellModel
{
    QDateTime Value;
};
TOVRIN_DERIVED_RECORD(DateCellModel, CellModel, Value)

struct DurationCellModel : CellModel
{
    std::chrono::seconds Value{};
};
TOVRIN_DERIVED_RECORD(DurationCellModel, CellModel, Value)

struct GeoPointCellModel : CellModel
{
    double Latitude = 0;
    double Longitude = 0;
};
TOVRIN_DERIVED_RECORD(GeoPointCellModel, CellModel, Latitude, Longitude)

/// `Url` has "http:" before an address that begins with "//".
struct ImageCellModel : CellModel
{
    QString Url;
};
TOVRIN_DERIVED_RECORD(ImageCellModel, CellModel, Url)

struct PhoneCellModel : CellModel
{
    QString Phone;
};
TOVRIN_DERIVED_RECORD(PhoneCellModel, CellModel, Phone)

struct QuantityCellModel : CellModel
{
    QString Unit;
    Globalization::Decimal Value;
};
TOVRIN_DERIVED_RECORD(QuantityCellModel, CellModel, Unit, Value)

} // namespace Tovrin::Search::Serp::Models
