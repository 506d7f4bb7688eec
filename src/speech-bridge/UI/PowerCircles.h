#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace Tovrin::Parlotune::UI {

/// The rings of the microphone's power: each rise of the power within (0, 1] starts one ring,
/// which the view grows to twice its size and fades out over AnimationDurationMs; then the ring
/// is gone. Roles: `ringId`, `startOpacity` (the power plus 0.2, at most 1).
class PowerCircles : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double power READ Power WRITE SetPower NOTIFY powerChanged)

public:
    static constexpr double InitialDiameter = 150.0;
    static constexpr double MaxScale = 2.0;
    static constexpr double PowerCircleThickness = 2.0;
    static constexpr int AnimationDurationMs = 1000;

    enum Role
    {
        RingIdRole = Qt::UserRole + 1,
        StartOpacityRole,
    };

    using QAbstractListModel::QAbstractListModel;

    double Power() const noexcept { return _power; }
    void SetPower(double power);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void powerChanged();

private:
    void Remove(int ringId);

    struct Ring
    {
        int id;
        double startOpacity;
    };

    double _power = 0;
    int _nextId = 0;
    QList<Ring> _rings;
};

} // namespace Tovrin::Parlotune::UI
