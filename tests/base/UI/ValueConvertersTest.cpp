/*
 * Checks the conversions that decide whether a value is shown and which picture addresses may be
 * loaded. Refused addresses come back as an empty URL and are also reported through the logger. A
 * sink registered with that logger collects the exceptions, and the test waits for them because
 * they can arrive later.
 */
#include "base/UI/ValueConverters.h"

#include <gtest/gtest.h>
#include <mutex>

#include <QTest>

#include "base/Common/Logger.h"
#include "platform/Errors.h"

namespace Tovrin::UI {
namespace {

// Keeps the logged exceptions and drops events and crashes. The mutex lets a test read the list
// while the logger adds to it from another thread.
class ErrorSink : public Common::ILogger
{
public:
    void LogEvent(const QString&) override {}
    void LogError(const std::optional<QString>&, std::exception_ptr exception) override
    {
        const std::lock_guard lock(_mutex);
        _errors.push_back(exception);
    }
    void LogCrash(std::exception_ptr) override {}

    std::vector<std::exception_ptr> Errors() const
    {
        const std::lock_guard lock(_mutex);
        // Returns a copy, so the caller can go through it after the lock is released.
        return _errors;
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::exception_ptr> _errors;
};

TEST(ValueConvertersTest, VisibilityOfObjectsAndTexts)
{
    QObject* noObject = nullptr;
    struct Case
    {
        QVariant value;
        bool objectVisible;
        bool stringVisible;
    };
    // An object counts as visible unless it is null, whatever its value: 42, false and an empty
    // text all pass. A null QObject pointer inside a valid QVariant still counts as null. The
    // string rule wants a non-empty string, so a number or a byte array fails it.
    const Case cases[] = {
        {QVariant(), false, false},
        {QVariant::fromValue(nullptr), false, false},
        {QVariant::fromValue(noObject), false, false},
        {QVariant(u""_qs), true, false},
        {QVariant(u"text"_qs), true, true},
        {QVariant(42), true, false},
        {QVariant(false), true, false},
        {QVariant(QByteArray("bytes")), true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValueConverters::IsObjectVisible(c.value), c.objectVisible) << c.value.typeName();
        EXPECT_EQ(ValueConverters::IsStringVisible(c.value), c.stringVisible) << c.value.typeName();
    }
}

TEST(ValueConvertersTest, PicturesComeFromTheWebOnly)
{
    // Registered before the first conversion, so a report for a value with nothing to show would
    // be counted as well.
    auto sink = std::make_shared<ErrorSink>();
    Common::Logger::AddLogger(sink);

    EXPECT_EQ(ValueConverters::ToImageSource(u"https://img.example/a.png?x=1"_qs),
              QUrl(u"https://img.example/a.png?x=1"_qs));
    // QUrl lowers the case of the scheme, so HTTP is accepted as http.
    EXPECT_EQ(ValueConverters::ToImageSource(u"HTTP://img.example/b.jpg"_qs),
              QUrl(u"http://img.example/b.jpg"_qs));
    // Nothing to show, and nothing to report.
    for (const QVariant& none : {QVariant(), QVariant(u""_qs), QVariant(7)})
        EXPECT_TRUE(ValueConverters::ToImageSource(none).isEmpty());

    // A web scheme is not enough: "http:a.png" names no host, and a blank makes the last host
    // invalid. The others have a different scheme or none.
    const QString refused[] = {u"file:///etc/passwd"_qs,    u"qrc:/Assets/logo.png"_qs,    u"/tmp/a.png"_qs,
                               u"img.example/a.png"_qs,     u"ftp://img.example/a.png"_qs, u"http:a.png"_qs,
                               u"https://exa mple/a.png"_qs};
    for (const auto& address : refused)
        EXPECT_TRUE(ValueConverters::ToImageSource(address).isEmpty()) << address.toStdString();

    // Exactly one report for each of the seven addresses. Polling keeps the event loop running for
    // up to five seconds.
    QTRY_COMPARE_WITH_TIMEOUT(sink->Errors().size(), std::size(refused), 5000);
    // An exception_ptr can be examined only by throwing it again.
    for (const auto& error : sink->Errors())
        EXPECT_THROW(std::rethrow_exception(error), FormatException);
}

} // namespace
} // namespace Tovrin::UI
