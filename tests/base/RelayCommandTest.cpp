/*
 * Exercises RelayCommand through both of its entrances: Execute and CanExecute for C++ callers,
 * and the invokable execute and the executable property for views. The tests count handler runs,
 * flip the predicate and throw from the handler to show where the two entrances differ. The last
 * test replaces the process-wide handler for unhandled exceptions and must put it back.
 */
#include "base/Common/RelayCommand.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "platform/Errors.h"
#include "platform/UnhandledExceptions.h"
#include "platform/async/Detach.h"

using namespace Tovrin;
using Tovrin::Common::RelayCommand;

TEST(RelayCommand, RequiresAHandler)
{
    try {
        RelayCommand command({});
        FAIL() << "no error";
    } catch (const ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "handler");
    }
}

TEST(RelayCommand, RunsTheHandlerAndAsksThePredicateIgnoringTheParameter)
{
    struct Case
    {
        const char* name;
        std::function<bool()> canExecute;
        bool expected;
    };
    const Case cases[] = {
        {"no predicate", {}, true},
        {"predicate true", [] { return true; }, true},
        {"predicate false", [] { return false; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int runs = 0;
        RelayCommand command([&runs] { ++runs; }, c.canExecute);
        EXPECT_EQ(command.CanExecute(QVariant(5)), c.expected);
        EXPECT_EQ(command.property("executable").toBool(), c.expected);
        command.Execute(QStringLiteral("ignored"));
        QMetaObject::invokeMethod(&command, "execute");
        // Two runs are expected even where the predicate says false: neither entrance asks it
        // before running the handler.
        EXPECT_EQ(runs, 2);
    }
}

TEST(RelayCommand, NeverRaisesCanExecuteChanged)
{
    bool available = true;
    RelayCommand command([] {}, [&available] { return available; });
    QSignalSpy changed(&command, &Mvvm::Command::canExecuteChanged);
    // The predicate captured this variable by reference, so the next CanExecute sees the change
    // although no signal announces it.
    available = false;
    command.Execute({});
    EXPECT_FALSE(command.CanExecute({}));
    EXPECT_EQ(changed.count(), 0);
}

TEST(RelayCommand, ViewCallReportsTheHandlersErrorInsteadOfThrowingIt)
{
    std::vector<std::exception_ptr> reported;
    Platform::UnhandledExceptions::SetHandler(
        [&reported](std::exception_ptr error) { reported.push_back(error); });
    RelayCommand command([] { throw FormatException("bad"); });
    EXPECT_THROW(command.Execute({}), FormatException);
    command.execute();
    // Reset before the assertions: the handler refers to a local vector, and a failing ASSERT
    // returns from the test at once.
    Platform::UnhandledExceptions::SetHandler({});
    ASSERT_EQ(reported.size(), 1U);
    EXPECT_THROW(std::rethrow_exception(reported.front()), FormatException);
}
