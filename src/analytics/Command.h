#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QDateTime>

#include "analytics/DTO/ReportMessage.h"

namespace Tovrin::Tessavo {

enum class CommandType : std::int32_t
{
    Restart = 0,
    Start = 1,
    Stop = 2,
    SendEvents = 3,
    ReportEvent = 4,
    Identity = 5,
};

/// One queued unit of work for the service's worker.
struct Command
{
    QDateTime Time; ///< when it was queued
    CommandType Type = CommandType::Restart;
    std::optional<DTO::ReportMessage::Session::Event> Event; ///< ReportEvent only
};

/// The service's queue, in blocks of a bounded size. An append moves at most the commands of
/// the last block, never the whole queue, and each block is small enough to come from the heap's
/// reused pages rather than fresh mappings, so a command costs the same at the hundred-thousandth
/// as at the first. The first block grows as the commands come, so that the handful that the
/// app usually queues costs no more than a plain list. Guarded by its owner.
class CommandQueue
{
public:
    /// About 32 KiB of commands per block.
    static constexpr std::size_t BlockSize = std::size_t{32} * 1024 / sizeof(Command) + 1;
    using Block = std::vector<Command>;

    void Append(Command command)
    {
        if (_blocks.empty()) {
            _blocks.emplace_back();
        } else if (_blocks.back().size() == BlockSize) {
            _blocks.emplace_back();
            _blocks.back().reserve(BlockSize);
        }
        _blocks.back().push_back(std::move(command));
        ++_size;
    }
    std::size_t Size() const { return _size; }
    bool Empty() const { return _size == 0; }
    /// The commands in queue order, block by block.
    std::vector<Block>& Blocks() { return _blocks; }
    void Swap(CommandQueue& other) noexcept
    {
        _blocks.swap(other._blocks);
        std::swap(_size, other._size);
    }

private:
    std::vector<Block> _blocks;
    std::size_t _size = 0;
};

} // namespace Tovrin::Tessavo
