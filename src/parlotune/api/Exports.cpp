#include <cstring>

#include "parlotune/api/IActivationFactory.h"
#include "parlotune/api/RuntimeClasses.h"

extern "C" [[gnu::visibility("default")]] Tovrin::Parlotune::IActivationFactory*
TovrinParlotuneGetActivationFactory(const char* className)
{
    if (className == nullptr)
        return nullptr;
    return Tovrin::Parlotune::findActivationFactory(className);
}

extern "C" [[gnu::visibility("default")]] bool TovrinParlotuneCanUnloadNow()
{
    return Tovrin::Parlotune::canUnloadNow();
}
