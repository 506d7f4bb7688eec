#pragma once

#include <qcoro/qcorotask.h>

#include "app/ViewModels/Kavlo/InformersViewModel.h"
#include "base/Storage/IRepository.h"
#include "platform/mvvm/NavigationService.h"
#include "platform/mvvm/Screen.h"

namespace Tovrin::Search::App::ViewModels {

/// The services page: the services that the stored home page's informers block offers, as a
/// grid of tiles, filled each time the page is shown.
class ServicesViewModel : public Tovrin::Mvvm::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* items READ Items CONSTANT)

public:
    ServicesViewModel(Storage::IAsyncRepository<Kavlo::Models::KavloModel>& repository,
                      Mvvm::NavigationService& navigationService);

    Mvvm::BindableCollection<ServiceViewModel>* Items() { return &_items; }

    /// Fills the list from the stored home page.
    QCoro::Task<> LoadAsync();
    /// The page's back button.
    Q_INVOKABLE void goBack();

protected:
    void OnViewReady() override;

private:
    Storage::IAsyncRepository<Kavlo::Models::KavloModel>& _repository;
    Mvvm::NavigationService& _navigationService;
    Mvvm::BindableCollection<ServiceViewModel> _items;
};

} // namespace Tovrin::Search::App::ViewModels
