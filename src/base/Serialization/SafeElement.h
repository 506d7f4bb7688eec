#pragma once

#include <optional>
#include <vector>

#include "base/Common/Logger.h"
#include "base/Serialization/JsonMapping.h"

namespace Tovrin::Serialization {

/// A list element that is read on its own: JSON null leaves it absent, and an element that cannot
/// be read is logged and left absent while the rest of the list and the answer are still read.
/// Written as the value itself, or null.
template <class T> struct SafeElement : std::optional<T>
{
    using std::optional<T>::optional;
    using std::optional<T>::operator=;
};

/// A list whose bad elements cost only themselves.
template <class T> using SafeList = std::vector<SafeElement<T>>;

namespace Detail {
template <class T> struct SafeElementConverter
{
    static void FromJson(const Json& document, SafeElement<T>& value)
    {
        value.reset();
        if (document.is_null())
            return;
        try {
            T element{};
            ReadJson(document, element);
            value = std::move(element);
        } catch (const std::exception&) {
            Common::Logger::SendError(std::current_exception());
        }
    }
    static void ToJson(const SafeElement<T>& value, JsonWriter& writer)
    {
        if (value)
            JsonCodec<T>::Write(*value, writer);
        else
            writer.Null();
    }
};
} // namespace Detail

template <class T>
struct JsonCodec<SafeElement<T>> : LoadedJsonCodec<SafeElement<T>, Detail::SafeElementConverter<T>>
{};

} // namespace Tovrin::Serialization
