/*
 * Tests the sites list over a page of sample rows: which template each row gets, where taps and
 * keys go, and how outside text is shown. LoadList fills the fixture's view model before the view
 * is created, and RowAt scrolls to a row and returns the template inside its list delegate. Most
 * tests share the same sample page and address its rows by fixed index, so changing the order of
 * the samples affects several tests at once. A few tests load a single template or a plain
 * ListView over their own local objects instead.
 */
#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

#include "Controls/tests/QmlScene.h"
#include "Views/Templates/PictureServer.h"
#include "Views/Templates/SampleSites.h"
#include "app/SitesTesting.h"
#include "app/ViewModels/Main/VerticalLinkViewModel.h"
#include "app/ViewModels/Main/VerticalWebLinkViewModel.h"
#include "app/ViewModels/Sites/SitesVerticalViewModel.h"
#include "app/ViewModels/Sites/VideoSnippetViewModel.h"
#include "app/ViewModels/Sites/WebDocumentViewModel.h"
#include "base/Common/IDialer.h"
#include "base/Common/ILauncher.h"

Q_IMPORT_QML_PLUGIN(Tovrin_Search_AppPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_Views_TemplatesPlugin)

namespace Tovrin::Search::App::ViewModels {
namespace {

namespace Sites = Serp::Models::Sites;
using Controls::Testing::QmlScene;

/// The sites list over a vertical with every kind of row, in a real window.
class SitesTemplatesTest : public QmlScene
{
protected:
    // Members are initialized before this body runs, so vertical already exists. It stays empty
    // until LoadList adds a page to it.
    SitesTemplatesTest() { _engine.rootContext()->setContextProperty(QStringLiteral("sites"), &vertical); }

    // The page is added before the view is loaded, so the list has its rows from the start.
    QQuickItem* LoadList(std::vector<std::shared_ptr<Sites::SiteItemModel>> items)
    {
        auto page = std::make_shared<Sites::SitesVerticalModel>();
        page->Items = std::move(items);
        vertical.TryAddData(page);
        return Load(R"(
            import QtQuick
            import Tovrin.Search.Views.Templates
            SitesVerticalView { objectName: "list"; viewModel: sites }
        )",
                    {400, 700});
    }
    /// The row shown for the list's item at `index`, scrolled into view.
    QQuickItem* RowAt(int index)
    {
        // Rows get their height once made: position, let them lay out, and position again.
        for (int pass = 0; pass < 2; ++pass) {
            // The last argument, 0, is the mode Beginning: the row goes to the top of the view.
            QMetaObject::invokeMethod(_root.get(), "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 0));
            QMetaObject::invokeMethod(_root.get(), "forceLayout");
            QCoreApplication::processEvents();
        }
        // The list's delegate is just a host, and the template chosen for the row is in its "view"
        // property. Either one can be absent, which gives null; Named and TemplateOf both accept
        // that.
        QQuickItem* host = nullptr;
        QMetaObject::invokeMethod(_root.get(), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, host),
                                  Q_ARG(int, index));
        return host ? qvariant_cast<QQuickItem*>(host->property("view")) : nullptr;
    }
    static QQuickItem* Named(QQuickItem* row, const char* name)
    {
        auto* found = row ? row->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_TRUE(found) << name;
        return found;
    }
    /// The items below `item` in the visual tree, whatever made them.
    static QList<QQuickItem*> Descendants(QQuickItem* item)
    {
        // Walks childItems, because an item made by a nested view need not be a QObject child of
        // the row, and findChildren could miss it. Each child comes before its own subtree.
        QList<QQuickItem*> found;
        for (auto* child : item->childItems())
            found << child << Descendants(child);
        return found;
    }
    // The class name of a QML type carries a generated suffix, as in LinkTemplate_QMLTYPE_12.
    // Cutting at the first underscore leaves LinkTemplate, which stays the same from run to run.
    static QString TemplateOf(const QQuickItem* row)
    {
        return row ? QString::fromLatin1(row->metaObject()->className()).section(u'_', 0, 0) : QString();
    }

    PictureServer pictures;
    Container container;
    Testing::SitesServices services{container};
    // These three are bare pointers borrowed from services, which owns the objects. They and
    // vertical are initialized from services, so they must stay declared after it.
    Testing::RecordingLauncher* launcher = services.launcher.get();
    Testing::RecordingDialer* dialer = services.dialer.get();
    Testing::ScriptedSerpManager* serp = services.serp.get();
    SitesVerticalViewModel vertical{*serp, services.tombstoning};
};

TEST_F(SitesTemplatesTest, EveryKindOfRowGetsItsTemplate)
{
    ASSERT_TRUE(LoadList(Testing::SampleSites::EveryKind(pictures.Address())));
    // One name for each row, in the order of the sample page. Other tests use the same positions:
    // 4 and 8 are documents, 5 a phone, 24 the list of events and 25 the timetable.
    const QStringList expected = {
        "MisspellTemplate",     "WebDocumentTemplate",    "LinkTemplate",    "LinkTemplate",
        "WebDocumentTemplate",  "PhoneTemplate",          "AddressTemplate", "VideoSnippetTemplate",
        "WebDocumentTemplate",  "BannerTemplate",         "PhoneTemplate",   "MarketProductTemplate",
        "LinkTemplate",         "MarketCategoryTemplate", "LinkTemplate",    "LinkTemplate",
        "AutoTemplate",         "LinkTemplate",           "LinkTemplate",    "LaboroTemplate",
        "LinkTemplate",         "LinkTemplate",           "MapTemplate",     "OvaltaEventTemplate",
        "OvaltaEventsTemplate", "TimetableTemplate",
    };
    // Asserted first, because the loop uses the same index for the rows and for the expected
    // names.
    ASSERT_EQ(vertical.Count(), expected.size());
    for (int i = 0; i < vertical.Count(); ++i)
        EXPECT_EQ(TemplateOf(RowAt(i)).toStdString(), expected[i].toStdString()) << "row " << i;
}

TEST_F(SitesTemplatesTest, ShowMoreReplacesTheSnippetAndHidesItself)
{
    // A plain document with an AjaxUrl, from which more text can be fetched, and a fact as the
    // snippet that this text will replace.
    auto document =
        Testing::SampleSites::Document(QStringLiteral("Title"), QStringLiteral("example.org"), {});
    document->AjaxUrl = QStringLiteral("https://example.org/snippet");
    document->Fact = Sites::FactSnippetModel{Testing::SampleSites::Text(QStringLiteral("Origin")),
                                             Testing::SampleSites::Text(QStringLiteral("Naples"))};
    ASSERT_TRUE(LoadList({document}));
    QQuickItem* row = RowAt(0);
    auto* more = Named(row, "moreButton");
    ASSERT_TRUE(more);
    EXPECT_TRUE(more->isVisible());

    const QString extended = QStringLiteral("The whole story, at length.");
    // The reply has to be in place before the click, since the click sends the request that it
    // answers.
    serp->extraSnippet = extended;
    Click(more);
    ASSERT_EQ(serp->snippetRequests.size(), 1U) << "the button was not pressed";
    // The cast relies on the page holding one document, which makes row 0 a WebDocumentViewModel.
    auto& viewModel = static_cast<WebDocumentViewModel&>(vertical[0]);
    // The reply comes through a task, so the new text is awaited; the button and the loading line
    // are checked after that.
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return viewModel.Text() == extended; }));
    EXPECT_FALSE(more->isVisible());
    EXPECT_FALSE(Named(row, "loadingLine")->isVisible());
    EXPECT_EQ(RowAt(0), row) << "the card is the same, only its snippet changed";
    EXPECT_TRUE(launcher->launched.empty()) << "the button is not a tap on the card";
}

TEST_F(SitesTemplatesTest, TapsReachTheirOwnCommands)
{
    ASSERT_TRUE(LoadList(Testing::SampleSites::EveryKind(pictures.Address())));
    // A tap on the card, on one event of a list of events, and on the list's own link.
    Click(RowAt(4));
    QQuickItem* events = RowAt(24);
    ASSERT_TRUE(events);
    QQuickItem* firstEvent = nullptr;
    // Takes the first event row in tree order, which is the first event of the card.
    for (auto* item : Descendants(events))
        if (TemplateOf(item) == u"OvaltaEventRow") {
            firstEvent = item;
            break;
        }
    ASSERT_TRUE(firstEvent);
    Click(firstEvent);
    Click(Named(events, "cardLink"));
    // Scrolling to row 5 can release the delegate of row 24, so neither events nor firstEvent is
    // used after this point.
    Click(RowAt(5)); // the phone of the organization

    // The entries are in tap order: 0 for the card, 1 for the event, 2 for the list's link. The
    // link must differ from the event's address, or the tap would have reached the wrong command.
    // The phone goes to the dialer and adds no launch.
    ASSERT_EQ(launcher->launched.size(), 3U);
    EXPECT_EQ(launcher->launched[1], "https://example.org/event");
    EXPECT_NE(launcher->launched[2], "https://example.org/event");
    EXPECT_EQ(dialer->dialed, std::vector<QString>{"+43 1 555 0192|Luigi’s Pizza Corner"});
}

TEST_F(SitesTemplatesTest, PickingARouteGroupShowsItsRoutes)
{
    ASSERT_TRUE(LoadList(Testing::SampleSites::EveryKind(pictures.Address())));
    QQuickItem* card = RowAt(25);
    ASSERT_TRUE(card);
    // Counts afresh at each call, since picking a group may replace the rows or merely hide them.
    // Rows that are not visible do not count.
    const auto routeRows = [card] {
        int count = 0;
        for (auto* item : Descendants(card))
            count += TemplateOf(item) == u"TimetableRouteRow" && item->isVisible();
        return count;
    };
    EXPECT_EQ(routeRows(), 2) << "the default group, to the airport";

    auto* picker = Named(card, "groupPicker");
    ASSERT_TRUE(picker && picker->isVisible());
    // The focus sends the Down key to the picker and not to the list. The count falling from 2 to
    // 1 shows that the next group's routes have taken over.
    picker->forceActiveFocus();
    Key(Qt::Key_Down); // the picker takes the next group at once
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return routeRows() == 1; }));
    EXPECT_EQ(picker->property("displayText").toString(), "To the harbour");
}

TEST_F(SitesTemplatesTest, OutsideTextStaysText)
{
    ASSERT_TRUE(LoadList(Testing::SampleSites::EveryKind(pictures.Address())));
    // The sample document in this row has markup in its text, which must come out escaped.
    QQuickItem* row = RowAt(8);
    ASSERT_EQ(TemplateOf(row), "WebDocumentTemplate");
    // Gathers the text of each item that has a textFormat property. What counts is the escaped
    // form: an opening bracket has to arrive as "&lt;", so a tag is shown as text and not
    // interpreted.
    QStringList shown;
    for (auto* item : row->findChildren<QQuickItem*>())
        if (item->property("textFormat").isValid())
            shown << item->property("text").toString();
    const QString all = shown.join(u'\n');
    EXPECT_TRUE(all.contains(u"&lt;img src=")) << all.toStdString();
    EXPECT_FALSE(all.contains(u"<img")) << all.toStdString();
    EXPECT_FALSE(all.contains(u"<script")) << all.toStdString();
}

TEST_F(SitesTemplatesTest, VideoSnippetWithoutItsVideoShowsItEmpty)
{
    auto document =
        Testing::SampleSites::Document(QStringLiteral("Clip"), QStringLiteral("clipway.example"), {});
    // The snippet gets its document but no video, so the date and the duration have nothing to
    // show. It is a local, destroyed before the fixture is torn down, which is why the scene is
    // dropped at the end of the test.
    VideoSnippetViewModel snippet(std::nullopt, document);
    _engine.rootContext()->setContextProperty(QStringLiteral("snippet"), &snippet);
    ASSERT_TRUE(Load(R"(
        import QtQuick
        import Tovrin.Search.Views.Templates
        VideoSnippetTemplate { viewModel: snippet; width: 400 }
    )"));
    EXPECT_EQ(Find("videoDate")->property("text").toString(), "");
    EXPECT_EQ(Find("videoDuration")->property("text").toString(), "");
    _root.reset(); // before the view model goes
}

/// Tab stops at the list, where the arrow keys scroll, then at each row: the list's mark shows
/// only while the list itself holds the focus, a row's only while the row does.
TEST_F(SitesTemplatesTest, TheKeyboardFocusShowsOnTheListOrOnItsRow)
{
    ASSERT_TRUE(LoadList(Testing::SampleSites::EveryKind(pictures.Address())));
    auto* listFocus = Find("listFocus");
    // Fetching the row forces the layout, so the first row exists before Tab looks for its next
    // stop.
    QQuickItem* first = RowAt(0);
    ASSERT_TRUE(first);
    EXPECT_FALSE(listFocus->isVisible());

    // The first Tab stops at the list itself, so the focused item must not lie inside the first
    // row.
    Key(Qt::Key_Tab);
    EXPECT_TRUE(listFocus->isVisible()) << "the list holds the focus";
    EXPECT_FALSE(first->isAncestorOf(_window->activeFocusItem()));

    Key(Qt::Key_Tab);
    QQuickItem* focused = _window->activeFocusItem();
    // isAncestorOf returns false for null, so this assertion also guards the property read on the
    // next line.
    ASSERT_TRUE(first->isAncestorOf(focused)) << "the first row";
    EXPECT_TRUE(focused->property("visualFocus").toBool());
    EXPECT_FALSE(listFocus->isVisible()) << "the row shows the focus, not the list as well";

    // The row has the focus but the key acts on the list: the current index moves from 0 to 1 and
    // the list's mark comes back.
    Key(Qt::Key_Down);
    EXPECT_EQ(_root->property("currentIndex").toInt(), 1);
    EXPECT_TRUE(listFocus->isVisible()) << "the arrow keys give the focus back to the list";
    _root.reset(); // before the view model goes
}

TEST_F(SitesTemplatesTest, MoreRowsMarkTheWebServices)
{
    // A local collection that the context property merely points to, so the scene has to be
    // dropped before the test returns.
    Mvvm::BindableCollection<VerticalLinkBaseViewModel> links;
    // One link carries a request type and the other a web address, so the icon is expected on the
    // second row alone.
    links.Append(
        std::make_shared<VerticalLinkViewModel>(QStringLiteral("Pictures"), Serp::RequestType::images));
    links.Append(std::make_shared<VerticalWebLinkViewModel>(QStringLiteral("Market"),
                                                            QStringLiteral("https://market.example/?q={0}")));
    _engine.rootContext()->setContextProperty(QStringLiteral("links"), &links);
    ASSERT_TRUE(Load(R"(
        import QtQuick
        import Tovrin.Search.Views.Templates
        ListView { model: links; delegate: VerticalLinkRow { width: 400 } }
    )"));
    std::vector<bool> icons;
    for (int i = 0; i < links.Count(); ++i) {
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(_root.get(), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, i));
        // A row that was not made gives null, which Named records as a failure; the && then pushes
        // false instead of dereferencing it.
        icons.push_back(Named(row, "webIcon") && Named(row, "webIcon")->isVisible());
    }
    EXPECT_EQ(icons, (std::vector<bool>{false, true}));
    _root.reset(); // before the links go
}

} // namespace
} // namespace Tovrin::Search::App::ViewModels
