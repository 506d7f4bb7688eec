#pragma once

#include "app/ViewModels/Sites/SiteItemViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// A phone number as a row of its own: a tap reports a CALL action and offers to call it. A row
/// without a number cannot be tapped and dials nothing.
class PhoneBaseViewModel : public Tovrin::Search::App::ViewModels::BlockViewModelBase, public IClickable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString name READ Name CONSTANT)
    Q_PROPERTY(QString phone READ Phone CONSTANT)
    Q_PROPERTY(Tovrin::Search::App::ViewModels::Thickness margin READ Margin CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* clickCommand READ ClickCommand CONSTANT)

public:
    const QString& Name() const { return _name; }
    const QString& Phone() const { return _phone; }
    Thickness Margin() const { return _margin; }
    Mvvm::Command* ClickCommand() override { return &_clickCommand; }

protected:
    PhoneBaseViewModel(QStringView typeName, const std::optional<QString>& parentElementId, QString requestId,
                       QString name, QString phone, bool isLast);

private:
    void Call();

    QString _requestId;
    QString _name;
    QString _phone;
    Thickness _margin;
    Tovrin::Common::RelayCommand _clickCommand{[this] { Call(); }, [this] { return !_phone.isEmpty(); }};
};

/// The first phone of a web document's organization; never the last row of its group.
/// An organization without phones is ArgumentException("Organization has no phones", "model").
class OrganizationPhoneViewModel : public Tovrin::Search::App::ViewModels::PhoneBaseViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")

public:
    OrganizationPhoneViewModel(const std::optional<QString>& parentElementId,
                               const Serp::Models::Maps::OrganizationModel& model);
};

/// The phone of a banner, named by the banner's title without its bold markers; always last.
class BannerPhoneViewModel : public Tovrin::Search::App::ViewModels::PhoneBaseViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")

public:
    BannerPhoneViewModel(const std::optional<QString>& parentElementId,
                         const Serp::Models::Sites::BannerModel& model);
};

/// A phone of the maps vertical under the given name; always last.
class PhoneViewModel : public Tovrin::Search::App::ViewModels::PhoneBaseViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")

public:
    PhoneViewModel(const std::optional<QString>& parentElementId, const Serp::Models::Maps::PhoneModel& model,
                   QString name);
};

} // namespace Tovrin::Search::App::ViewModels
