import QtQuick

// Every text the toolkit draws: plain text, never markup, so a peer's "<b>" or "<img src=...>"
// shows as written and fetches nothing; blanks are kept as they are. Widget models cut long texts
// before they get here (screenText), so layout never sees a peer's megabyte.
Text {
    textFormat: Text.PlainText
}
