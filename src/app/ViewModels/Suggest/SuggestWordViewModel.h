#pragma once

#include <memory>

#include <QString>
#include <QtQml/qqmlregistration.h>

#include "backend/suggest/Models/SuggestModel.h"
#include "base/Common/RelayCommand.h"
#include "platform/mvvm/PropertyChangedBase.h"

namespace Tovrin::Search::App::ViewModels {

/// A word that completes the typed query; tapping it puts the whole suggestion into the search
/// bar.
class SuggestWordViewModel final : public Tovrin::Mvvm::PropertyChangedBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString text READ Text CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* selectedCommand READ SelectedCommand CONSTANT)

public:
    /// A null model is ArgumentNullException("model"), a null text one naming "text".
    SuggestWordViewModel(std::shared_ptr<const Suggest::Models::SuggestItemModel> model, QString text);

    const QString& Text() const noexcept { return _text; }
    const Suggest::Models::SuggestItemModel& Model() const noexcept { return *_model; }
    Mvvm::Command* SelectedCommand() { return &_selectedCommand; }

private:
    /// Records the insertion in the search log, then asks the main page to insert the suggestion.
    void OnSelectedCommand();

    std::shared_ptr<const Suggest::Models::SuggestItemModel> _model;
    QString _text;
    Tovrin::Common::RelayCommand _selectedCommand;
};

} // namespace Tovrin::Search::App::ViewModels
