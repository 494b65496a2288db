#include "app/Meldungen.h"

#include "ui/widgets/Dialoge.h"

void MeldungZeigen(const QString& text) { NachrichtZeigen(AnwendungsTitel, text); }

QString FehlerText(const QString& meldung) {
    if (meldung.isEmpty()) return meldung;
    // A trailing surrogate stands for a character above "." as well.
    return meldung.back().unicode() > u'.' ? meldung + u'.' : meldung;
}

void FehlerZeigen(const std::exception& fehler) { FehlerZeigen(QString::fromUtf8(fehler.what())); }

void FehlerZeigen(const QString& meldung) { FehlerboxZeigen(AnwendungsTitel, FehlerText(meldung)); }
