/*
 * Drives the upgrade over real files and an in-memory settings store, and checks what it deletes,
 * migrates and records. The fixture wires one UpdateManager to the settings, to a main model
 * repository over the same settings and to a temporary folder. A test lays out files and perhaps a
 * stored version, awaits RunAsync, then reads the folder, the settings and the error log. The log
 * recorder is one shared instance, so it has to be cleared before errors are counted. A last test
 * covers the tile picture.
 */
#include "app/UpdateManager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/TileManager.h"
#include "base/App/ApplicationSettings.h"
#include "base/LogRecorder.h"
#include "base/Serialization/JsonSerializer.h"
#include "base/Storage/ApplicationSettingsRepository.h"
#include "platform/Files.h"
#include "support/Await.h"
#include "support/FakeShell.h"
#include "support/FakeStorage.h"
#include "support/LegacyFileWriter.h"

namespace Tovrin::Search::App {
namespace {

using Testing::Await;
using Testing::LegacyMainModelFile;
using Testing::LogRecorder;
using Testing::WaitUntil;

struct RunningVersion final : Tovrin::App::IApplicationInfoProvider
{
    QString Id() const override { return u"Tovrin.Search"_qs; }
    Tovrin::App::PackageVersion Version() const override { return {5, 1, 0, 0}; }
};

// A settings entry, not the file of similar name in OldFiles; the two are checked separately.
const QString StartupModelKey = u"Tovrin.Search.Startup.StartupModel"_qs;
// The order matters. PutOldFiles writes the first five as files and makes the last a folder, and
// mid(2) in the version table stands for a cleanup that removes only InformersModel and LogsModel.
const QStringList OldFiles{u"InformersModel"_qs, u"LogsModel"_qs, u"RequestHistoryModel"_qs,
                           u"StartupModel"_qs,   u"StatModel"_qs, u"IsolatedStore"_qs};

/// The upgrade over real files in a temporary local folder and a settings store in memory.
class UpdateManagerTest : public testing::Test
{
protected:
    UpdateManagerTest() { LogRecorder::Instance().Clear(); }

    // A failed ASSERT leaves only this helper; the calling test records the failure and runs on.
    // The file is closed, and its bytes flushed, when it goes out of scope, so the manager reads
    // it complete.
    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.FilePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void PutOldFiles()
    {
        for (const QString& name : OldFiles.mid(0, 5))
            Write(name, "old");
        // The folder is nested and not empty, so removing it takes a recursive delete.
        ASSERT_TRUE(QDir(folder.Path()).mkpath(u"IsolatedStore/inner"_qs));
        Write(u"IsolatedStore/inner/file"_qs, "old");
    }
    // Keeps the order of OldFiles with MainModel last, since QStringList comparison depends on
    // order. IsolatedStore counts as remaining while the folder itself exists, even if emptied.
    QStringList Remaining() const
    {
        QStringList left;
        for (const QString& name : OldFiles + QStringList{u"MainModel"_qs}) {
            if (QFileInfo::exists(folder.FilePath(name)))
                left.append(name);
        }
        return left;
    }
    std::optional<QString> StoredVersion() const { return settings.TryGetValue<QString>(u"Version"_qs); }
    /// The region choice as the next start reads it from the store.
    Models::MainModel StoredRegionChoice()
    {
        // The fixture's repository keeps its model in memory and could show a change that was
        // never saved. A second repository has to load from the settings; its model is copied out
        // because the repository is local.
        Storage::ApplicationSettingsRepository<Models::MainModel> fresh(settings, serializer);
        return *fresh.Model();
    }

    // Members are built in the order declared, and each takes earlier ones: the store feeds the
    // settings, those feed the repository, and the manager comes last.
    Testing::FakeSettingsStore store;
    Tovrin::App::ApplicationSettings settings{store};
    Testing::FakeLocalFolder folder;
    RunningVersion version;
    Serialization::JsonSerializer<Models::MainModel> serializer;
    Storage::ApplicationSettingsRepository<Models::MainModel> repository{settings, serializer};
    UpdateManager manager{version, settings, repository, folder};
};

TEST_F(UpdateManagerTest, TheStoredVersionDecidesWhatIsCleanedUp)
{
    const struct
    {
        std::optional<const char*> stored;
        QStringList remaining;
        bool startupAnswerKept;
    } cases[] = {
        {std::nullopt, {}, true},         {"not a version", {}, true}, {"4.21.5.0", OldFiles.mid(2), false},
        {"4.21", OldFiles.mid(2), false}, {"4.22", OldFiles, true},    {"4.22.0.0", OldFiles, true},
        {"5.0.3.1", OldFiles, true},      {"6.0.0.0", OldFiles, true}, {"5.1.0.0", OldFiles, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(none)"));
        store.values.clear();
        PutOldFiles();
        if (c.stored)
            settings.SetValue(u"Version"_qs, QString::fromLatin1(*c.stored));
        settings.SetValue(StartupModelKey, u"{}"_qs);
        // Taken after the setup, whose own SetValue calls would otherwise be counted with those of
        // the run.
        const int writesBefore = store.writes;

        Await(manager.RunAsync());

        EXPECT_EQ(Remaining(), c.remaining);
        EXPECT_EQ(settings.ContainsKey(StartupModelKey), c.startupAnswerKept);
        EXPECT_EQ(StoredVersion(), u"5.1.0.0"_qs);
        if (c.stored == std::optional("5.1.0.0"))
            EXPECT_EQ(store.writes, writesBefore) << "the same version changes nothing";
    }
    EXPECT_EQ(LogRecorder::Instance().ErrorCount(), 0U);
}

TEST_F(UpdateManagerTest, AFirstStartFindsNothingToDeleteAndReportsNothing)
{
    Await(manager.RunAsync());
    EXPECT_EQ(StoredVersion(), u"5.1.0.0"_qs);
    EXPECT_EQ(LogRecorder::Instance().ErrorCount(), 0U);
    // The Uuid comes from the legacy main model, so without that file none may appear.
    EXPECT_FALSE(settings.ContainsKey(u"Uuid"_qs));
}

TEST_F(UpdateManagerTest, TheLegacyFileIsMigratedAndSavedBeforeItGoes)
{
    PutOldFiles();
    Write(u"MainModel"_qs, LegacyMainModelFile().Bytes());

    Await(manager.RunAsync());

    EXPECT_EQ(settings.TryGetValue<QString>(u"Uuid"_qs), u"0f8fad5b-d9cb-469f-a165-70867728950e"_qs);
    EXPECT_EQ(settings.TryGetValue<bool>(u"IsGeolocationEnabled"_qs), false);
    const Models::MainModel stored = StoredRegionChoice();
    EXPECT_FALSE(stored.IsRegionDetectionEnabled);
    EXPECT_EQ(stored.Region, (Common::Models::RegionModel{213, u"Vienna"_qs, std::nullopt}));
    EXPECT_TRUE(stored.RegionsHistory.isEmpty()) << "the history is not taken";
    // The model already in memory changes along with the stored one, so its users see the migrated
    // region without a reload.
    EXPECT_EQ(repository.Model()->Region, stored.Region);
    EXPECT_EQ(Remaining(), QStringList());
    EXPECT_EQ(LogRecorder::Instance().ErrorCount(), 0U);
}

TEST_F(UpdateManagerTest, ALegacyFileWithoutARegionKeepsTheRegionChosenSinceAndTurnsLocationOn)
{
    repository.Model()->Region = Common::Models::RegionModel{2, u"Graz"_qs, u"Austria"_qs};
    LegacyMainModelFile source;
    source.withRegion = false;
    // The flag is left out of the file altogether. The run then stores true, whereas the default
    // file in the test above leads to false.
    source.useLocation.reset();
    Write(u"MainModel"_qs, source.Bytes());

    Await(manager.RunAsync());

    EXPECT_EQ(settings.TryGetValue<bool>(u"IsGeolocationEnabled"_qs), true);
    EXPECT_EQ(StoredRegionChoice().Region->Name, u"Graz"_qs);
    EXPECT_FALSE(QFileInfo::exists(folder.FilePath(u"MainModel"_qs)));
}

TEST_F(UpdateManagerTest, ADamagedLegacyFileIsReportedAndStaysWhileTheRestGoesOn)
{
    const QByteArray sound = LegacyMainModelFile().Bytes();
    // Used only for its header, which gives the third sample a valid beginning.
    LegacyMainModelFile region;
    // A sound file whose root is not the main model.
    Testing::LegacyFileWriter notAMainModel = region.Header();
    notAMainModel.Element(2, LegacyMainModelFile::NoName, LegacyMainModelFile::RegionModelType).Number(0);
    // Three kinds of damage: a file cut off halfway, bytes that are not the format, and a readable
    // file whose root has the wrong type.
    for (const QByteArray& damaged :
         {sound.left(sound.size() / 2), QByteArray("\x05garbage"), notAMainModel.bytes}) {
        SCOPED_TRACE(damaged.toHex().toStdString());
        // The cases share one fixture, and each expects a run without a stored version and exactly
        // one error, so both the store and the log start empty.
        store.values.clear();
        LogRecorder::Instance().Clear();
        PutOldFiles();
        Write(u"MainModel"_qs, damaged);

        Await(manager.RunAsync());

        EXPECT_EQ(Remaining(), QStringList{u"MainModel"_qs});
        // Polled, so an entry that reaches the recorder after RunAsync has ended still counts.
        EXPECT_TRUE(WaitUntil([] { return LogRecorder::Instance().ErrorCount() == 1; })) << "reported once";
        EXPECT_FALSE(settings.ContainsKey(u"Uuid"_qs));
        // The version is recorded although the migration failed; one damaged file does not hold
        // back the rest of the upgrade.
        EXPECT_EQ(StoredVersion(), u"5.1.0.0"_qs);
        EXPECT_FALSE(StoredRegionChoice().Region);
    }
}

TEST_F(UpdateManagerTest, ASettingsStoreThatRefusesWritesEndsTheUpgradeAndKeepsTheLegacyFile)
{
    Write(u"MainModel"_qs, LegacyMainModelFile().Bytes());
    store.failWrites = true;
    // The exception passes through to the caller. The legacy file must survive it, because its
    // data has not been saved anywhere else.
    EXPECT_THROW(Await(manager.RunAsync()), Platform::StorageException);
    EXPECT_TRUE(QFileInfo::exists(folder.FilePath(u"MainModel"_qs)));
}

TEST(TileManagerTest, TheTilePictureGoesOnTheTile)
{
    Testing::FakeTile tile;
    TileManager(tile).UpdatePrimaryTile();
    EXPECT_EQ(tile.updates, 1);
    EXPECT_EQ(tile.image.size(), TileManager::TileSize);
    // The picture is drawn, not blank: its corner is transparent and its middle is not.
    EXPECT_EQ(tile.image.pixelColor(0, 0).alpha(), 0);
    // Alpha runs from 0, fully transparent, to 255, opaque, so a picture filled with one colour
    // fails one of the two checks.
    EXPECT_EQ(tile.image.pixelColor(75, 20).alpha(), 255);
}

} // namespace
} // namespace Tovrin::Search::App
