// A seeded random walk over the program's own window: its registrations, lifecycle and back
// requests as the program wires them, only the platform's device services faked, against a
// stand-in that delays, cuts and garbles answers from the same seed. Real key, mouse and wheel
// events; every step waits until the window settles. A crash, a hang, any warning or growing
// memory fails it, and the seed and the steps are printed so that the walk can be replayed:
//   TOVRIN_WALK_SEED=N TOVRIN_WALK_STEPS=N tovrin-e2e-tests --gtest_filter='RandomWalk.*'
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <gtest/gtest.h>
#include <malloc.h>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif
#endif

#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QtQml/qqmlextensionplugin.h>

#include "AnalyticsEndpoints.h"
#include "ProgramWindow.h"
#include "QmlScene.h"
#include "app/Container.h"
#include "app/FakePlatform.h"
#include "app/Program/App.h"
#include "app/Program/Registrations.h"
#include "app/Program/WindowServices.h"
#include "app/ViewModels/Main/MainViewModel.h"
#include "base/Globalization/ResourceLoader.h"
#include "base/Http/ICounter.h"
#include "platform/ApplicationLifecycle.h"
#include "platform/BackRequests.h"
#include "platform/ShellServices.h"
#include "standin/Server.h"
#include "support/Await.h"
#include "support/FakeDevice.h"
#include "support/FakeHttp.h"
#include "support/FakeLocation.h"
#include "support/FakeShell.h"
#include "support/FakeStorage.h"

Q_IMPORT_QML_PLUGIN(Tovrin_Search_Views_KavloPlugin)

namespace Tovrin::Search::EndToEnd {
namespace {

using namespace std::chrono_literals;
using Tovrin::Testing::WaitUntil;

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback)
{
    bool ok = false;
    const auto value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

/// Resident memory of this process, in bytes.
std::size_t ResidentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const auto fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toULongLong() * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) : 0;
}

/// The bytes that the heap holds for live allocations now: the sanitizer's own count under
/// AddressSanitizer (freed blocks in its quarantine are not counted), else the C library's.
std::size_t HeapInUseBytes()
{
#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

/// Notes of Qt's own that are no fault of the page: every image item reports a picture that did
/// not load (the stand-in provokes it on purpose with a 500, a cut or a garbled body; the picture's
/// placeholder shows it), a list view that was still making a row when its model was reset
/// says so while it drops that row, and the network layer, given a second error for a reply that
/// has one (about once in 5,000 steps against the damaged answers; a failed reply is never
/// aborted by the HTTP client), refuses it and says so: the reply ends with its first error.
bool IsQtNote(const QString& warning)
{
    // The item is named by its C++ class or, from compiled QML, by its QML type.
    return warning.contains(u"QML QQuickImage") || warning.contains(u"QML Image: ") ||
           warning.startsWith(u"DelegateModel::cancel: index out range") ||
           warning.startsWith(u"QNetworkReplyImplPrivate::error: Internal problem, this method must only be "
                              u"called once.");
}

double MiB(std::size_t bytes)
{
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

/// Fails the process when the UI thread's event loop stops turning for longer than the bound:
/// a hang never returns to the test, so only another thread can tell, and it prints the walk.
class HangWatch
{
public:
    HangWatch(std::chrono::seconds bound, std::function<void()> report)
        : _bound(bound)
        , _report(std::move(report))
        , _thread([this] { Watch(); })
    {}
    ~HangWatch()
    {
        {
            const std::lock_guard lock(_mutex);
            _stopped = true;
        }
        _wake.notify_all();
        _thread.join();
    }
    /// The event loop turned.
    void Beat() { _beat.store(std::chrono::steady_clock::now().time_since_epoch().count()); }

private:
    void Watch()
    {
        Beat();
        std::unique_lock lock(_mutex);
        while (!_wake.wait_for(lock, 1s, [this] { return _stopped; })) {
            const auto last =
                std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(_beat.load()));
            if (std::chrono::steady_clock::now() - last > _bound) {
                _report();
                std::fprintf(stderr, "random walk: the event loop has not turned for %lld s\n",
                             static_cast<long long>(_bound.count()));
                std::abort();
            }
        }
    }

    std::chrono::seconds _bound;
    std::function<void()> _report;
    std::atomic<std::chrono::steady_clock::rep> _beat{0};
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopped = false;
    std::thread _thread;
};

/// The stand-in with its endpoints, a tenth of the requests misbehaving from the walk's seed.
Standin::Server::Options Misbehaving(std::uint64_t seed)
{
    Standin::Server::Options options;
    options.faults = Standin::FaultPlan{seed, 0.1, 2000ms};
    return options;
}

/// The program's window and services, as src/app/Program/Main.cpp makes them, over a misbehaving
/// stand-in.
class RandomWalk : public testing::Test
{
protected:
    RandomWalk()
        : seed(FromEnvironment("TOVRIN_WALK_SEED", 1))
        , steps(FromEnvironment("TOVRIN_WALK_STEPS", 200))
        , random(seed)
        , server(Misbehaving(seed))
        , watch(60s, [this] { PrintWalk(); })
    {
        // The texts as the program loads them: English for an odd seed, Russian for an even one.
        Globalization::ResourceLoader::SetLanguage(seed % 2 == 1 ? u"en"_qs : u"ru"_qs);
        Standin::Analytics::AddAnalyticsEndpoints(server);
        PointAtStandin(deployment, server);
        app.Configure();
        QObject::connect(&lifecycle, &Platform::IApplicationLifecycle::suspending, &app,
                         &Program::App::OnSuspending);
        QObject::connect(&lifecycle, &Platform::IApplicationLifecycle::resuming, &app,
                         &Program::App::OnResuming);
        window = LoadProgramWindow(engine, progress, app, windowServices, lifecycle, backRequests);
        counter = ::Tovrin::Search::App::Container::Get<Http::ICounter>();
    }

    ~RandomWalk() override
    {
        // The work in flight ends before the services go, as it would before the process ends.
        server.SetFaults(std::nullopt);
        CloseProgramWindow(window, lifecycle, [&] {
            watch.Beat();
            QThreadPool::globalInstance()->waitForDone(0);
            return counter->Count() == 0 && QThreadPool::globalInstance()->activeThreadCount() == 0;
        });
    }

    // ---- the steps ----

    std::uint64_t Below(std::uint64_t bound) { return bound == 0 ? 0 : random() % bound; }
    QSize Size() const { return window->size(); }

    /// Items a finger can press: buttons, mouse areas and items with a tap handler, in sight,
    /// outside the home page's blocks (below).
    void Pressable(QQuickItem* item, bool homeBlocks, std::vector<QQuickItem*>& found) const
    {
        if (!item->isVisible() || item->opacity() <= 0.0 || !item->isEnabled())
            return;
        // The home page's blocks open their links in the in-app browser, whose web engine trips
        // the sanitizers in its own code and runs processes of its own; the browser page has
        // window tests of its own.
        homeBlocks = homeBlocks || item->objectName() == u"kavloList";
        const auto* meta = item->metaObject();
        bool pressable =
            meta->indexOfSignal("clicked()") >= 0 || meta->indexOfSignal("clicked(QQuickMouseEvent*)") >= 0;
        for (const QObject* child : item->children())
            pressable = pressable || qstrcmp(child->metaObject()->className(), "QQuickTapHandler") == 0;
        const QRectF inWindow = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (pressable && !homeBlocks && item->width() >= 4 && item->height() >= 4 &&
            inWindow.intersects(QRectF(QPointF(0, 0), QSizeF(Size()))))
            found.push_back(item);
        for (QQuickItem* child : item->childItems())
            Pressable(child, homeBlocks, found);
    }

    std::string Tap()
    {
        std::vector<QQuickItem*> items;
        Pressable(window->contentItem(), false, items);
        if (items.empty())
            return "tap: nothing to press";
        QQuickItem* item = items[Below(items.size())];
        const QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))
                                 .intersected(QRectF(QPointF(0, 0), QSizeF(Size())));
        const QPoint at = shown.center().toPoint();
        const std::string name =
            item->objectName().isEmpty() ? item->metaObject()->className() : item->objectName().toStdString();
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
        return "tap " + name + " at " + std::to_string(at.x()) + "," + std::to_string(at.y());
    }

    QQuickItem* Named(const char* name) const
    {
        auto* item =
            Controls::Testing::QmlWindow::Descendant(window->contentItem(), QString::fromLatin1(name));
        return item && item->isVisible() ? item : nullptr;
    }

    std::string Type()
    {
        if (Below(3) != 0)
            if (auto* bar = Named("searchBar"))
                QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                                  Controls::Testing::QmlWindow::CentreOf(bar));
        if (Below(4) == 0) {
            const auto count = 1 + Below(6);
            for (std::uint64_t i = 0; i < count; ++i)
                QTest::keyClick(window, Qt::Key_Backspace);
            return "erase " + std::to_string(count);
        }
        static const QString letters =
            QStringLiteral("abcdefghijklmnopqrstuvwxyz  абвгдеёжзийклмнопрстуфхцчшщыьэюя0123");
        QString text;
        const auto count = 1 + Below(8);
        for (std::uint64_t i = 0; i < count; ++i) {
            const QChar c =
                letters[static_cast<qsizetype>(Below(static_cast<std::uint64_t>(letters.size())))];
            text += c;
            const auto key = c == u' ' ? Qt::Key_Space : static_cast<Qt::Key>(c.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Press, window, key, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, window, key, QString(c), Qt::NoModifier);
        }
        return "type \"" + text.toStdString() + "\"";
    }

    std::string Search()
    {
        if (Below(2) == 0)
            if (auto* button = Named("searchButton")) {
                QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                                  Controls::Testing::QmlWindow::CentreOf(button));
                return "search by button";
            }
        QTest::keyClick(window, Qt::Key_Return);
        return "search by Enter";
    }

    /// A finger drag from one point to another in a few moves, as a flick.
    void Drag(QPoint from, QPoint to)
    {
        constexpr int moves = 8;
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= moves; ++i)
            QTest::mouseMove(window, from + (to - from) * i / moves, 16);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to, 16);
    }

    std::string Swipe()
    {
        const bool left = Below(2) == 0;
        const int y = static_cast<int>(Size().height() * (3 + Below(4)) / 8);
        const int w = Size().width();
        Drag({left ? w * 7 / 8 : w / 8, y}, {left ? w / 8 : w * 7 / 8, y});
        return std::string("swipe ") + (left ? "left" : "right") + " at y " + std::to_string(y);
    }

    std::string Scroll()
    {
        const QPoint at(Size().width() / 2, static_cast<int>(Size().height() * (2 + Below(5)) / 8));
        const bool down = Below(3) != 0;
        if (Below(2) == 0) {
            QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, down ? -360 : 360),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(window, &wheel);
            return std::string("wheel ") + (down ? "down" : "up");
        }
        const int distance = Size().height() / 3;
        const int to = std::clamp(at.y() + (down ? -distance : distance), 8, Size().height() - 8);
        Drag(at, {at.x(), to});
        return std::string("scroll ") + (down ? "down" : "up");
    }

    std::string Back()
    {
        if (Below(2) == 0) {
            QTest::keyClick(window, Qt::Key_Escape);
            return "back by Esc";
        }
        QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
        return "back by Alt+Left";
    }

    /// Minimised and restored, the platform's own suspension and resumption.
    std::string SuspendAndResume()
    {
        window->showMinimized();
        const bool suspended = Settle() && lifecycle.IsSuspended();
        window->showNormal();
        return std::string("suspend and resume") + (suspended ? "" : " (not suspended)");
    }

    std::string Step()
    {
        // Weights: typing and tapping most, as a person does.
        const auto roll = Below(100);
        if (roll < 25)
            return Type();
        if (roll < 37)
            return Search();
        if (roll < 47)
            return Swipe();
        if (roll < 75)
            return Tap();
        if (roll < 85)
            return Back();
        if (roll < 88)
            return SuspendAndResume();
        return Scroll();
    }

    /// Until no request is in flight and the page stack stands still, or a bounded while.
    bool Settle()
    {
        auto* pages = Named("pages");
        return WaitUntil(
            [&] {
                watch.Beat();
                return counter->Count() == 0 && (!pages || !pages->property("busy").toBool());
            },
            500ms);
    }

    void PrintWalk()
    {
        const std::lock_guard lock(walkMutex);
        std::fprintf(stderr, "random walk: replay with TOVRIN_WALK_SEED=%llu TOVRIN_WALK_STEPS=%llu\n",
                     static_cast<unsigned long long>(seed), static_cast<unsigned long long>(steps));
        for (std::size_t i = 0; i < walk.size(); ++i)
            std::fprintf(stderr, "  %zu: %s\n", i + 1, walk[i].c_str());
    }

    const std::uint64_t seed;
    const std::uint64_t steps;
    std::mt19937_64 random;

    Controls::Testing::WarningGuard warnings;
    Standin::Server server;
    std::mutex walkMutex;
    std::vector<std::string> walk;
    HangWatch watch;

    QTemporaryDir data;
    Search::Testing::FakePlatform fakes;
    Platform::DeploymentSettings& deployment = fakes.deployment;
    Program::WindowServices windowServices;
    Platform::ExecutionStateFile stateFile{data.filePath(QStringLiteral("execution-state"))};
    Platform::ApplicationLifecycle lifecycle{stateFile};
    Platform::BackRequests backRequests;
    Program::App app{fakes.Services(windowServices, lifecycle), backRequests};
    Platform::ProgressIndicator progress;
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    std::shared_ptr<Http::ICounter> counter;
};

TEST_F(RandomWalk, TheWindowSurvivesRandomStepsOverAMisbehavingBackend)
{
    ASSERT_TRUE(window);
    window->resize(400, 720);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    Settle();

    // The heap's live bytes are sampled every 250 steps after the first 1,000, in which every page
    // and tab is made once and Qt's caches fill. Resident memory is printed beside them but not
    // judged: under the sanitizer it keeps climbing with its quarantine of freed blocks and its
    // allocator's caches (from about 900 to 1,100 MiB over 10,000 steps, while the live heap stays
    // level), and without it by the JavaScript heap's chunks, which the engine keeps.
    constexpr std::uint64_t warmUp = 1000;
    constexpr std::uint64_t every = 250;
    std::vector<std::size_t> samples;
    QSet<QString> warned;
    const auto started = std::chrono::steady_clock::now();
    const std::size_t atStart = ResidentBytes();

    for (std::uint64_t i = 0; i < steps; ++i) {
        const std::string step = Step();
        {
            const std::lock_guard lock(walkMutex);
            walk.push_back(step);
        }
        Settle();
        // Each warning once, with the first step that gave it; the walk goes on, so that one run
        // shows every fault it meets.
        QStringList said = warnings.Take();
        said.removeIf(IsQtNote);
        for (const QString& warning : said)
            if (!warned.contains(warning)) {
                warned.insert(warning);
                ADD_FAILURE() << "step " << i + 1 << " (" << step << "): " << warning.toStdString();
            }
        if (i >= warmUp && (i - warmUp) % every == 0) {
            samples.push_back(HeapInUseBytes());
            std::fprintf(stderr, "random walk: step %llu, heap %.1f MiB, resident %.1f MiB\n",
                         static_cast<unsigned long long>(i), MiB(samples.back()), MiB(ResidentBytes()));
        }
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const std::size_t atEnd = ResidentBytes();
    std::fprintf(stderr,
                 "random walk: seed %llu, %zu steps in %.0f s; resident %.1f MiB at start, %.1f at end\n",
                 static_cast<unsigned long long>(seed), walk.size(), seconds, MiB(atStart), MiB(atEnd));

    // Growth: the median of the last quarter of the heap's samples against that of the first,
    // which a sample's noise does not move. Over 10,000 steps the quarters lie some 4,500 steps
    // (about 500 searches) apart, so 64 MiB is passed by a leak of 125 KiB a search or 15 KiB a
    // step, well below what a kept results page with its view models and pictures holds.
    // The check needs eight samples, a walk of 3,000 steps or more.
    if (samples.size() >= 8) {
        const auto median = [](std::vector<std::size_t> part) {
            std::nth_element(part.begin(), part.begin() + static_cast<std::ptrdiff_t>(part.size() / 2),
                             part.end());
            return part[part.size() / 2];
        };
        const auto quarter = static_cast<std::ptrdiff_t>(samples.size() / 4);
        const auto first = median({samples.begin(), samples.begin() + quarter});
        const auto last = median({samples.end() - quarter, samples.end()});
        std::fprintf(stderr, "random walk: heap after warm-up %.1f MiB, at the end %.1f MiB\n", MiB(first),
                     MiB(last));
        EXPECT_LT(MiB(last), MiB(first) + 64.0) << "the heap grows";
    }
    if (HasFailure())
        PrintWalk();
}

} // namespace
} // namespace Tovrin::Search::EndToEnd
