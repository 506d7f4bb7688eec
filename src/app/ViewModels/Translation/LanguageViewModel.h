/*
 * Copies a language's code and its two names out of the backend model, for the pickers to show and
 * the translation tab to match and send.
 */
#pragma once

#include <QString>

#include "app/ViewModels/BlockViewModelBase.h"
#include "backend/serp/Models/Translation/TranslationVerticalModel.h"

namespace Tovrin::Search::App::ViewModels {

/// A language of the translation pickers: its code and its names as a source and as a target.
class LanguageViewModel final : public Tovrin::Search::App::ViewModels::BlockViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString code READ Code CONSTANT)
    Q_PROPERTY(QString nameFrom READ NameFrom CONSTANT)
    Q_PROPERTY(QString nameTo READ NameTo CONSTANT)

public:
    // The model is read only during construction, so it need not outlive this object.
    explicit LanguageViewModel(const Serp::Models::Translation::LanguageModel& model)
        : BlockViewModelBase(u"LanguageViewModel")
        , _code(GetValue(model.Code))
        , _nameFrom(GetValue(model.NameFrom))
        , _nameTo(GetValue(model.NameTo))
    {}

    // The tab finds a language by this code, and two languages with equal codes are not
    // translated.
    const QString& Code() const { return _code; }
    const QString& NameFrom() const { return _nameFrom; }
    const QString& NameTo() const { return _nameTo; }

private:
    // Set once, in the constructor: the properties are CONSTANT, so a later change would not reach
    // the view.
    QString _code;
    QString _nameFrom;
    QString _nameTo;
};

} // namespace Tovrin::Search::App::ViewModels
