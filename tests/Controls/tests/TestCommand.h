#pragma once

#include <QObject>

#include "platform/mvvm/Command.h"

namespace Tovrin::Search::Controls::Testing {

/// A command that counts its runs and answers canExecute as told.
class TestCommand : public Mvvm::Command
{
    Q_OBJECT

public:
    using Mvvm::Command::Command;

    void Execute(const QVariant&) override { ++runs; }
    bool CanExecute(const QVariant&) const override { return allowed; }
    void Allow(bool value)
    {
        allowed = value;
        emit canExecuteChanged();
    }

    int runs = 0;
    bool allowed = true;
};

/// A list item with a click command, or none.
class ClickableItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Tovrin::Mvvm::Command* clickCommand MEMBER clickCommand CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)

public:
    explicit ClickableItem(QString title = {}, Mvvm::Command* command = nullptr)
        : clickCommand(command)
        , title(std::move(title))
    {}

    Mvvm::Command* clickCommand;
    QString title;
};

} // namespace Tovrin::Search::Controls::Testing
