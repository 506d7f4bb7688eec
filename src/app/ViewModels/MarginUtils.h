#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Tovrin::Search::App::ViewModels {

/// A margin around a row (left, top, right, bottom), as views read it: `viewModel.margin.bottom`.
struct Thickness
{
    Q_GADGET
    QML_VALUE_TYPE(thickness)
    Q_PROPERTY(qreal left MEMBER left CONSTANT)
    Q_PROPERTY(qreal top MEMBER top CONSTANT)
    Q_PROPERTY(qreal right MEMBER right CONSTANT)
    Q_PROPERTY(qreal bottom MEMBER bottom CONSTANT)

public:
    qreal left = 0;
    qreal top = 0;
    qreal right = 0;
    qreal bottom = 0;

    friend bool operator==(const Thickness&, const Thickness&) = default;
};

/// The margins of result rows: a row inside a group runs on into the next one; the last row of
/// a group leaves a gap below it. The horizontal part is the page margin.
struct MarginUtils
{
    static constexpr qreal PageMargin = 10;
    static constexpr Thickness RowMargin{PageMargin, 0, PageMargin, 0};
    static constexpr Thickness LastRowMargin{PageMargin, 0, PageMargin, 15};

    static constexpr Thickness ForRow(bool isLast) { return isLast ? LastRowMargin : RowMargin; }
};

} // namespace Tovrin::Search::App::ViewModels
