#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlListProperty>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Tovrin::Search::Controls {

/// One case of a TemplateSelector: the template for items of a class (a C++ class name without
/// its namespace, subclasses included) or for a key such as a language.
class TemplateCase : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString type MEMBER _type NOTIFY changed)
    Q_PROPERTY(QString key MEMBER _key NOTIFY changed)
    Q_PROPERTY(QQmlComponent* component MEMBER _component NOTIFY changed)

public:
    using QObject::QObject;

    const QString& Type() const { return _type; }
    const QString& Key() const { return _key; }
    QQmlComponent* Component() const { return _component; }

signals:
    void changed();

private:
    QString _type;
    QString _key;
    QPointer<QQmlComponent> _component;
};

/// Picks the template of an item by the item's class, in the order of the cases; the first
/// class the item belongs to wins. Where no case matches, the view is located by name: a view
/// model `FooViewModel` is shown by `FooView.qml` in `viewFolder`, else in the first of
/// `viewFolders` that has it (the views of other modules). A miss is sent to the
/// error log and gives no template; a case without a component gives none quietly.
///   Loader { sourceComponent: selector.select(viewModel) }
class TemplateSelector : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Tovrin::Search::Controls::TemplateCase> cases READ Cases)
    Q_PROPERTY(QUrl viewFolder READ ViewFolder WRITE SetViewFolder NOTIFY viewFolderChanged)
    Q_PROPERTY(QList<QUrl> viewFolders READ ViewFolders WRITE SetViewFolders NOTIFY viewFolderChanged)
    Q_CLASSINFO("DefaultProperty", "cases")

public:
    using QObject::QObject;

    QQmlListProperty<TemplateCase> Cases() { return {this, &_cases}; }
    const QList<TemplateCase*>& CaseList() const { return _cases; }
    QUrl ViewFolder() const { return _viewFolder; }
    void SetViewFolder(const QUrl& folder);
    const QList<QUrl>& ViewFolders() const { return _viewFolders; }
    void SetViewFolders(const QList<QUrl>& folders);

    /// The template for an item, or null.
    Q_INVOKABLE QQmlComponent* select(QObject* item);
    /// The template of the case with this key, or null; an unknown key is sent to the error log.
    Q_INVOKABLE QQmlComponent* selectKey(const QString& key);

    /// The class names of an object from its own class up, without namespaces.
    static QStringList ClassChain(const QObject& item);

signals:
    void viewFolderChanged();

private:
    QQmlComponent* LocateView(const QObject& item);
    QQmlComponent* LoadView(const QUrl& folder, const QString& viewName);

    QList<TemplateCase*> _cases;
    QUrl _viewFolder;
    QList<QUrl> _viewFolders;
    QHash<QString, QQmlComponent*> _views;
};

/// Picks the template of the interface language: cases keyed "en", "ru", "tr", "uk".
///   LanguageTemplateSelector { languageId: locale.languageId
///       TemplateCase { key: "en"; component: English {} } ... }
class LanguageTemplateSelector : public TemplateSelector
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString languageId READ LanguageId WRITE SetLanguageId NOTIFY languageIdChanged)
    Q_PROPERTY(QQmlComponent* current READ Current NOTIFY languageIdChanged)

public:
    using TemplateSelector::TemplateSelector;

    QString LanguageId() const { return _languageId; }
    void SetLanguageId(const QString& id);
    QQmlComponent* Current();

signals:
    void languageIdChanged();

private:
    QString _languageId;
};

} // namespace Tovrin::Search::Controls
