/*
 * Keeps the cameras' chosen switch and sound setting in memory and rewrites the whole file on each
 * change. The number and the path sit in one function-local record, while the sound lives in the
 * soundMuted() flag from the audio code. Until setFile names a path, changes stay in memory.
 */
#include "CameraChoices.h"

#include "camera/audio/SoundMute.h"
#include "core/WholeFile.h"

#include <QFile>

namespace camera {
namespace {

const QByteArray mutedLine = QByteArrayLiteral("muted");

struct Choices
{
    QString path;
    int chosen = 0; // none yet
};

Choices &choices()
{
    static Choices kept;
    return kept;
}

} // namespace

CameraChoices &CameraChoices::shared()
{
    static CameraChoices choices;
    return choices;
}

void CameraChoices::setFile(const QString &path)
{
    // Set before the file is opened, so a missing file leaves the defaults and a later change
    // still has a path to write.
    choices() = {path, 0};
    soundMuted().store(false);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> lines = file.read(64).split('\n');
    bool ok = false;
    const int k = lines.value(0).trimmed().toInt(&ok);
    choices().chosen = ok && k >= 1 ? k : 0;
    for (const QByteArray &line : lines) {
        if (line.trimmed() == mutedLine)
            soundMuted().store(true);
    }
}

int CameraChoices::chosen(int last, int fallback)
{
    const int k = choices().chosen;
    // An out-of-range number is passed over but kept: with 5 stored and `last` 4, the caller gets
    // `fallback`.
    return k >= 1 && k <= last ? k : fallback;
}

void CameraChoices::setChosen(int k)
{
    if (choices().chosen == k)
        return;
    choices().chosen = k;
    save();
}

bool CameraChoices::soundOn()
{
    return !soundMuted().load();
}

void CameraChoices::setSoundOn(bool on)
{
    if (soundOn() == on)
        return;
    // Stored first, because save() reads the flag back through soundOn().
    soundMuted().store(!on);
    save();
    emit shared().soundOnChanged(on);
}

void CameraChoices::save()
{
    const QString &path = choices().path;
    if (path.isEmpty())
        return;
    QByteArray content = QByteArray::number(choices().chosen) + '\n';
    if (!soundOn())
        content += mutedLine + '\n';
    core::WriteError error;
    if (!core::writeWholeFile(path, content, 0600, &error))
        qWarning("cannot keep the cameras' choices in %s: %s", qUtf8Printable(path), qUtf8Printable(error.detail));
}

} // namespace camera
