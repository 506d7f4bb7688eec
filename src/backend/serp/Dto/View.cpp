/*
 * Turns a block's actions into URIs: the first action with the wanted intent supplies the data,
 * completed with a scheme where needed.
 */
#include "backend/serp/Dto/View.h"

namespace Tovrin::Search::Serp::Dto {

QString Action::GetUri() const
{
    // Without data there is no URI, even when a scheme is given.
    if (data.isEmpty())
        return {};
    if (!schema.isEmpty())
        return schema + u':' + data;
    if (data.startsWith(u"//"))
        return QStringLiteral("https:") + data;
    return data;
}

QString Block::GetActionUri(QStringView intent) const
{
    // Qt treats a null string as equal to an empty one, so the null test keeps an action without
    // an intent from matching an empty one.
    for (const auto& action : actions)
        if (action && !action->intent.isNull() && action->intent == intent)
            return action->GetUri();
    return {};
}

} // namespace Tovrin::Search::Serp::Dto
