// A window's outer bounds as the settings files read and write them.
#pragma once

#include <QGuiApplication>

#include "settings/Fenstereinstellungen.h"
#include "ui/widgets/Bildschirmlage.h"
#include "ui/widgets/TForm.h"
#include "ui/widgets/Texte.h"

inline TFensterBindung FensterBindung(TForm& form) {
    return {
        [&form] { return form.Top(); },
        [&form] { return form.Left(); },
        [&form] { return form.Height(); },
        [&form] { return form.Width(); },
        [&form](int wert) { form.SetTop(wert); },
        [&form](int wert) { form.SetLeft(wert); },
        [&form](int wert) { form.SetHeight(wert); },
        [&form](int wert) { form.SetWidth(wert); },
        [] { return FensterpositionenBekannt(QGuiApplication::platformName()); },
    };
}

// Shows a settings message through the window's message dialog.
inline TMeldungZeigen EinstellungsMeldung(const std::function<void(const QString&)>& zeigen) {
    return [zeigen](const std::string& text) { zeigen(AusUtf8(text)); };
}
