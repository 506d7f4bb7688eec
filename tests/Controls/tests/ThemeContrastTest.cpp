/*
 * Measures the contrast of the theme's text colours on their surfaces and requires at least 4.5 to
 * 1 in both themes. Two helpers turn colours into luminances and those into a ratio, and have a
 * test of their own against known values. For each theme the scene is loaded anew and returns its
 * colour pairs as a list, which C++ then measures.
 */
#include <cmath>
#include <gtest/gtest.h>

#include <QColor>

#include "QmlScene.h"
#include "Themes/ThemeMode.h"

namespace Tovrin::Search::Controls {
namespace {

/// Relative luminance of an opaque colour, as the web's accessibility guidelines define it.
double Luminance(const QColor& color)
{
    // Channels are stored gamma-encoded in the range 0 to 1 and must be made linear before they
    // are weighted and added.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1, and a grey gives the linear value of its one
    // channel level.
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    // The list form: the two-argument one returns references to the temporaries.
    const auto [darker, lighter] = std::minmax({Luminance(a), Luminance(b)});
    // Sorting first makes the order of the arguments irrelevant. The 0.05 keeps the divisor above
    // zero: black on white is 1.05 / 0.05 = 21.
    return (lighter + 0.05) / (darker + 0.05);
}

TEST(ContrastRatioTest, MatchesKnownRatios)
{
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    // Each channel is 118 / 255 = 0.463, which is about 0.181 when linear, so the ratio is 1.05 /
    // 0.231 = 4.54.
    EXPECT_NEAR(ContrastRatio(QColor("#767676"), Qt::white), 4.54, 0.01); // the lightest grey that passes
}

using ThemeContrastTest = Testing::QmlScene;

// Every text colour that the controls draw, on each surface they draw it on, read through the
// Theme as a control reads it.
TEST_F(ThemeContrastTest, EveryTextKeepsFourAndAHalfToOneOnItsSurfaceInBothThemes)
{
    for (const auto choice : {Platform::ThemeChoice::Light, Platform::ThemeChoice::Dark}) {
        Platform::ThemeSource source(choice);
        // The theme is chosen before the scene is loaded, so the list in QML is built from its
        // colours.
        Themes::ThemeMode::Instance().Follow(source);
        auto* root = Load(R"(
            import QtQuick
            import Tovrin.Search.Themes
            Item {
                readonly property var pairs: [
                    ["textPrimary", "background"], ["textPrimary", "surface"],
                    ["textSecondary", "background"], ["textSecondary", "surface"],
                    ["accent", "background"], ["accent", "surface"],
                    ["error", "background"], ["error", "surface"],
                    ["textOnAccent", "accent"], ["textOnAccent", "accentPressed"],
                    ["textOnSoft", "accentSoft"], ["noticeText", "noticeBackground"]
                ].map(pair => ({ name: pair[0] + " on " + pair[1],
                                 text: Theme[pair[0]], surface: Theme[pair[1]] }))
            }
        )");
        ASSERT_TRUE(root);
        const auto pairs = root->property("pairs").toList();
        // The exact count keeps an empty or shortened list from passing the loop unnoticed. It
        // changes together with the list above.
        ASSERT_EQ(pairs.size(), 12);
        for (const QVariant& entry : pairs) {
            const auto pair = entry.toMap();
            const auto name = pair["name"].toString().toStdString() +
                              (choice == Platform::ThemeChoice::Dark ? " (dark)" : " (light)");
            const QColor text = pair["text"].value<QColor>();
            const QColor surface = pair["surface"].value<QColor>();
            // A name unknown to the Theme arrives as an invalid colour, which would otherwise be
            // measured as black.
            ASSERT_TRUE(text.isValid() && surface.isValid()) << name << ": a colour the Theme does not give";
            EXPECT_GE(ContrastRatio(text, surface), 4.5) << name;
        }
        // The scene goes while the source of its theme still exists, and before the next theme is
        // set.
        _root.reset();
    }
}

} // namespace
} // namespace Tovrin::Search::Controls
