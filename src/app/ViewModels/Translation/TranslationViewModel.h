/*
 * Holds the finished texts of one meaning for QML, which reads them through constant properties.
 * The constructor fills the fields and the getters hand them out. Both visibility getters derive
 * their answer from the same fields as the texts, so the two cannot disagree.
 */
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "app/ViewModels/BlockViewModelBase.h"
#include "backend/serp/Models/Translation/TranslationVerticalModel.h"

namespace Tovrin::Search::App::ViewModels {

/// One meaning of the word: numbered within its part of speech, which only the first of a run
/// names ("/noun/"), with its translations, synonyms in brackets and usage examples (the first
/// MaxShownRows).
class TranslationViewModel final : public Tovrin::Search::App::ViewModels::BlockViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString partOfSpeech READ PartOfSpeechText CONSTANT)
    Q_PROPERTY(bool partOfSpeechVisibility READ PartOfSpeechVisibility CONSTANT)
    Q_PROPERTY(QString number READ Number CONSTANT)
    Q_PROPERTY(QString translations READ Translations CONSTANT)
    Q_PROPERTY(QString synonyms READ Synonyms CONSTANT)
    Q_PROPERTY(bool synonymsVisibility READ SynonymsVisibility CONSTANT)
    Q_PROPERTY(QStringList examples READ Examples CONSTANT)

public:
    // Any number other than 1 leaves the part of speech unset, whatever the model holds.
    TranslationViewModel(const Serp::Models::Translation::TranslationModel& model, int number);

    const std::optional<QString>& PartOfSpeech() const { return _partOfSpeech; }
    bool PartOfSpeechVisibility() const { return _partOfSpeech.has_value(); }
    const QString& Number() const { return _number; }
    const QString& Translations() const { return _translations; }
    const QString& Synonyms() const { return _synonyms; }
    bool SynonymsVisibility() const { return !_synonyms.isEmpty(); }
    const QStringList& Examples() const { return _examples; }

private:
    // QML needs a plain string, so an unset part of speech becomes a null QString here; C++
    // callers can tell the difference through PartOfSpeech().
    QString PartOfSpeechText() const { return _partOfSpeech.value_or(QString()); }

    // Either unset or a text between slashes. PartOfSpeechVisibility only asks whether a value is
    // present, so an empty text stored here would count as visible.
    std::optional<QString> _partOfSpeech;
    QString _number;
    QString _translations;
    QString _synonyms;
    QStringList _examples;
};

} // namespace Tovrin::Search::App::ViewModels
