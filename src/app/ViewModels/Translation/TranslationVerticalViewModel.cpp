/*
 * Runs the translation tab: a language change, a swap or the translate command starts Translate,
 * which sends a request and hands the answer to Update. A loaded answer comes through AddData,
 * which fills the language list and calls Update directly. The chosen languages are raw pointers
 * to entries of _languages, valid while the list keeps those entries. _updating holds back the
 * requests that language changes would start, and _latestTranslation tells a late answer from the
 * newest.
 */
#include "app/ViewModels/Translation/TranslationVerticalViewModel.h"

#include "app/Resources/MainStrings.h"
#include "app/ViewModels/ShownRows.h"
#include "backend/serp/SerpParameters.h"
#include "base/Http/HttpUtils.h"
#include "platform/async/Detach.h"
#include "platform/async/OwnerGuard.h"

namespace Tovrin::Search::App::ViewModels {
namespace {

using Serp::Models::Translation::TranslationVerticalModel;

bool IsBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace

TranslationVerticalViewModel::TranslationVerticalViewModel(Serp::ISerpManager& serpManager)
    : SimpleVerticalViewModel(u"TranslationVerticalViewModel")
    , _serpManager(serpManager)
{
    SetTitle(Resources::MainStrings::Translation());
}

void TranslationVerticalViewModel::SetOriginalText(QString value)
{
    SetProperty(_originalText, std::move(value), &TranslationVerticalViewModel::originalTextChanged);
}

// The visibility follows the text, so it needs another look only when the text has changed.
void TranslationVerticalViewModel::SetText(QString value)
{
    if (SetProperty(_text, std::move(value), &TranslationVerticalViewModel::textChanged))
        SetProperty(_textVisibility, !_text.isEmpty(), &TranslationVerticalViewModel::textVisibilityChanged);
}

void TranslationVerticalViewModel::SetErrorVisibility(bool value)
{
    SetProperty(_errorVisibility, value, &TranslationVerticalViewModel::errorVisibilityChanged);
}

void TranslationVerticalViewModel::SetTranslationTextBoxFocused(bool value)
{
    SetProperty(_translationTextBoxFocused, value,
                &TranslationVerticalViewModel::translationTextBoxFocusedChanged);
}

void TranslationVerticalViewModel::SetFromLanguage(LanguageViewModel* value)
{
    SetLanguage(_fromLanguage, value, &TranslationVerticalViewModel::fromLanguageChanged);
}

void TranslationVerticalViewModel::SetToLanguage(LanguageViewModel* value)
{
    SetLanguage(_toLanguage, value, &TranslationVerticalViewModel::toLanguageChanged);
}

// Shared by both setters. Choosing the same language again neither translates nor notifies.
void TranslationVerticalViewModel::SetLanguage(LanguageViewModel*& field, LanguageViewModel* value,
                                               void (TranslationVerticalViewModel::*notify)())
{
    if (field == value)
        return;
    // Stored before Translate is called, since that reads both languages at once to build its
    // request.
    field = value;
    if (!_updating)
        Async::Detach(Translate());
    (this->*notify)();
}

// An unknown code falls back to the first language: with "en" and "de" listed, "fr" gives "en". An
// empty list gives null, which Translate treats as a missing language.
LanguageViewModel* TranslationVerticalViewModel::FindLanguage(const QString& code) const
{
    for (int i = 0; i < _languages.Count(); ++i)
        if (_languages[i].Code() == code)
            return &_languages[i];
    return _languages.IsEmpty() ? nullptr : &_languages[0];
}

void TranslationVerticalViewModel::AddData(std::shared_ptr<TranslationVerticalModel> model)
{
    // The model already carries its translations, so setting the two languages must not request
    // them again.
    _updating = true;
    std::vector<std::shared_ptr<LanguageViewModel>> languages;
    for (const auto& language : model->Languages)
        languages.push_back(std::make_shared<LanguageViewModel>(language));
    // The list is filled before the lookups, which search it and return pointers to its entries.
    _languages.AppendRange(std::move(languages));
    SetFromLanguage(FindLanguage(GetValue(model->FromLanguageCode)));
    SetToLanguage(FindLanguage(GetValue(model->ToLanguageCode)));
    _updating = false;
    Update(model.get());
}

void TranslationVerticalViewModel::Swap()
{
    // Without the flag, going from en/de to de/en would first start a translation for the passing
    // pair de/de. Both pointers are saved up front because the first setter overwrites one of
    // them.
    _updating = true;
    auto* const from = _fromLanguage;
    auto* const to = _toLanguage;
    SetFromLanguage(to);
    SetToLanguage(from);
    _updating = false;
    Async::Detach(Translate());
}

void TranslationVerticalViewModel::OnTranslate()
{
    if (_translationTextBoxFocused)
        SetTranslationTextBoxFocused(false); // the view drops the focus and the keyboard
    Async::Detach(Translate());
}

QCoro::Task<> TranslationVerticalViewModel::Translate()
{
    const Async::OwnerGuard alive(this);
    // Counted before the early return, so clearing the text also outdates a request still under
    // way.
    const auto translation = ++_latestTranslation;
    if (IsBlank(_originalText) || !_fromLanguage || !_toLanguage ||
        _fromLanguage->Code() == _toLanguage->Code()) {
        Update(nullptr);
        co_return;
    }
    Serp::SerpParameters parameters;
    parameters.Text = _originalText.trimmed();
    parameters.Type = Serp::RequestType::translation;
    parameters.FromLanguageCode = _fromLanguage->Code();
    parameters.ToLanguageCode = _toLanguage->Code();

    std::shared_ptr<TranslationVerticalModel> answer;
    bool failed = false;
    try {
        const auto page = co_await alive(_serpManager.RequestAsync(std::move(parameters)));
        // The first vertical of the translation kind is taken; with none, answer stays null and
        // Update gets no model.
        for (const auto& vertical : page.Verticals) {
            answer = std::dynamic_pointer_cast<TranslationVerticalModel>(vertical);
            if (answer)
                break;
        }
    } catch (...) {
        // With the owner gone no member may be touched, so the exception leaves the coroutine
        // here.
        if (!alive.IsAlive())
            throw;
        Http::HttpUtils::SendError(std::current_exception());
        failed = true;
    }
    // This drops an older request's failure too: if request 1 fails after request 2 has started, 1
    // differs from 2 and no error is shown.
    if (translation != _latestTranslation)
        co_return; // a newer translation has started: its answer is the one to show
    Update(failed ? nullptr : answer.get());
}

void TranslationVerticalViewModel::Update(const TranslationVerticalModel* model)
{
    // The old result goes first, so a call without a translation leaves the tab empty.
    SetText({});
    _translations.Clear();
    const auto* first = model && !model->Translations.empty() ? &model->Translations.front() : nullptr;
    // Decided from the typed text, before the answer's own text replaces it below. A blank text is
    // no error, while a typed one without a translation is, whatever the reason.
    SetErrorVisibility(!first && !IsBlank(_originalText));
    if (!first)
        return;
    SetOriginalText(GetValue(first->Text));
    const auto transcription = GetValue(first->Transcription);
    // "cat" with the transcription "kæt" gives "cat [kæt]"; without one, just "cat".
    SetText(transcription.isEmpty() ? _originalText
                                    : _originalText + QStringLiteral(" [") + transcription + u']');

    std::vector<std::shared_ptr<TranslationViewModel>> rows;
    // Numbers restart whenever the part of speech differs from the row before: noun, noun, verb,
    // noun are numbered 1, 2, 1, 1.
    QString partOfSpeech = GetValue(first->PartOfSpeech);
    int number = 0;
    for (std::size_t i = 0; i < ShownRows(model->Translations); ++i) {
        const auto& translation = model->Translations[i];
        const auto current = GetValue(translation.PartOfSpeech);
        if (current != partOfSpeech) {
            partOfSpeech = current;
            number = 0;
        }
        rows.push_back(std::make_shared<TranslationViewModel>(translation, ++number));
    }
    _translations.AppendRange(std::move(rows));
}

} // namespace Tovrin::Search::App::ViewModels
