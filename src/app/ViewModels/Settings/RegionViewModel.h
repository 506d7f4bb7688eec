#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "backend/common/ILocationManager.h"
#include "base/Common/RelayCommand.h"

namespace Tovrin::Search::App::ViewModels {

/// One row of the settings page's region list; a tap chooses the region by hand.
class RegionViewModel final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString name READ Name CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* selectCommand READ SelectCommand CONSTANT)

public:
    RegionViewModel(Common::Models::RegionModel region, Common::ILocationManager& locationManager);

    const Common::Models::RegionModel& Region() const noexcept { return _region; }
    QString Name() const { return _region.Name; }
    Mvvm::Command* SelectCommand() { return &_selectCommand; }

    /// Chooses the region with detection off; the manager's regionUpdated follows.
    void Select();

private:
    Common::Models::RegionModel _region;
    Common::ILocationManager& _locationManager;
    Tovrin::Common::RelayCommand _selectCommand{[this] { Select(); }};
};

} // namespace Tovrin::Search::App::ViewModels
