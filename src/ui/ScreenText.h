#pragma once
/** @brief The one rule for text on screen: plain text with its blanks, cut to what a screen can show. */

#include <QString>
#include <QStringList>

namespace ui {

// The longest text a widget draws, in UTF-16 units: a few lines of the alert, far more than a
// label's line. Laying out text grows worse than linearly with its length, so a peer's megabyte
// must be cut before it reaches layout, not by the drawing's own eliding.
constexpr qsizetype maxScreenTextLength = 200;

// The ellipsis that ends a cut text.
inline constexpr char16_t screenTextEllipsis = u'\u2026';

// The text as drawn: unchanged (blanks and markup characters included) when it fits, otherwise
// its first maxLength - 1 units followed by the ellipsis, never splitting a surrogate pair.
// The QML that draws it shows it as plain text (UiText), so markup is never interpreted.
QString screenText(const QString &text, qsizetype maxLength = maxScreenTextLength);
QStringList screenTexts(const QStringList &texts);

} // namespace ui
