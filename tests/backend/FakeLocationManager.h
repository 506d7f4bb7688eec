/*
 * Keeps the region choice in memory: an update is recorded, then stored, then announced by the
 * signal.
 */
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "backend/common/ILocationManager.h"

namespace Tovrin::Search::Testing {

/// The region choice in memory; every change is kept in `updates`.
class FakeLocationManager final : public Common::ILocationManager
{
public:
    bool IsRegionDetectionEnabled() const override { return detection; }
    std::optional<Common::Models::RegionModel> Region() const override { return region; }
    QList<Common::Models::RegionModel> RegionsHistory() const override { return {}; }
    void UpdateRegion(bool isRegionDetectionEnabled,
                      std::optional<Common::Models::RegionModel> value) override
    {
        // Copies the value, so it must come before the move into `region`.
        updates.push_back({isRegionDetectionEnabled, value});
        detection = isRegionDetectionEnabled;
        region = std::move(value);
        // Emitted last, so a listener that reads back sees the new choice. An update with
        // unchanged values is announced too.
        emit regionUpdated();
    }
    bool detection = true;
    std::optional<Common::Models::RegionModel> region;
    std::vector<std::pair<bool, std::optional<Common::Models::RegionModel>>> updates;
};

} // namespace Tovrin::Search::Testing
