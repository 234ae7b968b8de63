/*
 * Keeps the chosen camera and the sound choices in one process-wide struct, backed by a small text
 * file. Loading or changing a sound choice or the viewing leads to apply(), which works out
 * whether sound plays and sets the program's mute switch. Until setFile() has given a path,
 * choices live in memory only.
 */
#include "CameraChoices.h"

#include "camera/audio/SoundMute.h"
#include "core/WholeFile.h"

namespace camera {
namespace {

const QByteArray mutedLine = QByteArrayLiteral("muted");
const QByteArray gateSoundLine = QByteArrayLiteral("gate-sound");

struct Choices
{
    QString path;
    int chosen = 0; // none yet
    bool soundOn = true;
    bool gateSoundOn = false;
    CameraChoices::Viewing viewing = CameraChoices::Viewing::Usual;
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
    // The members not named here return to their defaults, so nothing from an earlier file or
    // viewing survives.
    choices() = {path, 0};
    const std::optional<QByteArray> text = core::readShortFile(path, 64);
    if (!text) {
        apply();
        return;
    }
    const QList<QByteArray> lines = text->split('\n');
    bool ok = false;
    // An empty or non-numeric first line fails to parse and leaves 0, none chosen.
    const int k = lines.value(0).trimmed().toInt(&ok);
    choices().chosen = ok && k >= 1 ? k : 0;
    for (const QByteArray &line : lines) {
        if (line.trimmed() == mutedLine)
            choices().soundOn = false;
        if (line.trimmed() == gateSoundLine)
            choices().gateSoundOn = true;
    }
    apply();
}

int CameraChoices::chosen(int last, int fallback)
{
    const int k = choices().chosen;
    // With a saved 6 and `last` 4 the fallback is given, but the 6 stays stored.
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
    Choices &c = choices();
    // During the popup only its own flag changes, so the usual sound choice is kept.
    if (c.viewing == Viewing::GatePopup) {
        c.gateSoundOn = on;
    } else {
        c.soundOn = on;
        c.viewing = Viewing::Usual; // turned on at night, it plays
    }
    save();
    apply();
}

CameraChoices::Viewing CameraChoices::viewing()
{
    return choices().viewing;
}

void CameraChoices::setViewing(Viewing viewing)
{
    choices().viewing = viewing;
    apply();
}

// The sound output heeds the switch; the screens' buttons follow the signal.
void CameraChoices::apply()
{
    const Choices &c = choices();
    // Night silences whatever the flags say; the popup with gateSoundOn set plays even if soundOn
    // is false.
    const bool on = c.viewing == Viewing::GatePopup ? c.gateSoundOn : c.viewing == Viewing::Night ? false : c.soundOn;
    if (soundOn() == on)
        return;
    // Stored before the signal, so a slot asking soundOn() gets the new state.
    soundMuted().store(!on);
    emit shared().soundOnChanged(on);
}

void CameraChoices::save()
{
    const QString &path = choices().path;
    if (path.isEmpty())
        return;
    // Only non-default flags get a line: camera 2, muted, gives "2" then "muted".
    QByteArray content = QByteArray::number(choices().chosen) + '\n';
    if (!choices().soundOn)
        content += mutedLine + '\n';
    if (choices().gateSoundOn)
        content += gateSoundLine + '\n';
    core::WriteError error;
    if (!core::writeWholeFile(path, content, 0600, &error))
        qWarning("cannot keep the cameras' choices in %s: %s", qUtf8Printable(path), qUtf8Printable(error.detail));
}

} // namespace camera
