#pragma once

#include <functional>
#include <memory>
#include <string>

#include "parlotune/api/Event.h"
#include "parlotune/api/IActivationFactory.h"
#include "parlotune/api/Types.h"

namespace Tovrin::Parlotune {

class IInitializer;

using InitializerEventHandler = std::function<void(const std::shared_ptr<IInitializer>& sender)>;
using InitializerErrorEventHandler =
    std::function<void(const std::shared_ptr<IInitializer>& sender, const std::shared_ptr<Error>& error)>;

/// One start-up run of the engine: it fetches the engine's start-up document and applies it.
/// Events are raised on the thread that produced them (Started on the caller of Start, Done and
/// Error on the host's callback thread); a handler that throws ends that raising only.
class IInitializer
{
public:
    virtual ~IInitializer() = default;

    /// Raises Started and sends the start-up request; when the engine already knows its device
    /// identifier and server address it raises Done at once instead.
    virtual void Start() = 0;

    virtual EventSource<const std::shared_ptr<IInitializer>&>& Started() = 0;
    virtual EventSource<const std::shared_ptr<IInitializer>&>& Done() = 0;
    /// At most once per initializer; the error carries the engine's code and text.
    virtual EventSource<const std::shared_ptr<IInitializer>&,
                        const std::shared_ptr<::Tovrin::Parlotune::Error>&>&
    Error() = 0;
};

/// Statics of the runtime class "Tovrin.Parlotune.Initializer".
class IInitializerStatics : public IActivationFactory
{
public:
    /// Throws std::runtime_error "Parlotune is not configured. Call Parlotune::Configure() method
    /// first." before Configure.
    virtual std::shared_ptr<IInitializer> Create() = 0;
    /// True once a start-up document has been applied in this process; works before Configure.
    virtual bool IsInitializationCompleted() = 0;
    /// Applies the section at `path` of a start-up document the app already has; false when the
    /// text is not well-formed XML. A missing section leaves the engine uninitialized.
    virtual bool InitializeWithXml(const std::string& xml, const std::string& path) = 0;
};

} // namespace Tovrin::Parlotune
