/*
 * Moves the count before signalling, so directly connected slots find it changed.
 */
#include "base/Http/Counter.h"

namespace Tovrin::Http {

void Counter::Decrement()
{
    --_count;
    emit countChanged();
}

void Counter::Increment()
{
    ++_count;
    emit countChanged();
}

} // namespace Tovrin::Http
