/*
 * Loads the engine's shared library on first use and turns class names into references to its
 * interfaces. Each accessor goes through Factory to Entry, which returns the cached entry point
 * or, under a mutex, opens the library and looks the entry up. The pointer is stored only when
 * both steps succeed, so a failure leaves it null and the next call starts over.
 */
#include "speech-bridge/Parlotune/ParlotuneLibrary.h"

#include <atomic>
#include <dlfcn.h>
#include <mutex>
#include <stdexcept>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Tovrin::Parlotune {

namespace {

constexpr const char* FileName = "libTovrin.Parlotune.so";

std::mutex LoadMutex;
std::atomic<TovrinParlotuneGetActivationFactoryFn> GetFactory{nullptr};

/// Beside the program's own folder first (bin/ and lib/ of one build or installation), then the
/// loader's search path.
void* Open(std::string& error)
{
    // The program's folder is known only once the application object exists; before that only the
    // search path is tried.
    if (QCoreApplication::instance() != nullptr) {
        const QString besides = QDir(QCoreApplication::applicationDirPath())
                                    .filePath(QStringLiteral("../lib/") + QString::fromLatin1(FileName));
        // If this copy exists but does not load, the search path below is still tried, and the
        // error text is then from that second attempt.
        if (QFileInfo::exists(besides))
            if (void* library = ::dlopen(QFileInfo(besides).canonicalFilePath().toLocal8Bit().constData(),
                                         RTLD_NOW | RTLD_LOCAL))
                return library;
    }
    // RTLD_NOW makes unresolved symbols fail here instead of at a later call; RTLD_LOCAL keeps the
    // engine's symbols from resolving those of libraries loaded afterwards.
    if (void* library = ::dlopen(FileName, RTLD_NOW | RTLD_LOCAL))
        return library;
    const char* text = ::dlerror();
    error = text != nullptr ? text : "cannot load the speech engine";
    return nullptr;
}

TovrinParlotuneGetActivationFactoryFn Entry()
{
    if (auto entry = GetFactory.load(std::memory_order_acquire))
        return entry;
    const std::lock_guard lock(LoadMutex);
    // Another thread may have finished loading while this one waited; the mutex already gives the
    // ordering, so a relaxed load is enough.
    if (auto entry = GetFactory.load(std::memory_order_relaxed))
        return entry;
    std::string error;
    void* library = Open(error);
    if (library == nullptr)
        throw std::runtime_error(error);
    auto entry = reinterpret_cast<TovrinParlotuneGetActivationFactoryFn>(
        ::dlsym(library, TovrinParlotuneGetActivationFactoryName));
    if (entry == nullptr)
        throw std::runtime_error("the speech engine has no activation entry");
    // Pairs with the acquire loads: a thread that sees the pointer also sees the work done before
    // it was stored.
    GetFactory.store(entry, std::memory_order_release);
    return entry;
}

// The class name and the interface type belong together, so an accessor must change both at once.
template <class Interface> Interface& Factory(const char* className)
{
    auto* factory = Entry()(className);
    if (factory == nullptr)
        throw std::runtime_error(std::string("the speech engine has no class ") + className);
    return *factoryAs<Interface>(factory);
}

} // namespace

IParlotuneStatics& ParlotuneLibrary::Parlotune()
{
    return Factory<IParlotuneStatics>("Tovrin.Parlotune.Parlotune");
}

IInitializerStatics& ParlotuneLibrary::Initializer()
{
    return Factory<IInitializerStatics>("Tovrin.Parlotune.Initializer");
}

IRecognizerStatics& ParlotuneLibrary::Recognizer()
{
    return Factory<IRecognizerStatics>("Tovrin.Parlotune.Recognizer");
}

bool ParlotuneLibrary::IsLoaded()
{
    return GetFactory.load(std::memory_order_acquire) != nullptr;
}

} // namespace Tovrin::Parlotune
