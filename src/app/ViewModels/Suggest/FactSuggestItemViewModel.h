#pragma once

#include <QtQml/qqmlregistration.h>

#include "app/ViewModels/Suggest/SuggestItemViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// A direct answer under the search bar: the query and its answer as the description.
class FactSuggestItemViewModel final : public Tovrin::Search::App::ViewModels::SuggestItemViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")

public:
    /// A null model is ArgumentNullException("model").
    explicit FactSuggestItemViewModel(
        const std::shared_ptr<const Suggest::Models::FactSuggestItemModel>& model)
        : SuggestItemViewModel(model, Checked(model).Text, Checked(model).Description)
    {}

    Logs::SuggestSourceType Type() const override { return Logs::SuggestSourceType::FACT; }
};

} // namespace Tovrin::Search::App::ViewModels
