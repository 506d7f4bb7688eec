#pragma once

#include <memory>

#include "base/Serialization/JsonReader.h"
#include "base/Serialization/JsonWriter.h"

namespace Tovrin::Search::Serp::Dto {

struct View;

/// Reads each element of `viewports` as the view kind that its "@type" names (exactly). A null, a
/// missing or an unknown "@type" gives no view; a view whose content cannot be read gives no view and
/// its error is logged. An element that is not an object, or whose "@type" is an object or an array,
/// fails the whole answer. Views are never written.
class ViewConverter
{
public:
    ViewConverter() = delete;

    /// Reads one element of `viewports` from the parser.
    static void Read(std::shared_ptr<View>& view, const Serialization::JsonToken& token,
                     Serialization::JsonReader& reader);
    /// Reads one loaded element.
    static void FromJson(const Serialization::Json& value, std::shared_ptr<View>& view);
    [[noreturn]] static void ToJson(const std::shared_ptr<View>& view, Serialization::JsonWriter& writer);
    /// A new, empty view of the kind that the object's "@type" names, or nothing.
    static std::shared_ptr<View> Create(const Serialization::Json& object);
};

} // namespace Tovrin::Search::Serp::Dto
