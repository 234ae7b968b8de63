import QtQuick
import QtQuick.VirtualKeyboard
import QtQuick.VirtualKeyboard.Settings

// Qt's on-screen keyboard, shown while a text field is being edited, its layout in the texts' language
// (Hungarian, or English with --lang en); its language key switches between the two.
InputPanel {
    property string locale: "hu_HU"
    y: active ? 0 : height
    visible: active
    function useLocale() {
        VirtualKeyboardSettings.activeLocales = [locale, locale === "hu_HU" ? "en_GB" : "hu_HU"]
        VirtualKeyboardSettings.locale = locale
    }
    onLocaleChanged: useLocale()
    Component.onCompleted: useLocale()
}
