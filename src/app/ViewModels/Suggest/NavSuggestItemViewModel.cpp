/*
 * Builds a site row from its model and opens the model's link when navigated.
 */
#include "app/ViewModels/Suggest/NavSuggestItemViewModel.h"

#include "app/Container.h"
#include "base/Common/ILauncher.h"

namespace Tovrin::Search::App::ViewModels {

// The base takes a copy first; moving the model earlier would leave Checked a null pointer.
NavSuggestItemViewModel::NavSuggestItemViewModel(
    std::shared_ptr<const Suggest::Models::NavSuggestItemModel> model)
    : SuggestItemViewModel(model, Checked(model).VisibleLink, Checked(model).Description)
    , _model(std::move(model))
{}

void NavSuggestItemViewModel::navigate()
{
    Container::Get<Tovrin::Common::ILauncher>()->Launch(_model->Link);
}

} // namespace Tovrin::Search::App::ViewModels
