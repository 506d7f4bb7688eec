/*
 * Turns successive power readings into short-lived list rows for a view to animate. SetPower
 * compares each reading with the one before and appends a ring on a rise; a timer later passes
 * that ring's id to Remove, which drops the row.
 */
#include "speech-bridge/UI/PowerCircles.h"

#include <algorithm>

#include <QTimer>

namespace Tovrin::Parlotune::UI {

void PowerCircles::SetPower(double power)
{
    if (power == _power)
        return;
    const double old = std::exchange(_power, power);
    emit powerChanged();
    // The new power is already stored and announced; only the ring is skipped. Going from 0.3 to
    // 0.5 adds one, falling back to 0.4 does not. The negated test also turns away NaN.
    if (power < old || !(power > 0) || power > 1)
        return;
    beginInsertRows({}, static_cast<int>(_rings.size()), static_cast<int>(_rings.size()));
    const int id = _nextId++;
    _rings.append(Ring{id, std::min(1.0, power + 0.2)});
    endInsertRows();
    // The timer carries the id because row numbers shift as older rings go. With this as context,
    // the call is dropped if the model is destroyed first.
    QTimer::singleShot(AnimationDurationMs, this, [this, id] { Remove(id); });
}

void PowerCircles::Remove(int ringId)
{
    const auto found =
        std::find_if(_rings.begin(), _rings.end(), [ringId](const Ring& ring) { return ring.id == ringId; });
    if (found == _rings.end())
        return;
    const auto row = static_cast<int>(found - _rings.begin());
    beginRemoveRows({}, row, row);
    _rings.removeAt(row);
    endRemoveRows();
}

int PowerCircles::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_rings.size());
}

QVariant PowerCircles::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= _rings.size())
        return {};
    const Ring& ring = _rings.at(index.row());
    switch (role) {
    case RingIdRole:
        return ring.id;
    case StartOpacityRole:
        return ring.startOpacity;
    default:
        return {};
    }
}

QHash<int, QByteArray> PowerCircles::roleNames() const
{
    return {{RingIdRole, "ringId"}, {StartOpacityRole, "startOpacity"}};
}

} // namespace Tovrin::Parlotune::UI
