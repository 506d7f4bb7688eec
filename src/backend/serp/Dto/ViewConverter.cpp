#include "backend/serp/Dto/ViewConverter.h"

#include <array>

#include "backend/serp/Dto/ConverterView.h"
#include "backend/serp/Dto/ExtraSnippetView.h"
#include "backend/serp/Dto/ImagesView.h"
#include "backend/serp/Dto/MapView.h"
#include "backend/serp/Dto/NewsViews.h"
#include "backend/serp/Dto/SitesView.h"
#include "backend/serp/Dto/TranslationView.h"
#include "backend/serp/Dto/VideoView.h"
#include "backend/serp/Dto/WeatherView.h"
#include "base/Common/Logger.h"
#include "platform/Errors.h"

namespace Tovrin::Search::Serp::Dto {
namespace {

using Serialization::Json;

struct Kind
{
    std::string_view name;
    std::shared_ptr<View> (*create)();
    void (*fill)(const Json& object, View& view);
};

template <class V> constexpr Kind KindOf()
{
    return {V::Name, [] { return std::shared_ptr<View>(std::make_shared<V>()); },
            [](const Json& object, View& view) { Serialization::ReadJson(object, static_cast<V&>(view)); }};
}

constexpr std::array Kinds{
    KindOf<SitesView>(),        KindOf<ImagesView>(),     KindOf<VideoView>(),        KindOf<MapView>(),
    KindOf<NewsArticlesView>(), KindOf<NewsRubricView>(), KindOf<NewsStoryView>(),    KindOf<WeatherView>(),
    KindOf<TranslationView>(),  KindOf<ConverterView>(),  KindOf<ExtraSnippetView>(),
};

const Kind* FindKind(const Json& object)
{
    const auto type = object.find("@type");
    if (type == object.end() || type->is_null())
        return nullptr;
    if (type->is_structured())
        throw Serialization::JsonReadException("The \"@type\" of a view must be a text, found " +
                                               std::string(type->type_name()) + ".");
    if (!type->is_string())
        return nullptr; // a number or a boolean names no kind
    const auto& name = type->get_ref<const std::string&>();
    for (const auto& kind : Kinds)
        if (kind.name == name)
            return &kind;
    return nullptr;
}

} // namespace

std::shared_ptr<View> ViewConverter::Create(const Json& object)
{
    const Kind* kind = FindKind(object);
    return kind ? kind->create() : nullptr;
}

void ViewConverter::FromJson(const Json& value, std::shared_ptr<View>& view)
{
    view.reset();
    if (value.is_null())
        return;
    if (!value.is_object())
        throw Serialization::JsonReadException(std::string("A view must be an object, found ") +
                                               value.type_name() + ".");
    const Kind* kind = FindKind(value);
    if (!kind)
        return;
    auto created = kind->create();
    try {
        kind->fill(value, *created);
    } catch (...) {
        Tovrin::Common::Logger::SendError(std::current_exception());
        return;
    }
    view = std::move(created);
}

void ViewConverter::ToJson(const std::shared_ptr<View>&, Serialization::JsonWriter&)
{
    throw NotSupportedException("Views are read, never written.");
}

} // namespace Tovrin::Search::Serp::Dto
