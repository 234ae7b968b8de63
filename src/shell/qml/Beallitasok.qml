pragma ComponentBehavior: Bound
import QtQuick
import Otthon.Ui
import Otthon.Shell

// The settings screen: a title bar with the close button, an optional welcome, the four fields with
// their captions and the cameras' four names, which scroll (a field that takes the focus scrolls into
// view above an on-screen keyboard), and below them the two actions and the outcome in words.
Item {
    id: page
    required property BeallitasokScreen screen

    Rectangle {
        id: bar
        anchors { top: parent.top; left: parent.left; right: parent.right }
        height: 64
        color: Theme.surface
        UiLabel {
            model: page.screen.Cim
            anchors { left: parent.left; leftMargin: Theme.spacing * 2; verticalCenter: parent.verticalCenter }
            font.pixelSize: Theme.titleFontSize
            font.bold: true
        }
        UiButton {
            model: page.screen.Bezaras
            anchors { right: parent.right; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
        }
    }

    Flickable {
        id: flick
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: footer.top }
        contentHeight: form.height + 2 * Theme.spacing
        clip: true

        Column {
            id: form
            x: Theme.spacing * 2
            y: Theme.spacing
            width: parent.width - 4 * Theme.spacing
            spacing: 6

            UiLabel {
                model: page.screen.Bevezeto
                width: parent.width
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.fontSize
            }

            component Caption: UiText {
                topPadding: Theme.spacing
                color: Theme.textSecondary
                font.pixelSize: Theme.smallFontSize
            }
            // A switch with its words beside it, which also name it.
            component SwitchLine: Row {
                id: line
                property alias model: toggle.model
                property alias text: words.text
                width: parent.width
                spacing: Theme.spacing
                visible: !toggle.model || !toggle.model.hidden
                UiSwitch {
                    id: toggle
                    Accessible.name: words.text
                }
                UiText {
                    id: words
                    width: line.width - toggle.width - line.spacing
                    anchors.verticalCenter: toggle.verticalCenter
                    wrapMode: Text.WordWrap
                    color: Theme.text
                    font.pixelSize: Theme.smallFontSize
                }
            }
            component Heading: UiText {
                topPadding: Theme.spacing * 2
                color: Theme.text
                font.pixelSize: Theme.fontSize
                font.bold: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            Caption { id: hostCaption; text: qsTr("Címtár-kiszolgáló (gép[:port])") }
            UiTextField {
                model: page.screen.Kiszolgalo
                Accessible.name: hostCaption.text
                width: parent.width
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhUrlCharactersOnly
            }
            Caption { id: idCaption; text: qsTr("Telepítés azonosítója") }
            UiTextField { model: page.screen.Azonosito; width: parent.width; Accessible.name: idCaption.text }
            Caption { id: localCaption; text: qsTr("A vezérlő címe a házon belül (nem kötelező)") }
            UiTextField {
                model: page.screen.HelyiCim
                Accessible.name: localCaption.text
                width: parent.width
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhUrlCharactersOnly
            }
            UiLabel {
                model: page.screen.HasznaltCim
                width: parent.width
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.smallFontSize
            }
            Caption { id: userCaption; text: qsTr("Kamerák felhasználóneve") }
            UiTextField { model: page.screen.Felhasznalo; width: parent.width; Accessible.name: userCaption.text }
            Caption { id: passwordCaption; text: qsTr("Kamerák jelszava") }
            Row {
                width: parent.width
                spacing: Theme.spacing
                UiTextField {
                    id: password
                    model: page.screen.Jelszo
                    width: parent.width - show.width - parent.spacing
                    Accessible.name: passwordCaption.text
                }
                UiButton {
                    id: show
                    model: page.screen.JelszoMutat
                    width: 96
                    height: password.height
                }
            }

            SwitchLine {
                model: page.screen.NyiltJelszo
                text: qsTr("Régi kamerákhoz: a jelszó nyíltan is mehet (Basic), ha a kamera mást nem tud")
            }

            Caption { text: qsTr("Kamerák neve (ha üres: Kamera 1–4)") }
            Grid {
                id: names
                width: parent.width
                columns: 2
                spacing: 6
                Repeater {
                    model: page.screen.cameraNameFields
                    delegate: UiTextField {
                        id: nameField
                        required property TextFieldModel modelData
                        required property int index
                        model: nameField.modelData
                        width: (names.width - 6) / 2
                        Accessible.name: qsTr("Kamera %1 neve").arg(nameField.index + 1)
                    }
                }
            }

            // How the panel rests.
            Heading { text: qsTr("Kijelző") }
            SwitchLine {
                model: page.screen.Kijelzo.Pihenes
                text: qsTr("Fali kijelző: elsötétül, órát mutat, éjjel kikapcsol")
            }
            Caption { id: dimCaption; text: qsTr("Elsötétítés ennyi másodperc után") }
            UiTextField { model: page.screen.Kijelzo.Elsotetites; width: parent.width; Accessible.name: dimCaption.text; inputMethodHints: Qt.ImhDigitsOnly }
            Caption { id: levelCaption; text: qsTr("Fényerő elsötétítve (százalék)") }
            UiTextField { model: page.screen.Kijelzo.Fenyero; width: parent.width; Accessible.name: levelCaption.text; inputMethodHints: Qt.ImhDigitsOnly }
            Caption { id: clockCaption; text: qsTr("Óra a képernyőn ennyi másodperc után") }
            UiTextField { model: page.screen.Kijelzo.Ora; width: parent.width; Accessible.name: clockCaption.text; inputMethodHints: Qt.ImhDigitsOnly }
            Caption { id: homeCaption; text: qsTr("Vissza a főoldalra ennyi másodperc után") }
            UiTextField { model: page.screen.Kijelzo.Fooldal; width: parent.width; Accessible.name: homeCaption.text; inputMethodHints: Qt.ImhDigitsOnly }
            Caption { id: nightCaption; text: qsTr("Éjszaka (kezdete és vége)") }
            Row {
                width: parent.width
                spacing: 6
                UiTextField {
                    model: page.screen.Kijelzo.EjszakaKezdete
                    width: (parent.width - 6) / 2
                    Accessible.name: qsTr("Éjszaka kezdete")
                    inputMethodHints: Qt.ImhPreferNumbers
                }
                UiTextField {
                    model: page.screen.Kijelzo.EjszakaVege
                    width: (parent.width - 6) / 2
                    Accessible.name: qsTr("Éjszaka vége")
                    inputMethodHints: Qt.ImhPreferNumbers
                }
            }
            Caption { id: gateCaption; text: qsTr("A kaput néző kamera (1–4, 0: nincs)") }
            UiTextField { model: page.screen.Kijelzo.KapuKamera; width: parent.width; Accessible.name: gateCaption.text; inputMethodHints: Qt.ImhDigitsOnly }

            // When the house is worth a warning.
            Heading { text: qsTr("Figyelmeztetések") }
            Caption { id: gateAlertCaption; text: qsTr("A kapu nyitva ennyi perc után") }
            UiTextField { model: page.screen.Figyelmeztetesek.Kapu; width: parent.width; Accessible.name: gateAlertCaption.text; inputMethodHints: Qt.ImhDigitsOnly }
            SwitchLine {
                model: page.screen.Figyelmeztetesek.Riaszto
                text: qsTr("A riasztó hibája azonnal")
            }
            Caption { id: offlineCaption; text: qsTr("A ház nem válaszol ennyi perc után") }
            UiTextField { model: page.screen.Figyelmeztetesek.Kapcsolat; width: parent.width; Accessible.name: offlineCaption.text; inputMethodHints: Qt.ImhDigitsOnly }
            Caption { id: frostCaption; text: qsTr("Fagy: kint legfeljebb ennyi fok") }
            UiTextField { model: page.screen.Figyelmeztetesek.Fagy; width: parent.width; Accessible.name: frostCaption.text; inputMethodHints: Qt.ImhFormattedNumbersOnly }
            Caption { id: zoneCaption; text: qsTr("Egy zóna öntöz ennyi perc után") }
            UiTextField { model: page.screen.Figyelmeztetesek.Ontozes; width: parent.width; Accessible.name: zoneCaption.text; inputMethodHints: Qt.ImhDigitsOnly }
            Caption { id: poolCaption; text: qsTr("Nyakzuhany vagy ellenáramoltató ennyi perc után") }
            UiTextField { model: page.screen.Figyelmeztetesek.Medence; width: parent.width; Accessible.name: poolCaption.text; inputMethodHints: Qt.ImhDigitsOnly }
            Caption { id: quietCaption; text: qsTr("Hang nélküli idő: kezdete és vége (üres: nincs)") }
            Row {
                width: parent.width
                spacing: 6
                UiTextField {
                    model: page.screen.Figyelmeztetesek.CsendKezdete
                    width: (parent.width - 6) / 2
                    Accessible.name: qsTr("Csendes idő kezdete")
                    inputMethodHints: Qt.ImhPreferNumbers
                }
                UiTextField {
                    model: page.screen.Figyelmeztetesek.CsendVege
                    width: (parent.width - 6) / 2
                    Accessible.name: qsTr("Csendes idő vége")
                    inputMethodHints: Qt.ImhPreferNumbers
                }
            }
            Caption { id: volumeCaption; text: qsTr("A jelzőhang hangereje (százalék)") }
            UiTextField { model: page.screen.Figyelmeztetesek.Hangero; width: parent.width; Accessible.name: volumeCaption.text; inputMethodHints: Qt.ImhDigitsOnly }
            Item { width: 1; height: 6 }
            UiButton { model: page.screen.Figyelmeztetesek.Naplo; width: parent.width; height: 48 }

            // The code that guards the alarm, the gate and this screen.
            Heading { text: qsTr("Kód") }
            Caption { id: currentCodeCaption; text: qsTr("Jelenlegi kód"); visible: page.screen.Kod.codeSet }
            UiTextField { model: page.screen.Kod.Jelenlegi; width: parent.width; Accessible.name: currentCodeCaption.text; inputMethodHints: Qt.ImhDigitsOnly }
            Caption { id: newCodeCaption; text: page.screen.Kod.codeSet ? qsTr("Új kód") : qsTr("Kód (üres: nincs kód)") }
            UiTextField { model: page.screen.Kod.Uj; width: parent.width; Accessible.name: newCodeCaption.text; inputMethodHints: Qt.ImhDigitsOnly }
            Caption { id: repeatCodeCaption; text: qsTr("A kód még egyszer") }
            UiTextField { model: page.screen.Kod.Ismet; width: parent.width; Accessible.name: repeatCodeCaption.text; inputMethodHints: Qt.ImhDigitsOnly }
            SwitchLine {
                model: page.screen.Kod.Torles
                text: qsTr("A kód törlése")
            }
            Caption { text: qsTr("A kód kell:") }
            SwitchLine { model: page.screen.Kod.Riaszto; text: qsTr("a riasztó kapcsolásához") }
            SwitchLine { model: page.screen.Kod.Kapu; text: qsTr("a kapu kapcsolásához") }
            SwitchLine { model: page.screen.Kod.Beallitasok; text: qsTr("a beállításokhoz") }

        }
    }

    // The actions and their outcome stay in view below the fields, above an on-screen keyboard.
    Rectangle {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: actions.height + 2 * Theme.spacing
        color: Theme.background
        Column {
            id: actions
            x: Theme.spacing * 2
            y: Theme.spacing
            width: parent.width - 4 * Theme.spacing
            spacing: 6
            Row {
                spacing: Theme.spacing
                anchors.horizontalCenter: parent.horizontalCenter
                UiButton { model: page.screen.Proba; width: 160; height: 52 }
                UiButton { model: page.screen.Mentes; width: 160; height: 52 }
            }
            Item {
                width: parent.width
                height: Math.max(outcome.implicitHeight, spinner.height)
                UiSpinner {
                    id: spinner
                    model: page.screen.Spinner
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    visible: page.screen.Spinner.animating
                }
                UiLabel {
                    id: outcome
                    model: page.screen.Allapot
                    anchors { left: spinner.visible ? spinner.right : parent.left; leftMargin: spinner.visible ? Theme.spacing : 0
                              right: parent.right }
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
