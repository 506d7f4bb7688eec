/*
 * Loads four kinds of suggestion row, one at a time, gives each a view model, takes it away again
 * and checks that the text items follow both steps. A table pairs the QML type with its view
 * model, a typed null and the names of its text items, so that one loop serves them all. A last
 * scene swaps one history item straight for another whose text is null. Load, Find and _root come
 * from QmlScene.
 */
#include <gtest/gtest.h>

#include <QQuickItem>

#include "QmlScene.h"
#include "app/ViewModels/Suggest/FactSuggestItemViewModel.h"
#include "app/ViewModels/Suggest/HistoryItemViewModel.h"
#include "app/ViewModels/Suggest/NavSuggestItemViewModel.h"
#include "app/ViewModels/Suggest/SuggestWordViewModel.h"

namespace Tovrin::Search::Views {
namespace {

using namespace App::ViewModels;
using namespace Suggest::Models;

class RowsTest : public Controls::Testing::QmlScene
{};

std::shared_ptr<HistorySuggestItemModel> HistoryEntry(QString text)
{
    auto entry = std::make_shared<HistorySuggestItemModel>();
    entry->Text = std::move(text);
    return entry;
}

/// A row that loses its view model, or is handed one without a value, shows nothing of the item
/// it showed before.
TEST_F(RowsTest, RowWithoutItsViewModelShowsEmpty)
{
    HistoryItemViewModel history(HistoryEntry(u"weather"_qs));
    SuggestWordViewModel word(std::make_shared<SuggestItemModel>(u"weather radar"_qs), u"radar"_qs);
    auto factModel = std::make_shared<FactSuggestItemModel>();
    factModel->Text = u"42"_qs;
    factModel->Description = u"the answer"_qs;
    FactSuggestItemViewModel fact(factModel);
    auto navModel = std::make_shared<NavSuggestItemModel>();
    navModel->VisibleLink = u"example.org"_qs;
    navModel->Description = u"Example"_qs;
    navModel->Link = u"https://example.org/"_qs;
    NavSuggestItemViewModel nav(navModel);
    // QString() is null and not merely empty; the last check uses this item as a view model that
    // is present but has no value to show.
    HistoryItemViewModel blank(HistoryEntry(QString()));

    struct Case
    {
        const char* row;
        QObject* viewModel;
        QVariant none; // a null of the row's view-model type
        std::vector<const char*> texts;
    };
    const Case cases[] = {
        {"HistoryItemRow", &history, QVariant::fromValue<HistoryItemViewModel*>(nullptr), {"historyText"}},
        {"SuggestWordButton", &word, QVariant::fromValue<SuggestWordViewModel*>(nullptr), {"wordText"}},
        {"FactSuggestItemView",
         &fact,
         QVariant::fromValue<FactSuggestItemViewModel*>(nullptr),
         {"factText", "factDescription"}},
        {"NavSuggestItemView",
         &nav,
         QVariant::fromValue<NavSuggestItemViewModel*>(nullptr),
         {"navText", "navDescription"}},
    };
    for (const Case& c : cases) {
        Load(QStringLiteral("import QtQuick\nimport Tovrin.Search.Views\n%1 { viewModel: null }")
                 .arg(QLatin1String(c.row))
                 .toUtf8());
        ASSERT_TRUE(_root->setProperty("viewModel", QVariant::fromValue(c.viewModel))) << c.row;
        // The texts must be filled first: without this, the check for empty texts below would pass
        // for a row that never showed anything.
        for (const char* name : c.texts)
            EXPECT_FALSE(Find(name)->property("text").toString().isEmpty()) << c.row << " " << name;

        ASSERT_TRUE(_root->setProperty("viewModel", c.none)) << c.row;
        for (const char* name : c.texts)
            EXPECT_EQ(Find(name)->property("text").toString(), QString()) << c.row << " " << name;
        // The command has to go with the view model, or the row would keep one that belongs to the
        // item taken away.
        EXPECT_EQ(_root->property("command").value<QObject*>(), nullptr) << c.row;
    }

    Load("import QtQuick\nimport Tovrin.Search.Views\nHistoryItemRow { viewModel: null }");
    _root->setProperty("viewModel", QVariant::fromValue<QObject*>(&history));
    // No null comes between the two items, so "weather" would stay on the row if a null text were
    // skipped instead of shown as empty.
    _root->setProperty("viewModel", QVariant::fromValue<QObject*>(&blank));
    EXPECT_EQ(Find("historyText")->property("text").toString(), QString()) << "a null text shows as empty";
}

} // namespace
} // namespace Tovrin::Search::Views
