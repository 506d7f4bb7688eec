#include <gtest/gtest.h>
#include <memory>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "QmlScene.h"
#include "Views/Templates/PictureServer.h"
#include "Views/tests/AppWindow.h"
#include "app/ImagePageTesting.h"
#include "platform/mvvm/NavigationService.h"

namespace Tovrin::Search::Views {
namespace {

namespace Images = Serp::Models::Images;
using App::ViewModels::ImagesVerticalViewModel;
using App::ViewModels::ImagesViewModel;
using App::ViewModels::IVerticalViewModel;
using Tovrin::Testing::WaitUntil;

Serp::Models::TextCellModel Cell(QString value)
{
    Serp::Models::TextCellModel cell;
    cell.Value = std::move(value);
    return cell;
}

/// The image page in the app's window, opened from a thumbnail of the real images tab: the
/// pictures come from a local server, some of whose addresses give no picture.
class ImagesViewTest : public Search::Testing::ImagePageFixture
{
protected:
    ImagesViewTest()
        : ImagePageFixture(1000)
    {}

    Images::ImageSourceModel Source(const QString& path, const QString& site) const
    {
        Images::ImageSourceModel source;
        source.Image = Serp::Models::ImageCellModel{};
        source.Image->Url = pictures.Address() + path;
        source.VisibleUrl = Cell(site);
        return source;
    }

    /// Answers a search with three pictures, the second one's first sources those that fail
    /// (one broken by default), and opens the page from the thumbnail at `index`.
    void OpenAt(int index, const QStringList& failing = {u"broken.png"_qs})
    {
        auto answer = std::make_shared<Images::ImagesVerticalModel>();
        for (int i = 0; i < 3; ++i) {
            Images::ImageModel image;
            image.Thumb = Serp::Models::ImageCellModel{};
            image.Thumb->Url = pictures.Address() + QStringLiteral("thumb%1.png").arg(i);
            if (i == 1)
                for (const QString& path : failing)
                    image.Sources.push_back(Source(path, u"gone.example"_qs));
            image.Sources.push_back(
                Source(QStringLiteral("full%1.png").arg(i), QStringLiteral("site%1.example").arg(i)));
            answer->Items.push_back(image);
        }
        auto& tab = AnswerWith(answer);

        auto& navigation = *container.Get<Mvvm::NavigationService>();
        QString error;
        root = Testing::MakeAppWindow(engine, navigation, error);
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window) << error.toStdString();
        window->resize(400, 720);
        window->show();
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));

        tab[index].ClickCommand()->execute();
        images = std::dynamic_pointer_cast<ImagesViewModel>(navigation.Current());
        ASSERT_TRUE(images);
        ASSERT_TRUE(WaitUntil([&] { return Find("pictures") != nullptr; }));
    }
    /// The first item of that name in the window's visual tree (the pages are made by the stack).
    QQuickItem* Find(const char* name) const
    {
        return window
                   ? Controls::Testing::QmlScene::Descendant(window->contentItem(), QString::fromLatin1(name))
                   : nullptr;
    }
    QString Domain() const
    {
        return Find("domain") ? Find("domain")->property("text").toString() : QString();
    }
    void TearDown() override
    {
        root.reset();
        QCoreApplication::processEvents();
        for (const QString& warning : warnings.Take())
            ADD_FAILURE() << "QML warning: " << warning.toStdString();
    }

    App::ViewModels::PictureServer pictures;
    Controls::Testing::WarningGuard warnings;
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    std::shared_ptr<ImagesViewModel> images;
};

TEST_F(ImagesViewTest, ShowsTheTappedPictureFromItsFirstWorkingSourceAndMovesOn)
{
    OpenAt(1);
    EXPECT_EQ(images->SelectedIndex(), 1);
    ASSERT_TRUE(WaitUntil([&] { return Domain() == u"site1.example"_qs; }))
        << "the broken source gives way to the next: " << Domain().toStdString();
    EXPECT_FALSE(images->SelectedItem()->LoadingFailedVisibility());
    for (const QString& warning : warnings.Take())
        EXPECT_TRUE(warning.contains(u"broken.png"_qs))
            << "only the broken picture's report: " << warning.toStdString();

    QTest::keyClick(window, Qt::Key_Right);
    ASSERT_TRUE(WaitUntil([&] { return images->SelectedIndex() == 2; }));
    EXPECT_TRUE(WaitUntil([&] { return Domain() == u"site2.example"_qs; }));
    auto* previous = Find("previous");
    ASSERT_TRUE(previous);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      previous->mapToScene(QPointF(previous->width() / 2, previous->height() / 2)).toPoint());
    EXPECT_TRUE(WaitUntil([&] { return images->SelectedIndex() == 1; }));
    auto* pictures = Find("pictures");
    EXPECT_TRUE(WaitUntil([&] { return pictures->property("currentIndex").toInt() == 1; }));
}

// Left by a back, the page slides out after its view model has gone; it reads nothing of it.
TEST_F(ImagesViewTest, APageLeftForGoodEndsQuietly)
{
    OpenAt(0);
    auto& navigation = *container.Get<Mvvm::NavigationService>();
    auto* pages = Find("pages");
    ASSERT_TRUE(pages);
    // A second image page over the first, from the tab's next thumbnail.
    dynamic_cast<ImagesVerticalViewModel&>(*main->Verticals().At(0))[2].ClickCommand()->execute();
    ASSERT_TRUE(WaitUntil(
        [&] { return pages->property("depth").toInt() == 2 && !pages->property("busy").toBool(); }));
    images.reset();
    navigation.GoBack();
    ASSERT_TRUE(WaitUntil(
        [&] { return pages->property("depth").toInt() == 1 && !pages->property("busy").toBool(); }));
    for (const QString& warning : warnings.Take())
        EXPECT_TRUE(warning.contains(u"broken.png"_qs)) << warning.toStdString();
}

TEST_F(ImagesViewTest, AnEnormousPictureGivesWayToTheNextSource)
{
    // A header that claims 100,000 x 100,000 pixels, then a real picture beyond the decode limit.
    // The loader reports each by its address, or its refusal of the size; nothing else is said.
    OpenAt(1, {u"claims.png"_qs, u"enormous.png"_qs});
    ASSERT_TRUE(WaitUntil([&] { return Domain() == u"site1.example"_qs; }))
        << "each refused picture gives way to the next: " << Domain().toStdString();
    EXPECT_FALSE(images->SelectedItem()->LoadingFailedVisibility());
    auto* viewer = Find("viewer");
    ASSERT_TRUE(viewer);
    EXPECT_TRUE(
        WaitUntil([&] { return qvariant_cast<QQuickItem*>(viewer->property("image"))->isVisible(); }));
    for (const QString& warning : warnings.Take())
        EXPECT_TRUE(warning.contains(u"claims.png"_qs) || warning.contains(u"enormous.png"_qs) ||
                    warning.contains(u"exceeds the current allocation limit"_qs))
            << "only the refused pictures' reports: " << warning.toStdString();
}

} // namespace
} // namespace Tovrin::Search::Views
