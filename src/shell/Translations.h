#pragma once
/** @brief The language of the user-visible texts: Hungarian as written, or a shipped translation. */

#include <QString>

namespace shell {

// Installs the translation for the language (an ISO code such as "en"; empty: the system's
// locale chooses). Hungarian needs none: the texts are written in it. False, with one log
// line, when no translation ships for an explicitly asked language; the texts stay Hungarian.
bool installTranslations(const QString &language);
// The on-screen keyboard's layout for the texts' language: "hu_HU", or "en_GB" with the English texts.
QString keyboardLocale();

} // namespace shell
