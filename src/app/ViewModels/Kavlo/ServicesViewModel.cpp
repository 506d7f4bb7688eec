/*
 * Fills the services page from the stored home page when the view is ready, and leads back from
 * it.
 */
#include "app/ViewModels/Kavlo/ServicesViewModel.h"

#include "platform/async/Detach.h"
#include "platform/async/OwnerGuard.h"

namespace Tovrin::Search::App::ViewModels {

ServicesViewModel::ServicesViewModel(Storage::IAsyncRepository<Kavlo::Models::KavloModel>& repository,
                                     Mvvm::NavigationService& navigationService)
    : _repository(repository)
    , _navigationService(navigationService)
{}

void ServicesViewModel::OnViewReady()
{
    Async::Detach(LoadAsync());
}

QCoro::Task<> ServicesViewModel::LoadAsync()
{
    // The page can be closed while the repository answers; the guard stands between the wait and
    // the members used after it.
    const Async::OwnerGuard alive(this);
    const auto model = co_await alive(_repository.GetModelAsync());
    for (const auto& item : model->Items) {
        if (const auto* informers = dynamic_cast<const Kavlo::Models::InformersModel*>(item.get())) {
            FillList(_items, informers->Services,
                     [](const auto& service) { return std::make_shared<ServiceViewModel>(service); });
            // The first informers block ends the search, and later ones are not read. Without any,
            // the list is left untouched.
            co_return;
        }
    }
}

void ServicesViewModel::goBack()
{
    _navigationService.GoBack();
}

} // namespace Tovrin::Search::App::ViewModels
