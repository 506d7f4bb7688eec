/*
 * Checks the settings, file and async file repositories against fake stores, by what ends up
 * stored and what reaches the log. A small model with a text and a count goes through the JSON
 * serializer. The fixture supplies a fresh folder with the two paths a file repository uses, the
 * main file and its temp sibling. Failed loads and saves do not throw to the caller: they arrive
 * in the shared log recorder, which the tests wait on before counting. A serializer that breaks
 * off midway stands for an interrupted save.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "../LogRecorder.h"
#include "base/App/ApplicationSettings.h"
#include "base/Serialization/JsonMapping.h"
#include "base/Serialization/JsonSerializer.h"
#include "base/Storage/ApplicationSettingsRepository.h"
#include "base/Storage/LocalFileAsyncRepository.h"
#include "base/Storage/LocalFileRepository.h"
#include "support/Await.h"
#include "support/FakeStorage.h"

namespace Tovrin::Storage {
namespace {

using Testing::Await;
using Testing::LogRecorder;

struct NoteModel
{
    QString text;
    int count = 0;
};

// The part of the name before the comma becomes the settings key and appears in the logged
// messages, while the files are named plain NoteModel. Changing the name here breaks the keys and
// message prefixes expected below.
auto DescribeRecord(Serialization::RecordTag<NoteModel>)
{
    using Serialization::Field;
    return Serialization::Record<NoteModel>(Field("text", &NoteModel::text),
                                            Field("count", &NoteModel::count))
        .Named("Tovrin.Tests.Storage.NoteModel, Tovrin.Tests");
}

/// Writes part of the JSON, then fails: a save cut short.
class FailingSerializer final : public Serialization::ISerializerDeserializer<NoteModel>
{
public:
    QString Serialize(const NoteModel& value) const override { return _json.Serialize(value); }
    // The stream overload alone fails, after some bytes have gone out, so a save that wrote
    // straight to the main file would leave broken JSON there. Loading still works, which lets a
    // repository with this serializer read the existing file first.
    void Serialize(const NoteModel&, QIODevice& outStream) const override
    {
        outStream.write("{\"text\":\"cut");
        throw std::runtime_error("interrupted");
    }
    std::optional<NoteModel> Deserialize(QIODevice& stream) const override
    {
        return _json.Deserialize(stream);
    }
    std::optional<NoteModel> Deserialize(const QString& value) const override
    {
        return _json.Deserialize(value);
    }

private:
    Serialization::JsonSerializer<NoteModel> _json;
};

// A missing file gives the same empty array as an empty one. The callers compare with non-empty
// JSON, so either case fails their check.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly truncates, so old content is replaced. The assertion leaves just this helper when the
// open fails; the calling test goes on with a failure recorded.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class RepositoryTest : public ::testing::Test
{
protected:
    // The recorder is one instance for the whole process, so errors from an earlier test would
    // otherwise count here.
    void SetUp() override { LogRecorder::Instance().Clear(); }

    /// The errors reported so far, once the logger has delivered at least `expected`.
    std::vector<std::string> Reported(std::size_t expected)
    {
        auto& log = LogRecorder::Instance();
        // The logger may deliver late, hence the wait. The whole list is returned, not just the
        // expected number, so callers check the size as well to catch surplus reports.
        EXPECT_TRUE(Testing::WaitUntil([&] { return log.ErrorCount() >= expected; }));
        std::vector<std::string> texts;
        for (const auto& error : log.Errors())
            texts.push_back(error.message.value_or(u"<none>"_qs).toStdString() + ": " +
                            Testing::WhatOf(error.exception));
        return texts;
    }

    Serialization::JsonSerializer<NoteModel> json;
    // The async repository takes shared ownership of its serializer, since its work can go on
    // after the repository is gone. The synchronous ones borrow `json`.
    const std::shared_ptr<const Serialization::JsonSerializer<NoteModel>> sharedJson =
        std::make_shared<Serialization::JsonSerializer<NoteModel>>();
    // Declared before the two paths because their initializers call it.
    Testing::FakeLocalFolder folder;
    const QString mainPath = folder.FilePath(u"NoteModel"_qs);
    const QString tempPath = folder.FilePath(u"NoteModelTemp"_qs);
};

TEST_F(RepositoryTest, SettingsRepositoryKeepsTheModelUnderItsFullTypeName)
{
    Testing::FakeSettingsStore store;
    App::ApplicationSettings settings(store);
    {
        // The inner scope ends this repository and its cached model, so the next one has to read
        // the text back from the store.
        ApplicationSettingsRepository<NoteModel> repository(settings, json);
        const auto model = repository.Model();
        EXPECT_EQ(model->text, QString());
        EXPECT_EQ(store.writes, 0); // an empty model is not written until saved
        model->text = u"kept"_qs;
        repository.SaveModel();
    }
    EXPECT_EQ(std::get<QString>(store.values.value(u"Tovrin.Tests.Storage.NoteModel"_qs)),
              uR"({"text":"kept","count":0})"_qs);
    ApplicationSettingsRepository<NoteModel> again(settings, json);
    EXPECT_EQ(again.Model()->text, u"kept"_qs);
    EXPECT_EQ(again.Model(), again.Model()); // one shared instance

    // Null drops the cached model without loading at once: the text inserted after this call is
    // the one that gets read, giving a count of 3.
    again.SetModel(nullptr); // the next access loads it again
    store.values.insert(u"Tovrin.Tests.Storage.NoteModel"_qs, u"{\"count\":3}"_qs);
    EXPECT_EQ(again.Model()->count, 3);
}

TEST_F(RepositoryTest, SettingsRepositoryReportsADamagedTextAndAFailedSave)
{
    Testing::FakeSettingsStore store;
    store.values.insert(u"Tovrin.Tests.Storage.NoteModel"_qs, u"{not json"_qs);
    App::ApplicationSettings settings(store);
    ApplicationSettingsRepository<NoteModel> repository(settings, json);
    // Unreadable text gives a default model and one report. The stored text stays as it was until
    // a save succeeds.
    EXPECT_EQ(repository.Model()->count, 0);
    EXPECT_EQ(Reported(1).size(), 1u);

    // The refused write adds the second report and must leave the old text in place, not an empty
    // or partial value.
    store.failWrites = true;
    repository.SaveModel();
    EXPECT_EQ(Reported(2).size(), 2u);
    EXPECT_EQ(std::get<QString>(store.values.value(u"Tovrin.Tests.Storage.NoteModel"_qs)), u"{not json"_qs);

    store.failWrites = false;
    repository.SaveModel(); // the bad text is replaced
    EXPECT_EQ(std::get<QString>(store.values.value(u"Tovrin.Tests.Storage.NoteModel"_qs)),
              uR"({"text":null,"count":0})"_qs);
}

// Each row gives the content of both files, the count that must be loaded and the number of
// reports. With main "{" and a temp count of 2, the main file fails and is reported once, then the
// temp file supplies 2. In the last row "[1]" is valid JSON but no object, so both files are
// reported and the count falls back to 0. Missing files add no report.
TEST_F(RepositoryTest, FileRepositoryReadsTheFileElseItsTempSibling)
{
    const struct
    {
        const char* name;
        std::optional<QByteArray> main;
        std::optional<QByteArray> temp;
        int count;
        std::size_t reports;
    } cases[] = {
        {"first start", std::nullopt, std::nullopt, 0, 0},
        {"main only", R"({"count":1})", std::nullopt, 1, 0},
        {"temp only", std::nullopt, R"({"count":2})", 2, 0},
        {"both: main wins", R"({"count":1})", R"({"count":2})", 1, 0},
        {"main damaged", "{", R"({"count":2})", 2, 1},
        {"both damaged", "{", "[1]", 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogRecorder::Instance().Clear();
        // The folder is shared by the rows, so leftovers of the previous row must go first.
        // Removing a file that does not exist merely returns false.
        QFile::remove(mainPath);
        QFile::remove(tempPath);
        if (c.main)
            WriteFile(mainPath, *c.main);
        if (c.temp)
            WriteFile(tempPath, *c.temp);

        // A new repository for each row, because a loaded model is kept.
        LocalFileRepository<NoteModel> repository(folder, json);
        EXPECT_EQ(repository.Model()->count, c.count);
        const auto reports = Reported(c.reports);
        EXPECT_EQ(reports.size(), c.reports);
        for (const auto& report : reports)
            EXPECT_TRUE(report.starts_with("Failed to load model [Tovrin.Tests.Storage.NoteModel]"))
                << report;
    }
}

TEST_F(RepositoryTest, FileRepositorySaveLeavesOnlyTheWholeFile)
{
    LocalFileRepository<NoteModel> repository(folder, json);
    repository.Model()->count = 5;
    repository.SaveModel();
    EXPECT_EQ(ReadFile(mainPath), R"({"text":null,"count":5})");
    EXPECT_FALSE(QFile::exists(tempPath));
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files), QStringList{u"NoteModel"_qs});

    // A save cut short, and one that cannot write its file: the old file stays whole.
    FailingSerializer failing;
    LocalFileRepository<NoteModel> interrupted(folder, failing);
    // Loading goes through the working Deserialize, so this model starts from the saved 5 before
    // it becomes 6.
    interrupted.Model()->count = 6;
    interrupted.SaveModel();
    // A directory on the temp path makes it impossible to open that file for writing. The mkdir
    // also fails if the interrupted save left its temp file behind, so the assertion checks that
    // cleanup too.
    ASSERT_TRUE(QDir(folder.Path()).mkdir(u"NoteModelTemp"_qs));
    repository.Model()->count = 7;
    repository.SaveModel();
    const auto reports = Reported(2);
    ASSERT_EQ(reports.size(), 2u);
    for (const auto& report : reports)
        EXPECT_TRUE(report.starts_with("Failed to save model [Tovrin.Tests.Storage.NoteModel]")) << report;
    EXPECT_EQ(ReadFile(mainPath), R"({"text":null,"count":5})");
}

TEST_F(RepositoryTest, AsyncRepositoryLoadsOnceAndReportsADamagedFile)
{
    WriteFile(mainPath, R"({"text":"cut sh)");
    LocalFileAsyncRepository<NoteModel> repository(folder, sharedJson);
    const auto first = Await(repository.GetModelAsync());
    EXPECT_EQ(first->count, 0);
    // Compares pointers: the second call hands out the same model, without a second load or a
    // second report.
    EXPECT_EQ(Await(repository.GetModelAsync()), first);
    const auto reports = Reported(1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].starts_with("Failed to load model [Tovrin.Tests.Storage.NoteModel]"));

    // Unlike the settings repository, where null means load again, the async one refuses it.
    EXPECT_THROW(repository.SetModel(nullptr), ArgumentNullException);

    LocalFileAsyncRepository<NoteModel> fresh(*std::make_unique<Testing::FakeLocalFolder>(), sharedJson);
    EXPECT_EQ(Await(fresh.GetModelAsync())->count, 0); // a first start is not reported
}

TEST_F(RepositoryTest, AsyncLoadsAndSavesOutliveTheRepository)
{
    // The container may let the repository go while the pool still reads or writes its file.
    WriteFile(mainPath, R"({"text":"kept","count":4})");
    auto repository = std::make_unique<LocalFileAsyncRepository<NoteModel>>(folder, sharedJson);
    // The task is held but not awaited before the repository is destroyed, so it cannot lean on
    // the repository's members.
    auto load = repository->GetModelAsync();
    repository.reset();
    EXPECT_EQ(Await(std::move(load))->text, u"kept");

    repository = std::make_unique<LocalFileAsyncRepository<NoteModel>>(folder, sharedJson);
    Await(repository->GetModelAsync())->count = 9;
    auto save = repository->SaveAsync();
    repository.reset();
    // The file is complete only once the save has finished, so the read has to come after this.
    Await(std::move(save));
    EXPECT_EQ(ReadFile(mainPath), R"({"text":"kept","count":9})");
}

TEST_F(RepositoryTest, AsyncSavesRunInOrderAndNeverLeaveAPartFile)
{
    LocalFileAsyncRepository<NoteModel> repository(folder, sharedJson);
    auto model = Await(repository.GetModelAsync());
    model->count = 1;
    // Both saves are started before either is awaited. If the second overtook the first, or the
    // first picked up the wrong model, the file could end with a count of 1 instead of 2.
    auto first = repository.SaveAsync();
    auto replacement = std::make_shared<NoteModel>();
    replacement->count = 2;
    repository.SetModel(replacement);
    auto second = repository.SaveAsync();
    Await(std::move(first));
    Await(std::move(second));
    EXPECT_EQ(ReadFile(mainPath), R"({"text":null,"count":2})");

    LocalFileAsyncRepository<NoteModel> interrupted(folder, std::make_shared<FailingSerializer>());
    Await(interrupted.GetModelAsync())->count = 3;
    // The await returns normally although the serializer throws; the failure shows up as one
    // report. The file keeps its count of 2 and no temp file remains.
    Await(interrupted.SaveAsync());
    EXPECT_EQ(Reported(1).size(), 1u);
    EXPECT_EQ(ReadFile(mainPath), R"({"text":null,"count":2})");
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files), QStringList{u"NoteModel"_qs});
}

} // namespace
} // namespace Tovrin::Storage
