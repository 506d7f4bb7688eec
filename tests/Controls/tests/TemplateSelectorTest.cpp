/*
 * Checks how a selector picks a QML component for an object: by the class a case names, by a view
 * file named after the object's class, or, in the language variant, by an exact key. The tests
 * write the selector as QML text, load it under a root item and query it from C++. Misses are
 * observed through one logger sink shared by the tests, which is emptied before each of them.
 * Errors reach the sink on other threads, so a test waits for them before it compares their texts.
 */
#include "Controls/TemplateSelector.h"

#include <gtest/gtest.h>
#include <mutex>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "QmlScene.h"
#include "base/Common/Logger.h"

namespace Tovrin::Search::Controls {
namespace {

// These classes are empty because selection depends on the class name and the base classes alone.
// Q_OBJECT gives each its own meta-object; without it an instance would report the name of its
// base.
class SitesVerticalViewModel : public QObject
{
    Q_OBJECT
};
class LocalSitesVerticalViewModel : public SitesVerticalViewModel
{
    Q_OBJECT
};
class WeatherVerticalViewModel : public QObject
{
    Q_OBJECT
};
class AlertViewModel : public QObject
{
    Q_OBJECT
};

/// Collects the error channel's texts.
class ErrorSink : public Common::ILogger
{
public:
    void LogEvent(const QString&) override {}
    // Rethrowing is the way to get at the message inside an exception_ptr. The pointer must not be
    // null, and the exception must derive from std::exception, or it would leave this function.
    void LogError(const std::optional<QString>&, std::exception_ptr exception) override
    {
        try {
            std::rethrow_exception(exception);
        } catch (const std::exception& error) {
            const std::lock_guard lock(_mutex);
            _errors.append(QString::fromUtf8(error.what()));
        }
    }
    void LogCrash(std::exception_ptr) override {}
    // Returns a copy made under the lock, so a test can go through it while pool threads still
    // append.
    QStringList Errors()
    {
        const std::lock_guard lock(_mutex);
        return _errors;
    }
    void Clear()
    {
        const std::lock_guard lock(_mutex);
        _errors.clear();
    }

private:
    std::mutex _mutex;
    QStringList _errors;
};

// The sink is made and registered on the first call and then reused, so the logger gets one sink
// however many tests run.
std::shared_ptr<ErrorSink> Sink()
{
    static auto sink = [] {
        auto made = std::make_shared<ErrorSink>();
        Common::Logger::AddLogger(made);
        return made;
    }();
    return sink;
}

class TemplateSelectorTest : public Testing::QmlScene
{
protected:
    void SetUp() override { Sink()->Clear(); }

    // Puts the given lines into the body of a selector held by a property of the root item, from
    // which C++ can fetch it. The result is null when the scene does not load or the property
    // holds another type, so callers assert it first.
    TemplateSelector* LoadSelector(const QByteArray& cases, const char* type = "TemplateSelector")
    {
        auto* root =
            Load("import QtQuick\nimport Tovrin.Search.Controls\nItem {\n property QtObject selector: " +
                 QByteArray(type) + " {\n" + cases + "\n}\n}\n");
        return root ? qvariant_cast<TemplateSelector*>(root->property("selector")) : nullptr;
    }
    static QString UrlOf(QQmlComponent* component)
    {
        return component ? component->url().fileName() : "none";
    }
};

TEST_F(TemplateSelectorTest, FirstListedClassOfTheItemWinsSubclassesIncluded)
{
    // The order of the cases matters: QObject fits every item, so listed first it would win for
    // all of them.
    auto* selector = LoadSelector(R"(
        TemplateCase { type: "WeatherVerticalViewModel"; component: Component { Item { objectName: "weather" } } }
        TemplateCase { type: "SitesVerticalViewModel"; component: Component { Item { objectName: "sites" } } }
        TemplateCase { type: "QObject"; component: Component { Item { objectName: "any" } } }
    )");
    ASSERT_TRUE(selector);
    // Components are told apart by creating an object from each and reading its name. A null
    // component gives "none" instead of a crash.
    const auto nameOf = [&](QObject* item) {
        QQmlComponent* component = selector->select(item);
        std::unique_ptr<QObject> made(component ? component->create() : nullptr);
        return made ? made->objectName() : QStringLiteral("none");
    };
    SitesVerticalViewModel sites;
    LocalSitesVerticalViewModel localSites;
    WeatherVerticalViewModel weather;
    AlertViewModel alert;
    EXPECT_EQ(nameOf(&sites), "sites");
    // This class has no case of its own. It is taken by the case of its base class, which stands
    // before the one for QObject.
    EXPECT_EQ(nameOf(&localSites), "sites");
    EXPECT_EQ(nameOf(&weather), "weather");
    EXPECT_EQ(nameOf(&alert), "any");
    EXPECT_TRUE(Sink()->Errors().isEmpty());
}

TEST_F(TemplateSelectorTest, AMissIsLoggedOnceAndAnUnsetTemplateIsQuiet)
{
    // The case names a class but no component, so a match with it yields null just as a miss does.
    // Only the log tells the two apart.
    auto* selector = LoadSelector(R"(
        TemplateCase { type: "SitesVerticalViewModel" }
    )");
    ASSERT_TRUE(selector);
    SitesVerticalViewModel sites;
    // Three calls return null, but two errors are expected: the matched item with no template is
    // silent, while the unmatched item and the null item are each reported.
    EXPECT_EQ(selector->select(&sites), nullptr);
    WeatherVerticalViewModel weather;
    weather.setObjectName(QStringLiteral("today"));
    EXPECT_EQ(selector->select(&weather), nullptr);
    EXPECT_EQ(selector->select(nullptr), nullptr);

    ASSERT_TRUE(WaitUntil([] { return Sink()->Errors().size() >= 2; }));
    QStringList errors = Sink()->Errors(); // sinks are called on pool threads, in any order
    // Both texts begin alike and differ after the bracket. Strings compare by character code, so a
    // class name starting with a capital sorts before "null".
    errors.sort();
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].startsWith("No suitable template for [")) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains("WeatherVerticalViewModel")) << errors[0].toStdString();
    EXPECT_EQ(errors[1], "No suitable template for [null]");
}

TEST_F(TemplateSelectorTest, LocatesAViewByTheViewModelsName)
{
    QTemporaryDir folder;
    // The file name is the class name without its final "Model": AlertViewModel leads to
    // AlertView.qml, and WeatherVerticalViewModel would need WeatherVerticalView.qml.
    QFile view(folder.filePath("AlertView.qml"));
    ASSERT_TRUE(view.open(QIODevice::WriteOnly));
    view.write("import QtQuick\nItem { objectName: \"alert view\" }\n");
    // Closing writes out the buffered text, which has to be on disk before the selector loads the
    // file.
    view.close();

    // The encoded URL has special characters of the path escaped, so it can stand inside a quoted
    // QML string.
    auto* selector = LoadSelector("viewFolder: \"" + QUrl::fromLocalFile(folder.path()).toEncoded() + "\"");
    ASSERT_TRUE(selector);
    AlertViewModel alert;
    QQmlComponent* component = selector->select(&alert);
    ASSERT_TRUE(component);
    EXPECT_EQ(selector->select(&alert), component) << "a located view is loaded once";
    std::unique_ptr<QObject> made(component->create());
    EXPECT_EQ(made->objectName(), "alert view");

    WeatherVerticalViewModel weather; // no WeatherVerticalView.qml there
    // A missing file gives null and one error. The count of exactly one also shows that the two
    // successful selections above logged nothing.
    EXPECT_EQ(selector->select(&weather), nullptr);
    ASSERT_TRUE(WaitUntil([] { return Sink()->Errors().size() == 1; }));
}

/// A view that is not in the first folder is found in the first of the further ones that has it.
TEST_F(TemplateSelectorTest, LocatesAViewInTheFurtherFolders)
{
    // The second and third folders hold the same file name with different contents, so the
    // object's name shows which folder was used. The first lacks that file, so the search has to
    // go past it.
    QTemporaryDir first, second, third;
    const auto write = [](const QTemporaryDir& folder, const char* file, const char* name) {
        QFile view(folder.filePath(QString::fromLatin1(file)));
        // A failed ASSERT returns from the function it stands in, so the lambda must return void,
        // and a failure here ends the lambda, not the test.
        ASSERT_TRUE(view.open(QIODevice::WriteOnly));
        view.write(QByteArray("import QtQuick\nItem { objectName: \"") + name + "\" }\n");
    };
    write(first, "AlertView.qml", "alert in the first");
    write(second, "WeatherVerticalView.qml", "weather in the second");
    write(third, "WeatherVerticalView.qml", "weather in the third");
    const auto url = [](const QTemporaryDir& folder) {
        return QUrl::fromLocalFile(folder.path()).toEncoded();
    };

    auto* selector = LoadSelector("viewFolder: \"" + url(first) + "\"; viewFolders: [\"" + url(second) +
                                  "\", \"" + url(third) + "\"]");
    ASSERT_TRUE(selector);
    AlertViewModel alert;
    WeatherVerticalViewModel weather;
    for (const auto& [item, name] : {std::pair<QObject*, const char*>{&alert, "alert in the first"},
                                     std::pair<QObject*, const char*>{&weather, "weather in the second"}}) {
        QQmlComponent* component = selector->select(item);
        ASSERT_TRUE(component) << name;
        std::unique_ptr<QObject> made(component->create());
        EXPECT_EQ(made->objectName(), name);
    }
    // A miss in all three folders is one error, not one for each folder.
    SitesVerticalViewModel sites; // in none of them
    EXPECT_EQ(selector->select(&sites), nullptr);
    ASSERT_TRUE(WaitUntil([] { return Sink()->Errors().size() == 1; }));
}

TEST_F(TemplateSelectorTest, LanguageSelectorTakesExactIdentifiersOnly)
{
    auto* root = Load(R"(
        import QtQuick
        import Tovrin.Search.Controls
        Item {
            property LanguageTemplateSelector selector: LanguageTemplateSelector {
                TemplateCase { key: "en"; component: Component { Item { objectName: "english" } } }
                TemplateCase { key: "ru"; component: Component { Item { objectName: "russian" } } }
            }
        }
    )");
    ASSERT_TRUE(root);
    auto* selector = qvariant_cast<LanguageTemplateSelector*>(root->property("selector"));
    ASSERT_TRUE(selector);
    selector->SetLanguageId("ru");
    std::unique_ptr<QObject> made(selector->Current()->create());
    EXPECT_EQ(made->objectName(), "russian");

    // The region is not stripped: "ru-RU" does not fall back to the "ru" case, so there is no
    // current template and the identifier is reported as given.
    selector->SetLanguageId("ru-RU");
    EXPECT_EQ(selector->Current(), nullptr);
    ASSERT_TRUE(WaitUntil([] { return !Sink()->Errors().isEmpty(); }));
    EXPECT_EQ(Sink()->Errors(), QStringList{"Unknown LanguageId [ru-RU]"});
}

} // namespace
} // namespace Tovrin::Search::Controls

#include "TemplateSelectorTest.moc"
