#pragma once

#include <memory>
#include <mutex>

#include "parlotune/api/IInitializer.h"
#include "parlotune/core/Initializer.h"
#include "parlotune/core/LiveObjects.h"

namespace Tovrin::Parlotune {

class InitializerListener;

/// The public initializer over the core's: the core does the work, its adapter raises the events.
class Initializer final : public IInitializer, public std::enable_shared_from_this<Initializer>
{
public:
    using Sender = std::shared_ptr<IInitializer>;
    using ErrorPtr = std::shared_ptr<::Tovrin::Parlotune::Error>;

    /// Checks the configuration, then builds the initializer with its adapter and its core.
    static std::shared_ptr<Initializer> create();

    void Start() override;
    EventSource<const Sender&>& Started() override { return _started; }
    EventSource<const Sender&>& Done() override { return _done; }
    EventSource<const Sender&, const ErrorPtr&>& Error() override { return _error; }

    /// Made by create only, which ties the adapter and the core to it.
    Initializer() = default;

private:
    friend class InitializerListener;

    Event<const Sender&> _started;
    Event<const Sender&> _done;
    Event<const Sender&, const ErrorPtr&> _error;
    std::shared_ptr<::Parlotune::Initializer> _core;
    std::shared_ptr<InitializerListener> _adapter;
    ::Parlotune::LiveObjects::Holder _live;
};

/// Turns the core initializer's reports into the public events. While a run is under way it keeps
/// its initializer alive, so that the app may drop the object after Start and still hear the end;
/// it lets go with the run's last event. A run after that final event reports no end of its own,
/// so it is not kept alive.
class InitializerListener final : public ::Parlotune::Initializer::InitializerListener
{
public:
    explicit InitializerListener(std::weak_ptr<Initializer> owner);

    /// Held from Start until Done or Error, unless one of them has been raised already.
    void keepAlive();

    void onInitializerBegin(const Sender& initializer) override;
    void onInitializerDone(const Sender& initializer) override;
    void onInitializerError(const Sender& initializer, const ::Parlotune::Error& error) override;

private:
    std::shared_ptr<Initializer> owner() const;
    void letGo();

    const std::weak_ptr<Initializer> _owner;
    mutable std::mutex _mutex;
    std::shared_ptr<Initializer> _running;
    bool _ended = false;
};

/// Statics of "Tovrin.Parlotune.Initializer".
class InitializerStatics final : public IInitializerStatics
{
public:
    std::shared_ptr<void> ActivateInstance() override;
    std::shared_ptr<IInitializer> Create() override;
    bool IsInitializationCompleted() override;
    bool InitializeWithXml(const std::string& xml, const std::string& path) override;
};

} // namespace Tovrin::Parlotune
