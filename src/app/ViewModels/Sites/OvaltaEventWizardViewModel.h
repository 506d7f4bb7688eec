/*
 * Exposes an event as ready-made strings that the constructor fills from a shared model and that
 * stay unchanged afterwards. Directors and cast may be left out, and their flags follow from
 * whether the strings are empty.
 */
#pragma once

#include "app/ViewModels/Sites/SiteItemViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// A film or show: poster, an info line of genre, country and year, directors, cast,
/// description and showtimes.
class OvaltaEventWizardViewModel : public Tovrin::Search::App::ViewModels::SiteItemViewModel,
                                   public ModelOf<Serp::Models::Sites::OvaltaEventWizardModel>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString description READ Description CONSTANT)
    Q_PROPERTY(QString directors READ Directors CONSTANT)
    Q_PROPERTY(bool directorsVisibility READ DirectorsVisibility CONSTANT)
    Q_PROPERTY(QString imageUrl READ ImageUrl CONSTANT)
    Q_PROPERTY(QString info READ Info CONSTANT)
    Q_PROPERTY(QString showtimes READ Showtimes CONSTANT)
    Q_PROPERTY(QString starring READ Starring CONSTANT)
    Q_PROPERTY(bool starringVisibility READ StarringVisibility CONSTANT)

public:
    // Fills the strings in its body, after both bases are built, because it reads them through
    // Model().
    OvaltaEventWizardViewModel(const std::optional<QString>& parentElementId,
                               std::shared_ptr<const Serp::Models::Sites::OvaltaEventWizardModel> model);

    const QString& Description() const { return _description; }
    const QString& Directors() const { return _directors; }
    // Tests the finished string, which is empty when the model names no directors, since no label
    // is added then.
    bool DirectorsVisibility() const { return !_directors.isEmpty(); }
    const QString& ImageUrl() const { return _imageUrl; }
    // Has no visibility flag; it is empty when genre, country and year are all missing.
    const QString& Info() const { return _info; }
    // One string for the whole list, or a replacement text when the list has no entries.
    const QString& Showtimes() const { return _showtimes; }
    const QString& Starring() const { return _starring; }
    bool StarringVisibility() const { return !_starring.isEmpty(); }

private:
    QString _description;
    QString _directors;
    QString _imageUrl;
    QString _info;
    QString _showtimes;
    QString _starring;
};

} // namespace Tovrin::Search::App::ViewModels
