/*
 * Hands out scratch buffers either from a last-in, first-out vector or from that same pool guarded
 * by a mutex; an empty pool answers with a new buffer.
 */
#include "analytics/Protobuf/MemoryStreamStack.h"

namespace Tovrin::Tessavo::Protobuf {

std::unique_ptr<OutputStream> ThreadUnsafeStack::Pop()
{
    if (_stack.empty())
        return std::make_unique<OutputStream>();
    auto top = std::move(_stack.back());
    _stack.pop_back();
    return top;
}

void ThreadUnsafeStack::Push(std::unique_ptr<OutputStream> stream)
{
    // Dropping null here keeps every pooled entry usable, since Pop hands entries out without a
    // test.
    if (stream)
        _stack.push_back(std::move(stream));
}

std::unique_ptr<OutputStream> ThreadSafeStack::Pop()
{
    const std::lock_guard lock(_mutex);
    return _stack.Pop();
}

void ThreadSafeStack::Push(std::unique_ptr<OutputStream> stream)
{
    const std::lock_guard lock(_mutex);
    _stack.Push(std::move(stream));
}

MemoryStreamStack& ScratchStack()
{
    static AllocationStack stack;
    return stack;
}

} // namespace Tovrin::Tessavo::Protobuf
