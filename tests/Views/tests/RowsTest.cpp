#include <gtest/gtest.h>

#include <QQuickItem>

#include "FakeViewModels.h"
#include "QmlScene.h"

namespace Tovrin::Search::Views {
namespace {

using namespace Testing;

class RowsTest : public Controls::Testing::QmlScene
{};

/// A row that loses its view model, or is handed one without a value, shows nothing of the item
/// it showed before.
TEST_F(RowsTest, RowWithoutItsViewModelShowsEmpty)
{
    HistoryItemViewModel history(QStringLiteral("weather"));
    SuggestWordViewModel word(QStringLiteral("weather"));
    FactSuggestItemViewModel fact(QStringLiteral("42"), QStringLiteral("the answer"));
    NavSuggestItemViewModel nav(QStringLiteral("Example"), QStringLiteral("example.org"));
    HistoryItemViewModel blank{QString()};

    struct Case
    {
        const char* row;
        QObject* viewModel;
        std::vector<const char*> texts;
    };
    const Case cases[] = {
        {"HistoryItemRow", &history, {"historyText"}},
        {"SuggestWordButton", &word, {"wordText"}},
        {"FactSuggestItemView", &fact, {"factText", "factDescription"}},
        {"NavSuggestItemView", &nav, {"navText", "navDescription"}},
    };
    for (const Case& c : cases) {
        Load(QStringLiteral("import QtQuick\nimport Tovrin.Search.Views\n%1 { viewModel: null }")
                 .arg(QLatin1String(c.row))
                 .toUtf8());
        _root->setProperty("viewModel", QVariant::fromValue(c.viewModel));
        for (const char* name : c.texts)
            EXPECT_FALSE(Find(name)->property("text").toString().isEmpty()) << c.row << " " << name;

        _root->setProperty("viewModel", QVariant::fromValue<QObject*>(nullptr));
        for (const char* name : c.texts)
            EXPECT_EQ(Find(name)->property("text").toString(), QString()) << c.row << " " << name;
        EXPECT_EQ(_root->property("command").value<QObject*>(), nullptr) << c.row;
    }

    Load("import QtQuick\nimport Tovrin.Search.Views\nHistoryItemRow { viewModel: null }");
    _root->setProperty("viewModel", QVariant::fromValue<QObject*>(&history));
    _root->setProperty("viewModel", QVariant::fromValue<QObject*>(&blank));
    EXPECT_EQ(Find("historyText")->property("text").toString(), QString()) << "a null text shows as empty";
}

} // namespace
} // namespace Tovrin::Search::Views
