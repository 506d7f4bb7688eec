#pragma once

#include <QString>
#include <QtQml/qqmlregistration.h>

#include "backend/common/ILocaleProvider.h"
#include "backend/common/IUuidProvider.h"
#include "base/App/IApplicationInfoProvider.h"
#include "base/App/StoreLauncher.h"
#include "base/Common/ILauncher.h"
#include "base/Common/RelayCommand.h"
#include "base/Hardware/IDeviceInfoProvider.h"
#include "base/Http/QueryParameters.h"
#include "platform/mvvm/NavigationService.h"
#include "platform/mvvm/Screen.h"

namespace Tovrin::Search::App::ViewModels {

/// The about page: the app's version and build date, and links to the feedback form (with this
/// device's facts filled in), the licence, the store's review page and the maker's other apps.
class AboutViewModel final : public Tovrin::Mvvm::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString version READ Version CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* reviewCommand READ ReviewCommand CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* feedbackCommand READ FeedbackCommand CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* showApplicationsCommand READ ShowApplicationsCommand CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* showLicenseCommand READ ShowLicenseCommand CONSTANT)

public:
    AboutViewModel(Tovrin::App::IApplicationInfoProvider& applicationInfoProvider,
                   Hardware::IDeviceInfoProvider& deviceInfoProvider, Tovrin::Common::ILauncher& launcher,
                   Common::ILocaleProvider& localeProvider, Tovrin::App::IStoreLauncher& storeLauncher,
                   Common::IUuidProvider& uuidProvider, Mvvm::NavigationService& navigationService);

    /// "Version {major}.{minor}" with the build date (the build number counts days since
    /// 1 January 2000) in the interface's culture; fixed at construction.
    const QString& Version() const noexcept { return _version; }

    /// Opens the feedback form with the app's and the device's facts in its query.
    void Feedback();
    void ShowLicense();
    void Review();
    void ShowApplications();
    /// The page's back button.
    Q_INVOKABLE void goBack();

    /// The feedback form's query, in the form's order; an absent value is left out.
    Http::QueryParameters FeedbackParameters() const;

    Mvvm::Command* ReviewCommand() { return &_reviewCommand; }
    Mvvm::Command* FeedbackCommand() { return &_feedbackCommand; }
    Mvvm::Command* ShowApplicationsCommand() { return &_showApplicationsCommand; }
    Mvvm::Command* ShowLicenseCommand() { return &_showLicenseCommand; }

private:
    Tovrin::App::IApplicationInfoProvider& _applicationInfoProvider;
    Hardware::IDeviceInfoProvider& _deviceInfoProvider;
    Tovrin::Common::ILauncher& _launcher;
    Common::ILocaleProvider& _localeProvider;
    Tovrin::App::IStoreLauncher& _storeLauncher;
    Common::IUuidProvider& _uuidProvider;
    Mvvm::NavigationService& _navigationService;
    QString _version;
    Tovrin::Common::RelayCommand _reviewCommand{[this] { Review(); }};
    Tovrin::Common::RelayCommand _feedbackCommand{[this] { Feedback(); }};
    Tovrin::Common::RelayCommand _showApplicationsCommand{[this] { ShowApplications(); }};
    Tovrin::Common::RelayCommand _showLicenseCommand{[this] { ShowLicense(); }};
};

} // namespace Tovrin::Search::App::ViewModels
