#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include <QDateTime>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "backend/logs/Event.h"
#include "backend/serp/Models/CellModel.h"
#include "base/Geolocation/GeoCoordinate.h"
#include "base/Globalization/Decimal.h"
#include "platform/mvvm/PropertyChangedBase.h"

namespace Tovrin::Search::App::ViewModels {

/// The base of the result-page items and home-page blocks: a stable element identifier under
/// which the search-event log records taps, the tap report, and readers of result cells.
class BlockViewModelBase : public Tovrin::Mvvm::PropertyChangedBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString elementId READ ElementId CONSTANT)

public:
    /// `type` is the view model's own type name ("SitesVerticalViewModel"); the identifier is
    /// ElementUtils::GetElementId of it under the parent.
    explicit BlockViewModelBase(QStringView type,
                                const std::optional<QString>& parentElementId = std::nullopt);

    const QString& ElementId() const noexcept { return _elementId; }

    /// The identifier of the row at `index` of one of this view model's lists.
    QString GetItemElementId(std::int32_t index, const QString& collectionName) const;

    /// Records a tap on this element for the results page of `requestId`. An empty request
    /// identifier is logged as an error and the event is recorded all the same.
    void ReportActionEvent(Logs::ViewportActionType type, const QString& requestId) const;

    // Readers of result cells: an absent cell gives nothing.
    static QString GetPhone(const std::optional<Serp::Models::PhoneCellModel>& cell);
    static QString GetImageUrl(const std::optional<Serp::Models::ImageCellModel>& cell);
    static QString GetValue(const std::optional<Serp::Models::TextCellModel>& cell);
    static std::optional<QDateTime> GetValue(const std::optional<Serp::Models::DateCellModel>& cell);
    static std::optional<std::chrono::seconds>
    GetValue(const std::optional<Serp::Models::DurationCellModel>& cell);
    static std::optional<Globalization::Decimal>
    GetValue(const std::optional<Serp::Models::QuantityCellModel>& cell);
    /// Out-of-range degrees are ArgumentOutOfRangeException, as for any coordinate.
    static std::optional<Geolocation::GeoCoordinate>
    GetCoordinate(const std::optional<Serp::Models::GeoPointCellModel>& cell);

private:
    const QString _elementId;
};

} // namespace Tovrin::Search::App::ViewModels
