/*
 * Walks the loader through three languages and checks the texts and, for Russian, the culture that
 * goes with them. The language is shared state: SetLanguage also changes Culture::Current(), and
 * Turkish is still set when the test ends.
 */
#include "base/Globalization/ResourceLoader.h"

#include <gtest/gtest.h>

#include "base/Globalization/Culture.h"
#include "base/Globalization/Format.h"
#include "platform/Errors.h"

namespace Tovrin::Globalization {
namespace {

TEST(ResourceLoader, TextsComeFromTheLanguageThenFromEnglish)
{
    ResourceLoader::SetLanguage(u"ru"_qs);
    EXPECT_EQ(ResourceLoader::GetString(u"Maps", u"Distance1Format"), u"{0} м"_qs);
    EXPECT_EQ(ResourceLoader::GetString(u"Maps", u"Distance2Format"), u"{0:N1} km"_qs)
        << "English fills the gap";
    EXPECT_EQ(ResourceLoader::GetString(u"", u"LanguageId"), u"ru"_qs) << "the default map";
    EXPECT_EQ(ResourceLoader::GetString(u"Maps", u"Nowhere"), QString());
    EXPECT_EQ(Culture::Current().Name(), u"ru-RU"_qs);
    // The pattern is the English text but the number follows the Russian culture: 1.25 rounds to
    // 1,3 with a comma.
    EXPECT_EQ(Format(Culture::Current(), ResourceLoader::GetString(u"Maps", u"Distance2Format"), 1.25),
              u"1,3 km"_qs);

    ResourceLoader::SetLanguage(u"en"_qs);
    EXPECT_EQ(ResourceLoader::GetString(u"Maps", u"Distance1Format"), u"{0} m"_qs);
    EXPECT_EQ(ResourceLoader::GetString(u"Resources", u"LanguageId"), u"en"_qs);

    ResourceLoader::SetLanguage(u"tr"_qs); // no catalogue: all English
    EXPECT_EQ(ResourceLoader::GetString(u"Maps", u"Distance1Format"), u"{0} m"_qs);

    // A name that isn't found gives an empty string, but an empty name is an error of the caller.
    try {
        ResourceLoader::GetString(u"Maps", u"");
        ADD_FAILURE();
    } catch (const ArgumentException& error) {
        EXPECT_EQ(error.ParamName(), "name");
    }
}

} // namespace
} // namespace Tovrin::Globalization
