/*
 * Tests how deployment settings are read: the built-in set, a file laid over it, and the refusal
 * of bad input. The fixture writes JSON to a temporary folder, and LoadDeployment either returns
 * complete settings or throws DeploymentException. The last test also calls ParseDeployment
 * directly, since a base text has to hold all keys while a file may give only a few.
 */
#include "platform/Deployment.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/Files.h"

namespace Tovrin::Platform {
namespace {

class DeploymentTest : public testing::Test
{
protected:
    QString Write(const QByteArray& content)
    {
        // The counter goes up before it is used, so the files of one test are deployment-1.json,
        // deployment-2.json and so on. Distinct names matter in the table test, which looks for
        // each file's own path in the message.
        const QString path = _folder.filePath(QStringLiteral("deployment-%1.json").arg(++_files));
        WriteFileAtomically(path, content);
        return path;
    }

    // The folder and its files are deleted with the fixture, and each test gets a fresh one.
    QTemporaryDir _folder;
    int _files = 0;
};

TEST_F(DeploymentTest, TheBuiltInSettingsAreComplete)
{
    const DeploymentSettings settings = LoadDeployment();
    // The prefix covers both http and https.
    EXPECT_TRUE(settings.startupHost.startsWith(QLatin1String("http")));
    EXPECT_FALSE(settings.startupHost.endsWith(QLatin1Char('/')));
    // Sixteen bytes after decoding, which is why a file has to give 32 hexadecimal digits.
    EXPECT_EQ(settings.searchLogIv.size(), 16);
    EXPECT_EQ(settings.searchLogSalt.size(), 7);
    // The length of a GUID's text without braces: 8+4+4+4+12 digits and 4 hyphens make 36. The
    // companion apps use the form with braces.
    EXPECT_EQ(settings.analyticsApiKey.size(), 36);
    EXPECT_FALSE(settings.companionApps.weather.isEmpty());
    EXPECT_EQ(settings.device.locationAccess, LocationAccessMode::Ask);
    EXPECT_EQ(settings.device.theme, ThemeChoice::System);
    // No position is built in, so code that reads it has to check for one first.
    EXPECT_FALSE(settings.device.position);
}

TEST_F(DeploymentTest, AFileOverridesKeyByKey)
{
    // Loaded separately so that keys missing from the file can be compared with the built-in
    // values without repeating those here.
    const DeploymentSettings builtIn = LoadDeployment();
    const DeploymentSettings settings = LoadDeployment(Write(R"({
        "startupHost": "http://127.0.0.1:8080",
        "searchLogIv": "00112233445566778899aabbccddeeff",
        "companionApps": { "maps": "{00000000-0000-4000-8000-0000000000AA}" },
        "device": { "locationAccess": "allow", "theme": "dark",
                    "position": { "latitude": 48.2082, "longitude": 16.3738, "accuracy": 30 },
                    "cameraImage": "/tmp/code.png" }
    })"));
    EXPECT_EQ(settings.startupHost, QStringLiteral("http://127.0.0.1:8080"));
    // Not in the file, so the built-in value stays. The navigator check below shows the same one
    // level down: giving "maps" alone does not replace the whole companionApps object.
    EXPECT_EQ(settings.defaultHost, builtIn.defaultHost);
    EXPECT_EQ(settings.searchLogIv, QByteArray::fromHex("00112233445566778899aabbccddeeff"));
    EXPECT_EQ(settings.companionApps.maps, QStringLiteral("{00000000-0000-4000-8000-0000000000AA}"));
    EXPECT_EQ(settings.companionApps.navigator, builtIn.companionApps.navigator);
    EXPECT_EQ(settings.device.locationAccess, LocationAccessMode::Allow);
    EXPECT_EQ(settings.device.theme, ThemeChoice::Dark);
    // ASSERT, not EXPECT, because the next lines dereference the position and must not run without
    // one.
    ASSERT_TRUE(settings.device.position);
    EXPECT_DOUBLE_EQ(settings.device.position->latitude, 48.2082);
    EXPECT_EQ(settings.device.position->accuracy, 30.0);
    EXPECT_EQ(settings.device.cameraImage, QStringLiteral("/tmp/code.png"));
}

// Each case holds one fault and the part of the message that must name it. A nested key is
// expected with its full path, such as device.colour, so the reader can find it in the file.
TEST_F(DeploymentTest, BadFilesNameTheProblemInOneLine)
{
    struct Case
    {
        QByteArray content;
        std::string expected;
    };
    // The cases go from broken JSON through unknown keys and host forms to the single values.
    // Hosts are refused for a path, a closing slash, another scheme, a missing name or a user
    // part. Ranges are tested just outside the limit: latitude 91 against a maximum of 90.
    const std::vector<Case> cases = {
        {"{ \"startupHost\": ", "not valid JSON"},
        {"[]", "one JSON object"},
        {R"({"startupHostt": "http://a.example"})", "unknown key \"startupHostt\""},
        {R"({"device": {"colour": "red"}})", "unknown key \"device.colour\""},
        {R"({"startupHost": "http://a.example/search"})", "\"startupHost\" must be http or https"},
        {R"({"startupHost": "http://a.example/"})", "\"startupHost\" must be http or https"},
        {R"({"regionHost": "ftp://a.example"})", "\"regionHost\" must be http or https"},
        {R"({"mapsHost": "https://"})", "\"mapsHost\" must be http or https"},
        {R"({"defaultHost": "https://user@a.example"})", "\"defaultHost\" must be http or https"},
        {R"({"defaultHost": 8080})", "\"defaultHost\" must be a text"},
        {R"({"distributionId": "10a"})", "\"distributionId\" must be decimal digits"},
        {R"({"searchLogSalt": "short"})", "\"searchLogSalt\" must be a text of 7 characters"},
        {R"({"searchLogIv": "0011"})", "\"searchLogIv\" must be 32 hexadecimal digits"},
        {R"({"analyticsApiKey": "not-a-guid"})", "\"analyticsApiKey\" must be a GUID"},
        {R"({"companionApps": {"maps": "00000000-0000-4000-8000-000000000011"}})",
         "\"companionApps.maps\" must be a GUID in braces"},
        {R"({"companionApps": []})", "\"companionApps\" must be an object"},
        {R"({"device": {"locationAccess": "sometimes"}})",
         "\"device.locationAccess\" must be one of ask, allow, deny"},
        {R"({"device": {"theme": "blue"}})", "\"device.theme\" must be one of system, light, dark"},
        {R"({"device": {"position": {"latitude": 91, "longitude": 0}}})",
         "\"device.position\" latitude must be a number from -90 to 90"},
        {R"({"device": {"position": {"latitude": 1, "longitude": 2, "altitude": 3}}})",
         "unknown key \"device.position.altitude\""},
        {R"({"device": {"position": {"latitude": 1}}})", "needs both latitude and longitude"},
        {R"({"device": {"cameraImage": ""}})", "\"device.cameraImage\" must name a picture file"},
    };
    for (const auto& [content, expected] : cases) {
        const QString path = Write(content);
        try {
            LoadDeployment(path);
            // Reached only when loading did not throw. It records a failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << content.toStdString();
        } catch (const DeploymentException& error) {
            const std::string message = error.what();
            // Only a part is compared, so the wording around it can change freely. The checks that
            // follow require the file's path in the message and no line break.
            EXPECT_NE(message.find(expected), std::string::npos) << message;
            EXPECT_NE(message.find(path.toStdString()), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
    }
}

TEST_F(DeploymentTest, AnUnreadableFileAndAnIncompleteBaseAreRefused)
{
    EXPECT_THROW(LoadDeployment(_folder.filePath(QStringLiteral("missing.json"))), DeploymentException);
    // A folder exists but cannot be read as a file; it has to be refused with the same exception
    // as a missing path.
    EXPECT_THROW(LoadDeployment(_folder.path()), DeploymentException);
    try {
        // A base has nothing beneath it to fill the gaps, so one valid key is not enough. The same
        // text given to LoadDeployment as a file would take its other values from the built-in
        // settings. The second argument is just a name here, as no such file is written.
        ParseDeployment(R"({"startupHost": "https://a.example"})", QStringLiteral("base.json"));
        ADD_FAILURE() << "an incomplete base was accepted";
    } catch (const DeploymentException& error) {
        EXPECT_NE(std::string(error.what()).find("missing key \"defaultHost\""), std::string::npos)
            << error.what();
    }
}

} // namespace
} // namespace Tovrin::Platform
