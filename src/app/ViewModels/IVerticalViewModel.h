#pragma once

#include <memory>

#include <QString>

#include "backend/serp/Models/VerticalBaseModel.h"

namespace Tovrin::Search::App::ViewModels {

/// One tab of the results pivot. Its object shows `title` to the views.
class IVerticalViewModel
{
public:
    virtual ~IVerticalViewModel() = default;

    /// The tab's header.
    virtual QString Title() const = 0;
    /// Offered every vertical model of every results page: the tab takes the models of its own
    /// model type and ignores all others.
    virtual void TryAddData(const std::shared_ptr<Serp::Models::VerticalBaseModel>& model) = 0;
};

} // namespace Tovrin::Search::App::ViewModels
