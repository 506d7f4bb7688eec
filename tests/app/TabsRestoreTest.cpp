// The result tabs across a termination: the program's registrations over fake platform services
// that keep their data in one settings store and one local folder, its hosts at the stand-in. A
// first run searches, pages and suspends; the system ends it; the next run is told so and must
// show the same tabs with the same content.
#include <gtest/gtest.h>
#include <optional>

#include <QMetaProperty>
#include <QThreadPool>

#include "app/Container.h"
#include "app/FakePlatform.h"
#include "app/Program/App.h"
#include "app/Program/Registrations.h"
#include "app/ViewModels/Converter/ConverterVerticalViewModel.h"
#include "app/ViewModels/Images/ImagesVerticalViewModel.h"
#include "app/ViewModels/Main/MainViewModel.h"
#include "app/ViewModels/Translation/TranslationVerticalViewModel.h"
#include "base/Globalization/ResourceLoader.h"
#include "base/Http/ICounter.h"
#include "platform/BackRequests.h"
#include "platform/async/Clock.h"
#include "platform/mvvm/Command.h"
#include "platform/mvvm/ObjectListModel.h"
#include "standin/Server.h"
#include "support/Await.h"
#include "support/FakeStorage.h"

namespace Tovrin::Search::Program {
namespace {

using namespace Search::App::ViewModels;
using Platform::PreviousExecutionState;
using Tovrin::Testing::WaitUntil;

/// What outlives a run of the app: the backend, the settings and the local folder.
struct Device
{
    Device()
    {
        Globalization::ResourceLoader::SetLanguage(QStringLiteral("en"));
        const auto address = QString::fromStdString(server.Address());
        for (QString* host : {&deployment.startupHost, &deployment.defaultHost, &deployment.regionHost,
                              &deployment.mapsHost, &deployment.weatherIconHost})
            *host = address;
    }

    Standin::Server server;
    Platform::DeploymentSettings deployment = Platform::LoadDeployment();
    Tovrin::Testing::FakeSettingsStore settings;
    Tovrin::Testing::FakeLocalFolder folder;
};

/// One run of the program on the device, from its start to its end.
class AppRun
{
public:
    AppRun(Device& device, PreviousExecutionState previous)
        : _platform(_fakes.Services(device.deployment, device.settings, device.folder))
    {
        ::Tovrin::Search::App::Container::Init(
            _container, [this](Mvvm::Container& c) { AddRegistrations(c, _platform); });
        _fakes.lifecycle.previousState = previous;
        _app.emplace(_platform, _backRequests);
        // As the program wires them.
        QObject::connect(&_fakes.lifecycle, &Platform::IApplicationLifecycle::suspending, &*_app,
                         &Program::App::OnSuspending);
        _app->OnLaunched(previous);
    }

    /// The work in flight (requests, files read and written on the pool) ends before the run's
    /// services go, as it would before the process ends.
    ~AppRun()
    {
        const auto requests = _container.Get<Http::ICounter>();
        WaitUntil([&] {
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::processEvents();
            return requests->Count() == 0 && QThreadPool::globalInstance()->activeThreadCount() == 0;
        });
        QCoreApplication::processEvents();
    }
    AppRun(const AppRun&) = delete;
    AppRun& operator=(const AppRun&) = delete;

    MainViewModel& Main() { return *_container.Get<MainViewModel>(); }
    template <class T> T* Tab()
    {
        const auto& tabs = Main().Verticals();
        for (int i = 0; i < tabs.Count(); ++i)
            if (auto* tab = dynamic_cast<T*>(tabs.At(i)))
                return tab;
        return nullptr;
    }
    /// Suspends the app as the platform does before it ends it, and waits for the deferral.
    bool Suspend()
    {
        const auto operation = _fakes.lifecycle.Suspend();
        return WaitUntil([&] { return operation->IsComplete(); });
    }

private:
    Search::Testing::FakePlatform _fakes;
    PlatformServices _platform;
    ::Tovrin::Search::App::Container _container;
    Platform::BackRequests _backRequests;
    std::optional<Program::App> _app;
};

/// Everything a view reads of a view model, as text: its properties, and the rows of its lists
/// with theirs. Commands count by whether they can run.
void Describe(const QObject& object, QString& out, int depth = 0)
{
    if (depth > 6)
        return;
    const QString indent(depth * 2, u' ');
    const auto* meta = object.metaObject();
    out += indent + QString::fromLatin1(meta->className()) + u'\n';
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const auto property = meta->property(i);
        const QVariant value = property.read(&object);
        out += indent + QString::fromLatin1(property.name()) + u": "_qs;
        if (auto* command = value.value<Mvvm::Command*>())
            out += command->IsExecutable() ? u"runs\n"_qs : u"idle\n"_qs;
        else if (auto* child = value.value<QObject*>()) {
            out += u'\n';
            Describe(*child, out, depth + 1);
        } else if (value.typeId() == QMetaType::QStringList)
            out += value.toStringList().join(u" | ") + u'\n';
        else
            out += value.toString() + u'\n';
    }
    if (const auto* list = qobject_cast<const Mvvm::ObjectListModel*>(&object))
        for (int row = 0; row < list->Count(); ++row)
            Describe(*list->At(row), out, depth + 1);
}

QString Describe(const MainViewModel& main)
{
    QString out = u"selected tab: "_qs + QString::number(main.SelectedVerticalIndex()) + u'\n';
    for (int i = 0; i < main.Verticals().Count(); ++i)
        Describe(*main.Verticals().At(i), out);
    return out;
}

TEST(TabsRestoreTest, AfterATerminationThePageShowsTheSameTabsAndContent)
{
    struct Case
    {
        const char* query;
        std::size_t tabs; // besides the sites tab and the More tab
    };
    // Every tab kind: one query asks for seven of them, the news rubric and story have queries of
    // their own.
    const Case cases[] = {
        {"weather translate cat exchange rate cafe near me tram news mountain pictures video", 7},
        {"news", 1},
        {"river festival", 1},
    };
    // The weather's parts of today depend on the hour: both runs see the same one.
    Async::ManualClock clock(QDateTime::currentDateTimeUtc());
    const Async::ClockScope scope(clock);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.query);
        Device device;
        QString shown;
        {
            AppRun first(device, PreviousExecutionState::NotRunning);
            auto& main = first.Main();
            main.SetText(QString::fromUtf8(test.query));
            main.SearchCommand()->Execute({});
            ASSERT_TRUE(WaitUntil([&] { return main.HasResults() && main.State() == RequestState::Idle; }));
            ASSERT_GE(static_cast<std::size_t>(main.Verticals().Count()), test.tabs + 1);
            // What the tabs fetch themselves: the rates, and a second page of pictures.
            if (auto* converter = first.Tab<ConverterVerticalViewModel>()) {
                ASSERT_TRUE(WaitUntil([&] { return converter->IsCalculationEnabled(); }));
                converter->SetFromValueString(u"250"_qs);
            }
            if (auto* images = first.Tab<ImagesVerticalViewModel>()) {
                const int firstPage = images->Count();
                images->fetchMore({});
                ASSERT_TRUE(WaitUntil([&] { return images->Count() > firstPage; }));
                ASSERT_TRUE(WaitUntil([&] { return images->State() == RequestState::Idle; }));
            }
            main.SetSelectedVerticalIndex(main.Verticals().Count() - 2);
            shown = Describe(main);
            ASSERT_TRUE(first.Suspend());
        }
        AppRun next(device, PreviousExecutionState::Terminated);
        auto& main = next.Main();
        ASSERT_TRUE(WaitUntil([&] { return main.HasResults(); }));
        if (auto* converter = next.Tab<ConverterVerticalViewModel>()) {
            ASSERT_TRUE(WaitUntil([&] { return converter->IsCalculationEnabled(); }));
            converter->SetFromValueString(u"250"_qs); // a typed amount is not kept
        }
        EXPECT_EQ(Describe(main).toStdString(), shown.toStdString());
    }
}

} // namespace
} // namespace Tovrin::Search::Program
