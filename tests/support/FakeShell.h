/*
 * Stands in for the platform's shell services by keeping what it is given in memory. Tests set the
 * public members that steer an answer, run the code under test, then read the recorded calls from
 * the public lists, flags and counters. Nothing here locks, so calls and the test's reads belong
 * on one thread.
 */
#pragma once

#include <QList>
#include <QStringList>

#include "platform/Files.h"
#include "platform/NoticePresenter.h"
#include "platform/ShellServices.h"
#include "platform/UriLauncher.h"

namespace Tovrin::Testing {

class FakeNoticePresenter final : public Platform::INoticePresenter
{
public:
    void ShowNotice(const QString& text) override { notices.append(text); }
    QStringList notices;
};

/// Records the URIs; answers with `result`, or InvalidUri and Refused where the real launcher does.
class FakeUriLauncher final : public Platform::IUriLauncher
{
public:
    Platform::LaunchResult Launch(const QUrl& uri) override
    {
        // Recorded before the checks, so URIs that end as InvalidUri or Refused are listed too.
        launched.append(uri);
        if (!uri.isValid() || uri.isRelative())
            return Platform::LaunchResult::InvalidUri;
        // `result` counts only for a URI that passes both checks; setting it cannot make a
        // relative one such as "page.html" launch.
        return Platform::UriLauncher::IsLaunchable(uri) ? result : Platform::LaunchResult::Refused;
    }
    Platform::LaunchResult result = Platform::LaunchResult::Launched;
    QList<QUrl> launched;
};

/// Records whether the view is full screen.
class FakeApplicationView final : public Platform::IApplicationView
{
public:
    bool TryEnterFullScreenMode() override
    {
        fullScreen = true;
        return true;
    }
    void ExitFullScreenMode() override { fullScreen = false; }
    bool fullScreen = false;
};

class FakeShareService final : public Platform::IShareService
{
public:
    void ShareLink(const QUrl& link, const QString& title) override { shared.append({link, title}); }
    QList<std::pair<QUrl, QString>> shared;
};

class FakeClipboard final : public Platform::IClipboard
{
public:
    void SetText(const QString& text) override { texts.append(text); }
    QStringList texts;
};

class FakeTile final : public Platform::ITile
{
public:
    void SetImage(const QImage& value) override
    {
        image = value;
        // Counts calls, not changes: setting the same image twice gives 2.
        ++updates;
    }
    QImage image;
    int updates = 0;
};

/// Keeps saved pictures in memory; `failSaves` makes Save throw as a full disk would.
class FakePictureLibrary final : public Platform::IPictureLibrary
{
public:
    QString Save(const QString& fileName, const QByteArray& bytes) override
    {
        // Checked before the append, so a failed save leaves no entry in `saved`.
        if (failSaves)
            throw Platform::StorageException("Cannot write the picture: no space left on device");
        saved.append({fileName, bytes});
        // No file exists at this path. Names are not made unique: saving "a.png" twice returns
        // "/pictures/a.png" both times and keeps two entries.
        return QStringLiteral("/pictures/") + fileName;
    }
    bool failSaves = false;
    QList<std::pair<QString, QByteArray>> saved;
};

} // namespace Tovrin::Testing
