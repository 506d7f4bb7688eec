#pragma once

#include <memory>

#include "app/Models/MainModel.h"
#include "backend/common/ILocationManager.h"
#include "base/Storage/IRepository.h"

namespace Tovrin::Search::App {

/// The region choice, kept in the stored MainModel.
class LocationManager final : public Common::ILocationManager
{
    Q_OBJECT

public:
    explicit LocationManager(Storage::IRepository<Models::MainModel>& repository, QObject* parent = nullptr);

    bool IsRegionDetectionEnabled() const override;
    std::optional<Common::Models::RegionModel> Region() const override;
    QList<Common::Models::RegionModel> RegionsHistory() const override;
    /// A region chosen by hand (detection off) goes to the front of the history, without a
    /// duplicate of its identifier; the model is saved, then regionUpdated is emitted.
    void UpdateRegion(bool isRegionDetectionEnabled,
                      std::optional<Common::Models::RegionModel> region) override;

    /// The stored model itself.
    std::shared_ptr<Models::MainModel> Model() const { return _repository.Model(); }

private:
    Storage::IRepository<Models::MainModel>& _repository;
};

} // namespace Tovrin::Search::App
