#include <gtest/gtest.h>

#include <QGuiApplication>

// Every Qt test program runs its tests inside one application object, on the offscreen
// platform unless the environment picks another.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
