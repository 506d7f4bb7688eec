#pragma once

#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/Models/MainViewTombstoningModel.h"
#include "app/ViewModels/IVerticalViewModel.h"
#include "app/ViewModels/Main/VerticalLinkBaseViewModel.h"
#include "backend/startup/IFeaturesProvider.h"
#include "base/Common/ILauncher.h"
#include "base/Storage/IRepository.h"
#include "platform/mvvm/ObjectListModel.h"
#include "platform/mvvm/PropertyChangedBase.h"

namespace Tovrin::Search::App::ViewModels {

class MainViewModel;

/// The results pivot's last tab: links to the app's tabs that the results page lacks (requested
/// on demand) and to the web services that the start-up answer enables (opened with the query).
/// Made afresh for each results page; its links are fixed at construction.
class MoreVerticalViewModel final : public Tovrin::Mvvm::PropertyChangedBase, public IVerticalViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* items READ ItemsModel CONSTANT)

public:
    MoreVerticalViewModel(Storage::IRepository<Models::MainViewTombstoningModel>& tombstoningModelRepository,
                          Startup::IFeaturesProvider& featuresProvider, Tovrin::Common::ILauncher& launcher,
                          MainViewModel& mainViewModel);

    QString Title() const override { return _title; }
    /// The More tab shows no results of its own.
    void TryAddData(const std::shared_ptr<Serp::Models::VerticalBaseModel>& model) override;
    const Mvvm::BindableCollection<VerticalLinkBaseViewModel>& Items() const noexcept { return _items; }

private:
    Mvvm::ObjectListModel* ItemsModel() noexcept { return &_items; }
    void Init();
    void OnAddVertical(VerticalLinkBaseViewModel* link);

    Storage::IRepository<Models::MainViewTombstoningModel>& _tombstoningModelRepository;
    Startup::IFeaturesProvider& _featuresProvider;
    Tovrin::Common::ILauncher& _launcher;
    MainViewModel& _mainViewModel;
    QString _title;
    Mvvm::BindableCollection<VerticalLinkBaseViewModel> _items;
};

} // namespace Tovrin::Search::App::ViewModels
