#pragma once

#include "app/ViewModels/Kavlo/KavloBlockViewModel.h"
#include "app/ViewModels/Kavlo/KavloItemViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// One informer tile: a count (a temperature for the weather informer), a picture and a text.
/// The weather informer opens the weather app where it can; "more" opens the services page.
class InformerViewModel : public Tovrin::Search::App::ViewModels::KavloBlockViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString count READ Count CONSTANT)
    Q_PROPERTY(QString imageUrl READ ImageUrl CONSTANT)
    Q_PROPERTY(QString text READ Text CONSTANT)

public:
    explicit InformerViewModel(const Kavlo::Models::InformerModel& model,
                               QStringView type = u"InformerViewModel");

    const QString& Count() const noexcept { return _count; }
    const QString& ImageUrl() const noexcept { return _imageUrl; }
    const QString& Text() const noexcept { return _text; }
    const QString& Type() const noexcept { return _type; }

    static QString FormatCount(const QString& type, std::optional<std::int32_t> count);

protected:
    void OnClick() override;
    QString GetName() const override;
    void OpenNativeView(const QUrl& uri) override;

private:
    QString _type;
    QString _count;
    QString _imageUrl;
    QString _text;
};

/// The informers row. The "more" tile shows only when there are services for it to open.
class InformersViewModel : public Tovrin::Search::App::ViewModels::KavloItemViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* items READ Items CONSTANT)

public:
    explicit InformersViewModel(const Kavlo::Models::InformersModel& model);

    Mvvm::BindableCollection<InformerViewModel>* Items() { return &_items; }

private:
    Mvvm::BindableCollection<InformerViewModel> _items;
};

/// A tile of the services page: an informer of the informers block's services, a third of the
/// screen's width less the margins.
class ServiceViewModel : public Tovrin::Search::App::ViewModels::InformerViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(int width READ Width CONSTANT)

public:
    static constexpr int ColumnsCount = 3;
    static constexpr int SideMargin = 40;

    explicit ServiceViewModel(const Kavlo::Models::InformerModel& model);

    std::int32_t Width() const noexcept { return _width; }

protected:
    QString GetName() const override;

private:
    std::int32_t _width = 0;
};

} // namespace Tovrin::Search::App::ViewModels
