/*
 * Builds dotted element identifiers: a type name loses its qualifiers and a known suffix and goes
 * under its parent, and a list row adds its collection and index, as in Parent.Items[2].
 */
#include "app/ViewModels/ElementUtils.h"

#include "platform/Errors.h"

namespace Tovrin::Search::App::ViewModels {

namespace {

QStringView SimpleName(QStringView type)
{
    const auto dot = type.lastIndexOf(u'.');
    const auto colons = type.lastIndexOf(u"::");
    if (dot < 0 && colons < 0)
        return type;
    // The later separator wins, so "A::B.C" gives "C". A separator that is absent counts as -1 and
    // loses to one that was found.
    return dot > colons ? type.mid(dot + 1) : type.mid(colons + 2);
}

} // namespace

QString ElementUtils::GetElementId(QStringView type, const std::optional<QString>& parentElementId)
{
    if (type.isEmpty())
        throw ArgumentNullException("type");

    QStringView name = SimpleName(type);
    for (const QStringView suffix : Suffixes) {
        // The name is cut at the first occurrence, so whatever follows the suffix goes too. The
        // first suffix found ends the search, which makes the order of Suffixes matter.
        const auto at = name.indexOf(suffix);
        if (at < 0)
            continue;
        // An ending that begins the name ("ViewModel" itself) is the whole name, and stays.
        if (at > 0)
            name = name.left(at);
        break;
    }
    if (parentElementId && !parentElementId->isEmpty())
        return *parentElementId + u'.' + name.toString();
    return name.toString();
}

QString ElementUtils::GetItemElementId(const QString& parentElementId, std::int32_t index,
                                       const QString& collectionName)
{
    if (parentElementId.isEmpty())
        throw ArgumentException("parentElementId", "parentElementId");
    if (collectionName.isEmpty())
        throw ArgumentException("collectionName", "collectionName");
    return parentElementId + u'.' + collectionName + u'[' + QString::number(index) + u']';
}

} // namespace Tovrin::Search::App::ViewModels
