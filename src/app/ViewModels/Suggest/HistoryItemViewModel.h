#pragma once

#include <QtQml/qqmlregistration.h>

#include "app/ViewModels/Suggest/SuggestItemViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// A query of the search history; searching it counts as a search from the history.
class HistoryItemViewModel final : public Tovrin::Search::App::ViewModels::SuggestItemViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")

public:
    explicit HistoryItemViewModel(std::shared_ptr<const Suggest::Models::HistorySuggestItemModel> model)
        : SuggestItemViewModel(std::move(model))
    {}

    Logs::SuggestSourceType Type() const override { return Logs::SuggestSourceType::SEARCH_HISTORY; }

protected:
    Serp::QuerySource Source() const override { return Serp::QuerySource::history; }
};

} // namespace Tovrin::Search::App::ViewModels
