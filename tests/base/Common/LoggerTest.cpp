/*
 * Checks that Logger hands each event, error and crash to every registered sink exactly once, even
 * when one sink throws. Registration is global and lasts as long as the program, so the sinks are
 * created once and shared. Crashes are delivered before the call returns, the rest from pool
 * threads, so the sinks guard their records with a mutex and the test waits for the full count.
 * Bad arguments must throw to the caller.
 */
#include "base/Common/Logger.h"

#include <gtest/gtest.h>
#include <mutex>

#include <QTest>

#include "platform/Errors.h"

namespace Tovrin::Common {
namespace {

class RecordingSink : public ILogger
{
public:
    explicit RecordingSink(bool throws = false)
        : _throws(throws)
    {}

    void LogEvent(const QString& message) override { Record(QStringLiteral("event:") + message); }
    void LogError(const std::optional<QString>& message, std::exception_ptr) override
    {
        // A missing message gets a text of its own, so it can be told apart from an empty one.
        Record(QStringLiteral("error:") + message.value_or(u"<absent>"_qs));
    }
    void LogCrash(std::exception_ptr) override { Record(u"crash"_qs); }

    // Returns a copy made under the lock, so a test can go through it while pool threads are still
    // adding entries.
    QStringList Seen() const
    {
        const std::lock_guard lock(_mutex);
        return _seen;
    }

private:
    void Record(const QString& entry)
    {
        {
            // The inner block releases the lock before the throw below. The entry is stored first,
            // so calls to the failing sink can be counted as well.
            const std::lock_guard lock(_mutex);
            _seen.append(entry);
        }
        if (_throws)
            throw std::runtime_error("sink failure");
    }

    bool _throws;
    mutable std::mutex _mutex;
    QStringList _seen;
};

// Sinks are never removed, so one pair serves the whole program: the first throws on every call.
struct Sinks
{
    std::shared_ptr<RecordingSink> failing = std::make_shared<RecordingSink>(true);
    std::shared_ptr<RecordingSink> healthy = std::make_shared<RecordingSink>();

    Sinks()
    {
        Logger::AddLogger(failing);
        Logger::AddLogger(healthy);
        // The second registration of the same sink must have no effect; otherwise its entries
        // would be counted twice below.
        Logger::AddLogger(healthy);
    }
};

Sinks& TheSinks()
{
    // Created on the first call and only once, so repeated use does not register the sinks again.
    static Sinks sinks;
    return sinks;
}

TEST(LoggerTest, EveryOperationReachesEachSinkOnceDespiteAFailingOne)
{
    auto& sinks = TheSinks();
    Logger::SendEvent(u"Search: Typed"_qs);
    Logger::SendError(u"plain"_qs);
    // An error sent without a message reaches the sinks as <absent>.
    Logger::SendError(std::make_exception_ptr(std::runtime_error("x")));
    Logger::SendCrash(nullptr);

    // The crash is delivered before SendCrash returns; the others arrive on pool threads.
    EXPECT_TRUE(sinks.healthy->Seen().contains(u"crash"_qs));
    const QStringList expected{u"event:Search: Typed"_qs, u"error:plain"_qs, u"error:<absent>"_qs,
                               u"crash"_qs};
    QTRY_COMPARE_WITH_TIMEOUT(sinks.healthy->Seen().size(), 4, 5000);
    // Pool threads may deliver in any order, so each entry is counted instead of comparing the
    // whole list.
    for (const auto& entry : expected) {
        EXPECT_EQ(sinks.healthy->Seen().count(entry), 1) << entry.toStdString();
        EXPECT_EQ(sinks.failing->Seen().count(entry), 1) << entry.toStdString();
    }
}

TEST(LoggerTest, ArgumentsAreCheckedBeforeAnythingIsDelivered)
{
    EXPECT_THROW(Logger::AddLogger(nullptr), ArgumentNullException);
    // A null message is refused on the calling thread, before a pool thread is involved, so the
    // caller can catch the exception.
    EXPECT_THROW(Logger::SendError(QString()), ArgumentException);
    try {
        Logger::SendError(u"message"_qs, nullptr);
        FAIL() << "an absent error must be refused";
    } catch (const ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "exception");
    }
}

} // namespace
} // namespace Tovrin::Common
