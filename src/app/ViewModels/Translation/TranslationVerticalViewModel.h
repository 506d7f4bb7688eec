#pragma once

#include <cstdint>
#include <memory>

#include <QString>
#include <qcoro/qcorotask.h>

#include "app/ViewModels/SimpleVerticalViewModel.h"
#include "app/ViewModels/Translation/LanguageViewModel.h"
#include "app/ViewModels/Translation/TranslationViewModel.h"
#include "backend/serp/ISerpManager.h"
#include "base/Common/RelayCommand.h"
#include "platform/mvvm/ObjectListModel.h"

namespace Tovrin::Search::App::ViewModels {

/// The translation tab: the word with its transcription and its meanings, two language pickers,
/// a swap, and a text box to translate another text. Each translation is a results request of
/// the translation kind; of overlapping ones only the newest updates the tab. Of the meanings,
/// the first MaxShownRows are shown.
class TranslationVerticalViewModel final
    : public SimpleVerticalViewModel<Serp::Models::Translation::TranslationVerticalModel>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString originalText READ OriginalText WRITE SetOriginalText NOTIFY originalTextChanged)
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)
    Q_PROPERTY(bool textVisibility READ TextVisibility NOTIFY textVisibilityChanged)
    Q_PROPERTY(bool errorVisibility READ ErrorVisibility NOTIFY errorVisibilityChanged)
    Q_PROPERTY(Tovrin::Search::App::ViewModels::LanguageViewModel* fromLanguage READ FromLanguage WRITE
                   SetFromLanguage NOTIFY fromLanguageChanged)
    Q_PROPERTY(Tovrin::Search::App::ViewModels::LanguageViewModel* toLanguage READ ToLanguage WRITE
                   SetToLanguage NOTIFY toLanguageChanged)
    /// The pickers' view of the two languages: their places in `languages`, -1 for none.
    Q_PROPERTY(
        int fromLanguageIndex READ FromLanguageIndex WRITE SetFromLanguageIndex NOTIFY fromLanguageChanged)
    Q_PROPERTY(int toLanguageIndex READ ToLanguageIndex WRITE SetToLanguageIndex NOTIFY toLanguageChanged)
    Q_PROPERTY(bool translationTextBoxFocused READ TranslationTextBoxFocused WRITE
                   SetTranslationTextBoxFocused NOTIFY translationTextBoxFocusedChanged)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* languages READ LanguagesModel CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* translations READ TranslationsModel CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* translateCommand READ TranslateCommand CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* swapLanguagesCommand READ SwapLanguagesCommand CONSTANT)

public:
    explicit TranslationVerticalViewModel(Serp::ISerpManager& serpManager);

    const QString& OriginalText() const { return _originalText; }
    /// Does not translate.
    void SetOriginalText(QString value);
    const QString& Text() const { return _text; }
    bool TextVisibility() const { return _textVisibility; }
    bool ErrorVisibility() const { return _errorVisibility; }
    LanguageViewModel* FromLanguage() const { return _fromLanguage; }
    /// A language from the list; a change translates unless the tab changes both itself.
    void SetFromLanguage(LanguageViewModel* value);
    LanguageViewModel* ToLanguage() const { return _toLanguage; }
    void SetToLanguage(LanguageViewModel* value);
    bool TranslationTextBoxFocused() const { return _translationTextBoxFocused; }
    void SetTranslationTextBoxFocused(bool value);
    const Mvvm::BindableCollection<LanguageViewModel>& Languages() const { return _languages; }
    const Mvvm::BindableCollection<TranslationViewModel>& Translations() const { return _translations; }
    Mvvm::Command* TranslateCommand() { return &_translateCommand; }
    Mvvm::Command* SwapLanguagesCommand() { return &_swapLanguagesCommand; }

    /// Translates `OriginalText` between the chosen languages and shows the answer; a blank text,
    /// equal languages or a missing one show nothing without a request.
    QCoro::Task<> Translate();
    /// Shows the first translation answer, or the error state for a typed text without one.
    void Update(const Serp::Models::Translation::TranslationVerticalModel* model);

signals:
    void originalTextChanged();
    void textChanged();
    void textVisibilityChanged();
    void errorVisibilityChanged();
    void fromLanguageChanged();
    void toLanguageChanged();
    void translationTextBoxFocusedChanged();

protected:
    void AddData(std::shared_ptr<Serp::Models::Translation::TranslationVerticalModel> model) override;

private:
    Mvvm::ObjectListModel* LanguagesModel() { return &_languages; }
    int FromLanguageIndex() const { return _languages.IndexOf(_fromLanguage); }
    void SetFromLanguageIndex(int index) { SetFromLanguage(LanguageAt(index)); }
    int ToLanguageIndex() const { return _languages.IndexOf(_toLanguage); }
    void SetToLanguageIndex(int index) { SetToLanguage(LanguageAt(index)); }
    LanguageViewModel* LanguageAt(int index) const
    {
        return index >= 0 && index < _languages.Count() ? &_languages[index] : nullptr;
    }
    Mvvm::ObjectListModel* TranslationsModel() { return &_translations; }
    void SetText(QString value);
    void SetErrorVisibility(bool value);
    void SetLanguage(LanguageViewModel*& field, LanguageViewModel* value,
                     void (TranslationVerticalViewModel::*notify)());
    void Swap();
    void OnTranslate();
    LanguageViewModel* FindLanguage(const QString& code) const;

    Serp::ISerpManager& _serpManager;
    QString _originalText;
    QString _text;
    bool _textVisibility = false;
    bool _errorVisibility = false;
    LanguageViewModel* _fromLanguage = nullptr;
    LanguageViewModel* _toLanguage = nullptr;
    bool _translationTextBoxFocused = false;
    bool _updating = false;
    /// Counts the translations started; only the newest one's answer is shown.
    std::uint64_t _latestTranslation = 0;
    Mvvm::BindableCollection<LanguageViewModel> _languages;
    Mvvm::BindableCollection<TranslationViewModel> _translations;
    Tovrin::Common::RelayCommand _translateCommand{[this] { OnTranslate(); }};
    Tovrin::Common::RelayCommand _swapLanguagesCommand{[this] { Swap(); }};
};

} // namespace Tovrin::Search::App::ViewModels
