#include "ui/widgets/Ereignisse.h"

#include <QAction>

namespace {

TFehlerAnzeige& DieAnzeige() {
    static TFehlerAnzeige anzeige;
    return anzeige;
}

}  // namespace

void FehlerAnzeigeSetzen(TFehlerAnzeige anzeige) { DieAnzeige() = std::move(anzeige); }

bool HandlerAusfuehren(const std::function<void()>& handler) {
    if (!handler) return true;
    try {
        handler();
        return true;
    } catch (...) {
        const TFehlerAnzeige anzeige = DieAnzeige();  // a copy: showing may run other handlers
        if (!anzeige) throw;
        anzeige(std::current_exception());
        return false;
    }
}

void OnClickSetzen(QAction* eintrag, std::function<void()> handler) {
    QObject::connect(eintrag, &QAction::triggered, eintrag,
                     [handler = std::move(handler)] { HandlerAusfuehren(handler); });
}
