/*
 * Exercises the JSON settings store against real files in a temporary folder that goes away with
 * the test. Most tests write through one store object and then open a second one on the same path,
 * so what they compare has passed through the file and not only through memory. The others read
 * the disk directly to check permissions, the copy set aside from a damaged file, and that a
 * failed write leaves the old bytes. A write that fails must throw and change neither the file nor
 * the values held in memory.
 */
#include "platform/SettingsStore.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/DataFolder.h"
#include "platform/Files.h"

namespace Tovrin::Platform {
namespace {

unsigned Mode(const QString& path)
{
    // Zeroed so that a failed stat, which is reported without ending the test, yields mode 0 and
    // not a random number.
    struct stat info = {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    // The mask drops the file type bits, so a folder's 040700 compares equal to 0700.
    return info.st_mode & 07777;
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    // A failed open is reported but does not stop the caller, which then gets an empty array.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

class SettingsStoreTest : public testing::Test
{
protected:
    // A new fixture is built for each test, so none of them sees a settings file left by another.
    QTemporaryDir _folder;
    QString Path() const { return _folder.filePath(QStringLiteral("settings.json")); }
};

TEST_F(SettingsStoreTest, ValuesComeBackWithTheirTypesAfterARestart)
{
    // The values are chosen so that a bare JSON number would not bring them back: 7 must stay
    // 64-bit, 2.0 must stay a double, infinity has no JSON number, and the long hexadecimal value
    // needs more than the 53 bits a double holds exactly.
    const std::vector<std::pair<QString, SettingValue>> values = {
        {QStringLiteral("Text"), QStringLiteral("Привет, \"мир\"\n")},
        {QStringLiteral("Flag"), true},
        {QStringLiteral("Small"), std::int32_t{-7}},
        {QStringLiteral("Whole64"), std::int64_t{7}},
        {QStringLiteral("Ticks"), std::int64_t{0x48d9'ce2a'5b7c'1234}},
        {QStringLiteral("Ratio"), 2.0},
        {QStringLiteral("Pi"), 3.141592653589793},
        {QStringLiteral("Large"), std::numeric_limits<double>::infinity()},
        {QStringLiteral("text"), QString()},
    };
    {
        // The inner block ends this store before the next one opens the path, so the second can
        // know only what is in the file.
        JsonSettingsStore store(Path());
        for (const auto& [key, value] : values)
            store.SetValue(key, value);
    }
    const JsonSettingsStore reopened(Path());
    EXPECT_FALSE(reopened.DamageReport());
    for (const auto& [key, value] : values) {
        const auto stored = reopened.Value(key);
        ASSERT_TRUE(stored) << key.toStdString();
        // Equality of variants would fail on a changed type too; comparing the index first makes
        // the failure say that the type was the cause.
        EXPECT_EQ(stored->index(), value.index()) << key.toStdString();
        EXPECT_EQ(*stored, value) << key.toStdString();
    }
    // Keys are case-sensitive: "Text" and "text" are two values.
    EXPECT_NE(*reopened.Value(QStringLiteral("Text")), *reopened.Value(QStringLiteral("text")));
    EXPECT_FALSE(reopened.Value(QStringLiteral("TEXT")));
}

TEST_F(SettingsStoreTest, RemovedKeysStayRemovedAndNanSurvives)
{
    {
        JsonSettingsStore store(Path());
        store.SetValue(QStringLiteral("Gone"), true);
        store.SetValue(QStringLiteral("Nan"), std::numeric_limits<double>::quiet_NaN());
        store.Remove(QStringLiteral("Gone"));
        // Removing a key that was not set must pass without an exception.
        store.Remove(QStringLiteral("Never there"));
    }
    const JsonSettingsStore reopened(Path());
    EXPECT_FALSE(reopened.Contains(QStringLiteral("Gone")));
    // NaN is unequal to itself, so the round trip can't be checked with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(std::get<double>(*reopened.Value(QStringLiteral("Nan")))));
}

TEST_F(SettingsStoreTest, FilesAndFoldersAreOwnerOnlyAndNoTemporaryFileRemains)
{
    const DataFolder data(_folder.filePath(QStringLiteral("deep/tovrin-search")));
    JsonSettingsStore store(data.SettingsFilePath());
    store.SetValue(QStringLiteral("Version"), QStringLiteral("5.0"));
    EXPECT_EQ(Mode(data.Root()), 0700u);
    EXPECT_EQ(Mode(data.Path()), 0700u);
    EXPECT_EQ(Mode(data.SettingsFilePath()), 0600u);
    // The whole list is compared, so a leftover such as settings.json.tmp would make it differ.
    EXPECT_EQ(QDir(data.Root()).entryList(QDir::Files), QStringList{QStringLiteral("settings.json")});
}

TEST_F(SettingsStoreTest, ADamagedFileLosesOnlyTheEntriesItCannotRead)
{
    // One good entry stands before the damaged one and one after it, which shows that reading goes
    // on past the damage. The int32 case holds 4294967296, which is 2^32 and does not fit.
    const QByteArray version = R"("Version": {"type": "string", "value": "5.0"})";
    const QByteArray uuid = R"("Uuid": {"type": "string", "value": "u-1"})";
    const struct
    {
        QByteArray content;
        QStringList kept;
    } cases[] = {
        {"{" + version + R"(, "Region": {"type": "int32", "value": 4294967296}, )" + uuid + "}",
         {u"Version"_qs, u"Uuid"_qs}},
        {"{" + version + R"(, "Flag": {"type": "bool", "value": "yes"}, )" + uuid + "}",
         {u"Version"_qs, u"Uuid"_qs}},
        {"{" + version + R"(, "Odd": {"type": "date", "value": 1}, )" + uuid + "}",
         {u"Version"_qs, u"Uuid"_qs}},
        {"{" + version + R"(, "Bare": 5, )" + uuid + "}", {u"Version"_qs, u"Uuid"_qs}},
        // Cut short: what came before the cut is whole.
        {"{" + version + R"(, "Uuid": {"type": "string", "val)", {u"Version"_qs}},
        {"[1, 2]", {}},
    };
    for (const auto& [content, kept] : cases) {
        // Each case has its own folder, because the search for set-aside files below expects
        // exactly one.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("settings.json"));
        WriteFileAtomically(path, content);

        JsonSettingsStore store(path);
        ASSERT_TRUE(store.DamageReport()) << content.toStdString();
        EXPECT_TRUE(store.DamageReport()->contains(path));
        // Both directions count: a key missing from the kept list must be absent from the store as
        // well.
        for (const QString& key : {u"Version"_qs, u"Uuid"_qs})
            EXPECT_EQ(store.Contains(key), kept.contains(key)) << content.toStdString() << key.toStdString();
        EXPECT_FALSE(store.Contains(QStringLiteral("Region")));
        EXPECT_FALSE(store.Contains(QStringLiteral("Flag")));

        // The file as it was stays for reference; the store's next write leaves out what it lost.
        const QStringList aside = QDir(folder.path()).entryList({QStringLiteral("settings.json.damaged-*")});
        // Stops the test here if nothing was set aside, since first() needs a list that is not
        // empty.
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(Read(folder.filePath(aside.first())), content);
        EXPECT_TRUE(store.DamageReport()->contains(aside.first()));

        // None of the cases contains this key, so finding it after reopening proves that the store
        // rewrote the file.
        store.SetValue(QStringLiteral("Theme"), QStringLiteral("dark"));
        const JsonSettingsStore reopened(path);
        EXPECT_FALSE(reopened.DamageReport()) << content.toStdString();
        EXPECT_EQ(reopened.Contains(QStringLiteral("Version")), kept.contains(u"Version"_qs));
        EXPECT_TRUE(reopened.Contains(QStringLiteral("Theme")));
    }
}

TEST_F(SettingsStoreTest, AFailedWriteIsReportedAndLeavesTheOldFileWhole)
{
    JsonSettingsStore store(Path());
    store.SetValue(QStringLiteral("Version"), QStringLiteral("4.2"));
    const QByteArray before = Read(Path());

    // A folder in the way of the temporary file makes every write fail, even for root.
    ASSERT_TRUE(QDir(_folder.path()).mkpath(QStringLiteral("settings.json.tmp/blocker")));
    // Both calls change an existing key and so need a write.
    EXPECT_THROW(store.SetValue(QStringLiteral("Version"), QStringLiteral("5.0")), StorageException);
    EXPECT_THROW(store.Remove(QStringLiteral("Version")), StorageException);

    EXPECT_EQ(Read(Path()), before);
    // The value in memory must not run ahead of the file; the check after it reads the same key
    // through a new store.
    EXPECT_EQ(std::get<QString>(*store.Value(QStringLiteral("Version"))), QStringLiteral("4.2"));
    EXPECT_EQ(std::get<QString>(*JsonSettingsStore(Path()).Value(QStringLiteral("Version"))),
              QStringLiteral("4.2"));
}

TEST_F(SettingsStoreTest, AFolderThatCannotBeWrittenIsReported)
{
    // /proc refuses new files whatever the user's rights.
    JsonSettingsStore store(QStringLiteral("/proc/self/settings.json"));
    // Opening a store where no file exists is no error; only the first write throws.
    EXPECT_THROW(store.SetValue(QStringLiteral("Version"), true), StorageException);
    EXPECT_FALSE(store.Contains(QStringLiteral("Version")));
    // A path below a file cannot become a folder.
    EXPECT_THROW(DataFolder(QStringLiteral("/proc/self/status/tovrin-search")), StorageException);
}

} // namespace
} // namespace Tovrin::Platform
