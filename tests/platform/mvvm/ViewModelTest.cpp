/*
 * Checks two base behaviours through SampleViewModel: a property announces only real changes, and
 * a screen runs its lifecycle hooks in the right order. Both tests walk a table, the first with
 * one view model throughout, the second with a new one for each case.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "platform/mvvm/SampleViewModel.h"

using namespace Tovrin::Mvvm;
using Tovrin::Mvvm::Testing::SampleViewModel;

TEST(MvvmPropertyChangedBase, StoresAndNotifiesOnlyAChangedValue)
{
    SampleViewModel viewModel;
    QSignalSpy changed(&viewModel, &SampleViewModel::textChanged);
    struct Step
    {
        QString value;
        int notifications;
    };
    // The numbers are running totals: the second "a" leaves the count at 1, and the null string
    // counts as a change after "b" but not when set again.
    const Step steps[] = {{"a", 1}, {"a", 1}, {"b", 2}, {{}, 3}, {{}, 3}};
    for (const auto& step : steps) {
        viewModel.SetText(step.value);
        EXPECT_EQ(viewModel.Text(), step.value);
        EXPECT_EQ(changed.count(), step.notifications) << step.value.toStdString();
    }
    // The property works for bindings by name too.
    viewModel.setProperty("text", QStringLiteral("bound"));
    EXPECT_EQ(viewModel.Text(), "bound");
    // Three from the table and one for "bound".
    EXPECT_EQ(changed.count(), 4);
}

TEST(MvvmScreen, InitializesOnceAndFollowsActivation)
{
    struct Case
    {
        const char* name;
        std::function<void(Screen&)> steps;
        QStringList calls;
        bool active;
    };
    const Case cases[] = {
        {"activate twice",
         [](Screen& s) {
             s.Activate();
             s.Activate();
         },
         {"initialize", "activate"},
         true},
        {"deactivate, activate again",
         [](Screen& s) {
             s.Activate();
             s.Deactivate(false);
             s.Activate();
         },
         {"initialize", "activate", "deactivate", "activate"},
         true},
        {"deactivate when never active",
         [](Screen& s) {
             // A screen that was never activated gets no call at all, neither on deactivation nor
             // on close.
             s.Deactivate(false);
             s.Deactivate(true);
         },
         {},
         false},
        {"close after deactivation",
         [](Screen& s) {
             s.Activate();
             s.Deactivate(false);
             s.Deactivate(false);
             // The repeated deactivation before this adds nothing, but a close still reaches a
             // screen that is already inactive.
             s.Deactivate(true);
         },
         {"initialize", "activate", "deactivate", "close"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SampleViewModel viewModel;
        c.steps(viewModel);
        EXPECT_EQ(viewModel.calls, c.calls);
        EXPECT_EQ(viewModel.IsActive(), c.active);
    }
}
