/*
 * Returns a stream's content as decoded by DecodeText(), even when empty, whereas a text argument
 * must be non-empty and comes back unchanged.
 */
#include "base/Serialization/StringDeserializer.h"

#include "platform/Errors.h"

namespace Tovrin::Serialization {

std::optional<QString> StringDeserializer::Deserialize(QIODevice& stream) const
{
    return DecodeText(stream.readAll());
}

std::optional<QString> StringDeserializer::Deserialize(const QString& value) const
{
    if (value.isEmpty())
        throw ArgumentException("value");
    return value;
}

} // namespace Tovrin::Serialization
