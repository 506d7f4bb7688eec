/*
 * Puts a QML scene into a real window, sends it mouse and key input, and turns the warnings logged
 * meanwhile into test failures. A guard routes Qt's messages into one list shared by the whole
 * process, which closing the scene empties. Load has to come before any input, since it makes the
 * window the input goes to.
 */
#include "QmlScene.h"

#include <mutex>

#include <QCoreApplication>
#include <QThread>
#include <QtQml/qqmlextensionplugin.h>

#include "base/Globalization/ResourceLoader.h"

// Statically linked QML plugins must be named here, or the scenes' imports of these modules would
// not be found.
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ThemesPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_UIPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_PlatformPlugin)

namespace Tovrin::Search::Controls::Testing {
namespace {

// Qt calls the message handler on whichever thread logs, so the list is touched only under this
// lock.
std::mutex warningsMutex;
QStringList warnings;

void Record(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    // A note from another thread says which: Qt's own threads carry names.
    QString where = QStringLiteral("%1:%2").arg(QString::fromLatin1(context.file)).arg(context.line);
    // Messages can come before the application object exists, hence the check before asking for
    // its thread.
    if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread())
        where += QStringLiteral(", thread \"%1\"").arg(QThread::currentThread()->objectName());
    const std::lock_guard lock(warningsMutex);
    // Filling both places in one call keeps a "%2" inside the message itself from being replaced.
    warnings.append(QStringLiteral("%1 (%2)").arg(message, where));
}

} // namespace

WarningGuard::WarningGuard()
    : _previous(qInstallMessageHandler(Record))
{}

WarningGuard::~WarningGuard()
{
    qInstallMessageHandler(_previous);
}

QStringList WarningGuard::Take()
{
    const std::lock_guard lock(warningsMutex);
    // Empties the list as it hands it out, so a test that expects warnings takes them before
    // TearDown would fail on them.
    return std::exchange(warnings, {});
}

QmlWindow::QmlWindow()
{
    Globalization::ResourceLoader::SetLanguage(QStringLiteral("en")); // the texts, as the program loads them
    _engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

QmlWindow::~QmlWindow()
{
    _root.reset();
    _window.reset();
}

void QmlWindow::CloseAndCheckWarnings()
{
    _root.reset();
    _window.reset();
    // Runs what the closing left queued, so that its warnings are counted too.
    QCoreApplication::processEvents();
    for (const QString& warning : _warnings.Take())
        ADD_FAILURE() << "QML warning: " << warning.toStdString();
}

QQuickItem* QmlWindow::Load(const QByteArray& qml, QSize size)
{
    QQmlComponent component(&_engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/scene/Scene.qml")));
    _window = std::make_unique<QQuickWindow>();
    _window->resize(size);
    // Creation is split so that the item is already in the window when completeCreate runs the
    // Component.onCompleted handlers.
    QObject* created = component.beginCreate(_engine.rootContext());
    _root.reset(qobject_cast<QQuickItem*>(created));
    if (!_root) {
        // A root that is no QQuickItem leaves _root null, so nothing else would delete it.
        delete created;
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    // Sets the visual parent only; _root still owns the item.
    _root->setParentItem(_window->contentItem());
    component.completeCreate();
    _root->setSize(size);
    _window->show();
    _window->requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(_window.get()));
    EXPECT_TRUE(QTest::qWaitForWindowActive(_window.get()));
    return _root.get();
}

QQuickItem* QmlWindow::Descendant(QQuickItem* parent, const QString& name)
{
    for (QQuickItem* child : parent->childItems()) {
        if (child->objectName() == name)
            return child;
        if (auto* found = Descendant(child, name))
            return found;
    }
    return nullptr;
}

QPoint QmlWindow::CentreOf(const QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

void QmlWindow::Click(const QQuickItem* item)
{
    QTest::mouseClick(_window.get(), Qt::LeftButton, Qt::NoModifier, CentreOf(item));
}

void QmlWindow::Type(const QString& text)
{
    // toLatin1 gives 0 for a character outside Latin-1, so the text must stay within it.
    for (const QChar c : text)
        QTest::keyClick(_window.get(), c.toLatin1());
}

void QmlWindow::Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(_window.get(), key, modifiers);
}

} // namespace Tovrin::Search::Controls::Testing
