#include "app/ViewModels/Sites/OrganizationAddressViewModel.h"

namespace Tovrin::Search::App::ViewModels {

OrganizationAddressViewModel::OrganizationAddressViewModel(std::optional<QString> parentElementId,
                                                           Serp::Models::Maps::OrganizationModel model,
                                                           bool isLast)
    : BlockViewModelBase(u"OrganizationAddressViewModel", std::move(parentElementId))
    , _model(std::move(model))
    , _address(GetValue(_model.Address))
    , _margin(MarginUtils::ForRow(isLast))
{}

} // namespace Tovrin::Search::App::ViewModels
