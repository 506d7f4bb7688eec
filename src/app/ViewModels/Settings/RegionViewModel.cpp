/*
 * Keeps one region and passes it to the location manager when its row is chosen.
 */
#include "app/ViewModels/Settings/RegionViewModel.h"

namespace Tovrin::Search::App::ViewModels {

// The manager is held by reference and must outlive the row.
RegionViewModel::RegionViewModel(Common::Models::RegionModel region,
                                 Common::ILocationManager& locationManager)
    : _region(std::move(region))
    , _locationManager(locationManager)
{}

void RegionViewModel::Select()
{
    _locationManager.UpdateRegion(false, _region);
}

} // namespace Tovrin::Search::App::ViewModels
