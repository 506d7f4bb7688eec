/*
 * Fills the fields shared by the cards of the sites list and carries out their default tap. The
 * view model's click command calls the virtual OnClick, which hands the row and its model to
 * ReportViewAndLaunch; timetable rows call that function directly.
 */
#include "app/ViewModels/Sites/SiteItemViewModel.h"

#include "app/Container.h"
#include "base/Common/ILauncher.h"

namespace Tovrin::Search::App::ViewModels {

// The model is kept by reference, so the derived card must hold it alive; cards do this through
// ModelOf.
SiteItemViewModel::SiteItemViewModel(QStringView typeName, const std::optional<QString>& parentElementId,
                                     const Serp::Models::Sites::SiteItemModel& model)
    : BlockViewModelBase(typeName, parentElementId)
    , _base(model)
    , _title(GetValue(model.Title))
    , _visibleUrl(GetValue(model.VisibleUrl))
{}

void SiteItemViewModel::OnClick()
{
    ReportViewAndLaunch(*this, _base);
}

void ReportViewAndLaunch(BlockViewModelBase& row, const Serp::Models::BlockModel& model)
{
    row.ReportActionEvent(Logs::ViewportActionType::VIEW, model.RequestId);
    Container::Get<Tovrin::Common::ILauncher>()->Launch(model.ViewUrl);
}

} // namespace Tovrin::Search::App::ViewModels
