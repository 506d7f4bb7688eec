/*
 * Supplies the engine with a factory whose network and stored settings live in memory, so a test
 * needs no server. The engine creates its objects through MemoryFactory, which keeps each
 * connection it makes; the test fetches one by index, reads what was sent and answers through
 * target(). Threads and timers are the generic ones that really run, so engine work may happen on
 * other threads, and the shared records are therefore atomic or guarded by a mutex.
 */
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "parlotune/core/ParlotuneFactory.h"
#include "parlotune/platform/GenericThread.h"
#include "parlotune/platform/GenericTimer.h"

namespace Parlotune::Testing {

/// A connection in memory: it keeps what is sent, and the test plays the host's side by calling
/// the listener itself.
class MemoryConnection final : public Platform::NetworkConnection
{
public:
    using NetworkConnection::NetworkConnection;

    void open() override { ++opens; }
    void close() override { ++closes; }
    // Shares the counter with close, so closes tells that the connection was ended but not by
    // which of the two calls.
    void disconnect() override { ++closes; }
    void sendAll(std::vector<Platform::Packet> packets) override
    {
        // Goes through send one packet at a time, so a batch is recorded as separate entries in
        // its own order. The lock is taken anew for each, and a packet sent from another thread
        // can land between them.
        for (auto& packet : packets)
            send(std::move(packet));
    }
    void send(Platform::Packet packet) override
    {
        std::lock_guard lock(mutex);
        // Copies the bytes into a string, zero bytes included, so the record does not depend on
        // the packet's life afterwards. The packet must not be null.
        sent.emplace_back(packet->begin(), packet->end());
    }
    // Only counted: the fields are dropped, and closes stays as it is.
    void finish(const Platform::StringMap&) override { ++finishes; }

    std::shared_ptr<NetworkConnectionListener> target() const { return listener(); }
    // Returns a copy, so the test can walk through it while the engine goes on sending.
    std::vector<std::string> packets() const
    {
        std::lock_guard lock(mutex);
        return sent;
    }

    std::atomic<int> opens = 0, closes = 0, finishes = 0;

private:
    mutable std::mutex mutex;
    std::vector<std::string> sent;
};

/// Platform facts with fixed answers.
class FixedPlatformInfo final : public Platform::PlatformInfo
{
public:
    std::string getApplicationName() override { return "Search"; }
    std::string getPlatformName() override { return "wp"; }
    std::string getApplicationVersion() override { return "5.0.1.0"; }
    std::string getApplicationId() override { return "app-id"; }
    std::string getDeviceModel() override { return "Model"; }
    std::string getDeviceManufacturer() override { return "Maker"; }
    std::string getOsVersion() override { return "10"; }
    std::pair<int32_t, int32_t> getScreenSize() override { return {480, 800}; }
    std::string getLocale() override { return "en_US"; }
    std::pair<float, float> getLocation() override { return location; }
    std::string getApplicationDataPath() override { return "/tmp"; }

    // The one answer a test can change; it is read anew at each getLocation call.
    std::pair<float, float> location{0, 0};
};

class MemoryPreferences final : public Platform::PreferencesStorage
{
public:
    std::string getString(const std::string& name) override
    {
        std::lock_guard lock(mutex);
        // An unknown name reads as an empty string. The empty entry that operator[] adds on the
        // way changes no later answer, since it reads the same as a missing one.
        return values[name];
    }
    void setString(const std::string& name, const std::string& value) override
    {
        std::lock_guard lock(mutex);
        values[name] = value;
    }

private:
    std::mutex mutex;
    std::map<std::string, std::string> values;
};

/// A factory whose connections stay in memory; every other object is the engine's own where it
/// has one, and a fixed one otherwise.
class MemoryFactory : public ParlotuneFactory
{
public:
    std::shared_ptr<Platform::NetworkConnection>
    createNetworkConnection(std::weak_ptr<Platform::NetworkConnection::NetworkConnectionListener> listener,
                            std::shared_ptr<Endpoint> endpoint, int32_t option) override
    {
        auto connection =
            std::make_shared<MemoryConnection>(std::move(listener), std::move(endpoint), option);
        std::lock_guard lock(mutex);
        // The factory keeps its own reference, so a connection and its record stay readable after
        // the engine has let it go.
        connections.push_back(connection);
        return connection;
    }
    std::shared_ptr<Platform::NetworkReachability>
    createNetworkReachability(std::weak_ptr<Platform::NetworkReachability::NetworkReachabilityListener>,
                              const std::string&) override
    {
        // There is no reachability here, and no sound player, encoder or recorder either. Code run
        // on this factory has to cope with null for these four, or use a derived factory that
        // overrides them.
        return nullptr;
    }
    // The same object on every call, so what one user of the factory stores is seen by the next.
    // The platform info is shared in the same way.
    std::shared_ptr<Platform::PreferencesStorage> createPreferencesStorage() override { return preferences; }
    std::shared_ptr<Platform::SoundPlayer>
    createSoundPlayer(std::weak_ptr<Platform::SoundPlayer::SoundPlayerListener>) override
    {
        return nullptr;
    }
    std::shared_ptr<Platform::SoundEncoder>
    createSoundEncoder(std::weak_ptr<Platform::SoundEncoder::SoundEncoderListener>, const SoundInfo&,
                       int32_t) override
    {
        return nullptr;
    }
    std::shared_ptr<Platform::SoundRecorder>
    createSoundRecorder(std::weak_ptr<Platform::SoundRecorder::SoundRecorderListener>, const std::string&,
                        int32_t, int32_t) override
    {
        return nullptr;
    }
    std::shared_ptr<Platform::PlatformInfo> createPlatformInfo() override { return platformInfo; }
    std::shared_ptr<Platform::Thread> createThread(std::function<void()> function) override
    {
        return std::make_shared<LibParlotune::GenericThread>(std::move(function));
    }
    std::shared_ptr<Platform::Timer>
    createTimer(std::weak_ptr<Platform::Timer::TimerListener> listener) override
    {
        return std::make_shared<LibParlotune::GenericTimer>(std::move(listener));
    }

    std::shared_ptr<MemoryConnection> connection(size_t index) const
    {
        std::lock_guard lock(mutex);
        // An index not reached yet gives null rather than an error, so a test can ask repeatedly
        // until the engine has made the connection it waits for.
        return index < connections.size() ? connections[index] : nullptr;
    }

    std::shared_ptr<FixedPlatformInfo> platformInfo = std::make_shared<FixedPlatformInfo>();
    std::shared_ptr<MemoryPreferences> preferences = std::make_shared<MemoryPreferences>();

protected:
    // Mutable because connection() is const and still has to lock; it guards connections.
    mutable std::mutex mutex;
    std::vector<std::shared_ptr<MemoryConnection>> connections;
};

} // namespace Parlotune::Testing
