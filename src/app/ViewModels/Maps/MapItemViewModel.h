#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "app/ViewModels/BlockViewModelBase.h"
#include "app/ViewModels/IClickable.h"
#include "app/ViewModels/Sites/PhoneBaseViewModel.h"
#include "backend/serp/Models/Maps/MapsVerticalModel.h"
#include "base/Common/RelayCommand.h"
#include "platform/mvvm/ObjectListModel.h"

namespace Tovrin::Search::App::ViewModels {

/// A place of the maps tab: its title, where it is, and its distance once the tab has measured
/// it. A tap reports a VIEW action and opens the place on the map.
class MapItemViewModel : public Tovrin::Search::App::ViewModels::BlockViewModelBase, public IClickable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString distance READ Distance WRITE SetDistance NOTIFY distanceChanged)
    Q_PROPERTY(Tovrin::Mvvm::Command* clickCommand READ ClickCommand CONSTANT)

public:
    const Serp::Models::Maps::MapItemModel& Model() const { return *_model; }
    const QString& Title() const { return _title; }
    /// None when the place has no coordinate.
    const std::optional<Geolocation::GeoCoordinate>& Coordinate() const { return _coordinate; }
    const QString& Distance() const { return _distance; }
    void SetDistance(QString value);
    Mvvm::Command* ClickCommand() override { return &_clickCommand; }

signals:
    void distanceChanged();

protected:
    /// A missing model is ArgumentNullException("model").
    MapItemViewModel(QStringView typeName, std::shared_ptr<const Serp::Models::Maps::MapItemModel> model);

private:
    std::shared_ptr<const Serp::Models::Maps::MapItemModel> _model;
    QString _title;
    std::optional<Geolocation::GeoCoordinate> _coordinate;
    QString _distance;
    Tovrin::Common::RelayCommand _clickCommand;
};

/// An address found on the map.
class AddressViewModel final : public Tovrin::Search::App::ViewModels::MapItemViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")

public:
    explicit AddressViewModel(std::shared_ptr<const Serp::Models::Maps::AddressModel> model)
        : MapItemViewModel(u"AddressViewModel", std::move(model))
    {}
};

/// An organization found on the map: its address, categories, working hours, phones (each
/// dialled under the organization's title) and its site. Of the categories and the phones, the
/// first MaxShownRows are shown.
class OrganizationViewModel final : public Tovrin::Search::App::ViewModels::MapItemViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString address READ Address CONSTANT)
    Q_PROPERTY(QString url READ Url CONSTANT)
    Q_PROPERTY(bool urlVisibility READ UrlVisibility CONSTANT)
    Q_PROPERTY(QString categories READ Categories CONSTANT)
    Q_PROPERTY(QString workingHours READ WorkingHours CONSTANT)
    Q_PROPERTY(bool workingHoursVisibility READ WorkingHoursVisibility CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* phones READ PhonesModel CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* showSiteCommand READ ShowSiteCommand CONSTANT)

public:
    explicit OrganizationViewModel(const std::shared_ptr<const Serp::Models::Maps::OrganizationModel>& model);

    const QString& Address() const { return _address; }
    const QString& Url() const { return _url; }
    bool UrlVisibility() const { return !_url.isEmpty(); }
    const QString& Categories() const { return _categories; }
    const QString& WorkingHours() const { return _workingHours; }
    bool WorkingHoursVisibility() const { return !_workingHours.isEmpty(); }
    const Mvvm::BindableCollection<PhoneViewModel>& Phones() const { return _phones; }
    Mvvm::Command* ShowSiteCommand() { return &_showSiteCommand; }

private:
    Mvvm::ObjectListModel* PhonesModel() { return &_phones; }

    QString _address;
    QString _url;
    QString _categories;
    QString _workingHours;
    Mvvm::BindableCollection<PhoneViewModel> _phones;
    Tovrin::Common::RelayCommand _showSiteCommand;
};

} // namespace Tovrin::Search::App::ViewModels
