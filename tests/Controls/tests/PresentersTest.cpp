#include <algorithm>
#include <gtest/gtest.h>
#include <httplib.h>
#include <string>
#include <thread>

#include <QBuffer>
#include <QImage>

#include "Controls/Confirmation.h"
#include "Controls/NoticeHost.h"
#include "QmlScene.h"
#include "platform/BackRequests.h"
#include "platform/Errors.h"
#include "support/BlankPng.h"

namespace Tovrin::Search::Controls {
namespace {

using NotificationTest = Testing::QmlScene;

TEST_F(NotificationTest, TheFirstNotificationInTheWindowPlaysTheNotice)
{
    Load(R"(
        import QtQuick
        import Tovrin.Search.Controls
        Item {
            Item { Notification { objectName: "deep" } }
            Notification { objectName: "first"; width: 300 }
        }
    )");
    WindowNoticePresenter presenter(*_window);
    presenter.ShowNotice(QStringLiteral("Link copied"));
    EXPECT_EQ(Find("first")->property("text").toString(), "Link copied");
    EXPECT_TRUE(Find("deep")->property("text").toString().isEmpty());
    EXPECT_TRUE(WaitUntil([&] { return Find("first")->isVisible(); }));
}

TEST_F(NotificationTest, AWindowWithoutNotificationIgnoresNotices)
{
    Load("import QtQuick\nItem {}");
    WindowNoticePresenter presenter(*_window);
    presenter.ShowNotice(QStringLiteral("Link copied"));
}

class ConfirmationTest : public Testing::QmlScene
{
protected:
    void SetUp() override { Load("import QtQuick\nItem {}"); }
    // The button with this caption in the open dialog.
    QQuickItem* Button(const QString& caption) { return Button(_window->contentItem(), caption); }
    static QQuickItem* Button(QQuickItem* under, const QString& caption)
    {
        for (auto* item : under->childItems()) {
            if (Testing::QmlScene::IsButton(item) && item->property("text").toString() == caption &&
                item->isVisible())
                return item;
            if (auto* found = Button(item, caption))
                return found;
        }
        return nullptr;
    }
};

TEST_F(ConfirmationTest, RunsTheActionOnYesOnly)
{
    ConfirmationPresenter presenter(_engine, *_window);
    for (const auto& [caption, expected] : {std::pair{"Yes", 1}, std::pair{"No", 0}}) {
        int ran = 0;
        auto shown = presenter.ShowConfirmationAsync(QStringLiteral("Clear the history?"), [&ran] { ++ran; });
        ASSERT_TRUE(WaitUntil([&] { return Button(caption) != nullptr; })) << caption;
        ASSERT_TRUE(
            WaitUntil([&] { return Button(caption)->isEnabled() && Button(caption)->opacity() == 1; }));
        Click(Button(caption));
        Await(std::move(shown));
        EXPECT_EQ(ran, expected) << caption;
    }
}

/// While the question is open, Escape answers it no and is no back request for the page below;
/// once it is closed, Escape goes back again.
TEST_F(ConfirmationTest, EscapeAnswersTheQuestionInsteadOfGoingBack)
{
    Platform::BackRequests back;
    back.Watch(*_window);
    int backs = 0;
    QObject::connect(&back, &Platform::IBackRequests::backRequested,
                     [&](Platform::BackRequestedEventArgs* args) {
                         ++backs;
                         args->handled = true; // as a page with something to close does
                     });
    ConfirmationPresenter presenter(_engine, *_window);
    int ran = 0;
    auto shown = presenter.ShowConfirmationAsync(QStringLiteral("Clear the history?"), [&ran] { ++ran; });
    ASSERT_TRUE(WaitUntil([&] { return Button("Yes") != nullptr; }));

    Key(Qt::Key_Escape);
    ASSERT_TRUE(WaitUntil([&] { return Button("Yes") == nullptr; })) << "Escape closed the question";
    Await(std::move(shown));
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(backs, 0) << "the page below kept what it shows";

    Key(Qt::Key_Escape);
    EXPECT_EQ(backs, 1);
}

TEST_F(ConfirmationTest, EmptyTextOrNoActionIsAnArgumentErrorBeforeAnyDialog)
{
    ConfirmationPresenter presenter(_engine, *_window);
    try {
        Await(presenter.ShowConfirmationAsync(QString(), [] {}));
        ADD_FAILURE() << "no error";
    } catch (const ArgumentException& error) {
        EXPECT_EQ(error.ParamName(), "text");
    }
    try {
        Await(presenter.ShowConfirmationAsync(QStringLiteral("Sure?"), {}));
        ADD_FAILURE() << "no error";
    } catch (const ArgumentException& error) {
        EXPECT_EQ(error.ParamName(), "yesAction");
    }
    EXPECT_EQ(Button("Yes"), nullptr);
}

QByteArray FilledPng(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    image.save(&buffer, "PNG");
    return bytes;
}

/// Serves PNG pictures of the size in the path ("/400x300.png") and 64 px squares of the colour
/// in the path ("/colour/12-200-40.png", any query ignored); any other path is missing.
/// "/blank-WxH.png" is a blank picture that compresses to almost nothing however large it is,
/// "/interlaced-WxH.png" the same interlaced (decoded only whole), "/claims-WxH.png" a short file
/// whose header alone gives that size.
class PictureServer
{
public:
    PictureServer()
    {
        _server.Get(R"(/(blank|interlaced|claims)-(\d+)x(\d+)\.png)",
                    [](const httplib::Request& request, httplib::Response& response) {
                        using Tovrin::Testing::PngRows;
                        const QSize size(std::stoi(request.matches[2]), std::stoi(request.matches[3]));
                        const PngRows rows = request.matches[1] == "claims"       ? PngRows::First
                                             : request.matches[1] == "interlaced" ? PngRows::Interlaced
                                                                                  : PngRows::Whole;
                        const QByteArray png = Tovrin::Testing::BlankPng(size, rows);
                        response.set_content(png.toStdString(), "image/png");
                    });
        _server.Get(R"(/(\d+)x(\d+)\.png)", [](const httplib::Request& request, httplib::Response& response) {
            const QByteArray bytes =
                FilledPng(std::stoi(request.matches[1]), std::stoi(request.matches[2]), QColor(14, 90, 90));
            response.set_content(bytes.toStdString(), "image/png");
        });
        _server.Get(R"(/colour/(\d+)-(\d+)-(\d+)\.png)",
                    [](const httplib::Request& request, httplib::Response& response) {
                        const QColor colour(std::stoi(request.matches[1]), std::stoi(request.matches[2]),
                                            std::stoi(request.matches[3]));
                        response.set_content(FilledPng(64, 64, colour).toStdString(), "image/png");
                    });
        // httplib drops a request sent before the answer to the previous one (as the picture
        // loader sends them on a connection kept open) and answers the next in its place: one
        // answer per connection keeps each picture its own.
        _server.set_keep_alive_max_count(1);
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }
    ~PictureServer()
    {
        _server.stop();
        _thread.join();
    }
    QString Url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(_port).arg(path);
    }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

class PictureTest : public Testing::QmlScene
{
protected:
    /// Whether a viewer or a thumbnail shows its picture.
    static bool Shown(const QQuickItem* item)
    {
        if (auto* image = qvariant_cast<QQuickItem*>(item->property("image")))
            return image->isVisible();
        return item->property("status").toInt() == 1; // Image.Ready
    }

    PictureServer server;
};

TEST_F(PictureTest, ViewerKeepsTheNaturalSizeUnlessThePictureIsLarger)
{
    Load(R"(
        import QtQuick
        import Tovrin.Search.Controls
        Item { ImageViewer { objectName: "viewer"; width: 200; height: 400 } }
    )");
    auto* viewer = Find("viewer");
    auto* image = qvariant_cast<QQuickItem*>(viewer->property("image"));
    const auto decoded = [&] { return QSizeF(image->implicitWidth(), image->implicitHeight()); };
    // The decoded size is the size shown: a larger picture is decoded at the viewer's size, never
    // whole, and a smaller one at its own, never enlarged to the viewer.
    const struct
    {
        const char* path;
        QSizeF viewer;
        bool fitted;
        QSizeF shown;
    } cases[] = {
        {"400x300.png", {200, 400}, true, {200, 150}},
        {"100x100.png", {200, 400}, false, {100, 100}},
        {nullptr, {50, 80}, true, {50, 50}}, // turned or resized: decided and decoded again
        {"300x1200.png", {200, 400}, true, {100, 400}},
        {"150x60.png", {200, 400}, false, {150, 60}},
        // 400 MB decoded whole, beyond what Qt decodes; read a row at a time into the bound
        {"blank-10000x10000.png", {200, 400}, true, {200, 200}},
    };
    for (const auto& c : cases) {
        const std::string what = c.path ? c.path : "resized";
        viewer->setSize(c.viewer);
        if (c.path)
            viewer->setProperty("source", server.Url(c.path));
        EXPECT_FALSE(image->isVisible()) << what << ": hidden until decoded for this size";
        ASSERT_TRUE(WaitUntil([&] { return image->isVisible(); })) << what;
        EXPECT_EQ(viewer->property("fitted").toBool(), c.fitted) << what;
        EXPECT_EQ(decoded(), c.shown) << what;
        EXPECT_EQ(image->size(), c.shown) << what;
    }

    _root.reset(); // the viewer ends, and with it what it listened to
    _window->resize(500, 300);
    QCoreApplication::processEvents();
}

TEST_F(PictureTest, EnormousPicturesLeaveTheQuietPlaceholder)
{
    Load(R"(
        import QtQuick
        import Tovrin.Search.Controls
        Item {
            ImageViewer { objectName: "viewer"; width: 200; height: 400 }
            WebImage { objectName: "thumbnail"; width: 96; height: 96 }
        }
    )");
    // A header that claims more than can be held, and a real picture beyond the decode limit
    // that can only be decoded whole (400 MB): neither is decoded, each leaves the placeholder.
    for (const char* path : {"claims-100000x100000.png", "interlaced-10000x10000.png"}) {
        for (const char* name : {"viewer", "thumbnail"}) {
            Find(name)->setProperty("source", server.Url(path));
            EXPECT_TRUE(WaitUntil([&] { return Find(name)->property("failed").toBool(); }))
                << name << ": " << path;
            Find(name)->setProperty("source", server.Url("40x30.png"));
            EXPECT_TRUE(WaitUntil([&] { return Shown(Find(name)); })) << name << ": the next picture shows";
        }
    }
    // The loader reports each refused picture (by its address, or its refusal of the size), and
    // nothing else is said.
    const QStringList warnings = _warnings.Take();
    EXPECT_TRUE(std::all_of(warnings.begin(), warnings.end(), [](const QString& w) {
        return w.contains("claims-100000x100000.png") || w.contains("interlaced-10000x10000.png") ||
               w.contains("exceeds the current allocation limit");
    })) << warnings.join('\n').toStdString();
}

TEST_F(PictureTest, WebImageLoadsWebAddressesOnlyAndFailsQuietly)
{
    Load(R"(
        import QtQuick
        import Tovrin.Search.Controls
        Item {
            WebImage { objectName: "good"; width: 64; height: 48 }
            WebImage { objectName: "missing"; width: 64; height: 48 }
            WebImage { objectName: "local"; width: 64; height: 48; source: "file:///etc/hostname" }
            WebImage { objectName: "none"; width: 64; height: 48 }
        }
    )");
    Find("good")->setProperty("source", server.Url("640x480.png"));
    Find("missing")->setProperty("source", server.Url("missing.png"));
    ASSERT_TRUE(WaitUntil([&] { return Find("good")->property("status").toInt() == 1; })); // Image.Ready
    ASSERT_TRUE(WaitUntil([&] { return Find("missing")->property("failed").toBool(); }));
    EXPECT_TRUE(Find("local")->property("failed").toBool());
    EXPECT_FALSE(Find("none")->property("failed").toBool());
    QQuickItem* shown = nullptr; // the picture itself
    for (auto* child : Find("good")->childItems())
        if (child->inherits("QQuickImage"))
            shown = child;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->property("sourceSize").toSize(), QSize(64, 48)) << "decoded at the shown size";
    // The refused address and the missing picture are reported, as the converters do.
    const QStringList warnings = _warnings.Take();
    EXPECT_TRUE(std::all_of(warnings.begin(), warnings.end(), [](const QString& w) {
        return w.contains("missing.png") || w.contains("hostname");
    })) << warnings.join('\n').toStdString();
}

// A picture fitted into a box of other proportions rounds the corners of the picture as shown,
// not those of the box: the bands beside it keep what lies under the box.
TEST_F(PictureTest, AFittedPictureRoundsItsOwnCorners)
{
    Load(R"(
        import QtQuick
        import Tovrin.Search.Controls
        Rectangle {
            color: "#ffffff"
            WebImage {
                objectName: "picture"
                width: 100
                height: 100
                radius: 10
                cornerColor: "#ff0000"
                fillMode: Image.PreserveAspectFit
            }
        }
    )");
    auto* picture = Find("picture");
    picture->setProperty("source", server.Url(QStringLiteral("200x100.png")));
    ASSERT_TRUE(WaitUntil([&] {
        for (auto* child : picture->childItems())
            if (child->inherits("QQuickImage"))
                return picture->property("status").toInt() == 1 && child->opacity() == 1;
        return false;
    }));
    const QImage shot = _window->grabWindow();
    const auto at = [&](int x, int y) { return shot.pixelColor(QPoint(x, y) * shot.devicePixelRatio()); };
    EXPECT_EQ(at(50, 50), QColor(14, 90, 90)) << "the picture";
    EXPECT_EQ(at(1, 26), QColor("#ff0000")) << "the picture's own corner is rounded";
    EXPECT_EQ(at(1, 1), QColor("#ffffff")) << "the band above it is left as it is";
}

// Many pictures loading at once, each resized while its load is under way (as a page laid out
// again does, which cancels the load and starts another): every one shows its own picture,
// never another's.
TEST_F(PictureTest, WebImagesEachShowTheirOwnPictureWhileResizedDuringTheLoad)
{
    constexpr int count = 48;
    Load(R"(
        import QtQuick
        import Tovrin.Search.Controls
        Grid {
            property var addresses: []
            property real side: 40
            columns: 8
            Repeater {
                objectName: "cells"
                model: parent.addresses
                WebImage {
                    required property string modelData
                    width: parent.side
                    height: parent.side
                    radius: 0
                    source: modelData
                }
            }
        }
    )",
         {400, 600});
    auto* cells = Find("cells");
    const auto cellAt = [&](int index) {
        QQuickItem* cell = nullptr;
        QMetaObject::invokeMethod(cells, "itemAt", Q_RETURN_ARG(QQuickItem*, cell), Q_ARG(int, index));
        return cell;
    };
    const auto colourOf = [](int round, int index) {
        return QColor(index * 5, (round * 37) % 256, 255 - index * 5);
    };
    for (int round = 0; round < 12; ++round) {
        QStringList addresses;
        for (int index = 0; index < count; ++index) {
            const QColor colour = colourOf(round, index);
            addresses << server.Url(QStringLiteral("colour/%1-%2-%3.png")
                                        .arg(colour.red())
                                        .arg(colour.green())
                                        .arg(colour.blue()));
        }
        _root->setProperty("addresses", addresses);
        _root->setProperty("side", 40 + (round % 2) * 8);
        QCoreApplication::processEvents(); // the loads are under way
        _root->setProperty("side", 44 + (round % 2) * 8);
        ASSERT_TRUE(WaitUntil([&] {
            for (int index = 0; index < count; ++index) {
                auto* cell = cellAt(index);
                if (!cell || cell->property("status").toInt() != 1) // Image.Ready
                    return false;
                for (auto* child : cell->childItems())
                    if (child->inherits("QQuickImage") && child->opacity() < 1)
                        return false;
            }
            return true;
        })) << "round "
            << round;
        const QImage shot = _window->grabWindow();
        for (int index = 0; index < count; ++index) {
            auto* cell = cellAt(index);
            const QPointF centre = cell->mapToScene({cell->width() / 2, cell->height() / 2});
            const QColor shown = shot.pixelColor((centre * shot.devicePixelRatio()).toPoint());
            const QColor wanted = colourOf(round, index);
            EXPECT_LE(std::abs(shown.red() - wanted.red()) + std::abs(shown.green() - wanted.green()) +
                          std::abs(shown.blue() - wanted.blue()),
                      6)
                << "round " << round << ", picture " << index << " shows " << shown.name().toStdString()
                << " for " << wanted.name().toStdString();
        }
    }
}

} // namespace
} // namespace Tovrin::Search::Controls
