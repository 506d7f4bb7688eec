// Renders the shared controls in their states to a PNG file:
//   tovrin-controls-gallery --out FILE [--dark] [--width W] [--height H] [--lang ru] [--page N]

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

#include "Controls/tests/TestCommand.h"
#include "GalleryOptions.h"
#include "GalleryPictures.h"
#include "platform/ShellServices.h"
#include "platform/mvvm/ObjectListModel.h"

// Statically linked QML modules register only when their plugin is referenced; without these lines
// the scene's imports would not be found.
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ThemesPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_UIPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_PlatformPlugin)

int main(int argc, char* argv[])
{
    using namespace Tovrin;
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    // Held to the end of main, since the theme follows this source. The gallery's own defaults are
    // a height of 1400 and page 1.
    const auto theme =
        Search::Testing::ParseGalleryOptions(application, parser, 1400, {{"page", "page", "n", "1"}});

    const Search::Testing::GalleryPictures pictures;

    // What the scene refers to is declared before the QML engine, so it is destroyed after it and
    // no binding is left with a dead object.
    Search::Controls::Testing::TestCommand command;
    Platform::ProgressIndicator indeterminate;
    indeterminate.SetBusy(true);
    Platform::ProgressIndicator determinate;
    determinate.SetBusy(true);
    determinate.SetValue(0.62);
    const bool russian = parser.value("lang") == "ru";
    Mvvm::ObjectListModel verticals;
    const QStringList titles =
        russian ? QStringList{"Сайты", "Картинки", "Видео", "Новости", "Карты", "Погода", "Ещё"}
                : QStringList{"Sites", "Pictures", "Video", "News", "Maps", "Weather", "More"};
    for (const QString& title : titles)
        verticals.Append(std::make_shared<Search::Controls::Testing::ClickableItem>(title, &command));

    QQmlEngine engine;
    engine.addImportPath("qrc:/qt/qml");
    // Context properties are set before the component is created, so the first evaluation of the
    // bindings already finds them.
    engine.rootContext()->setContextProperty("pictures", pictures.Address());
    engine.rootContext()->setContextProperty("russian", russian);
    engine.rootContext()->setContextProperty("page", parser.value("page").toInt());
    engine.rootContext()->setContextProperty("command", &command);
    engine.rootContext()->setContextProperty("verticals", &verticals);
    engine.rootContext()->setContextProperty("indeterminate", &indeterminate);
    engine.rootContext()->setContextProperty("determinate", &determinate);

    QQuickWindow window;
    window.resize(parser.value("width").toInt(), parser.value("height").toInt());
    QQmlComponent component(&engine, QUrl("qrc:/gallery/Gallery.qml"));
    // A failed load gives null here; the QML errors are printed and the exit code is 1, with no
    // picture written.
    std::unique_ptr<QQuickItem> scene(qobject_cast<QQuickItem*>(component.create()));
    if (!scene) {
        qCritical().noquote() << component.errorString();
        return 1;
    }
    // This sets the visual parent only; `scene` still owns the item.
    scene->setParentItem(window.contentItem());
    scene->setSize(window.size());
    window.show();
    // The grab needs a window that is really on screen, so one that is not exposed in time ends
    // the run with 1.
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTest::qWait(1500); // pictures arrive and animations settle before the picture is taken
    const QImage grabbed = window.grabWindow();
    // The image format follows the file's suffix. A missing --out or a path that cannot be written
    // gives false, and so exit code 1.
    const bool saved = grabbed.save(parser.value("out"));
    scene.reset();
    return saved ? 0 : 1;
}
