#pragma once

#include <memory>

#include <QString>
#include <QtQml/qqmlregistration.h>

#include "backend/logs/Event.h"
#include "backend/serp/RequestType.h"
#include "backend/suggest/Models/SuggestModel.h"
#include "base/Common/RelayCommand.h"
#include "platform/Errors.h"
#include "platform/mvvm/PropertyChangedBase.h"

namespace Tovrin::Search::App::ViewModels {

/// A row of the suggestion panel that searches its text when tapped: a plain query suggestion,
/// and the base of the history, fact and navigation rows.
class SuggestItemViewModel : public Tovrin::Mvvm::PropertyChangedBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString text READ Text CONSTANT)
    Q_PROPERTY(QString description READ Description CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* searchCommand READ SearchCommand CONSTANT)

public:
    /// A null model is ArgumentNullException("model").
    explicit SuggestItemViewModel(const std::shared_ptr<const Suggest::Models::SuggestItemModel>& model);

    const QString& Text() const noexcept { return _text; }
    const QString& Description() const noexcept { return _description; }
    Mvvm::Command* SearchCommand() { return &_searchCommand; }
    /// The row's kind, as the search log records it.
    virtual Logs::SuggestSourceType Type() const { return Logs::SuggestSourceType::NONE; }

protected:
    SuggestItemViewModel(std::shared_ptr<const Suggest::Models::SuggestItemModel> model, QString text,
                         QString description);
    /// The model itself; a null one is ArgumentNullException("model").
    template <class M> static const M& Checked(const std::shared_ptr<M>& model)
    {
        if (!model)
            throw ArgumentNullException("model");
        return *model;
    }
    /// Where the search that the row starts comes from.
    virtual Serp::QuerySource Source() const { return Serp::QuerySource::suggest; }

private:
    /// Records the tap in the search log, then asks the main page to search the row's text.
    void OnSearchCommand();

    std::shared_ptr<const Suggest::Models::SuggestItemModel> _model;
    QString _text;
    QString _description;
    Tovrin::Common::RelayCommand _searchCommand;
};

} // namespace Tovrin::Search::App::ViewModels
