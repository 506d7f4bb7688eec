#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>

#include <QString>

namespace Tovrin::Mvvm {

/// The dependency-injection container. A registration is a service type, an optional key and a
/// factory that takes the container and builds the implementation from it:
///
///     container.Singleton<ISerpManager>([](Container& c) { return
///     std::make_shared<SerpManager>(*c.Get<ISerpCommunicator>()); });
///
/// Singletons are made at their first resolution and kept for the container's life; per-request
/// registrations make a new object at every resolution, owned by the caller. A keyed
/// registration is found only with its key. Resolution may happen on any thread.
class Container
{
public:
    template <class T> using Factory = std::function<std::shared_ptr<T>(Container&)>;

    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    template <class T, class F> void Singleton(F factory, std::optional<QString> key = std::nullopt)
    {
        Add<T>(Lifetime::Singleton, std::move(key), Factory<T>(std::move(factory)));
    }
    template <class T, class F> void PerRequest(F factory, std::optional<QString> key = std::nullopt)
    {
        Add<T>(Lifetime::PerRequest, std::move(key), Factory<T>(std::move(factory)));
    }
    template <class T> void Instance(std::shared_ptr<T> instance, std::optional<QString> key = std::nullopt)
    {
        Add<T>(Lifetime::Singleton, std::move(key),
               [instance = std::move(instance)](Container&) { return instance; });
    }

    template <class T> bool Has(const std::optional<QString>& key = std::nullopt) const
    {
        const std::lock_guard lock(_mutex);
        return _entries.contains(Key{typeid(T), key});
    }

    /// The service, or null when there is no registration or its factory made none.
    template <class T> std::shared_ptr<T> TryGet(const std::optional<QString>& key = std::nullopt)
    {
        return std::static_pointer_cast<T>(Resolve(typeid(T), key));
    }
    /// The service; InvalidOperationException "Could not resolve type [T]" when there is none.
    template <class T> std::shared_ptr<T> Get(const std::optional<QString>& key = std::nullopt)
    {
        if (auto service = TryGet<T>(key))
            return service;
        ThrowUnresolved(typeid(T));
    }

    /// The readable name of a type, as error texts give it.
    static QString TypeName(const std::type_info& type);

private:
    enum class Lifetime : std::uint8_t
    {
        Singleton,
        PerRequest
    };
    using Key = std::pair<std::type_index, std::optional<QString>>;
    struct Entry
    {
        Lifetime lifetime;
        std::function<std::shared_ptr<void>(Container&)> factory;
        std::shared_ptr<void> instance;
        bool creating = false;
    };

    template <class T> void Add(Lifetime lifetime, std::optional<QString> key, Factory<T> factory)
    {
        AddEntry(typeid(T), std::move(key), lifetime,
                 [factory = std::move(factory)](Container& container) -> std::shared_ptr<void> {
                     return factory(container);
                 });
    }

    void AddEntry(const std::type_info& type, std::optional<QString> key, Lifetime lifetime,
                  std::function<std::shared_ptr<void>(Container&)> factory);
    std::shared_ptr<void> Resolve(const std::type_info& type, const std::optional<QString>& key);
    [[noreturn]] static void ThrowUnresolved(const std::type_info& type);

    mutable std::recursive_mutex _mutex;
    std::map<Key, Entry> _entries;
};

} // namespace Tovrin::Mvvm
