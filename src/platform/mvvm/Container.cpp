/*
 * Stores the type-erased registrations behind the container's templates and builds services from
 * them. One recursive mutex covers registration and resolution and stays held while a factory
 * runs, so the factory can resolve its own dependencies on the same thread while other threads
 * wait.
 */
#include "platform/mvvm/Container.h"

#include <cxxabi.h>

#include "platform/Errors.h"

namespace Tovrin::Mvvm {

QString Container::TypeName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return QString::fromUtf8(status == 0 && name ? name.get() : type.name());
}

void Container::AddEntry(const std::type_info& type, std::optional<QString> key, Lifetime lifetime,
                         std::function<std::shared_ptr<void>(Container&)> factory)
{
    const std::lock_guard lock(_mutex);
    const auto [_, added] =
        _entries.try_emplace(Key{type, std::move(key)}, Entry{lifetime, std::move(factory), {}});
    // try_emplace leaves an existing entry untouched, so a duplicate throws and the first
    // registration stays.
    if (!added)
        throw InvalidOperationException(
            QStringLiteral("Type [%1] is already registered").arg(TypeName(type)).toStdString());
}

std::shared_ptr<void> Container::Resolve(const std::type_info& type, const std::optional<QString>& key)
{
    const std::lock_guard lock(_mutex);
    const auto found = _entries.find(Key{type, key});
    if (found == _entries.end())
        return nullptr;
    auto& entry = found->second;
    if (entry.lifetime == Lifetime::PerRequest)
        return entry.factory(*this);
    // A factory that returned null leaves this empty, so the next resolution runs it again.
    if (!entry.instance) {
        // The recursive lock lets a factory get back here on its own thread: if A needs B and B
        // needs A, the second request for A finds the flag set and throws instead of recursing
        // without end.
        if (entry.creating)
            throw InvalidOperationException(
                QStringLiteral("Type [%1] depends on itself").arg(TypeName(type)).toStdString());
        entry.creating = true;
        try {
            entry.instance = entry.factory(*this);
        } catch (...) {
            // Without this, a later attempt after a failed factory would be reported as a cycle.
            entry.creating = false;
            throw;
        }
        entry.creating = false;
    }
    return entry.instance;
}

void Container::ThrowUnresolved(const std::type_info& type)
{
    throw InvalidOperationException(
        QStringLiteral("Could not resolve type [%1]").arg(TypeName(type)).toStdString());
}

} // namespace Tovrin::Mvvm
