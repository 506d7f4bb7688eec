// Renders the sites tab with every kind of row to PNG files, one per screenful:
//   tovrin-templates-gallery --out PREFIX [--dark] [--width W] [--height H] [--lang ru]

#include <QBuffer>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "Controls/gallery/GalleryOptions.h"
#include "Controls/gallery/GalleryPictures.h"
#include "Views/Templates/SampleSites.h"
#include "app/SitesTesting.h"
#include "app/ViewModels/Sites/SitesVerticalViewModel.h"
#include "base/Globalization/ResourceLoader.h"
#include "platform/DeviceFacts.h"

// Each of these macros refers to the plugin of a statically linked QML module, so the linker keeps
// it and the engine can resolve the module's import.
Q_IMPORT_QML_PLUGIN(Tovrin_Search_AppPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_Views_TemplatesPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ThemesPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_UIPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_PlatformPlugin)

int main(int argc, char* argv[])
{
    using namespace Tovrin;
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    const auto theme = Search::Testing::ParseGalleryOptions(application, parser, 720, {});

    // Declared ahead of the view model and the engine, so it is destroyed after them: the sample
    // rows are built on its Address().
    const Search::Testing::GalleryPictures pictures;

    Search::App::Container container;
    Search::Testing::SitesServices services(container);
    Search::App::ViewModels::SitesVerticalViewModel sites(*services.serp, services.tombstoning);
    auto page = std::make_shared<Search::Serp::Models::Sites::SitesVerticalModel>();
    page->Items = Search::Testing::SampleSites::EveryKind(pictures.Address());
    sites.TryAddData(page);

    QQmlEngine engine;
    engine.addImportPath("qrc:/qt/qml");
    // The context keeps a bare pointer and takes no ownership. Locals are destroyed in reverse
    // order, so sites, declared before the engine, outlasts the bindings on it.
    engine.rootContext()->setContextProperty("sites", &sites);
    QQuickWindow window;
    window.resize(parser.value("width").toInt(), parser.value("height").toInt());
    window.setColor(parser.isSet("dark") ? QColor("#121816") : QColor("#F6F3EE"));
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nimport Tovrin.Search.Views.Templates\nSitesVerticalView { viewModel: sites }",
        QUrl("qrc:/gallery/Sites.qml"));
    std::unique_ptr<QQuickItem> scene(qobject_cast<QQuickItem*>(component.create()));
    if (!scene) {
        qCritical().noquote() << component.errorString();
        return 1;
    }
    // This sets the visual parent only; ownership stays with the unique_ptr.
    scene->setParentItem(window.contentItem());
    scene->setSize(window.size());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    bool saved = true;
    // Twelve shots at the most. Each step is nine tenths of the window's height, so neighbouring
    // pictures share a strip: with a height of 1000, contentY goes 0, 900, 1800. The end is tested
    // after saving, so the screenful that reaches it is still written.
    for (int shot = 0; shot < 12; ++shot) {
        QTest::qWait(700); // pictures arrive and animations settle before the picture is taken
        // Once one save fails, saved stays false, no later picture is grabbed and the exit code is
        // 1.
        saved = saved && window.grabWindow().save(QString("%1-%2.png").arg(parser.value("out")).arg(shot));
        if (scene->property("atYEnd").toBool())
            break;
        scene->setProperty("contentY", scene->property("contentY").toReal() + window.height() * 0.9);
    }
    scene.reset();
    return saved ? 0 : 1;
}
