/*
 * Gives the shared picture names their values as compile-time string data, so start-up allocates
 * no text.
 */
#include "Pictures.h"

namespace assets {

const QString connectionLost = QStringLiteral("nincskapcsolat.png");
const QString rain = QStringLiteral("eso.png");
const QString camera = QStringLiteral("kamera.png");
const QString unknownState = QStringLiteral("ismeretlen.png");
const QString settings = QStringLiteral("beallitas.png");

} // namespace assets
