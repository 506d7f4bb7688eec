// Renders the app's window with the settings page in one of its states to a PNG file, over the
// real view model, location manager and region client against an in-process stand-in:
//   tovrin-settings-gallery --out FILE [--dark] [--width W] [--height H] [--lang ru]
//                           [--state detected|chosen|recent|typed|none]
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "Controls/gallery/GalleryOptions.h"
#include "Views/tests/AppWindow.h"
#include "app/SettingsPageTesting.h"
#include "base/Globalization/Culture.h"
#include "platform/mvvm/NavigationService.h"

// The macro references each statically linked plugin. Without it the linker may drop a module, and
// its QML types would not be found at run time.
Q_IMPORT_QML_PLUGIN(Tovrin_Search_AppPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ViewsPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ThemesPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_UIPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_PlatformPlugin)

namespace {

using namespace Tovrin::Search;
using Common::Models::RegionModel;

// The test fixture is used as a plain object, so that main gets the services the settings page
// tests run on. The using-declarations make the members that main needs public here.
struct SettingsPage final : Testing::SettingsPageFixture
{
    using SettingsPageFixture::ChooseEarlier;
    using SettingsPageFixture::container;
    using SettingsPageFixture::locations;
    // The test framework leaves this method pure virtual, so an empty body is needed before the
    // class can be instantiated. No test runner is involved: main declares the object itself.
    void TestBody() override {}
};

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    const auto theme = Testing::ParseGalleryOptions(
        application, parser, 720, {{"state", "detected, chosen, recent, typed or none", "name", "detected"}});
    const bool russian = parser.value("lang") == u"ru";
    if (russian)
        Tovrin::Globalization::Culture::SetCurrent(Tovrin::Globalization::Culture::ForName(u"ru"));
    const auto name = [russian](const char* en, const char* ru) {
        return QString::fromUtf8(russian ? ru : en);
    };

    SettingsPage scene;
    const QString state = parser.value("state");
    // The earlier choices are put in place for every state. They include regions 10379 and 2,
    // which the detected and chosen states use below.
    scene.ChooseEarlier({RegionModel{10470, name("Graz", "Грац"), std::nullopt},
                         RegionModel{143, name("Kyiv", "Киев"), std::nullopt},
                         RegionModel{10393, name("London", "Лондон"), std::nullopt},
                         RegionModel{10379, name("Vienna", "Вена"), std::nullopt},
                         RegionModel{2, name("Saint Petersburg", "Санкт-Петербург"), std::nullopt}});
    // The flag tells a detected region (true) from a chosen one (false). The other states set no
    // region here.
    if (state == u"detected")
        scene.locations.UpdateRegion(true, RegionModel{10379, name("Vienna", "Вена"), std::nullopt});
    else if (state == u"chosen")
        scene.locations.UpdateRegion(false, RegionModel{2, name("Saint Petersburg", "Санкт-Петербург"), {}});

    auto& navigation = *scene.container.Get<Tovrin::Mvvm::NavigationService>();
    // The navigation has its current page before the window is made, so the window opens directly
    // on the settings.
    navigation.NavigateTo<App::ViewModels::SettingsViewModel>();
    const auto page = std::dynamic_pointer_cast<App::ViewModels::SettingsViewModel>(navigation.Current());

    QQmlEngine engine;
    QString error;
    const auto root = Views::Testing::MakeAppWindow(engine, navigation, error);
    // The cast gives null both when nothing was created and when the root object is not a window.
    // root keeps the ownership, so window is valid only while root lives.
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        qCritical().noquote() << error;
        return 1;
    }
    window->resize(parser.value("width").toInt(), parser.value("height").toInt());
    if (!QTest::qWaitForWindowExposed(window))
        return 1;
    // All three states open the region choice. "recent" leaves the search text alone, "typed"
    // enters two letters, and "none" enters text meant to match nothing.
    if (state == u"recent" || state == u"typed" || state == u"none") {
        page->SelectRegionCommand()->execute();
        if (state != u"recent")
            page->SetRegionSearchText(state == u"typed" ? name("sa", "са") : u"Qwxz"_qs);
    }
    QTest::qWait(1000); // the lookup is answered and animations settle before the picture is taken
    return window->grabWindow().save(parser.value("out")) ? 0 : 1;
}
