#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <QString>

#include "backend/common/DerivedRecord.h"
#include "backend/serp/Dto/ViewConverter.h"
#include "base/Serialization/JsonMapping.h"

// The base records of the results answer: views, cards, blocks and their actions.
namespace Tovrin::Search::Serp::Dto {

/// One typed view of the answer; "@type" picks its kind, "@layout" orders the cards of a sites view.
struct View
{
    virtual ~View() = default;
    /// The kind's name as "@type" gives it.
    virtual std::string_view Kind() const = 0;
    QString layout;
};
inline auto DescribeRecord(Serialization::RecordTag<View>)
{
    return Serialization::Record<View>(Serialization::Field("@layout", &View::layout));
}

struct Card
{};

/// What a tap on a block does: "view" opens the result, "ajax" fetches more of it or the next page.
struct Action
{
    QString data;
    QString intent;
    QString schema;

    /// `schema` ":" `data` when there is a scheme; "https:" before a `data` that begins with "//".
    QString GetUri() const;
};
TOVRIN_RECORD(Action, data, intent, schema)

struct Block
{
    std::vector<std::optional<Action>> actions;

    /// The URI of the first action with exactly this intent; null actions are skipped.
    QString GetActionUri(QStringView intent) const;
    QString GetAjaxUri() const { return GetActionUri(u"ajax"); }
    QString GetViewUri() const { return GetActionUri(u"view"); }
};
TOVRIN_RECORD(Block, actions)

/// The pager of a list view: the "ajax" action of its loader gives the next page.
struct PagingCard : Card
{
    std::optional<Block> nextPageLoader;
};
TOVRIN_RECORD(PagingCard, nextPageLoader)

/// A view of kind `Name`; views are aggregates, built with braces, so the constructor stays public.
template <class Derived> struct ViewOf : View // NOLINT(bugprone-crtp-constructor-accessibility)
{
    std::string_view Kind() const override { return Derived::Name; }
};

} // namespace Tovrin::Search::Serp::Dto

namespace Tovrin::Serialization {
/// Views are read as ViewConverter says; when "@type" comes first, straight from the parser.
template <> struct JsonCodec<std::shared_ptr<Search::Serp::Dto::View>>
{
    static void Read(std::shared_ptr<Search::Serp::Dto::View>& value, const JsonToken& token,
                     JsonReader& reader)
    {
        Search::Serp::Dto::ViewConverter::Read(value, token, reader);
    }
    static void Write(const std::shared_ptr<Search::Serp::Dto::View>& value, JsonWriter& writer)
    {
        Search::Serp::Dto::ViewConverter::ToJson(value, writer);
    }
};
} // namespace Tovrin::Serialization
