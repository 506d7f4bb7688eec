/*
 * Builds a link row from a model passed by value.
 */
#include "app/ViewModels/Sites/LinkViewModel.h"

namespace Tovrin::Search::App::ViewModels {

// _text is read from the _model member, not the moved-from parameter, so _model must stay declared
// first.
LinkViewModel::LinkViewModel(const std::optional<QString>& parentElementId,
                             Serp::Models::Sites::LinkModel model, bool isLast)
    : BlockViewModelBase(u"LinkViewModel", parentElementId)
    , _model(std::move(model))
    , _text(GetValue(_model.Title))
    , _margin(MarginUtils::ForRow(isLast))
{}

} // namespace Tovrin::Search::App::ViewModels
