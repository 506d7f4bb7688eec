#include "parlotune/api/Initializer.h"

#include "parlotune/api/Conversions.h"
#include "parlotune/api/ParlotuneStatics.h"
#include "parlotune/core/Guarded.h"

namespace Tovrin::Parlotune {

std::shared_ptr<Initializer> Initializer::create()
{
    ParlotuneStatics::checkConfigured();
    auto made = std::make_shared<Initializer>();
    made->_adapter = std::make_shared<InitializerListener>(made);
    made->_core = ::Parlotune::Initializer::create(made->_adapter);
    return made;
}

void Initializer::Start()
{
    _adapter->keepAlive();
    _core->start();
}

InitializerListener::InitializerListener(std::weak_ptr<Initializer> owner)
    : _owner(std::move(owner))
{}

void InitializerListener::keepAlive()
{
    auto owner = _owner.lock();
    const std::lock_guard lock(_mutex);
    if (!_ended)
        _running = std::move(owner);
}

std::shared_ptr<Initializer> InitializerListener::owner() const
{
    return _owner.lock();
}

void InitializerListener::letGo()
{
    std::shared_ptr<Initializer> running;
    const std::lock_guard lock(_mutex);
    running = std::move(_running);
    _ended = true;
}

void InitializerListener::onInitializerBegin(const Sender&)
{
    if (const auto initializer = owner())
        ::Parlotune::guarded("Tovrin::Parlotune::Initializer::Started", "a handler",
                             [&] { initializer->_started.Raise(initializer); });
}

void InitializerListener::onInitializerDone(const Sender&)
{
    const auto initializer = owner();
    if (!initializer)
        return;
    ::Parlotune::guarded("Tovrin::Parlotune::Initializer::Done", "a handler",
                         [&] { initializer->_done.Raise(initializer); });
    letGo();
}

void InitializerListener::onInitializerError(const Sender&, const ::Parlotune::Error& error)
{
    const auto initializer = owner();
    if (!initializer)
        return;
    const auto publicError = toPublicError(error);
    ::Parlotune::guarded("Tovrin::Parlotune::Initializer::Error", "a handler",
                         [&] { initializer->_error.Raise(initializer, publicError); });
    letGo();
}

std::shared_ptr<void> InitializerStatics::ActivateInstance()
{
    throwNotActivatable();
}

std::shared_ptr<IInitializer> InitializerStatics::Create()
{
    return Initializer::create();
}

bool InitializerStatics::IsInitializationCompleted()
{
    return ::Parlotune::Initializer::startupCompleted();
}

bool InitializerStatics::InitializeWithXml(const std::string& xml, const std::string& path)
{
    return ::Parlotune::Initializer::initializeWithXml(xml, path);
}

} // namespace Tovrin::Parlotune
