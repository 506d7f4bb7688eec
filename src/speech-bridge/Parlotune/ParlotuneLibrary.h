#pragma once

#include "parlotune/api/IInitializer.h"
#include "parlotune/api/IRecognizer.h"
#include "parlotune/api/Parlotune.h"

namespace Tovrin::Parlotune {

/// The engine's shared library, loaded at the first call of any of these and kept for the rest of
/// the process. A library that cannot be loaded, or lacks a class, throws std::runtime_error with
/// the loader's text; the next call tries again.
class ParlotuneLibrary
{
public:
    ParlotuneLibrary() = delete;

    static IParlotuneStatics& Parlotune();
    static IInitializerStatics& Initializer();
    static IRecognizerStatics& Recognizer();
    /// Whether the library has been loaded in this process (it is never unloaded).
    static bool IsLoaded();
};

} // namespace Tovrin::Parlotune
