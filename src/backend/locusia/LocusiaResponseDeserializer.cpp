/*
 * Turns the region service's JSON into a LocusiaResponse. Both Deserialize overloads bring their
 * input to UTF-8 and pass it to Read, which checks the shape before it indexes into an array.
 */
#include "backend/locusia/LocusiaResponseDeserializer.h"

#include "base/Http/InvalidResponseException.h"
#include "base/Serialization/JsonMapping.h"

namespace Tovrin::Locusia {

namespace {

void CheckArray(const Serialization::Json& value)
{
    if (!value.is_array())
        throw Http::InvalidResponseException("Array expected");
    // Elements 0 and 1 are read after this check; longer arrays pass and their further elements
    // are ignored.
    if (value.size() < 2)
        throw Http::InvalidResponseException("At least 2 elements expected");
}

std::int32_t ReadId(const Serialization::Json& value)
{
    std::int32_t id = 0;
    Serialization::ReadJson(value, id);
    return id;
}

LocusiaResponse Read(std::string_view text)
{
    const auto root = Serialization::ReadJson<Serialization::Json>(text);
    if (!root)
        throw Http::InvalidResponseException("Array expected");
    CheckArray(*root);
    // Element 0 of the root is not looked at. The text ["x",[["Oslo",7]]] gives one region with Id
    // 7 and Name "Oslo".
    const auto& regions = (*root)[1];
    // CheckArray would be too strict here, since a list of no regions or of one is valid.
    if (!regions.is_array())
        throw Http::InvalidResponseException("Array expected");

    LocusiaResponse response;
    for (const auto& region : regions) {
        CheckArray(region);
        QString name;
        Serialization::ReadJson(region[0], name);
        response.Regions.push_back({ReadId(region[1]), std::move(name)});
    }
    return response;
}

} // namespace

std::optional<LocusiaResponse> LocusiaResponseDeserializer::Deserialize(QIODevice& stream) const
{
    const QByteArray utf8 = Serialization::ToUtf8(stream.readAll());
    // The view points into utf8, which must therefore live until Read returns.
    return Read(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

std::optional<LocusiaResponse> LocusiaResponseDeserializer::Deserialize(const QString& value) const
{
    if (value.isNull())
        throw ArgumentNullException("value");
    const QByteArray utf8 = value.toUtf8();
    return Read(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

} // namespace Tovrin::Locusia
