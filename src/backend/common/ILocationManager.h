#pragma once

#include <optional>

#include <QList>
#include <QObject>

#include "backend/common/Models/RegionModel.h"

namespace Tovrin::Search::Common {

/// The user's choice of region.
class ILocationManager : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// True when the backend is to detect the region from the position.
    virtual bool IsRegionDetectionEnabled() const = 0;
    /// The region chosen by hand, if any.
    virtual std::optional<Models::RegionModel> Region() const = 0;
    /// The regions chosen last, newest first.
    virtual QList<Models::RegionModel> RegionsHistory() const = 0;
    /// Changes the choice, stores it and then emits regionUpdated.
    virtual void UpdateRegion(bool isRegionDetectionEnabled, std::optional<Models::RegionModel> region) = 0;

signals:
    void regionUpdated();
};

} // namespace Tovrin::Search::Common
