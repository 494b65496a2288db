// Records the accessibility events that would reach a screen reader, through
// Qt's update handler, while it lives; its names are taken when the event comes.
#pragma once

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QCoreApplication>
#include <QString>
#include <QTest>
#include <string>
#include <vector>

#include "ui/zugang/Ansager.h"
#include "ui/zugang/Ereignisfilter.h"

// Qt sends accessibility events only while its platform's accessibility is
// active, which a screen reader's bridge switches on; headless there is none.
// It is switched on here through the platform, as Qt's own tests do.
inline void ZugangAktivSetzen(bool aktiv) {
    QPlatformIntegration* plattform = QGuiApplicationPrivate::platformIntegration();
    if (plattform == nullptr) return;
    if (QPlatformAccessibility* a = plattform->accessibility()) a->setActive(aktiv);
}

struct TZugangsEreignis {
    QAccessible::Event Art;
    QAccessible::Role Rolle;
    QString Name;
    QAccessible::Id Id;
    std::string Klasse;  // of the object's widget, empty for a part without one
};

class TEreignisschreiber {
public:
    // What Qt sends; with `wieDerLeser`, what of it passes the program's
    // filter and so reaches a screen reader.
    explicit TEreignisschreiber(bool wieDerLeser = false) {
        Liste().clear();
        if (wieDerLeser) {
            EreignisfilterEinsetzen(&Schreiben);
        } else {
            QAccessible::installUpdateHandler(&Schreiben);
        }
        // The bridge to the desktop stays out of it.
        QAccessible::installRootObjectHandler([](QObject* /*wurzel*/) {});
        ZugangAktivSetzen(true);
    }
    ~TEreignisschreiber() {
        ZugangAktivSetzen(false);
        QAccessible::installRootObjectHandler(nullptr);
        // The program's filter in front of the bridge again.
        EreignisfilterEinsetzen();
    }
    TEreignisschreiber(const TEreignisschreiber&) = delete;
    TEreignisschreiber& operator=(const TEreignisschreiber&) = delete;

    // Lets the announcements that wait for the event loop go out first.
    void Leeren() {
        Abwarten();
        Liste().clear();
    }

    // The events of one kind on objects of one role, after the event loop ran.
    std::vector<std::string> Namen(QAccessible::Event art, QAccessible::Role rolle) {
        Abwarten();
        std::vector<std::string> namen;
        for (const TZugangsEreignis& e : Liste()) {
            if (e.Art == art && e.Rolle == rolle) namen.push_back(e.Name.toStdString());
        }
        return namen;
    }

    // Every event, after the event loop ran.
    std::vector<TZugangsEreignis> Alle() {
        Abwarten();
        return Liste();
    }

    // The object of the last event, after the event loop ran.
    QAccessibleInterface* Zuletzt() {
        Abwarten();
        return Liste().empty() ? nullptr : QAccessible::accessibleInterface(Liste().back().Id);
    }

private:
    // A grid announces its new date in the next pass of the event loop and
    // hands what the focus does not speak to the announcements, which go out
    // in the pass after.
    // An announcement that follows the one before within its pause waits
    // for the pause's end.
    static void Abwarten() {
        QCoreApplication::processEvents();
        if (AnkuendigungWartet() && !QTest::qWaitFor([] { return !AnkuendigungWartet(); }, 5000)) {
            return;
        }
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    static std::vector<TZugangsEreignis>& Liste() {
        static std::vector<TZugangsEreignis> liste;
        return liste;
    }
    static void Schreiben(QAccessibleEvent* ereignis) {
        QAccessibleInterface* zugang = ereignis->accessibleInterface();
        if (zugang == nullptr) return;
        QObject* objekt = zugang->object();
        Liste().push_back({ereignis->type(), zugang->role(), zugang->text(QAccessible::Name),
                           QAccessible::uniqueId(zugang),
                           objekt != nullptr ? objekt->metaObject()->className() : ""});
    }
};
