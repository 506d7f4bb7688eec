/*
 * Holds the quotes block for QML: a titled list of groups, each of them a table kept as four
 * parallel columns instead of a list of rows. QML draws a row by taking the same index from every
 * column, so the columns must keep equal lengths and the same order. Everything is set in the
 * constructors, and the scalar properties are CONSTANT, so a new rate needs new view models.
 */
#pragma once

#include <QColor>

#include "app/ViewModels/Kavlo/KavloBlockViewModel.h"
#include "app/ViewModels/Kavlo/KavloItemViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// A text cell of a quote (its name or a value); a tap opens the quote's link.
class QuoteTextViewModel : public Tovrin::Search::App::ViewModels::KavloBlockViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString text READ Text CONSTANT)

public:
    // `text` is the cell's content, chosen by the group from the quote's fields; the model itself
    // goes to the base class.
    QuoteTextViewModel(const Kavlo::Models::QuoteModel& model, QString text);

    const QString& Text() const noexcept { return _text; }

private:
    QString _text;
};

/// The change of a quote, green for a rise and red for a fall. A change without a sign shows
/// nothing.
class QuoteValueChangeViewModel : public Tovrin::Search::App::ViewModels::KavloBlockViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString value READ Value CONSTANT)
    Q_PROPERTY(QColor color READ Color CONSTANT)

public:
    // QRgb is laid out as 0xAARRGGBB, so the leading FF makes both colours opaque. They are read
    // with QColor::fromRgba, which keeps the alpha byte.
    static constexpr QRgb PositiveColor = 0xFF0D9700;
    static constexpr QRgb NegativeColor = 0xFFCB0800;

    explicit QuoteValueChangeViewModel(const Kavlo::Models::QuoteModel& model);

    // Empty when the backend's change had no sign that the constructor knows.
    const QString& Value() const noexcept { return _value; }
    QColor Color() const noexcept { return _color; }

private:
    QString _value;
    // Fully transparent until the constructor finds a sign, so a change without one has no visible
    // colour either.
    QColor _color = QColor::fromRgba(0);
};

/// A table of quotes: a name and two captions, then the columns of names, values and changes.
class QuoteGroupViewModel : public Tovrin::Mvvm::PropertyChangedBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString name READ Name CONSTANT)
    Q_PROPERTY(QString text1 READ Text1 CONSTANT)
    Q_PROPERTY(QString text2 READ Text2 CONSTANT)
    Q_PROPERTY(bool isNotLast READ IsNotLast CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* names READ Names CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* values1 READ Values1 CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* values2 READ Values2 CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* valueChanges READ ValueChanges CONSTANT)

public:
    QuoteGroupViewModel(const Kavlo::Models::QuoteGroupModel& model, bool isNotLast);

    const QString& Name() const noexcept { return _name; }
    const QString& Text1() const noexcept { return _text1; }
    const QString& Text2() const noexcept { return _text2; }
    // False for the last group of the block alone, and so for a single group.
    bool IsNotLast() const noexcept { return _isNotLast; }
    Mvvm::BindableCollection<QuoteTextViewModel>* Names() { return &_names; }
    Mvvm::BindableCollection<QuoteTextViewModel>* Values1() { return &_values1; }
    Mvvm::BindableCollection<QuoteTextViewModel>* Values2() { return &_values2; }
    // Has an entry for every quote, even one whose change shows nothing; leaving it out would move
    // the later changes up a row.
    Mvvm::BindableCollection<QuoteValueChangeViewModel>* ValueChanges() { return &_valueChanges; }

private:
    QString _name;
    QString _text1;
    QString _text2;
    bool _isNotLast;
    Mvvm::BindableCollection<QuoteTextViewModel> _names;
    Mvvm::BindableCollection<QuoteTextViewModel> _values1;
    Mvvm::BindableCollection<QuoteTextViewModel> _values2;
    Mvvm::BindableCollection<QuoteValueChangeViewModel> _valueChanges;
};

// The whole block: its title over the groups, in the backend's order.
class QuotesViewModel : public Tovrin::Search::App::ViewModels::KavloItemViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* items READ Items CONSTANT)

public:
    explicit QuotesViewModel(const Kavlo::Models::QuotesModel& model);

    const QString& Title() const noexcept { return _title; }
    Mvvm::BindableCollection<QuoteGroupViewModel>* Items() { return &_items; }

private:
    QString _title;
    Mvvm::BindableCollection<QuoteGroupViewModel> _items;
};

} // namespace Tovrin::Search::App::ViewModels
