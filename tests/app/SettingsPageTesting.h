#pragma once

#include <algorithm>
#include <memory>

#include <QStringList>

#include "app/AppTesting.h"
#include "app/LocationManager.h"
#include "app/Models/MainModel.h"
#include "app/ViewModels/Settings/SettingsViewModel.h"
#include "backend/locusia/CachedLocusiaManager.h"
#include "backend/locusia/LocusiaCommunicator.h"
#include "backend/locusia/LocusiaQueryBuilder.h"
#include "backend/locusia/LocusiaResponseDeserializer.h"
#include "backend/locusia/LocusiaUrlProvider.h"
#include "support/Await.h"

// The settings page over the real location manager (its model in memory) and the real region
// client against the stand-in; the container makes a new page for each navigation.
namespace Tovrin::Search::Testing {

/// The region service's path on the stand-in.
inline constexpr std::string_view RegionLookupPath = "/api/search/2/search.xml";

class SettingsPageFixture : public AppContainerFixture
{
protected:
    SettingsPageFixture()
    {
        container.PerRequest<App::ViewModels::SettingsViewModel>([this](auto& c) {
            return std::make_shared<App::ViewModels::SettingsViewModel>(
                locations, locusia, launcher, *c.template Get<Mvvm::NavigationService>());
        });
    }

    /// A new page, activated as the navigation does it.
    std::shared_ptr<App::ViewModels::SettingsViewModel> Open()
    {
        auto page = container.Get<App::ViewModels::SettingsViewModel>();
        page->Activate();
        return page;
    }
    /// Regions chosen earlier by hand, the last one the newest; detection on again since.
    void ChooseEarlier(const QList<Common::Models::RegionModel>& regions)
    {
        for (const auto& region : regions)
            locations.UpdateRegion(false, region);
        locations.UpdateRegion(true, std::nullopt);
    }
    static QStringList Names(const App::ViewModels::SettingsViewModel& page)
    {
        QStringList names;
        for (int i = 0; i < page.SuggestedRegions().Count(); ++i)
            names.append(page.SuggestedRegions()[i].Name());
        return names;
    }
    std::size_t Lookups() const
    {
        return static_cast<std::size_t>(std::ranges::count_if(
            server.Requests(), [](const auto& request) { return request.Path() == RegionLookupPath; }));
    }

    Standin::Server server;
    CommunicatorServices services;
    Locusia::LocusiaUrlProvider urlProvider{HostOf(server)};
    Locusia::LocusiaQueryBuilder queryBuilder{urlProvider};
    std::unique_ptr<Locusia::LocusiaCommunicator> communicator =
        services.Make<Locusia::LocusiaCommunicator, Locusia::LocusiaResponseDeserializer>(queryBuilder);
    Locusia::CachedLocusiaManager locusia{*communicator};
    MemoryRepository<App::Models::MainModel> repository;
    App::LocationManager locations{repository};
    RecordingLauncher launcher;
};

} // namespace Tovrin::Search::Testing
