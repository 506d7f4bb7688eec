/*
 * Supplies in-memory replacements for the engine, the start-up handshake, the start-up model's
 * storage and the locale. Their state lies in public fields, which a test sets beforehand and
 * reads afterwards. The handshake is the one with a course of its own: it goes to Starting, waits
 * until the test lets it answer, and ends in the outcome the test chose.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/common/ILocaleProvider.h"
#include "backend/common/IStartupManager.h"
#include "backend/startup/StartupModel.h"
#include "base/Storage/IRepository.h"
#include "platform/async/Delay.h"
#include "speech-bridge/Speech/ISpeechEngine.h"

// What the speech page leans on, played by the test.
namespace Tovrin::Search::App::Testing {

class FakeSpeechEngine final : public Speech::ISpeechEngine
{
public:
    void ConfigureOnce() override { ++configurations; }
    bool IsInitializationCompleted() override { return initialized; }
    // Accepts whatever it is given and counts as initialized from then on; the pairs are kept in
    // call order for the test to compare.
    bool InitializeWithXml(const std::string& xml, const std::string& path) override
    {
        documents.emplace_back(xml, path);
        initialized = true;
        return true;
    }

    int configurations = 0;
    bool initialized = false;
    std::vector<std::pair<std::string, std::string>> documents;
};

/// A handshake that ends the way the test says, once the test lets it answer.
class FakeStartupManager final : public Common::IStartupManager
{
public:
    Patterns::ServiceState State() const override { return state; }
    /// As the real one: returns at once while a handshake is under way or done.
    QCoro::Task<> InitializeAsync() override
    {
        if (state == Patterns::ServiceState::Starting || state == Patterns::ServiceState::Ready)
            co_return;
        // Counted after the check above, so calls made during a handshake or after a successful
        // one leave the number unchanged.
        ++handshakes;
        SetState(Patterns::ServiceState::Starting);
        // Looks again every 5 ms, so a waiting handshake needs a running event loop to notice the
        // change. With answered already true the loop is skipped and the outcome is set within the
        // same call.
        while (!answered)
            co_await Async::Delay(std::chrono::milliseconds(5));
        // Read only now, so a test can still choose the outcome while the handshake waits.
        SetState(outcome);
    }
    QCoro::Task<> ReinitializeAsync() override { return InitializeAsync(); }
    void SetState(Patterns::ServiceState value)
    {
        // Stored before the signal, so a slot that calls State() sees the new value.
        state = value;
        emit stateChanged(Patterns::StateChangedEventArgs(value));
    }

    Patterns::ServiceState state = Patterns::ServiceState::Stopped;
    Patterns::ServiceState outcome = Patterns::ServiceState::Ready;
    bool answered = true;
    int handshakes = 0;
};

class FakeStartupRepository final : public Storage::IRepository<Startup::StartupModel>
{
public:
    std::shared_ptr<Startup::StartupModel> Model() override { return model; }
    void SetModel(std::shared_ptr<Startup::StartupModel> value) override { model = std::move(value); }
    void SaveModel() override {}

    // Starts as a default model and not as null, so a reader gets an object even if the test sets
    // none.
    std::shared_ptr<Startup::StartupModel> model = std::make_shared<Startup::StartupModel>();
};

class RussianLocale final : public Common::ILocaleProvider
{
public:
    QString GetLocale() const override { return QStringLiteral("ru-RU"); }
    QString GetLanguageId() const override { return QStringLiteral("ru"); }
};

} // namespace Tovrin::Search::App::Testing
