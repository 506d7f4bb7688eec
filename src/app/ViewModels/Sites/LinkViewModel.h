/*
 * Holds its own copy of a link model and turns a click into a reported view and a launch of that
 * model. Text and margin are fixed at construction.
 */
#pragma once

#include "app/ViewModels/Sites/SiteItemViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// A link of a card, as a row of its own below the card.
class LinkViewModel : public Tovrin::Search::App::ViewModels::BlockViewModelBase, public IClickable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString text READ Text CONSTANT)
    Q_PROPERTY(Tovrin::Search::App::ViewModels::Thickness margin READ Margin CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* clickCommand READ ClickCommand CONSTANT)

public:
    LinkViewModel(const std::optional<QString>& parentElementId, Serp::Models::Sites::LinkModel model,
                  bool isLast);

    const QString& Text() const { return _text; }
    Thickness Margin() const { return _margin; }
    Mvvm::Command* ClickCommand() override { return &_clickCommand; }

private:
    // Kept whole because a click reads it long after construction.
    Serp::Models::Sites::LinkModel _model;
    QString _text;
    Thickness _margin;
    // The lambda captures this, and ClickCommand() hands out a plain pointer to this member, so
    // neither may be used after the row is gone.
    Tovrin::Common::RelayCommand _clickCommand{[this] { ReportViewAndLaunch(*this, _model); }};
};

} // namespace Tovrin::Search::App::ViewModels
