#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "Views/Templates/PictureServer.h"
#include "Views/tests/AppWindow.h"
#include "app/ImagePageTesting.h"
#include "platform/mvvm/NavigationService.h"
#include "support/Await.h"

namespace Tovrin::Search::Views {
namespace {

namespace Images = Serp::Models::Images;
using App::ViewModels::ImagesVerticalViewModel;
using Tovrin::Testing::WaitUntil;

/// The images tab and the image page in the app's window at the narrowest width the app is made
/// for, their pictures 1-bit palette PNGs from the local server.
class NarrowImagesTest : public Search::Testing::ImagePageFixture
{
protected:
    NarrowImagesTest()
        : ImagePageFixture(360)
    {}

    void Show(int count)
    {
        auto answer = std::make_shared<Images::ImagesVerticalModel>();
        for (int i = 0; i < count; ++i) {
            Images::ImageModel image;
            image.Thumb = Serp::Models::ImageCellModel{};
            image.Thumb->Url = pictures.Address() + QStringLiteral("one-bit-thumb%1.png").arg(i);
            Images::ImageSourceModel source;
            source.Image = Serp::Models::ImageCellModel{};
            source.Image->Url = pictures.Address() + QStringLiteral("one-bit-full%1.png").arg(i);
            source.VisibleUrl = Serp::Models::TextCellModel{};
            source.VisibleUrl->Value = QStringLiteral("site%1.example").arg(i);
            image.Sources.push_back(source);
            answer->Items.push_back(image);
        }
        tab = &AnswerWith(answer);
        auto& navigation = *container.Get<Mvvm::NavigationService>();
        container.Instance<App::ViewModels::MainViewModel>(main);
        navigation.NavigateTo<App::ViewModels::MainViewModel>();
        root = Testing::MakeAppWindow(engine, navigation, error);
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window) << error.toStdString();
        window->resize(360, 720);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    /// The items of that name in the window, in the order of the tree.
    QList<QQuickItem*> All(const QString& name) const
    {
        QList<QQuickItem*> found;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (item->objectName() == name && item->isVisible())
                found.append(item);
            for (auto* child : item->childItems())
                visit(child);
        };
        visit(window->contentItem());
        return found;
    }
    /// Whether the middle of the item, as the window draws it, is all of one colour.
    bool ShowsColour(QQuickItem* item, QRgb colour) const
    {
        const QImage frame = window->grabWindow();
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const qreal ratio = frame.width() / static_cast<qreal>(window->width());
        const QRect middle =
            QRectF(box.center() - QPointF(box.width() / 4, box.height() / 4), box.size() / 2).toAlignedRect();
        for (int y = middle.top(); y <= middle.bottom(); ++y)
            for (int x = middle.left(); x <= middle.right(); ++x) {
                const QRgb pixel = frame.pixel(int(x * ratio), int(y * ratio));
                if (std::abs(qRed(pixel) - qRed(colour)) > 3 ||
                    std::abs(qGreen(pixel) - qGreen(colour)) > 3 ||
                    std::abs(qBlue(pixel) - qBlue(colour)) > 3)
                    return false;
            }
        return !middle.isEmpty();
    }

    App::ViewModels::PictureServer pictures;
    QQmlEngine engine;
    QString error;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    ImagesVerticalViewModel* tab = nullptr;
};

// On a 360 px window the tab's grid has the page column's 328 px: three thumbnails fill a row,
// each as large as its cell allows and never more than the view model's width.
TEST_F(NarrowImagesTest, ThreeThumbnailsFillARowAtTheSizeTheGridGives)
{
    Show(6);
    QList<QQuickItem*> thumbnails;
    ASSERT_TRUE(WaitUntil([&] { return (thumbnails = All(u"thumbnail"_qs)).size() == 6; }));
    auto* grid = thumbnails.front()->parentItem();
    while (grid && !grid->inherits("QQuickGridView"))
        grid = grid->parentItem();
    ASSERT_TRUE(grid);
    const qreal cell = grid->property("cellWidth").toReal();
    EXPECT_GE(3 * cell, grid->width() - 3) << "three cells fill the grid's width";
    EXPECT_LE(3 * cell, grid->width());
    const int side = std::min((*tab)[0].ThumbWidth(), static_cast<int>(cell) - 2);
    EXPECT_GT(side, 100) << "not shrunk by the page's margins twice";
    for (auto* thumbnail : thumbnails) {
        EXPECT_EQ(thumbnail->width(), side);
        EXPECT_EQ(thumbnail->height(), side);
    }
    // A row: three thumbnails side by side, one cell apart, inside the grid.
    const auto left = [&](int i) { return thumbnails[i]->mapToItem(grid, QPointF(0, 0)); };
    EXPECT_DOUBLE_EQ(left(1).x() - left(0).x(), cell);
    EXPECT_DOUBLE_EQ(left(2).x() - left(1).x(), cell);
    EXPECT_DOUBLE_EQ(left(3).y() - left(0).y(), cell);
    EXPECT_GE(left(0).x(), 0);
    EXPECT_LE(left(2).x() + side, grid->width());
}

// A 1-bit palette picture, scaled down to a thumbnail and to the image page, shows its colour.
TEST_F(NarrowImagesTest, OneBitPalettePicturesShowTheirColourInTheListAndOnThePage)
{
    Show(3);
    QList<QQuickItem*> thumbnails;
    ASSERT_TRUE(WaitUntil([&] {
        thumbnails = All(u"thumbnail"_qs);
        return thumbnails.size() == 3 && std::ranges::all_of(thumbnails, [](QQuickItem* item) {
                   return item->property("status").toInt() == 1; // Image.Ready
               });
    }));
    // Each fades in once decoded.
    for (auto* thumbnail : thumbnails)
        EXPECT_TRUE(WaitUntil(
            [&] { return ShowsColour(thumbnail, App::ViewModels::PictureServer::OneBitColour()); }));

    (*tab)[1].ClickCommand()->execute();
    QQuickItem* viewer = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        // The page's pictures stand side by side: the one in sight is the tapped one.
        viewer = nullptr;
        for (auto* candidate : All(u"viewer"_qs)) {
            const QPointF centre =
                candidate->mapToScene(QPointF(candidate->width() / 2, candidate->height() / 2));
            if (QRectF(0, 0, window->width(), window->height()).contains(centre))
                viewer = candidate;
        }
        if (!viewer)
            return false;
        auto* image = qvariant_cast<QQuickItem*>(viewer->property("image"));
        return image && image->isVisible() && image->property("status").toInt() == 1;
    }));
    auto* image = qvariant_cast<QQuickItem*>(viewer->property("image"));
    EXPECT_LT(image->property("sourceSize").toSize().width(), 1000) << "decoded at the size shown";
    // Once the page has slid in.
    EXPECT_TRUE(
        WaitUntil([&] { return ShowsColour(image, App::ViewModels::PictureServer::OneBitColour()); }));
}

} // namespace
} // namespace Tovrin::Search::Views
