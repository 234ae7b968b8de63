// The status document reader, the copy into the shared state and the failed-setting alert: any bytes as
// a controller answer.
#include "FuzzSupport.h"

#include "core/AppState.h"
#include "net/JsonHttp.h"
#include "shell/FailedSettingAlert.h"
#include "ui/ScreenText.h"

#include <QObject>

using core::AppState;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    AppState &state = AppState::shared();
    state.reset();
    state.baseUrl = QStringLiteral("http://127.0.0.1") + state.controllerPath;
    state.statusDocument = core::JsonValue::parse(fuzz::bytes(data, size));
    if (!state.statusDocument)
        return 0;

    // Every reading of every position the program reads, through the one reader.
    for (qsizetype g = 0; g < 8; ++g) {
        for (qsizetype e = 0; e < 17; ++e) {
            for (qsizetype f = 0; f < 4; ++f) {
                if (const auto v = core::readPosition(state.statusDocument, {g, e, f})) {
                    (void)core::flagReading(*v);
                    (void)core::valueText(*v);
                }
            }
        }
    }
    const QMetaObject::Connection alert = QObject::connect(
        &net::JsonHttpEvents::shared(), &net::JsonHttpEvents::settingFailed, [](const QString &setting) {
            fuzz::require(shell::failedSettingAlertText(setting).size() <= ui::maxScreenTextLength,
                          "an alert is cut to what the screen shows");
        });
    net::JsonHttp::Feltoltes();
    QObject::disconnect(alert);

    // What was copied reads back the same from the document as serialised.
    const auto again = core::JsonValue::parse(state.statusDocument->serialize());
    fuzz::require(again.has_value(), "a decoded document serialises to JSON again");
    return 0;
}
