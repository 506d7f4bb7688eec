#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "analytics/Protobuf/Streams.h"

namespace Tovrin::Tessavo::Protobuf {

/// A source of scratch buffers for nested records. A buffer taken from a pooling stack comes back
/// as it was pushed, so users clear it before writing.
class MemoryStreamStack
{
public:
    virtual ~MemoryStreamStack() = default;
    virtual std::unique_ptr<OutputStream> Pop() = 0;
    virtual void Push(std::unique_ptr<OutputStream> stream) = 0;
};

/// A new buffer every time; nothing is pooled. The one the records use.
class AllocationStack final : public MemoryStreamStack
{
public:
    std::unique_ptr<OutputStream> Pop() override { return std::make_unique<OutputStream>(); }
    void Push(std::unique_ptr<OutputStream>) override {}
};

/// Pools buffers last in, first out; for one thread at a time.
class ThreadUnsafeStack : public MemoryStreamStack
{
public:
    std::unique_ptr<OutputStream> Pop() override;
    void Push(std::unique_ptr<OutputStream> stream) override;

private:
    std::vector<std::unique_ptr<OutputStream>> _stack;
};

/// The pooling stack behind a lock.
class ThreadSafeStack final : public MemoryStreamStack
{
public:
    std::unique_ptr<OutputStream> Pop() override;
    void Push(std::unique_ptr<OutputStream> stream) override;

private:
    std::mutex _mutex;
    ThreadUnsafeStack _stack;
};

/// The stack that record writers take their scratch buffers from.
MemoryStreamStack& ScratchStack();

} // namespace Tovrin::Tessavo::Protobuf
