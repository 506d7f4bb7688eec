#pragma once

#include <memory>
#include <mutex>
#include <stop_token>

// Cancellation for asynchronous work: a source hands out tokens, and cancelling the source
// ends every wait that holds one of its tokens with OperationCanceledException.
namespace Tovrin::Async {

/// A copyable view of one cancellation source; a default token is never cancelled.
class CancellationToken
{
public:
    CancellationToken() = default;
    explicit CancellationToken(std::stop_token token)
        : _token(std::move(token))
    {}

    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const noexcept { return _token.stop_requested(); }
    bool CanBeCanceled() const noexcept { return _token.stop_possible(); }
    /// Throws OperationCanceledException when cancellation was requested.
    void ThrowIfCancellationRequested() const;
    const std::stop_token& StopToken() const noexcept { return _token; }

private:
    std::stop_token _token;
};

/// One cancellation source whose tokens all end together.
class CancellationSource
{
public:
    CancellationToken Token() const { return CancellationToken(_source.get_token()); }
    void Cancel() noexcept { _source.request_stop(); }
    bool IsCancellationRequested() const noexcept { return _source.stop_requested(); }

private:
    std::stop_source _source;
};

/// A cancellation source that is swapped atomically: the token of the newest call stays live,
/// the tokens handed out before it are cancelled. Safe to use from several threads.
class SerialCancellation
{
public:
    /// Cancels every earlier token and returns a fresh one.
    CancellationToken CancelAndRenew();
    /// The current token, without cancelling anything.
    CancellationToken Current() const;
    /// Cancels the current token; the next Current() is a fresh one.
    void Cancel();

private:
    mutable std::mutex _mutex;
    std::stop_source _source;
};

} // namespace Tovrin::Async
