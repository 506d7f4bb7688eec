/*
 * Builds an address row from an organization model passed by value.
 */
#include "app/ViewModels/Sites/OrganizationAddressViewModel.h"

namespace Tovrin::Search::App::ViewModels {

// The address comes from _model because the parameter has been moved from by then; _model must
// therefore be declared before _address.
OrganizationAddressViewModel::OrganizationAddressViewModel(const std::optional<QString>& parentElementId,
                                                           Serp::Models::Maps::OrganizationModel model,
                                                           bool isLast)
    : BlockViewModelBase(u"OrganizationAddressViewModel", parentElementId)
    , _model(std::move(model))
    , _address(GetValue(_model.Address))
    , _margin(MarginUtils::ForRow(isLast))
{}

} // namespace Tovrin::Search::App::ViewModels
