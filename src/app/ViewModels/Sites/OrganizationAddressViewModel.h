/*
 * Holds an organization model of its own and shows its address as constant text. A click reports
 * the view and launches that same model, so the row needs nothing from its parent but the
 * identifier.
 */
#pragma once

#include "app/ViewModels/Sites/SiteItemViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// The address of a web document's organization, as a row below the document.
class OrganizationAddressViewModel : public Tovrin::Search::App::ViewModels::BlockViewModelBase,
                                     public IClickable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString address READ Address CONSTANT)
    Q_PROPERTY(Tovrin::Search::App::ViewModels::Thickness margin READ Margin CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* clickCommand READ ClickCommand CONSTANT)

public:
    OrganizationAddressViewModel(const std::optional<QString>& parentElementId,
                                 Serp::Models::Maps::OrganizationModel model, bool isLast);

    const QString& Address() const { return _address; }
    Thickness Margin() const { return _margin; }
    Mvvm::Command* ClickCommand() override { return &_clickCommand; }

private:
    // Declared before _address, which is filled from it, and kept for the click.
    Serp::Models::Maps::OrganizationModel _model;
    QString _address;
    Thickness _margin;
    // Captures this, so the command is usable only while the row exists.
    Tovrin::Common::RelayCommand _clickCommand{[this] { ReportViewAndLaunch(*this, _model); }};
};

} // namespace Tovrin::Search::App::ViewModels
