/*
 * Tests the services that tie the program to the desktop: one running instance per data folder,
 * saved pictures, link sharing, the clipboard, the window icon and progress. The instance tests
 * run the competing start in a thread of its own while the test thread turns the event loop,
 * because the running instance answers from that loop. The picture tests compare the returned
 * paths and the bytes on disk, also with many threads saving under one name. The rest call a
 * service directly and look at what reached a fake, a signal or Qt itself.
 */
#include "platform/ShellServices.h"

#include <atomic>
#include <gtest/gtest.h>
#include <latch>
#include <thread>
#include <utility>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>

#include "platform/SingleInstance.h"
#include "support/Await.h"
#include "support/FakeShell.h"

namespace Tovrin::Platform {
namespace {

using Testing::WaitUntil;

QByteArray ReadAll(const QString& path)
{
    // A file that can't be opened reads as empty, so a comparison with expected bytes fails
    // without ending the test.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SingleInstanceTest, ALaterStartOnTheSameFolderActivatesTheFirst)
{
    QTemporaryDir data;
    SingleInstance first(data.path());
    int activations = 0;
    QObject::connect(&first, &SingleInstance::activationRequested, [&] { ++activations; });
    ASSERT_TRUE(first.TryBecomePrimary());

    // The second start blocks on its socket, so it runs where the first's event loop can answer.
    std::atomic<int> secondIsPrimary = -1;
    // The value stays -1 until the thread has decided, then becomes 1 for primary or 0 for a later
    // start.
    std::thread second([&] { secondIsPrimary = SingleInstance(data.path()).TryBecomePrimary() ? 1 : 0; });
    const bool answered = WaitUntil([&] { return secondIsPrimary != -1; });
    // The join comes before the assertion: ASSERT_TRUE returns on failure, and destroying a thread
    // that is still joinable ends the process.
    second.join();
    ASSERT_TRUE(answered);
    EXPECT_EQ(secondIsPrimary, 0);
    // The activation may arrive after the second start has its answer, so it is waited for.
    EXPECT_TRUE(WaitUntil([&] { return activations == 1; }));

    QTemporaryDir otherData;
    SingleInstance other(otherData.path());
    EXPECT_TRUE(other.TryBecomePrimary()) << "another folder is another instance";
}

TEST(SingleInstanceTest, WhatAKilledStartLeavesDoesNotHoldTheNextStartBack)
{
    // A killed instance leaves its socket; a start killed while it takes the lock leaves the
    // lock file, empty when the kill came right after the file was made.
    struct Case
    {
        const char* name;
        bool socket;
        bool lock;
    };
    for (const Case& leftOver :
         {Case{"socket", true, false}, Case{"empty lock file", false, true}, Case{"both", true, true}}) {
        SCOPED_TRACE(leftOver.name);
        QTemporaryDir data;
        // This instance serves only to learn the path; it does not try to become primary.
        const QString socketPath = SingleInstance(data.path()).ServerName();
        for (const auto& [left, path] : {std::pair{leftOver.socket, socketPath},
                                         std::pair{leftOver.lock, data.filePath(u"instance.lock"_qs)}}) {
            // Opening for writing creates an empty file. At the socket's path it stands for a
            // socket nobody listens on.
            QFile file(path);
            if (left)
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }

        std::atomic<int> isPrimary = -1;
        std::thread next([&] { isPrimary = SingleInstance(data.path()).TryBecomePrimary() ? 1 : 0; });
        // The result of the timed wait is kept, because after the join isPrimary is set even if
        // the start took too long.
        const bool decided = WaitUntil([&] { return isPrimary != -1; });
        next.join();
        EXPECT_TRUE(decided) << "the next start waited for what was left behind";
        EXPECT_EQ(isPrimary, 1);
    }
}

TEST(PictureLibraryTest, PicturesStayInTheFolderAndNeverReplaceOneAnother)
{
    QTemporaryDir root;
    const QString folder = QDir(root.path()).filePath(QStringLiteral("Pictures"));
    // The folder does not exist yet, so the library has to create it.
    PictureLibrary library(folder);

    // A name already taken gets a number before its extension, giving "cat (2).png". Folders in a
    // suggested name are dropped, so "../../outside.png" becomes "outside.png", and an empty name
    // becomes "picture".
    const QString first = library.Save(QStringLiteral("cat.png"), "one");
    const QString second = library.Save(QStringLiteral("cat.png"), "two");
    const QString escaping = library.Save(QStringLiteral("../../outside.png"), "three");
    const QString unnamed = library.Save(QString(), "four");

    EXPECT_EQ(first, QDir(folder).filePath(QStringLiteral("cat.png")));
    EXPECT_EQ(second, QDir(folder).filePath(QStringLiteral("cat (2).png")));
    EXPECT_EQ(escaping, QDir(folder).filePath(QStringLiteral("outside.png")));
    EXPECT_EQ(unnamed, QDir(folder).filePath(QStringLiteral("picture")));
    EXPECT_EQ(ReadAll(first), "one");
    EXPECT_EQ(ReadAll(second), "two");
    EXPECT_EQ(ReadAll(escaping), "three");
    EXPECT_FALSE(QFile::exists(QDir(root.path()).filePath(QStringLiteral("outside.png"))));
}

// Saves running at once for one name each get a file of their own with their own bytes, and no
// half-written or temporary file is left in the folder.
TEST(PictureLibraryTest, SavesRacingForOneNameNeverOverwriteOneAnother)
{
    QTemporaryDir root;
    PictureLibrary library(root.path());
    constexpr int Writers = 8;
    constexpr int SavesEach = 16;
    // Sized before the threads start and not resized later. Each thread appends only to its own
    // element, so no lock is needed.
    std::vector<std::vector<std::pair<QString, QByteArray>>> saved(Writers);
    std::latch start(Writers);
    std::atomic<int> failures = 0;
    std::vector<std::thread> writers;
    for (int w = 0; w < Writers; ++w)
        writers.emplace_back([&, w] {
            // Holds every writer until all eight have arrived, so that the saves really overlap.
            start.arrive_and_wait();
            for (int i = 0; i < SavesEach; ++i) {
                // The bytes name their writer and round: writer 3 in round 7 saves "3-7", so a
                // file overwritten by another save is noticed.
                const QByteArray bytes = QByteArray::number(w) + '-' + QByteArray::number(i);
                try {
                    saved[w].emplace_back(library.Save(QStringLiteral("cat.png"), bytes), bytes);
                } catch (const StorageException&) {
                    ++failures;
                }
            }
        });
    // The results and the failure count are read only after all writers have finished.
    for (auto& writer : writers)
        writer.join();

    EXPECT_EQ(failures, 0);
    QSet<QString> paths;
    for (const auto& own : saved)
        for (const auto& [path, bytes] : own) {
            paths.insert(path);
            EXPECT_EQ(ReadAll(path), bytes) << path.toStdString();
        }
    // The set drops duplicates, so fewer than 8 * 16 = 128 paths would mean that one path was
    // handed out twice.
    EXPECT_EQ(paths.size(), Writers * SavesEach);
    // Hidden files are listed too, so a temporary file whose name starts with a dot would raise
    // the count.
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files | QDir::Hidden).size(), Writers * SavesEach);
}

TEST(ShareServiceTest, ALinkIsCopiedWithItsEscapesAndANoticeSaysSo)
{
    Testing::FakeClipboard clipboard;
    Testing::FakeNoticePresenter notices;
    ClipboardShareService share(clipboard, notices);
    // The space must reach the clipboard as %20, while the & between the parameters stays as it
    // is.
    share.ShareLink(QUrl(QStringLiteral("https://tovrin.example/search?text=a b&x=1")),
                    QStringLiteral("a b"));
    EXPECT_EQ(clipboard.texts, QStringList{QStringLiteral("https://tovrin.example/search?text=a%20b&x=1")});
    EXPECT_EQ(notices.notices.size(), 1);
}

TEST(ClipboardTest, TextReachesTheSystemClipboard)
{
    SystemClipboard clipboard;
    clipboard.SetText(QStringLiteral("https://tovrin.example/?a=b"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://tovrin.example/?a=b"));
}

TEST(TileTest, TheImageBecomesTheWindowIconAndAClosedWindowIsLeftAlone)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    auto window = std::make_unique<QWindow>();
    // The tile refers to a window it does not own and outlives it below, so it has to notice when
    // the window goes.
    WindowTile tile(*window);
    tile.SetImage(image);
    EXPECT_FALSE(window->icon().isNull());
    window.reset();
    tile.SetImage(image); // the window is gone: nothing to update, no crash
}

TEST(ProgressIndicatorTest, OnlyChangesAreAnnounced)
{
    ProgressIndicator progress;
    QSignalSpy busy(&progress, &ProgressIndicator::busyChanged);
    QSignalSpy value(&progress, &ProgressIndicator::valueChanged);
    EXPECT_FALSE(progress.IsBusy());
    EXPECT_LT(progress.Value(), 0) << "indeterminate at first";
    // From the initial false, the sequence true, true, false changes the state twice; the repeated
    // true must stay silent.
    for (const bool b : {true, true, false})
        progress.SetBusy(b);
    // Likewise 0.5, 0.5, 1.0 changes the negative starting value once and then once more, giving
    // two signals.
    for (const double v : {0.5, 0.5, 1.0})
        progress.SetValue(v);
    EXPECT_EQ(busy.count(), 2);
    EXPECT_EQ(value.count(), 2);
    EXPECT_EQ(progress.Value(), 1.0);
}

} // namespace
} // namespace Tovrin::Platform
