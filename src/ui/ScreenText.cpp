/*
 * Cuts text to a length limit before it is drawn.
 */
#include "ScreenText.h"

namespace ui {

QString screenText(const QString &text, qsizetype maxLength)
{
    if (text.size() <= maxLength)
        return text;
    // One unit is kept for the ellipsis: 250 units with a limit of 200 become 199 plus the
    // ellipsis, or 198 when the cut would split a surrogate pair.
    qsizetype keep = qMax<qsizetype>(maxLength - 1, 0);
    if (keep > 0 && text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep) + QChar(screenTextEllipsis);
}

QStringList screenTexts(const QStringList &texts)
{
    QStringList shown;
    shown.reserve(texts.size());
    for (const QString &t : texts)
        shown << screenText(t);
    return shown;
}

} // namespace ui
