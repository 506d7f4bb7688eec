/*
 * Turns one JSON element into a view object of the kind that its "@type" names, by two routes that
 * share the `Kinds` table. The streaming route starts in `Read`, which pushes a frame; when the
 * first key is "@type", that frame becomes the frame of the view's own record and the fields go
 * straight into the new view. With another first key, the object is gathered as a document and
 * handed to `FromJson`, which finds the kind and fills the view itself. Both routes clear the
 * target first, so an element without a usable kind leaves it null.
 */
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

using namespace Serialization;

// One row of the kind table. Plain function pointers hide the concrete view type, so rows of
// different views fit in one constexpr array.
struct Kind
{
    std::string_view name;
    std::shared_ptr<View> (*create)();
    void (*fill)(const Json& object, View& view);
    /// Puts a new view in `target` and gives the record to fill, with its member table.
    void* (*start)(std::shared_ptr<View>& target, const RecordInfo*& info);
};

// The lambdas capture nothing, which lets them convert to the function pointers of `Kind`. The
// cast in `fill` holds only for a view of type V, so pair it with `create` of the same row.
template <class V> constexpr Kind KindOf()
{
    return {V::Name, [] { return std::shared_ptr<View>(std::make_shared<V>()); },
            [](const Json& object, View& view) { Serialization::ReadJson(object, static_cast<V&>(view)); },
            [](std::shared_ptr<View>& target, const RecordInfo*& info) -> void* {
                auto view = std::make_shared<V>();
                // Taken before the move, which leaves `view` empty; `target` then owns the object.
                // The address returned is that of V and not of its `View` base, because `info`
                // describes the members of V.
                V* record = view.get();
                target = std::move(view);
                info = &RecordOf<V>();
                return record;
            }};
}

// A view kind missing from this list counts as unknown on both routes, and its elements give no
// view.
constexpr std::array Kinds{
    KindOf<SitesView>(),        KindOf<ImagesView>(),     KindOf<VideoView>(),        KindOf<MapView>(),
    KindOf<NewsArticlesView>(), KindOf<NewsRubricView>(), KindOf<NewsStoryView>(),    KindOf<WeatherView>(),
    KindOf<TranslationView>(),  KindOf<ConverterView>(),  KindOf<ExtraSnippetView>(),
};

// Compares the whole text with case, so "WeatherView" matches and "weatherview" does not. The
// result points into the static table and is not owned by the caller.
const Kind* FindKindNamed(std::string_view name)
{
    for (const auto& kind : Kinds)
        if (kind.name == name)
            return &kind;
    return nullptr;
}

const Kind* FindKind(const Json& object)
{
    const auto type = object.find("@type");
    if (type == object.end() || type->is_null())
        return nullptr;
    // Tested before the string check, so that an object or array throws while other non-text
    // values just name no kind.
    if (type->is_structured())
        throw Serialization::JsonReadException("The \"@type\" of a view must be a text, found " +
                                               std::string(type->type_name()) + ".");
    if (!type->is_string())
        return nullptr; // a number or a boolean names no kind
    return FindKindNamed(type->get_ref<const std::string&>());
}

// Reading from the parser: while "@type" comes first (as the backend sends it) the view is read
// straight into its record; otherwise the object is loaded whole and read by FromJson.

JsonSlot SkipKey(JsonFrame&, std::string&, JsonReader&)
{
    return {};
}
// Takes over an object whose kind is unknown: its keys get no target, and the view stays null.
constexpr JsonFrameOps SkippedView{&SkipKey, nullptr, &Detail::EndNothing, &Detail::NoPath};

// Keeps a reference to the caller's pointer, not a copy, so that pointer must outlive the load.
struct LoadedView final : Detail::LoadedValue
{
    explicit LoadedView(std::shared_ptr<View>& target)
        : target(target)
    {}
    void Complete() override { ViewConverter::FromJson(document, target); }
    std::shared_ptr<View>& target;
};

// `target` is the frame of the object being read, not the view; the frame's own target leads to
// the view pointer. Overwriting the frame in place is what sends the remaining keys to the record
// instead of back to `FirstKey`.
void ReadType(void* target, const JsonToken& token, JsonReader& reader)
{
    auto& frame = *static_cast<JsonFrame*>(target);
    auto& view = *static_cast<std::shared_ptr<View>*>(frame.target);
    if (token.kind == JsonToken::Kind::Object || token.kind == JsonToken::Kind::Array)
        Detail::Mismatch(reader, "a view kind", token);
    const Kind* kind = token.kind == JsonToken::Kind::String ? FindKindNamed(token.text) : nullptr;
    if (!kind) {
        frame = {&SkippedView, nullptr, nullptr, 0};
        return;
    }
    const RecordInfo* info = nullptr;
    // The view is in its target before a single field is read, so it is only partly filled while
    // parsing goes on.
    void* record = kind->start(view, info);
    reader.MakeObjectSafe({&TypeOpsFor<std::shared_ptr<View>>, &view, true});
    frame = {&Detail::RecordFrame, record, info, 0};
}
constexpr JsonTypeOps TypeReader{&ReadType, [](void*) {}};

// Sees just the first key, since both branches lead to the frame being replaced. An object
// starting with "@type": "WeatherView" is streamed; one starting with "weather" is loaded whole,
// even if "@type" follows.
JsonSlot FirstKey(JsonFrame& frame, std::string& key, JsonReader& reader)
{
    if (key == "@type")
        return {&TypeReader, &frame, false};
    auto& view = *static_cast<std::shared_ptr<View>*>(frame.target);
    auto* loaded = reader.Keep(std::shared_ptr<Detail::LoadedValue>(std::make_shared<LoadedView>(view)));
    loaded->document = Json::object();
    frame = {&Detail::LoadedObject, &loaded->document, loaded, 0};
    // The key has already been taken from the parser, so it must be passed on here or the first
    // member would be lost.
    return Detail::DocumentKey(frame, key, reader);
}
constexpr JsonFrameOps ViewObject{&FirstKey, nullptr, &Detail::EndNothing, &Detail::NoPath};

} // namespace

std::shared_ptr<View> ViewConverter::Create(const Json& object)
{
    const Kind* kind = FindKind(object);
    return kind ? kind->create() : nullptr;
}

void ViewConverter::Read(std::shared_ptr<View>& view, const JsonToken& token, JsonReader& reader)
{
    view.reset();
    if (token.kind == JsonToken::Kind::Null)
        return;
    if (token.kind != JsonToken::Kind::Object)
        Detail::Mismatch(reader, "a view object", token);
    reader.Push(ViewObject, &view, nullptr);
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
        // An error in the content is logged and ends here, so the caller carries on with a null
        // view. Errors from `FindKind` arise outside this block and do reach the caller.
        kind->fill(value, *created);
    } catch (...) {
        Tovrin::Common::Logger::SendError(std::current_exception());
        return;
    }
    // Assigned only after a complete fill, so this route never hands out a half-read view.
    view = std::move(created);
}

void ViewConverter::ToJson(const std::shared_ptr<View>&, Serialization::JsonWriter&)
{
    throw NotSupportedException("Views are read, never written.");
}

} // namespace Tovrin::Search::Serp::Dto
