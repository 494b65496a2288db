// An error display for tests: the message of each error that reaches the
// display is recorded instead of shown. Errors that are no std::exception
// still escape, so that a test sees them.
#pragma once

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "ui/widgets/Ereignisse.h"

inline TFehlerAnzeige FehlerMerken(std::function<void(const char* meldung)> merken) {
    return [merken = std::move(merken)](const std::exception_ptr& fehler) {
        try {
            std::rethrow_exception(fehler);
        } catch (const std::exception& e) {
            merken(e.what());
        }
    };
}

inline TFehlerAnzeige FehlerMerken(std::vector<std::string>& meldungen) {
    return FehlerMerken([&meldungen](const char* meldung) { meldungen.emplace_back(meldung); });
}

inline TFehlerAnzeige FehlerMerken(QStringList& meldungen) {
    return FehlerMerken(
        [&meldungen](const char* meldung) { meldungen << QString::fromUtf8(meldung); });
}
