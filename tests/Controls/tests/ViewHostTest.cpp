#include <gtest/gtest.h>
#include <memory>

#include <QQuickItem>

#include "QmlScene.h"

namespace Tovrin::Search::Controls {
namespace {

class ViewHostTest : public Testing::QmlScene
{};

/// A view model that ends while its view is shown (its list dropped it) takes the view with it at
/// once: the view's bindings never read the null it leaves behind.
TEST_F(ViewHostTest, AViewEndsWithItsViewModel)
{
    auto* host = Load(R"(
        import QtQuick
        import Tovrin.Search.Controls
        ViewHost {
            selector: TemplateSelector {
                TemplateCase {
                    type: "QObject"
                    component: Component {
                        Item {
                            required property QtObject viewModel
                            property string shown: viewModel.objectName
                        }
                    }
                }
            }
        }
    )");
    ASSERT_TRUE(host);
    auto viewModel = std::make_unique<QObject>();
    viewModel->setObjectName(QStringLiteral("first"));
    host->setProperty("viewModel", QVariant::fromValue(viewModel.get()));
    auto* view = qvariant_cast<QQuickItem*>(host->property("view"));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->property("shown").toString(), QStringLiteral("first"));

    viewModel.reset();
    EXPECT_EQ(qvariant_cast<QQuickItem*>(host->property("view")), nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(_warnings.Take().isEmpty());
}

} // namespace
} // namespace Tovrin::Search::Controls
