#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace Tovrin::Platform {

/// One running instance per data folder. The first start listens on a local socket of the data
/// folder; a later start finds it, asks it to come forward, and ends.
class SingleInstance final : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(QString dataRoot, QObject* parent = nullptr);

    /// True when this process is now the instance of the folder; false when another one runs and
    /// was asked to activate (or at least reached).
    bool TryBecomePrimary();
    /// The local socket's address.
    const QString& ServerName() const { return _serverName; }

signals:
    /// A later start asked this instance to come forward.
    void activationRequested();

private:
    bool AskPrimaryToActivate() const;

    QString _dataRoot;
    QString _serverName;
    QLocalServer _server;
};

} // namespace Tovrin::Platform
