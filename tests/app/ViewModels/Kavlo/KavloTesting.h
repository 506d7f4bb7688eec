/*
 * Replaces the services behind the home page's view models with fakes and gives tests access to
 * what those fakes recorded. KavloServices owns the fakes, puts them into the container in its
 * constructor and fixes the time with a manual clock; KavloFixture joins it to a Google Test
 * fixture. View models then reach the fakes through the container, and a test reads their public
 * fields. Log texts take a separate path: one sink serves the whole program, receives them on
 * other threads and is read through EventsAfter and ErrorsAfter.
 */
#pragma once

#include <gtest/gtest.h>
#include <mutex>
#include <thread>

#include <QDateTime>

#include "app/Container.h"
#include "app/ViewModels/Kavlo/ServicesViewModel.h"
#include "app/ViewModels/WebBrowserParameters.h"
#include "app/WeatherAppLauncher.h"
#include "backend/FakeLocationManager.h"
#include "backend/common/ISpeechRecognizerLauncher.h"
#include "base/App/ApplicationSettings.h"
#include "base/Common/IScheduler.h"
#include "base/Common/Logger.h"
#include "base/Globalization/ResourceLoader.h"
#include "platform/async/Clock.h"
#include "platform/mvvm/NavigationService.h"
#include "support/Await.h"
#include "support/FakeDevice.h"
#include "support/FakeStorage.h"

// What the home page's tests share: the services that its view models take from the container,
// as fakes that record what they were asked, and a recording sink of the logger.
namespace Tovrin::Search::Testing::Kavlo {

using namespace Search::Kavlo::Models;

/// Every usage event and error text that reaches the logger (one sink for the program).
class LoggedTexts final : public Tovrin::Common::ILogger
{
public:
    // The first call creates the sink and registers it, later calls only return it, so a text is
    // not recorded twice. The static pointer keeps it alive for the rest of the program.
    static LoggedTexts& Instance()
    {
        static const auto sink = [] {
            auto made = std::make_shared<LoggedTexts>();
            Tovrin::Common::Logger::AddLogger(made);
            return made;
        }();
        return *sink;
    }
    void LogEvent(const QString& message) override
    {
        const std::lock_guard lock(_mutex);
        _events.push_back(message);
    }
    void LogError(const std::optional<QString>& message, std::exception_ptr exception) override
    {
        QString text = message.value_or(QString());
        // The message wins; an exception's what() is used only when there is no text. An exception
        // not derived from std::exception leaves the text empty, yet it is still recorded and
        // raises the count.
        if (text.isEmpty() && exception) {
            try {
                // Rethrowing is the standard way to look inside an exception_ptr.
                std::rethrow_exception(exception);
            } catch (const std::exception& e) {
                text += QString::fromUtf8(e.what());
            } catch (...) {
            }
        }
        const std::lock_guard lock(_mutex);
        _errors.push_back(text);
    }
    void LogCrash(std::exception_ptr) override {}

    // Hands out a copy made under the lock, because logger threads may append while the test is
    // still reading.
    QStringList Events() const
    {
        const std::lock_guard lock(_mutex);
        return _events;
    }
    QStringList Errors() const
    {
        const std::lock_guard lock(_mutex);
        return _errors;
    }
    void Clear()
    {
        const std::lock_guard lock(_mutex);
        _events.clear();
        _errors.clear();
    }

private:
    // Guards both lists, and is mutable so that the const readers can lock it.
    mutable std::mutex _mutex;
    QStringList _events;
    QStringList _errors;
};

class FakeLauncher final : public Tovrin::Common::ILauncher
{
public:
    void Launch(const QString& uri) override { launched.push_back(uri); }
    QStringList launched;
};

/// Keeps the scheduled actions; the test runs them.
class FakeScheduler final : public Tovrin::Common::IScheduler
{
public:
    // Does not run the action or look at the time; entries stay in the order of scheduling, so
    // actions[0] is the oldest.
    void Schedule(std::function<void()> action, const QDateTime& time) override
    {
        actions.push_back({std::move(action), time});
    }
    struct Entry
    {
        std::function<void()> action;
        QDateTime time;
    };
    std::vector<Entry> actions;
};

class FakeSpeechLauncher final : public Common::ISpeechRecognizerLauncher
{
public:
    bool IsAvailable() const override { return available; }
    void Launch() override { ++launches; }
    bool available = true;
    int launches = 0;
};

class FakeBrowser final : public App::ViewModels::IWebBrowserNavigator
{
public:
    void Navigate(App::ViewModels::WebBrowserParameters parameters) override
    {
        opened.push_back(std::move(parameters));
    }
    std::vector<App::ViewModels::WebBrowserParameters> opened;
};

class FakeApplications final : public Tovrin::App::IApplicationsManager
{
public:
    bool IsApplicationInstalled(Tovrin::App::TovrinApp app) const override
    {
        // Reports every app other than Weather as not installed, whatever the flag says.
        return app == Tovrin::App::TovrinApp::Weather && weatherInstalled;
    }
    bool weatherInstalled = true;
};

/// A stored model in memory.
class MemoryRepository final : public Storage::IAsyncRepository<KavloModel>
{
public:
    // A copy: QCoro moves from what it returns.
    QCoro::Task<std::shared_ptr<KavloModel>> GetModelAsync() override
    {
        co_return std::shared_ptr<KavloModel>(model);
    }
    void SetModel(std::shared_ptr<KavloModel> value) override { model = std::move(value); }
    // Nothing to write: the model lives in memory, and tests may also change it directly through
    // the pointer.
    QCoro::Task<> SaveAsync() override { co_return; }
    // Starts as an empty model, not as null, so a test can fill its Items at once.
    std::shared_ptr<KavloModel> model = std::make_shared<KavloModel>();
};

/// The app's container with the fakes, on a manual clock at Saturday 19 December 2026, 10:00 UTC.
class KavloServices
{
public:
    // The members already exist when this body runs, so the fakes can be registered here. The sink
    // is cleared because it still holds the texts of earlier tests.
    KavloServices()
    {
        Globalization::ResourceLoader::SetLanguage(u"en"_qs);
        LoggedTexts::Instance().Clear();
        Search::App::Container::Init(container, [this](Mvvm::Container& c) {
            c.Instance<Tovrin::Common::ILauncher>(launcher);
            c.Instance<Tovrin::Common::IScheduler>(scheduler);
            c.Instance<Common::ISpeechRecognizerLauncher>(speech);
            c.Instance<Hardware::IDeviceInfoProvider>(device);
            c.Instance<App::ViewModels::IWebBrowserNavigator>(browser);
            // The factories keep this and use the members when they are called, so the object must
            // stay at its address while the container is in use.
            c.Singleton<App::WeatherAppLauncher>([this](Mvvm::Container&) {
                return std::make_shared<App::WeatherAppLauncher>(settings, applications, *launcher, regions);
            });
            // Made anew for each request, so a services page does not inherit the items of an
            // earlier one; the weather launcher above is a single shared object.
            c.PerRequest<App::ViewModels::ServicesViewModel>([this](Mvvm::Container& c) {
                return std::make_shared<App::ViewModels::ServicesViewModel>(
                    repository, *c.template Get<Mvvm::NavigationService>());
            });
        });
    }

    static QDateTime Now() { return QDateTime(QDate(2026, 12, 19), QTime(10, 0), Qt::UTC); }

    /// Waits for the logger's pool threads to deliver what was sent.
    static QStringList EventsAfter(qsizetype count);

    Async::ManualClock clock{Now()};
    // Declared after the clock it refers to, so it is destroyed first and does not outlive it.
    Async::ClockScope clockScope{clock};
    Search::App::Container container;
    std::shared_ptr<FakeLauncher> launcher = std::make_shared<FakeLauncher>();
    std::shared_ptr<FakeScheduler> scheduler = std::make_shared<FakeScheduler>();
    std::shared_ptr<FakeSpeechLauncher> speech = std::make_shared<FakeSpeechLauncher>();
    std::shared_ptr<Tovrin::Testing::FakeDeviceInfo> device =
        std::make_shared<Tovrin::Testing::FakeDeviceInfo>();
    std::shared_ptr<FakeBrowser> browser = std::make_shared<FakeBrowser>();
    Tovrin::Testing::FakeSettingsStore settingsStore;
    FakeApplications applications;
    Testing::FakeLocationManager regions;
    MemoryRepository repository;
    // Built on settingsStore, which therefore has to be declared earlier.
    Tovrin::App::ApplicationSettings settings{settingsStore};
};

// Google Test creates a new fixture object for each test, so clock, fakes and settings start
// fresh; the log sink is the one thing carried over.
class KavloFixture : public ::testing::Test, public KavloServices
{};

// The count is a minimum and covers everything since the last Clear, so a second tap without
// clearing asks for 2. If the wait gives up, the shorter list is returned and the caller's
// comparison fails.
inline QStringList KavloServices::EventsAfter(qsizetype count)
{
    Tovrin::Testing::WaitUntil([&] { return LoggedTexts::Instance().Events().size() >= count; });
    return LoggedTexts::Instance().Events();
}

// Errors have a list of their own, so their count is independent of the events logged by the same
// tap.
inline QStringList ErrorsAfter(qsizetype count)
{
    Tovrin::Testing::WaitUntil([&] { return LoggedTexts::Instance().Errors().size() >= count; });
    return LoggedTexts::Instance().Errors();
}

} // namespace Tovrin::Search::Testing::Kavlo
