/*
 * Turns an item or a key into a QML component. select tries the cases against the item's class
 * chain first, and only then LocateView derives a file name from the item's own class and asks
 * LoadView to find it in viewFolder, then in viewFolders. Loaded views are cached by name in
 * _views, which both folder setters clear, since the same name may mean another file in the new
 * folders. LanguageTemplateSelector reuses the key look-up for its current language.
 */
#include "Controls/TemplateSelector.h"

#include <QDebug>
#include <QFile>
#include <QMetaObject>
#include <QQmlEngine>

#include "base/Common/Logger.h"

namespace Tovrin::Search::Controls {
namespace {

// Cuts after the last colon, then at the QML suffix: "A::B::Foo_QMLTYPE_12" becomes
// "Foo_QMLTYPE_12" and then "Foo".
QString WithoutNamespace(const char* className)
{
    const QString name = QString::fromLatin1(className);
    const qsizetype colon = name.lastIndexOf(u':');
    QString bare = colon < 0 ? name : name.mid(colon + 1);
    // QML types made in QML carry a suffix such as "_QMLTYPE_12".
    const qsizetype suffix = bare.indexOf(u"_QML");
    return suffix < 0 ? bare : bare.left(suffix);
}

// What the item looks like in a message: its own text form where it has one.
QString TextForm(const QObject* item)
{
    if (!item)
        return QStringLiteral("null");
    QString text;
    QDebug(&text).nospace().noquote() << item;
    return text;
}

// A local folder or a resource one, as a path QFile can test.
QString LocalPath(const QUrl& url)
{
    // QFile knows resources by a leading colon: "qrc:/views/FooView.qml" becomes
    // ":/views/FooView.qml".
    if (url.scheme() == u"qrc")
        return u':' + url.path();
    return url.toLocalFile();
}

} // namespace

void TemplateSelector::SetViewFolder(const QUrl& folder)
{
    if (folder == _viewFolder)
        return;
    _viewFolder = folder;
    // Only the look-up is emptied: the components stay children of the selector, so one handed out
    // earlier remains valid.
    _views.clear();
    emit viewFolderChanged();
}

void TemplateSelector::SetViewFolders(const QList<QUrl>& folders)
{
    if (folders == _viewFolders)
        return;
    _viewFolders = folders;
    _views.clear();
    emit viewFolderChanged();
}

QStringList TemplateSelector::ClassChain(const QObject& item)
{
    QStringList chain;
    for (const QMetaObject* meta = item.metaObject(); meta; meta = meta->superClass())
        chain.append(WithoutNamespace(meta->className()));
    return chain;
}

QQmlComponent* TemplateSelector::select(QObject* item)
{
    if (item) {
        const QStringList chain = ClassChain(*item);
        // Case order decides, not closeness of class: a case for a base class placed before one
        // for its subclass takes the subclass items too.
        for (const TemplateCase* entry : std::as_const(_cases)) {
            if (!entry->Type().isEmpty() && chain.contains(entry->Type()))
                return entry->Component();
        }
        if (auto* view = LocateView(*item))
            return view;
    }
    Common::Logger::SendError(QStringLiteral("No suitable template for [%1]").arg(TextForm(item)));
    return nullptr;
}

QQmlComponent* TemplateSelector::selectKey(const QString& key)
{
    for (const TemplateCase* entry : std::as_const(_cases)) {
        if (entry->Key() == key)
            return entry->Component();
    }
    Common::Logger::SendError(QStringLiteral("Unknown LanguageId [%1]").arg(key));
    return nullptr;
}

QQmlComponent* TemplateSelector::LocateView(const QObject& item)
{
    static constexpr QStringView ModelSuffix = u"ViewModel";
    // Only the item's own class names the view; a subclass of a view model does not fall back to
    // its base's view.
    const QString className = WithoutNamespace(item.metaObject()->className());
    if (!className.endsWith(ModelSuffix))
        return nullptr;
    const QString viewName = className.chopped(ModelSuffix.size()) + QStringLiteral("View");
    // Only loaded views are cached, so a name that was not found is looked for again on the next
    // call.
    if (auto found = _views.constFind(viewName); found != _views.cend())
        return *found;
    if (auto* view = LoadView(_viewFolder, viewName))
        return view;
    for (const QUrl& folder : std::as_const(_viewFolders)) {
        if (auto* view = LoadView(folder, viewName))
            return view;
    }
    return nullptr;
}

QQmlComponent* TemplateSelector::LoadView(const QUrl& folder, const QString& viewName)
{
    if (folder.isEmpty())
        return nullptr;
    QUrl base = folder;
    // Without the final slash, resolving would replace the last folder: "qrc:/views" would give
    // "qrc:/FooView.qml".
    if (!base.path().endsWith(u'/'))
        base.setPath(base.path() + u'/');
    const QUrl url = base.resolved(QUrl(viewName + QStringLiteral(".qml")));
    QQmlEngine* engine = qmlEngine(this);
    // A missing file is no error here, as the next folder may have it; a file that exists but
    // fails to load is logged, and the search goes on too.
    if (!engine || !QFile::exists(LocalPath(url)))
        return nullptr;
    // Loading synchronously lets isError below see the outcome at once; the selector is the parent
    // and so owns the component.
    auto* component = new QQmlComponent(engine, url, QQmlComponent::PreferSynchronous, this);
    if (component->isError()) {
        Common::Logger::SendError(component->errorString());
        delete component;
        return nullptr;
    }
    _views.insert(viewName, component);
    return component;
}

void LanguageTemplateSelector::SetLanguageId(const QString& id)
{
    if (id == _languageId)
        return;
    _languageId = id;
    emit languageIdChanged();
}

QQmlComponent* LanguageTemplateSelector::Current()
{
    if (_languageId.isEmpty())
        return nullptr; // not known yet
    return selectKey(_languageId);
}

} // namespace Tovrin::Search::Controls
