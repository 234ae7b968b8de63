/*
 * Works out the folders, file names and display texts for kept pictures and clips. It creates no
 * file or folder: freePath only looks at what exists, so a name counts as taken once its file is
 * there.
 */
#include "KeptFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cmath>

namespace camera::kept {
namespace {

QString programFolder(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location) + QStringLiteral("/otthon");
}

QString safeName(const QString &camera)
{
    // Separators are replaced first, then a leading dot: "../kert" becomes ".._kert" and then
    // "_._kert". At most 64 characters are kept.
    QString name;
    for (const QChar c : camera.trimmed())
        name += c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control ? QLatin1Char('_') : c;
    if (name.startsWith(QLatin1Char('.')))
        name[0] = QLatin1Char('_');
    return name.isEmpty() ? QStringLiteral("Kamera") : name.left(64);
}

} // namespace

QString picturesFolder() { return programFolder(QStandardPaths::PicturesLocation); }
QString videosFolder() { return programFolder(QStandardPaths::MoviesLocation); }

QString freePath(const QString &folder, const QString &camera, const QDateTime &time, const QString &suffix)
{
    const QString base = folder + QLatin1Char('/') + safeName(camera) + QLatin1Char(' ')
                         + time.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss")) + suffix;
    // Only the part after the last dot, so the number goes before it even when the suffix holds an
    // age: "... (12 másodperccel korábbi) (2).jpg".
    const QString extension = QLatin1Char('.') + QFileInfo(base).suffix();
    QString path = base;
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = base.chopped(extension.size()) + QStringLiteral(" (%1)").arg(n) + extension;
    return path;
}

QString shown(const QString &path)
{
    const QString home = QDir::homePath();
    // The slash belongs to the test: with the home /home/a, a path under /home/ab stays whole.
    return path.startsWith(home + QLatin1Char('/')) ? QLatin1Char('~') + path.mid(home.size()) : path;
}

QString clipLength(double seconds)
{
    const auto whole = static_cast<long long>(std::floor(std::max(0.0, seconds)));
    // 3725.9 seconds become 3725, which gives "2:05" here and, padded to "02:05" after the hour,
    // "1:02:05". A negative length shows as "0:00".
    const QString minutesAndSeconds = QStringLiteral("%1:%2").arg(whole / 60 % 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
    if (whole < 3600)
        return minutesAndSeconds;
    return QStringLiteral("%1:%2").arg(whole / 3600).arg(minutesAndSeconds.rightJustified(5, QLatin1Char('0')));
}

} // namespace camera::kept
