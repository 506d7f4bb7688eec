/*
 * Drives a ConfigRepository over real files in a temporary folder, with fakes that record the API
 * key and the location and lifetime switches it passes on. The fixture builds the repository on
 * first use, so a test can prepare the file before the first read or write. Resetting the optional
 * drops the state held in memory, and the next access has to start from the file. Deleting the
 * file between calls is the opposite probe: it shows whether an answer came from memory and
 * whether a save wrote anything.
 */
#include "analytics/ConfigRepository.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "analytics/Platform/LocalFolderStorage.h"
#include "fakes/AnalyticsFakes.h"
#include "support/Await.h"

namespace Tovrin::Tessavo {
namespace {

using Tovrin::Testing::Await;

// The expected bytes of a record left at its defaults. Comparing all of them catches a changed
// default or an extra field that the checks on single members would miss.
const QByteArray NewRecord = QByteArray::fromHex("1000180020002800300040e0d40348145001580188010090010098"
                                                 "01904ea00100a80100");

class ConfigRepositoryTest : public testing::Test
{
protected:
    QString FilePath() const { return folder.filePath(QStringLiteral("Tovrin.Tessavo.Config")); }
    QByteArray FileBytes() const
    {
        // A file that cannot be opened reads as the text (missing), which keeps it apart from a
        // file that exists but is empty.
        QFile file(FilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    void WriteFile(const QByteArray& bytes) const
    {
        QFile file(FilePath());
        // A failed assertion only returns from this helper; the calling test records the failure
        // and runs on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    ConfigRepository& Repository()
    {
        // Built late because each test decides what the file holds before the repository first
        // sees it.
        if (!repository)
            repository.emplace(storage, apiKey, location, lifetime);
        return *repository;
    }

    // Member order matters: the initializer of storage uses folder and serializer, and repository
    // comes last so that it is destroyed before the objects it was built from.
    QTemporaryDir folder;
    DL::ConfigProtoSerializer serializer;
    Platform::LocalFolderStorage<DL::Config> storage{serializer, folder.path()};
    Testing::FakeApiKeyProvider apiKey;
    Testing::FakeLocationProvider location;
    Testing::FakeLifetime lifetime;
    std::optional<ConfigRepository> repository;
};

TEST_F(ConfigRepositoryTest, MissingEmptyOrCutFilesGiveANewRecord)
{
    // Here the text (missing) stands for no file at all. The third content announces a field of
    // 0a, that is ten bytes, but only three follow.
    for (const QByteArray& content : {QByteArray("(missing)"), QByteArray(),
                                      QByteArray::fromHex("3a0a6b6579"), QByteArray::fromHex("00ff")}) {
        QFile::remove(FilePath());
        if (content != "(missing)")
            WriteFile(content);
        // Without a new repository the later rounds would be answered from the state of the first
        // one.
        repository.reset();
        const DL::Config config = Await(Repository().GetConfigAsync());
        EXPECT_EQ(config.DispatchPeriodMilliseconds, 60000u);
        EXPECT_EQ(config.SessionInactivityTimeoutMilliseconds, 10000u);
        EXPECT_EQ(config.MaxReportsCount, 20u);
        EXPECT_TRUE(config.TrackLocationEnabled && config.ReportCrashesEnabled);
        EXPECT_FALSE(config.Init || config.ApiKey || config.UUID);
        EXPECT_EQ(Protobuf::SerializeToBytes(config), NewRecord) << content.toHex().constData();
    }
}

TEST_F(ConfigRepositoryTest, StoresChangedCopiesAndPassesTheSwitchesOn)
{
    DL::Config config = Await(Repository().GetConfigAsync());
    config.UUID = QStringLiteral("device");
    Await(Repository().SetConfigAsync(config));
    // With the file gone, both reads below have to be answered from memory, and the second shows
    // that the first did not give the state away.
    QFile::remove(FilePath());
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Await(Repository().GetConfigAsync()).UUID, QStringLiteral("device"))
            << "every copy holds the state";
    config.UUID.reset();
    Await(Repository().SetConfigAsync(config));
    QFile::remove(FilePath());
    // Only the caller's copy changes here. The next read must neither show this value nor write
    // the removed file again.
    config.UUID = QStringLiteral("device");
    EXPECT_FALSE(Await(Repository().GetConfigAsync()).UUID) << "a copy is not the state";
    EXPECT_EQ(FileBytes(), "(missing)");

    config.ApiKey = QStringLiteral("key");
    config.TrackLocationEnabled = false;
    config.ReportCrashesEnabled = false;
    config.ServerTimeOffset = -1;
    Await(Repository().SetConfigAsync(config));
    EXPECT_EQ(apiKey.key, QStringLiteral("key"));
    EXPECT_FALSE(location.enabled);
    EXPECT_FALSE(lifetime.enabled);
    // A negative number is widened to 64 bits in a protobuf varint, so -1 takes ten bytes after
    // the tag a801: nine times ff and a final 01.
    EXPECT_TRUE(FileBytes().endsWith(QByteArray::fromHex("a801ffffffffffffffffff01")));

    // Equal records, or records that differ only in the server offset, are not stored again.
    QFile::remove(FilePath());
    // Taken before the save, so an equal count afterwards proves that the key was not passed on a
    // second time.
    const int calls = apiKey.calls;
    config.ServerTimeOffset = 7;
    Await(Repository().SetConfigAsync(config));
    EXPECT_EQ(FileBytes(), "(missing)");
    EXPECT_EQ(apiKey.calls, calls);

    // The file was removed above, so this repository starts without a stored record. The record
    // saved next differs from the defaults and is written in full, this time with the offset 7.
    repository.reset();
    config.LastIdentityEventMilliseconds = 60;
    Await(Repository().SetConfigAsync(config));
    repository.reset();
    // The fakes are set to the opposite of the stored record, so the last checks can pass only if
    // loading passes the stored values on.
    apiKey.key.reset();
    location.enabled = lifetime.enabled = true;
    const DL::Config loaded = Await(Repository().GetConfigAsync());
    EXPECT_EQ(loaded.ServerTimeOffset, 7);
    EXPECT_EQ(loaded.LastIdentityEventMilliseconds, 60u);
    EXPECT_TRUE(loaded.Equals(config));
    // Stored switches and key take effect from the load on.
    EXPECT_EQ(apiKey.key, QStringLiteral("key"));
    EXPECT_FALSE(location.enabled);
    EXPECT_FALSE(lifetime.enabled);
}

TEST_F(ConfigRepositoryTest, DropsStoredValuesThatCouldNeverBeUsed)
{
    // Each row has one URL, stored in both URL fields, and one version. The URLs kept are http or
    // https with a host; those dropped have another scheme, no scheme or no host. The versions
    // dropped have one part, five parts or letters, while an empty version is kept.
    const struct
    {
        const char* reportUrl;
        const char* version;
        bool keptUrl;
        bool keptVersion;
    } cases[] = {
        {"https://report.example/path", "5.1.7", true, true},
        {"http://127.0.0.1:8080", "", true, true},
        {"ftp://report.example", "5", false, false},
        {"report.example", "1.2.3.4.5", false, false},
        {"https://", "a.b", false, false},
    };
    for (const auto& c : cases) {
        DL::Config stored;
        stored.ReportUrl = QString::fromLatin1(c.reportUrl);
        stored.CustomStartupUrl = QString::fromLatin1(c.reportUrl);
        stored.CustomAppVersion = QString::fromLatin1(c.version);
        // Written past the repository, so that the values are judged when they are loaded and not
        // when they are set.
        WriteFile(Protobuf::SerializeToBytes(stored));
        repository.reset();
        const DL::Config loaded = Await(Repository().GetConfigAsync());
        EXPECT_EQ(loaded.ReportUrl.has_value(), c.keptUrl) << c.reportUrl;
        EXPECT_EQ(loaded.CustomStartupUrl.has_value(), c.keptUrl) << c.reportUrl;
        EXPECT_EQ(loaded.CustomAppVersion.has_value(), c.keptVersion) << c.version;
    }
}

} // namespace
} // namespace Tovrin::Tessavo
