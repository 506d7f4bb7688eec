/*
 * Builds about-page view models over fixed in-memory services, so tests know each fact the page
 * can show. AboutServices owns the fakes and passes the same ones to each view model it makes, so
 * a test can adjust a fake's public fields and look at a page built from them.
 */
#pragma once

#include "app/ViewModels/About/AboutViewModel.h"
#include "app/ViewModels/Kavlo/KavloTesting.h"
#include "platform/mvvm/Container.h"
#include "platform/mvvm/NavigationService.h"
#include "support/FakeDevice.h"

// The about page's services: a package of version 1.2.6204.0, a device with facts to show, the
// launcher recorded, the real store launcher over it.
namespace Tovrin::Search::Testing {

class AboutApplication final : public ::Tovrin::App::IApplicationInfoProvider
{
public:
    QString Id() const override { return u"Tovrin.Search"_qs; }
    ::Tovrin::App::PackageVersion Version() const override { return version; }
    ::Tovrin::App::PackageVersion version{1, 2, 6204, 0};
};

class AboutLocale final : public Common::ILocaleProvider
{
public:
    QString GetLocale() const override { return u"ru-RU"_qs; }
    QString GetLanguageId() const override { return u"ru"_qs; }
};

// Starts with an identifier; Update replaces it, and resetting the field makes Uuid() return
// nothing.
class AboutUuid final : public Common::IUuidProvider
{
public:
    std::optional<QString> Uuid() const override { return uuid; }
    void Update(const QString& value) override { uuid = value; }
    std::optional<QString> uuid = u"0f3c9a"_qs;
};

struct AboutServices
{
    // The braces construct the view model directly in the caller's object, so it needs no copy or
    // move.
    App::ViewModels::AboutViewModel Make()
    {
        return {application, device, launcher, locale, store, uuid, navigation};
    }
    // Takes the navigation service from the caller instead of the member below, whose container
    // has nothing registered here.
    std::shared_ptr<App::ViewModels::AboutViewModel> MakeShared(Mvvm::NavigationService& pages)
    {
        return std::make_shared<App::ViewModels::AboutViewModel>(application, device, launcher, locale, store,
                                                                 uuid, pages);
    }

    AboutApplication application;
    Tovrin::Testing::FakeDeviceInfo device = [] {
        Tovrin::Testing::FakeDeviceInfo facts;
        // The ampersand is a separator in URL queries, so a link that carries this name has to
        // escape it.
        facts.manufacturer = u"Fairbrook & Sons"_qs;
        facts.model = u"K7 Mini"_qs;
        facts.osFamily = u"Linux"_qs;
        facts.osVersion = u"6.1"_qs;
        return facts;
    }();
    Kavlo::FakeLauncher launcher;
    AboutLocale locale;
    Tovrin::Testing::FakePackageInfo package;
    ::Tovrin::App::StoreLauncher store{launcher, package};
    AboutUuid uuid;
    // Declared before the navigation service, which is constructed from it.
    Mvvm::Container container;
    Mvvm::NavigationService navigation{container};
};

} // namespace Tovrin::Search::Testing
