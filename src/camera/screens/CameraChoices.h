#pragma once
/** @brief What the camera screens remember across runs: the page's chosen switch and whether the
 *  cameras' sound plays, in one small file beside the settings. */

#include <QObject>
#include <QString>

namespace camera {

// The file holds the chosen switch's number on its first line, "muted" on a line of its own while the
// sound is off, and "gate-sound" once the sound has been turned on during the gate's pop-up. A choice that
// cannot be written is kept for this run; the screens work on without it.
//
// Some viewings start quiet whatever the choice: a camera opened at night (until its sound is turned on),
// and the gate's pop-up, which follows a choice of its own (off until turned on in a pop-up).
class CameraChoices : public QObject
{
    Q_OBJECT

public:
    // Tells the screens of a change of the sound.
    static CameraChoices &shared();

    // Reads `path` (none: nothing is kept beyond this run) and sets the sound as it says.
    static void setFile(const QString &path);
    // The switch chosen last (1 to `last`), else `fallback`.
    static int chosen(int last, int fallback);
    static void setChosen(int k);
    static bool soundOn();
    // The sound button: the choice of the viewing on show (the pop-up's own, or the cameras').
    static void setSoundOn(bool on);

    enum class Viewing { Usual, Night, GatePopup };
    static void setViewing(Viewing viewing);
    static Viewing viewing();

signals:
    void soundOnChanged(bool on);

private:
    CameraChoices() = default;
    static void save();
    static void apply();
};

} // namespace camera
