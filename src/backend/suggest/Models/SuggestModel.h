#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "base/Serialization/JsonMapping.h"

namespace Tovrin::Search::Suggest::Models {

/// A plain query suggestion; the derived classes are the other kinds, told apart by their class.
struct SuggestItemModel
{
    SuggestItemModel() = default;
    explicit SuggestItemModel(QString text)
        : Text(std::move(text))
    {}
    SuggestItemModel(const SuggestItemModel&) = default;
    SuggestItemModel& operator=(const SuggestItemModel&) = default;
    virtual ~SuggestItemModel() = default;

    QString Text;
};

struct NavSuggestItemModel : SuggestItemModel
{
    QString Description;
    QString Link;
    QString VisibleLink;
};

struct FactSuggestItemModel : SuggestItemModel
{
    QString Description;
};

/// An entry of the search history, stored as an object with `Text`.
struct HistorySuggestItemModel : SuggestItemModel
{
    using SuggestItemModel::SuggestItemModel;

    friend bool operator==(const HistorySuggestItemModel& a, const HistorySuggestItemModel& b)
    {
        return a.Text == b.Text;
    }
};

TOVRIN_RECORD(HistorySuggestItemModel, Text)

struct SuggestModel
{
    std::vector<std::shared_ptr<SuggestItemModel>> Items;
    /// The backend's identifier of the answer; null for the history alone.
    QString RequestId;
};

} // namespace Tovrin::Search::Suggest::Models
