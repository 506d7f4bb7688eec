#pragma once

#include "app/ViewModels/BlockViewModelBase.h"
#include "app/ViewModels/ListVerticalViewModel.h"
#include "backend/serp/Models/Sites/SitesVerticalModel.h"

namespace Tovrin::Search::App::ViewModels {

/// The web results tab: every item of a page becomes one or more rows, a card followed by its
/// phone, address and link rows, each with its own element identifier (Sites.Items[n]...).
class SitesVerticalViewModel
    : public ListVerticalViewModel<Serp::Models::Sites::SitesVerticalModel, BlockViewModelBase>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")

public:
    SitesVerticalViewModel(Serp::ISerpManager& serpManager,
                           Storage::IRepository<Models::MainViewTombstoningModel>& tombstoningRepository);

protected:
    void AddData(const std::shared_ptr<Serp::Models::Sites::SitesVerticalModel>& model) override;

private:
    /// The parent identifier of the row about to be appended.
    QString GetNextItemElementId() const;
    /// One row per link; only the last one closes the group with a gap.
    void AddLinks(const std::vector<Serp::Models::Sites::LinkModel>& links);
    void AddItem(const std::shared_ptr<Serp::Models::Sites::SiteItemModel>& item);
};

} // namespace Tovrin::Search::App::ViewModels
