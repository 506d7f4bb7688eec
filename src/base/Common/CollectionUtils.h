#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>

namespace Tovrin::Common {

namespace Detail {

// What counts as an absent result: an empty optional (its value is kept) or a null pointer.
template <typename R> struct PresentResult
{
    using Type = R;
    static bool Has(const R& result) { return static_cast<bool>(result); }
    static R Take(R&& result) { return std::move(result); }
};

template <typename U> struct PresentResult<std::optional<U>>
{
    using Type = U;
    static bool Has(const std::optional<U>& result) { return result.has_value(); }
    static U Take(std::optional<U>&& result)
    {
        // Called after Has(), so the value is there.
        return std::move(*result); // NOLINT(bugprone-unchecked-optional-access)
    }
};

} // namespace Detail

/// The selector's results for the elements of a range, in order, without the absent ones.
/// Lazy: the selector runs once per element, as the caller iterates.
template <std::ranges::input_range Range, typename Selector> class SelectNotNullRange
{
    using Result =
        std::remove_cvref_t<std::invoke_result_t<Selector&, std::ranges::range_reference_t<Range>>>;
    using Present = Detail::PresentResult<Result>;

public:
    SelectNotNullRange(Range source, Selector selector)
        : _source(std::move(source))
        , _selector(std::move(selector))
    {}

    class Iterator
    {
    public:
        using value_type = typename Present::Type;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(SelectNotNullRange* owner, std::ranges::iterator_t<Range> position)
            : _owner(owner)
            , _position(std::move(position))
        {
            Settle();
        }

        // Only dereferenced before the end, where a result is present.
        // NOLINTBEGIN(bugprone-unchecked-optional-access)
        const value_type& operator*() const { return *_current; }
        const value_type* operator->() const { return &*_current; }
        // NOLINTEND(bugprone-unchecked-optional-access)
        Iterator& operator++()
        {
            ++_position;
            Settle();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& iterator, std::default_sentinel_t)
        {
            return !iterator._current;
        }

    private:
        // Moves to the first element from here on whose result is present.
        void Settle()
        {
            _current.reset();
            for (; _position != std::ranges::end(_owner->_source); ++_position) {
                auto result = std::invoke(_owner->_selector, *_position);
                if (Present::Has(result)) {
                    _current.emplace(Present::Take(std::move(result)));
                    return;
                }
            }
        }

        SelectNotNullRange* _owner = nullptr;
        std::ranges::iterator_t<Range> _position{};
        std::optional<value_type> _current;
    };

    /// Iterate once: the range is an input range.
    Iterator begin() { return Iterator(this, std::ranges::begin(_source)); }
    std::default_sentinel_t end() const { return {}; }

private:
    Range _source;
    Selector _selector;
};

/// Sequence helpers that the language does not already have. Appending a range, testing for
/// emptiness and treating an absent list as empty are `insert`/`append`, `std::ranges::empty`
/// and `value_or({})`.
class CollectionUtils
{
public:
    CollectionUtils() = delete;

    /// The source stays borrowed when it is an lvalue, so it must outlive the iteration.
    template <std::ranges::viewable_range Source, typename Selector>
    static auto SelectNotNull(Source&& source, Selector selector)
    {
        return SelectNotNullRange<std::views::all_t<Source>, Selector>(
            std::views::all(std::forward<Source>(source)), std::move(selector));
    }
};

} // namespace Tovrin::Common
