#pragma once

#include <optional>
#include <type_traits>
#include <vector>

#include <QString>

#include "backend/common/Vml/Cell.h"
#include "backend/serp/Dto/View.h"
#include "backend/serp/Models/BlockModel.h"
#include "backend/serp/Models/CellModel.h"

namespace Tovrin::Search::Serp::Converters {

/// The base of the view converters: turns blocks and cells into models that carry the answer's
/// request identifier. A missing part that a view needs throws FormatException naming it.
class ViewConverterBase
{
public:
    /// An empty `requestId` is ArgumentException("requestId").
    explicit ViewConverterBase(QString requestId);

    /// The "ajax" URI of the pager's loader; null without a pager or loader.
    static QString GetNextPageUrl(const std::optional<Dto::PagingCard>& pager);

protected:
    /// A block model of type M filled from the block: request identifier, "ajax" and "view" URIs.
    template <class M> M Create(const Dto::Block& block) const
    {
        static_assert(std::is_base_of_v<Models::BlockModel, M>);
        M model;
        model.RequestId = _requestId;
        model.AjaxUrl = block.GetAjaxUri();
        model.ViewUrl = block.GetViewUri();
        return model;
    }
    /// As above; an absent block is ArgumentNullException("block").
    template <class M, class B> M Create(const std::optional<B>& block) const
    {
        if (!block)
            throw ArgumentNullException("block");
        return Create<M>(static_cast<const Dto::Block&>(*block));
    }

    std::optional<Models::TextCellModel> Convert(const std::optional<Common::Vml::TextCell>& cell) const;
    /// Absent too when the cell's date is null.
    std::optional<Models::DateCellModel> Convert(const std::optional<Common::Vml::DateCell>& cell) const;
    std::optional<Models::DurationCellModel>
    Convert(const std::optional<Common::Vml::DurationCell>& cell) const;
    std::optional<Models::GeoPointCellModel>
    Convert(const std::optional<Common::Vml::GeoPointCell>& cell) const;
    /// "http:" before a `src` that begins with "//".
    std::optional<Models::ImageCellModel> Convert(const std::optional<Common::Vml::ImageCell>& cell) const;
    std::optional<Models::PhoneCellModel> Convert(const std::optional<Common::Vml::PhoneCell>& cell) const;
    std::optional<Models::QuantityCellModel>
    Convert(const std::optional<Common::Vml::QuantityCell>& cell) const;

    /// The value, or FormatException naming the missing part.
    template <class T> static const T& Require(const std::optional<T>& value, const char* name)
    {
        if (!value)
            Missing(name);
        return *value;
    }
    /// Each element converted in order; a null element is FormatException naming the list.
    template <class T, class F>
    static auto Each(const std::vector<std::optional<T>>& list, const char* name, F&& convert)
    {
        std::vector<std::invoke_result_t<F&, const T&>> result;
        result.reserve(list.size());
        for (const auto& element : list)
            result.push_back(convert(Require(element, name)));
        return result;
    }
    /// The text of each cell; a null cell is FormatException naming the list.
    static std::vector<QString> Texts(const std::vector<std::optional<Common::Vml::TextCell>>& cells,
                                      const char* name);

    [[noreturn]] static void Missing(const char* name);

    const QString& RequestId() const { return _requestId; }

private:
    template <class M> M CellModelOf(const Common::Vml::Cell& cell) const
    {
        M model;
        model.Id = cell.id;
        model.RequestId = _requestId;
        return model;
    }

    QString _requestId;
};

} // namespace Tovrin::Search::Serp::Converters
