/*
 * Tests the images, video and news story tabs by loading each view over a view model filled with
 * one page of data. Thumbnails come from a local picture server, so their loading and failing can
 * be awaited, and taps are checked through the recording launcher. View models are handed to Keep,
 * which holds them until TearDown has dealt with the scene. List rows are reached through ItemAt,
 * which scrolls to a row and forces its layout before returning it.
 */
#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

#include "Controls/tests/QmlScene.h"
#include "Views/Templates/PictureServer.h"
#include "app/MediaTesting.h"
#include "app/ViewModels/Images/ImagesVerticalViewModel.h"
#include "app/ViewModels/News/NewsVerticalViewModels.h"
#include "app/ViewModels/Video/VideoVerticalViewModel.h"

namespace Tovrin::Search::App::ViewModels {
namespace {

using Controls::Testing::QmlScene;
using Testing::Picture;
using Testing::Text;
using Tovrin::Testing::WaitUntil;
namespace News = Serp::Models::News;

/// A media tab's view over its view model, in a real window.
class MediaTemplatesTest : public QmlScene
{
protected:
    // The context property must be set before loading, since the view binds to "tab" while it is
    // being created. The pointer is not owned here, so the caller keeps the view model alive,
    // usually through Keep.
    QQuickItem* LoadTab(const char* view, QObject* viewModel)
    {
        _engine.rootContext()->setContextProperty(QStringLiteral("tab"), viewModel);
        return Load(QByteArray(R"(
            import QtQuick
            import Tovrin.Search.Views.Templates
            )") + view + " { objectName: \"tab\"; viewModel: tab }",
                    {400, 700});
    }
    /// The delegate of the list's item at `index`, laid out in view.
    QQuickItem* ItemAt(int index)
    {
        // The first pass works from estimated positions. Making the delegates can change the
        // sizes, so the second pass positions again with the real ones. The last argument, 0, is
        // the mode Beginning, which puts the item at the top of the view.
        for (int pass = 0; pass < 2; ++pass) {
            QMetaObject::invokeMethod(_root.get(), "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 0));
            QMetaObject::invokeMethod(_root.get(), "forceLayout");
            QCoreApplication::processEvents();
        }
        // Stays null when the view has no delegate for the index; Named turns that into a recorded
        // failure.
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(_root.get(), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                                  Q_ARG(int, index));
        return item;
    }
    // Searches the QObject children, not the visual ones. A null item or an unknown name records a
    // failure and returns null.
    static QQuickItem* Named(QQuickItem* item, const char* name)
    {
        auto* found = item ? item->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_TRUE(found) << name;
        return found;
    }
    /// Keeps the tab's view model until the scene is gone.
    template <class T> T& Keep(std::unique_ptr<T> viewModel)
    {
        // The reference is taken before the pointer is moved. It stays valid when the vector
        // grows, because only the pointers are moved and not the view models.
        auto& kept = *viewModel;
        _kept.push_back(std::move(viewModel));
        return kept;
    }
    // The order matters: the base class deals with the scene first, and only then are the view
    // models that its bindings read destroyed.
    void TearDown() override
    {
        QmlScene::TearDown();
        _kept.clear();
    }
    static QString TextOf(QQuickItem* item) { return item ? item->property("text").toString() : QString(); }

    PictureServer pictures;
    Container container;
    Testing::MediaServices services{container};
    Tovrin::Testing::FakeDeviceInfo screen{360};
    // Declared after the services, so whatever is still held here is destroyed before them.
    std::vector<std::unique_ptr<QObject>> _kept;
};

TEST_F(MediaTemplatesTest, ThumbnailsAreSquaresOfTheirWidthAndLoad)
{
    auto& images =
        Keep(std::make_unique<ImagesVerticalViewModel>(services.serp, services.tombstoning, screen));
    auto page = std::make_shared<Serp::Models::Images::ImagesVerticalModel>();
    for (int i = 0; i < 4; ++i) {
        Serp::Models::Images::ImageModel image;
        // Pictures 0 to 2 get the addresses 0.png to 2.png; the last one gets broken.png, the one
        // meant to fail.
        image.Thumb =
            Picture(pictures.Address() + (i == 3 ? u"broken.png"_qs : QStringLiteral("%1.png").arg(i)));
        page->Items.push_back(image);
    }
    images.TryAddData(page);
    ASSERT_TRUE(LoadTab("ImagesVerticalView", &images));

    auto* first = Named(ItemAt(0), "thumbnail");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 111);
    EXPECT_EQ(first->height(), 111);
    // Loading is asynchronous, so the status is awaited rather than read once.
    EXPECT_TRUE(WaitUntil([&] { return first->property("status").toInt() == 1; })) << "Image.Ready";
    auto* broken = Named(ItemAt(3), "thumbnail");
    EXPECT_TRUE(WaitUntil([&] { return broken && broken->property("failed").toBool(); }))
        << "a broken picture leaves the placeholder";
    // A QML warning would otherwise fail the test, so the one that the broken picture must cause
    // is taken out and checked here.
    const QStringList warnings = _warnings.Take();
    ASSERT_EQ(warnings.size(), 1) << warnings.join(u'\n').toStdString();
    EXPECT_TRUE(warnings[0].contains(u"broken.png"_qs)) << "only the broken picture's own report";
    // Items 0 and 1 share a row, while item 3 starts the next one.
    EXPECT_EQ(ItemAt(1)->y(), ItemAt(0)->y()) << "three to a row";
    EXPECT_GT(ItemAt(3)->y(), ItemAt(0)->y());
}

TEST_F(MediaTemplatesTest, AVideoShowsItsLinesAndATapOpensIt)
{
    auto& videos = Keep(std::make_unique<VideoVerticalViewModel>(services.serp, services.tombstoning));
    auto page = std::make_shared<Serp::Models::Video::VideoVerticalModel>();
    Serp::Models::Video::VideoModel video;
    video.Title = Text(u"How to bake <b>bread</b>"_qs);
    video.VisibleUrl = Text(u"<b>video</b>.example"_qs);
    video.Duration = Serp::Models::DurationCellModel{};
    // 754 seconds are 12 minutes (720 seconds) and 34 seconds, shown as 12:34 below.
    video.Duration->Value = std::chrono::seconds(754);
    video.Thumb = Picture(pictures.Address() + u"v.png"_qs);
    video.ViewUrl = u"https://video.example/bread"_qs;
    video.RequestId = u"r1"_qs;
    page->Items = {video};
    videos.TryAddData(page);
    ASSERT_TRUE(LoadTab("VideoVerticalView", &videos));

    QQuickItem* row = ItemAt(0);
    EXPECT_EQ(TextOf(Named(row, "videoDuration")), u"12:34"_qs);
    EXPECT_EQ(TextOf(Named(row, "videoAddress")), u"<b>video</b>.example"_qs) << "the address is plain text";
    auto* title = Named(row, "videoTitle");
    EXPECT_TRUE(TextOf(title).contains(u"<b>bread</b>"_qs)) << "the title shows its marked word in bold";
    // The tap lands on the row itself, and the launcher must get ViewUrl, not the visible address.
    Click(row);
    EXPECT_EQ(services.launcher->launched, std::vector<QString>{u"https://video.example/bread"_qs});
}

TEST_F(MediaTemplatesTest, AStoryFollowsItsTitleAndItsPicturesOpenTheirSites)
{
    auto& story = Keep(std::make_unique<NewsStoryVerticalViewModel>());
    auto model = std::make_shared<News::NewsStoryVerticalModel>();
    model->Title = Text(u"Old title"_qs);
    News::NewsArticleModel article;
    article.Title = Text(u"Bridge reopens"_qs);
    article.Source = Text(u"Daily Gazette"_qs);
    article.ViewUrl = u"https://gazette.example/bridge"_qs;
    model->TopItems = {article};
    News::NewsArticleImageModel picture;
    picture.Image = Picture(pictures.Address() + u"p.png"_qs);
    picture.Source = Text(u"City Herald"_qs);
    picture.ViewUrl = u"https://herald.example/photo"_qs;
    model->Images = {picture};
    story.TryAddData(model);
    ASSERT_TRUE(LoadTab("NewsStoryVerticalView", &story));

    auto* title = Named(_root.get(), "storyTitle");
    // The title changes after the view has loaded, so this checks that the binding follows the
    // view model and not just its first value.
    story.SetStoryTitle(u"<b>Bridge</b> open again"_qs);
    EXPECT_TRUE(TextOf(title).contains(u"<b>Bridge</b>"_qs));
    auto* storyPicture = QmlScene::Descendant(_root.get(), u"storyPicture"_qs);
    ASSERT_TRUE(storyPicture);
    // The picture and the article have different addresses, so the two launches show that each tap
    // opens its own target, in the order tapped.
    Click(storyPicture);
    auto* articleTitle = QmlScene::Descendant(_root.get(), u"articleTitle"_qs);
    ASSERT_TRUE(articleTitle);
    Click(articleTitle);
    EXPECT_EQ(services.launcher->launched, (std::vector<QString>{u"https://herald.example/photo"_qs,
                                                                 u"https://gazette.example/bridge"_qs}));
}

} // namespace
} // namespace Tovrin::Search::App::ViewModels
