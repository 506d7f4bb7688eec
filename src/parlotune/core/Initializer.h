#pragma once

#include <memory>
#include <string>

#include "parlotune/core/Error.h"

namespace Parlotune {

/// Fetches the engine's start-up document and applies it.
class Initializer : public std::enable_shared_from_this<Initializer>
{
public:
    /// Called on the thread that delivers the start-up answer.
    class InitializerListener
    {
    public:
        using Sender = std::shared_ptr<Initializer>;

        /// The start-up request is about to be sent.
        virtual void onInitializerBegin(const Sender& initializer) = 0;
        /// The engine is initialized (also when nothing had to be fetched).
        virtual void onInitializerDone(const Sender& initializer) = 0;
        /// At most once per initializer.
        virtual void onInitializerError(const Sender& initializer, const Error& error) = 0;
        virtual ~InitializerListener() = default;
    };

    /// An initializer aimed at the built-in start-up address.
    static std::shared_ptr<Initializer> create(std::weak_ptr<InitializerListener> listener);

    /// True once a start-up document has been applied, or the identifier and the server address
    /// were found known. Never reset.
    static bool startupCompleted();
    /// Parses a start-up document handed over by the application and applies its section at
    /// `path`; false when the text is not well-formed XML.
    static bool initializeWithXml(const std::string& xml, const std::string& path);

    virtual ~Initializer() = default;
    virtual void start() = 0;
};

} // namespace Parlotune
