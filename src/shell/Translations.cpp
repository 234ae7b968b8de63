#include "Translations.h"

#include "Log.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace shell {

// Where the build puts the compiled translations (otthon_en.qm ...).
static const QString translationsPath = QStringLiteral(":/i18n");
// The language of the texts shown: Hungarian as written until a translation is installed.
static QLocale::Language textLanguage = QLocale::Hungarian;

QString keyboardLocale()
{
    return textLanguage == QLocale::English ? QStringLiteral("en_GB") : QStringLiteral("hu_HU");
}

bool installTranslations(const QString &language)
{
    const QLocale locale = language.isEmpty() ? QLocale::system() : QLocale(language);
    // Dates (a chart's month and day names) in the texts' language.
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    if (locale.language() == QLocale::Hungarian)
        return true;
    static QTranslator *installed = nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("otthon"), QStringLiteral("_"), translationsPath)) {
        if (language.isEmpty())
            return true; // a system language without a translation: the texts stay Hungarian
        qCWarning(lcShell).noquote() << "no translation for the language" << language << "- the texts stay Hungarian";
        return false;
    }
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    installed = translator.release();
    QCoreApplication::installTranslator(installed);
    textLanguage = locale.language();
    QLocale::setDefault(QLocale(keyboardLocale()));
    return true;
}

} // namespace shell
