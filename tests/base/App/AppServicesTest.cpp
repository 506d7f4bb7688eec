/*
 * Checks the services through which the app opens links, dials numbers, shows store pages and
 * learns about its package and lifetime. Each test gives a real service a fake platform object and
 * compares what that object recorded. A refused link does not throw to the caller but ends up as
 * an error in the shared log recorder, which has to be cleared beforehand and waited for
 * afterwards. An empty phone number, in contrast, throws at once.
 */
#include <gtest/gtest.h>

#include "../LogRecorder.h"
#include "base/App/ApplicationInfoProvider.h"
#include "base/App/ApplicationLifetimeService.h"
#include "base/App/StoreLauncher.h"
#include "base/Common/Dialer.h"
#include "base/Common/Launcher.h"
#include "base/Common/MapsLauncher.h"
#include "base/Common/NavigatorLauncher.h"
#include "platform/Errors.h"
#include "support/Await.h"
#include "support/FakeDevice.h"
#include "support/FakeLifecycle.h"
#include "support/FakeShell.h"

namespace Tovrin::App {
namespace {

// The links are compared in their fully encoded form, so an expected text has to contain the
// escapes too.
QStringList Texts(const QList<QUrl>& uris)
{
    QStringList texts;
    for (const auto& uri : uris)
        texts << uri.toString(QUrl::FullyEncoded);
    return texts;
}

TEST(LauncherTest, OpensWebAndAppLinksAndRefusesLocalOnes)
{
    auto& log = Testing::LogRecorder::Instance();
    // The recorder is one instance shared by the tests of the program, so errors left by an
    // earlier test would spoil the counts below.
    log.Clear();
    Testing::FakeUriLauncher platform;
    Common::Launcher launcher(platform);

    launcher.Launch(u"https://tovrin.example/a?b=c"_qs);
    launcher.Launch(u"tovrinmaps://maps.example/?ll=1,2"_qs);
    EXPECT_EQ(Texts(platform.launched),
              (QStringList{u"https://tovrin.example/a?b=c"_qs, u"tovrinmaps://maps.example/?ll=1,2"_qs}));
    EXPECT_EQ(log.ErrorCount(), 0u);

    // The list covers an empty text, a text and a path without a scheme, and the file, qrc,
    // javascript and data schemes. Leading blanks and mixed case must not make a scheme
    // acceptable.
    const QString refused[] = {u""_qs,
                               u"not a link"_qs,
                               u"/etc/passwd"_qs,
                               u"file:///etc/passwd"_qs,
                               u"qrc:/Tovrin/Main.qml"_qs,
                               u"  JaVaScRiPt:alert(document.cookie)"_qs,
                               u"data:text/html,<script>alert(1)</script>"_qs};
    for (const auto& text : refused)
        launcher.Launch(text);
    // One error is expected for each refused text, seven in all. They may arrive after Launch has
    // returned, so the errors are read only once the count is complete.
    ASSERT_TRUE(Testing::WaitUntil([&] { return log.ErrorCount() == std::size(refused); }));
    for (const auto& error : log.Errors())
        EXPECT_EQ(Testing::WhatOf(error.exception), "Invalid URI");
}

TEST(DialerTest, PercentEncodesTheNumberAndRefusesAnEmptyOne)
{
    Testing::FakeUriLauncher platform;
    Common::Dialer dialer(platform);
    // The number contains blanks and an ampersand on purpose: neither may appear unescaped in the
    // tel link.
    dialer.Dial(u"+43 1 234-56&body=x"_qs, u"Cafe"_qs);
    ASSERT_EQ(platform.launched.size(), 1);
    EXPECT_EQ(platform.launched[0].scheme(), u"tel"_qs);
    EXPECT_FALSE(platform.launched[0].toString(QUrl::FullyEncoded).contains(u'&'));
    EXPECT_FALSE(platform.launched[0].toString(QUrl::FullyEncoded).contains(u' '));
    try {
        dialer.Dial(QString(), u"Cafe"_qs);
        FAIL() << "an empty number was dialled";
    } catch (const ArgumentException& e) {
        // The message of the exception is just the name of the refused parameter.
        EXPECT_STREQ(e.what(), "phone");
    }
}

TEST(StoreLauncherTest, OpensTheStorePagesThroughTheLauncher)
{
    // Stands in for the app's own launcher and not for the platform's, so it sees the text exactly
    // as StoreLauncher passes it on, before it is parsed as a link.
    struct Recording final : Common::ILauncher
    {
        void Launch(const QString& uri) override { launched << uri; }
        QStringList launched;
    } launcher;
    Testing::FakePackageInfo package;
    package.familyName = u"Tovrin.Search_abc"_qs;
    StoreLauncher store(launcher, package);
    store.ShowPublisherApps();
    store.ReviewApp();
    EXPECT_EQ(launcher.launched, (QStringList{u"ms-windows-store:search?publisher=Tovrin"_qs,
                                              u"ms-windows-store:review?PFN=Tovrin.Search_abc"_qs}));
}

TEST(MapsAndNavigatorTest, LaunchTheirUrisThroughThePlatformLauncher)
{
    Testing::FakeUriLauncher platform;
    const Common::MapsLauncher maps(QUrl(u"https://maps.example"_qs));
    maps.ShowRoute(platform, Geolocation::GeoCoordinate(10.5, 20.25), Geolocation::GeoCoordinate(30, 40.125));
    maps.ShowJams(platform, Geolocation::GeoCoordinate(1, 2), 12);
    Common::NavigatorLauncher::Launch(platform);
    Common::NavigatorLauncher::ShowRoute(platform, Geolocation::GeoCoordinate(10.5, 20.25));
    const auto launched = Texts(platform.launched);
    ASSERT_EQ(launched.size(), 4);
    // GeoCoordinate takes the latitude first, but the maps link puts the longitude first: (10.5,
    // 20.25) becomes 20.250000,10.500000. A tilde separates the start from the end.
    EXPECT_TRUE(launched[0].endsWith(u"rt=20.250000,10.500000~40.125000,30.000000"_qs))
        << launched[0].toStdString();
    EXPECT_TRUE(launched[1].endsWith(u"&z=12&l=map,trf"_qs)) << launched[1].toStdString();
    EXPECT_EQ(launched[2], u"tovrinnavi://"_qs);
    // The navigator link names its keys and begins with the latitude, so the same point keeps the
    // order of its arguments.
    EXPECT_TRUE(launched[3].endsWith(u"lat_to=10.500000&lon_to=20.250000"_qs)) << launched[3].toStdString();
}

TEST(ApplicationServicesTest, PackageFactsAndLifetimeEvents)
{
    Testing::FakePackageInfo package;
    package.version = {3, 12, 1, 7};
    // The version is changed only after this line, so a provider that asked the package again on
    // each call would return 9.9.9.9.
    const ApplicationInfoProvider info(package);
    package.version = {9, 9, 9, 9}; // read once
    EXPECT_EQ(info.Id(), u"Tovrin.Search"_qs);
    EXPECT_EQ(info.Version(), (PackageVersion{3, 12, 1, 7}));

    Testing::FakeApplicationLifecycle lifecycle;
    ApplicationLifetimeService lifetime(lifecycle);
    QStringList seen;
    // A lambda connected without a context object is called directly, in the order of connection.
    // That is why the texts can be compared right after Suspend, with no event loop running.
    auto first =
        QObject::connect(&lifetime, &IApplicationLifetimeService::suspending, [&] { seen << u"s1"_qs; });
    QObject::connect(&lifetime, &IApplicationLifetimeService::suspending, [&] { seen << u"s2"_qs; });
    QObject::connect(&lifetime, &IApplicationLifetimeService::resuming, [&] { seen << u"r"_qs; });
    lifecycle.Suspend();
    EXPECT_EQ(seen, (QStringList{u"s1"_qs, u"s2"_qs})); // inside the platform's suspension
    // Only the first handler is removed, so the second suspension adds s2 alone.
    QObject::disconnect(first);
    lifecycle.Resume();
    lifecycle.Suspend();
    EXPECT_EQ(seen, (QStringList{u"s1"_qs, u"s2"_qs, u"r"_qs, u"s2"_qs}));
}

} // namespace
} // namespace Tovrin::App
