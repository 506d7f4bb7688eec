/*
 * Exercises LocalFolderStorage on real files: the layout of saved maps, the reading of damaged
 * ones, saves that fail and a process killed while saving. A missing or undecodable file reads as
 * nullopt, and failed saves and deletes complete without telling the caller, so the tests look
 * into the folder to see what happened. The last two tests are a pair. The second starts this same
 * program as a child, with a filter that selects the first and the folder in an environment
 * variable, and the child creates a file named started once it has saved a few times.
 */
#include "analytics/Platform/LocalFolderStorage.h"

#include <csignal>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "analytics/DL/Config.h"
#include "analytics/DTO/SessionsProtoSerializer.h"
#include "analytics/DTO/UlongToStringDictSerializer.h"
#include "support/Await.h"

namespace Tovrin::Tessavo::Platform {
namespace {

using DTO::SessionIdMap;
using Tovrin::Testing::Await;

class LocalFolderStorageTest : public testing::Test
{
protected:
    void WriteFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray FileBytes(const QString& name) const
    {
        // A missing file and an empty one both give an empty array here, so the tests check for
        // absence with QFile::exists.
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The initializer of maps uses folder and mapSerializer, so both have to be declared before
    // it.
    QTemporaryDir folder;
    DTO::UlongToStringDictSerializer mapSerializer;
    LocalFolderStorage<SessionIdMap> maps{mapSerializer, folder.path()};
};

TEST_F(LocalFolderStorageTest, MapFilesHoldEntriesToTheEnd)
{
    const QString name = QStringLiteral("map");
    Await(maps.SaveAsync(name, SessionIdMap{{5, QStringLiteral("x=1")}}));
    // An entry is the key in eight bytes, the length in four, both with the lowest byte first, and
    // then the text: key 5, length 3, and 78 3d 31 for x=1. No count of entries comes before them.
    EXPECT_EQ(FileBytes(name).toHex(), "050000000000000003000000783d31");
    EXPECT_EQ(Await(maps.ReadAsync(name)), (SessionIdMap{{5, QStringLiteral("x=1")}}));

    const QString long5000(5000, QLatin1Char('p'));
    Await(maps.SaveAsync(name, SessionIdMap{{1, QString()}, {2, long5000}, {3, QStringLiteral("é")}}));
    // An empty text still has its entry: key 1 in eight bytes and length 0 in four, with nothing
    // after them.
    EXPECT_TRUE(FileBytes(name).startsWith(QByteArray::fromHex("010000000000000000000000")));
    EXPECT_EQ(Await(maps.ReadAsync(name)),
              (SessionIdMap{{1, QString()}, {2, long5000}, {3, QStringLiteral("é")}}));
}

TEST_F(LocalFolderStorageTest, DamagedMapFilesKeepWhatCanBeTrusted)
{
    const QByteArray entry = QByteArray::fromHex("050000000000000003000000783d31");
    // Damage behind a whole entry costs only the tail: four stray bytes, a length of 7fffffff with
    // one byte behind it, or a length of 3 with no text. A repeated key or a first length of
    // ffffffff makes the whole file unreadable. An empty file is a valid empty map.
    const struct
    {
        QByteArray content;
        std::optional<SessionIdMap> expected;
    } cases[] = {
        {QByteArray(), SessionIdMap{}},
        {entry + QByteArray::fromHex("01020304"), SessionIdMap{{5, QStringLiteral("x=1")}}},
        {entry + QByteArray::fromHex("0600000000000000ffffff7f41"), SessionIdMap{{5, QStringLiteral("x=1")}}},
        {entry + QByteArray::fromHex("060000000000000003000000"), SessionIdMap{{5, QStringLiteral("x=1")}}},
        {entry + entry, std::nullopt},
        {QByteArray::fromHex("0500000000000000ffffffff"), std::nullopt},
    };
    for (const auto& c : cases) {
        WriteFile(QStringLiteral("map"), c.content);
        EXPECT_EQ(Await(maps.ReadAsync(QStringLiteral("map"))), c.expected) << c.content.toHex().constData();
    }
    // A missing file gives nullopt, unlike the empty file above, so a caller can tell the two
    // apart.
    EXPECT_EQ(Await(maps.ReadAsync(QStringLiteral("missing"))), std::nullopt);
}

TEST_F(LocalFolderStorageTest, FailuresAreDroppedAndLeaveTheOldFile)
{
    const QString name = QStringLiteral("map");
    Await(maps.SaveAsync(name, SessionIdMap{{1, QStringLiteral("a")}}));
    const QByteArray before = FileBytes(name);

    // A folder that cannot be written: the save completes and nothing changes.
    LocalFolderStorage<SessionIdMap> elsewhere{mapSerializer,
                                               folder.filePath(QStringLiteral("no/such/folder"))};
    Await(elsewhere.SaveAsync(name, SessionIdMap{{2, QStringLiteral("b")}}));
    // A delete in the folder that does not exist has to complete as quietly as the save.
    Await(elsewhere.DeleteAsync(name));
    EXPECT_EQ(FileBytes(name), before);

    // A value that cannot be encoded writes nothing either.
    DTO::SessionsProtoSerializer sessionsSerializer;
    LocalFolderStorage<std::vector<DTO::Session>> sessions{sessionsSerializer, folder.path()};
    // A default Session is the value that cannot be encoded. Not even an empty file may appear for
    // it.
    Await(sessions.SaveAsync(QStringLiteral("sessions"), {DTO::Session{}}));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("sessions"))));

    Await(maps.DeleteAsync(name));
    EXPECT_FALSE(QFile::exists(folder.filePath(name)));
    // Hidden files are listed too, so a leftover temporary file would show even if its name began
    // with a dot.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList())
        << "no temporary file is left behind";
}

// The writer of the next test: saves two different records in turn until it is killed.
TEST(LocalFolderStorageWriter, WritesUntilKilled)
{
    // In an ordinary run the variable is not set and the test is skipped. Without this check the
    // endless loop below would hang the whole program.
    const QString path = qEnvironmentVariable("TOVRIN_ANALYTICS_WRITER_FOLDER");
    if (path.isEmpty())
        GTEST_SKIP() << "runs only as the child of KilledWhileWritingLeavesTheOldOrTheNewFile";
    DL::ConfigProtoSerializer serializer;
    LocalFolderStorage<DL::Config> storage{serializer, path};
    DL::Config small;
    DL::Config large;
    // The two records differ greatly in length, so a file that is cut short or mixes both would
    // fail to decode or show a key of another size.
    large.ApiKey = QString(200000, QLatin1Char('k'));
    for (unsigned i = 0;; ++i) {
        storage.Save(QStringLiteral("Tovrin.Tessavo.Config"), i % 2 ? large : small);
        // By now four saves are done, i from 0 to 3, so each record has already replaced the other
        // at least once.
        if (i == 3)
            QFile(path + QStringLiteral("/started")).open(QIODevice::WriteOnly);
    }
}

TEST_F(LocalFolderStorageTest, KilledWhileWritingLeavesTheOldOrTheNewFile)
{
    DL::ConfigProtoSerializer serializer;
    LocalFolderStorage<DL::Config> storage{serializer, folder.path()};
    // The delay before the kill grows from 1000 file lookups in the first round to 5000 in the
    // fifth, so the kill can fall at different points of a save.
    for (int round = 0; round < 5; ++round) {
        // The marker left by the previous round would end the wait below before the new child has
        // saved anything.
        QFile::remove(folder.filePath(QStringLiteral("started")));
        // posix_spawn rather than fork: the test process has threads of its own.
        const std::string program = QCoreApplication::applicationFilePath().toStdString();
        const std::string filter = "--gtest_filter=LocalFolderStorageWriter.WritesUntilKilled";
        const std::string variable = "TOVRIN_ANALYTICS_WRITER_FOLDER=" + folder.path().toStdString();
        char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(filter.c_str()), nullptr};
        // The child gets these two variables and nothing of the parent's environment. The
        // offscreen platform lets Qt start without a display. Both arrays have to end with
        // nullptr.
        char* environment[] = {const_cast<char*>(variable.c_str()),
                               const_cast<char*>("QT_QPA_PLATFORM=offscreen"), nullptr};
        pid_t writer = 0;
        ASSERT_EQ(posix_spawn(&writer, program.c_str(), nullptr, nullptr, arguments, environment), 0);
        int status = 0;
        // With WNOHANG, waitpid returns 0 as long as the child runs. A child that ends early
        // therefore fails the test instead of leaving it waiting forever for the marker.
        while (!QFile::exists(folder.filePath(QStringLiteral("started"))))
            ASSERT_EQ(waitpid(writer, &status, WNOHANG), 0) << "the writer ended before it was killed";
        // Let it get into the middle of further writes, then kill it without warning.
        for (int i = 0; i < 1000 * (round + 1); ++i)
            (void)QFile::exists(folder.filePath(QStringLiteral("Tovrin.Tessavo.Config")));
        ::kill(writer, SIGKILL);
        // This wait blocks until the child is gone, so nothing writes to the file while it is read
        // below. The status then confirms that a signal ended the child.
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        EXPECT_TRUE(WIFSIGNALED(status));

        const QByteArray bytes = FileBytes(QStringLiteral("Tovrin.Tessavo.Config"));
        const auto config = storage.Read(QStringLiteral("Tovrin.Tessavo.Config"));
        ASSERT_TRUE(config) << "round " << round << ": " << bytes.size() << " bytes do not decode";
        // The small record has no key and the large one has exactly 200000 characters. Any other
        // size would be neither the old file nor the new one.
        EXPECT_TRUE(!config->ApiKey || config->ApiKey->size() == 200000) << "round " << round;
    }
}

} // namespace
} // namespace Tovrin::Tessavo::Platform
