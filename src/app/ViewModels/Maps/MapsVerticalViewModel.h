#pragma once

#include <memory>

#include <QString>

#include "app/ViewModels/Maps/MapItemViewModel.h"
#include "app/ViewModels/SimpleVerticalViewModel.h"
#include "backend/serp/Models/Maps/MapsVerticalModel.h"
#include "base/Common/RelayCommand.h"
#include "base/Geolocation/ILocationProvider.h"
#include "platform/mvvm/ObjectListModel.h"

namespace Tovrin::Search::App::ViewModels {

/// The maps tab: the map picture with its caption, then the addresses and organizations found,
/// nearest first with their distances when the last known position is at hand (places without a
/// coordinate last, without a distance), else in the answer's order.
class MapsVerticalViewModel final : public SimpleVerticalViewModel<Serp::Models::Maps::MapsVerticalModel>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)
    Q_PROPERTY(QString imageUrl READ ImageUrl NOTIFY imageUrlChanged)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* items READ ItemsModel CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* showMapCommand READ ShowMapCommand CONSTANT)

public:
    explicit MapsVerticalViewModel(Geolocation::ILocationProvider& locationProvider);

    const QString& Text() const { return _text; }
    const QString& ImageUrl() const { return _imageUrl; }
    const Mvvm::BindableCollection<MapItemViewModel>& Items() const { return _items; }
    /// Opens the map; does nothing (and cannot run) before a map was added.
    Mvvm::Command* ShowMapCommand() { return &_showMapCommand; }

    /// Metres rounded to whole metres under 1 km, kilometres to one decimal under 1000 km, whole
    /// kilometres beyond; rounded in decimals, midpoint to even.
    static QString FormatDistance(double metres);

signals:
    void textChanged();
    void imageUrlChanged();

protected:
    void AddData(std::shared_ptr<Serp::Models::Maps::MapsVerticalModel> model) override;

private:
    Mvvm::ObjectListModel* ItemsModel() { return &_items; }
    void ShowMap();

    Geolocation::ILocationProvider& _locationProvider;
    std::shared_ptr<const Serp::Models::Maps::MapsVerticalModel> _model;
    QString _text;
    QString _imageUrl;
    Mvvm::BindableCollection<MapItemViewModel> _items;
    Tovrin::Common::RelayCommand _showMapCommand{[this] { ShowMap(); },
                                                 [this] { return _model && _model->Map.has_value(); }};
};

} // namespace Tovrin::Search::App::ViewModels
