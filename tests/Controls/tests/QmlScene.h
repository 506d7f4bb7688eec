#pragma once

#include <gtest/gtest.h>
#include <memory>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>

#include "support/Await.h"

namespace Tovrin::Search::Controls {
using Tovrin::Testing::Await;
using Tovrin::Testing::WaitUntil;
} // namespace Tovrin::Search::Controls

namespace Tovrin::Search::Controls::Testing {

/// Any QML warning during a test fails it.
class WarningGuard
{
public:
    WarningGuard();
    ~WarningGuard();
    QStringList Take();

private:
    QtMessageHandler _previous;
};

/// A real window holding one QML scene, driven with Qt Test's key and mouse events; a fixture
/// of its own or a part of one whose base is another fixture.
class QmlWindow
{
public:
    QmlWindow();
    ~QmlWindow();
    QmlWindow(const QmlWindow&) = delete;
    QmlWindow& operator=(const QmlWindow&) = delete;

    /// Loads the scene (imports included) into a shown window of the given size.
    QQuickItem* Load(const QByteArray& qml, QSize size = {400, 600});
    template <class T = QQuickItem> T* Find(const char* objectName) const
    {
        auto* found = _root ? _root->findChild<T*>(QString::fromLatin1(objectName)) : nullptr;
        EXPECT_TRUE(found) << objectName;
        return found;
    }
    /// The first item of that name among an item's visual descendants, delegates included.
    static QQuickItem* Descendant(QQuickItem* parent, const QString& name);
    /// The centre of an item in window coordinates.
    static QPoint CentreOf(const QQuickItem* item);
    /// Whether the item is one of the app's buttons (a ButtonBase, which runs a `command`).
    static bool IsButton(const QQuickItem* item)
    {
        return item->metaObject()->indexOfProperty("command") >= 0;
    }
    void Click(const QQuickItem* item);
    void Type(const QString& text);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    /// Closes the scene and fails the test on every QML warning it gave.
    void CloseAndCheckWarnings();

protected:
    WarningGuard _warnings;
    QQmlEngine _engine;
    std::unique_ptr<QQuickWindow> _window;
    std::unique_ptr<QQuickItem> _root;
};

class QmlScene : public testing::Test, public QmlWindow
{
protected:
    void TearDown() override { CloseAndCheckWarnings(); }
};

} // namespace Tovrin::Search::Controls::Testing
