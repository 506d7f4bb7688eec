#include <gtest/gtest.h>

#include <QThreadPool>

#include "platform/PictureDecoding.h"
#include "platform/UnhandledExceptions.h"

// Every Qt test program runs its tests inside the app's own application object, on the
// offscreen platform unless the environment picks another, with contexts shared as the program
// shares them for the web engine, and with the program's picture decoding.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Tovrin::Platform::GuardedApplication application(argc, argv);
    Tovrin::Platform::InstallPictureDecoding();
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Work that the last test left waiting on its fakes or on a real request was cancelled with
    // them, and jobs on the pool end on their own; their resumptions are posted, and each step of
    // an unwinding chain may post the next (or start a job). Outside the event loop, deferred
    // deletions run only when asked for by name.
    for (int turn = 0; turn < 8; ++turn) {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return result;
}
