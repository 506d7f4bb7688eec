/*
 * Gives a page element an identifier fixed at construction, and derives from it the identifiers of
 * its list rows and the tap events handed to the statistics log. The static readers unpack
 * optional result cells and use no state of the object. Phones, image addresses and texts fall
 * back to an empty string, while dates, durations, quantities and coordinates stay optional, so
 * that a caller can tell a missing value from a zero.
 */
#include "app/ViewModels/BlockViewModelBase.h"

#include <memory>

#include "app/ViewModels/ElementUtils.h"
#include "app/ViewModels/StatLogger.h"
#include "base/Common/Logger.h"

namespace Tovrin::Search::App::ViewModels {

using namespace Serp::Models;

BlockViewModelBase::BlockViewModelBase(QStringView type, const std::optional<QString>& parentElementId)
    : _elementId(ElementUtils::GetElementId(type, parentElementId))
{}

QString BlockViewModelBase::GetItemElementId(std::int32_t index, const QString& collectionName) const
{
    return ElementUtils::GetItemElementId(_elementId, index, collectionName);
}

void BlockViewModelBase::ReportActionEvent(Logs::ViewportActionType type, const QString& requestId) const
{
    if (requestId.isEmpty())
        Tovrin::Common::Logger::SendError(
            u"ViewportActionEvent with empty RequestId [ElementId = %1]"_qs.arg(_elementId));

    auto event = std::make_shared<Logs::ViewportActionEvent>();
    event->ElementId = _elementId;
    event->RequestId = requestId;
    event->ActionType = type;
    StatLogger::ReportEvent(std::move(event));
}

QString BlockViewModelBase::GetPhone(const std::optional<PhoneCellModel>& cell)
{
    // QString() is null as well as empty, so a caller that tests only isEmpty() cannot tell an
    // absent cell from one with empty text.
    return cell ? cell->Phone : QString();
}

QString BlockViewModelBase::GetImageUrl(const std::optional<ImageCellModel>& cell)
{
    return cell ? cell->Url : QString();
}

QString BlockViewModelBase::GetValue(const std::optional<TextCellModel>& cell)
{
    return cell ? cell->Value : QString();
}

std::optional<QDateTime> BlockViewModelBase::GetValue(const std::optional<DateCellModel>& cell)
{
    // The explicit optional gives both branches one type; a plain value and std::nullopt have no
    // common type for the conditional operator.
    return cell ? std::optional(cell->Value) : std::nullopt;
}

std::optional<std::chrono::seconds> BlockViewModelBase::GetValue(const std::optional<DurationCellModel>& cell)
{
    return cell ? std::optional(cell->Value) : std::nullopt;
}

std::optional<Globalization::Decimal>
BlockViewModelBase::GetValue(const std::optional<QuantityCellModel>& cell)
{
    return cell ? std::optional(cell->Value) : std::nullopt;
}

std::optional<Geolocation::GeoCoordinate>
BlockViewModelBase::GetCoordinate(const std::optional<GeoPointCellModel>& cell)
{
    if (!cell)
        return std::nullopt;
    return Geolocation::GeoCoordinate(cell->Latitude, cell->Longitude);
}

} // namespace Tovrin::Search::App::ViewModels
