/*
 * Gives tests a Screen whose lifecycle hooks each append a word to calls, so their order can be
 * compared as a list, and whose text is set through SetProperty together with its change signal.
 */
#pragma once

#include <QStringList>

#include "platform/mvvm/Screen.h"

namespace Tovrin::Mvvm::Testing {

/// A screen with one bindable property that notes its lifecycle calls.
class SampleViewModel : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)

public:
    QString Text() const { return _text; }
    void SetText(QString text) { SetProperty(_text, std::move(text), &SampleViewModel::textChanged); }

    QStringList calls;

signals:
    void textChanged();

protected:
    void OnInitialize() override { calls << "initialize"; }
    void OnActivate() override { calls << "activate"; }
    // One hook serves both endings, and the flag decides which word is noted.
    void OnDeactivate(bool close) override { calls << (close ? "close" : "deactivate"); }

private:
    QString _text;
};

} // namespace Tovrin::Mvvm::Testing
