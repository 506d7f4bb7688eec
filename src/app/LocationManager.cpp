/*
 * Reads and changes the region choice directly in the repository's shared model, so each read sees
 * the latest update.
 */
#include "app/LocationManager.h"

#include <algorithm>

namespace Tovrin::Search::App {

LocationManager::LocationManager(Storage::IRepository<Models::MainModel>& repository, QObject* parent)
    : Common::ILocationManager(parent)
    , _repository(repository)
{}

bool LocationManager::IsRegionDetectionEnabled() const
{
    return Model()->IsRegionDetectionEnabled;
}

std::optional<Common::Models::RegionModel> LocationManager::Region() const
{
    return Model()->Region;
}

QList<Common::Models::RegionModel> LocationManager::RegionsHistory() const
{
    return Model()->RegionsHistory;
}

void LocationManager::UpdateRegion(bool isRegionDetectionEnabled,
                                   std::optional<Common::Models::RegionModel> region)
{
    const auto model = Model();
    model->IsRegionDetectionEnabled = isRegionDetectionEnabled;
    model->Region = region;
    // With detection on, or with no region given, the history stays as it was.
    if (!isRegionDetectionEnabled && region) {
        auto& history = model->RegionsHistory;
        const auto same = std::ranges::find(history, region->Id, &Common::Models::RegionModel::Id);
        // Erasing first turns a repeat into a move: A, B, C with C chosen again becomes C, A, B.
        if (same != history.end())
            history.erase(same);
        history.prepend(*region);
        // Prepending to five entries makes six, and the resize drops the last, oldest one.
        if (history.size() > Models::MainModel::MaxRegionsHistoryCount)
            history.resize(Models::MainModel::MaxRegionsHistoryCount);
    }
    _repository.SaveModel();
    emit regionUpdated();
}

} // namespace Tovrin::Search::App
