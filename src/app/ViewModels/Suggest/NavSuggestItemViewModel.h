#pragma once

#include <QtQml/qqmlregistration.h>

#include "app/ViewModels/Suggest/SuggestItemViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// A site to open: its visible address as the text, its description, and the link to launch.
class NavSuggestItemViewModel final : public Tovrin::Search::App::ViewModels::SuggestItemViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")

public:
    /// A null model is ArgumentNullException("model").
    explicit NavSuggestItemViewModel(std::shared_ptr<const Suggest::Models::NavSuggestItemModel> model);

    /// Opens the suggestion's link with the app's launcher.
    Q_INVOKABLE void navigate();
    void Navigate() { navigate(); }

private:
    std::shared_ptr<const Suggest::Models::NavSuggestItemModel> _model;
};

} // namespace Tovrin::Search::App::ViewModels
