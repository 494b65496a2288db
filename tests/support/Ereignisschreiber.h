// Records the accessibility events that would reach a screen reader, through
// Qt's update handler, while it lives; its names are taken when the event comes.
#pragma once

#include <QAccessible>
#include <QCoreApplication>
#include <QString>
#include <string>
#include <vector>

// Qt sends accessibility events only while its platform's accessibility is
// active, which a screen reader's bridge switches on; headless there is none.
// The default one that the headless platform uses is switched on here as Qt's
// own accessibility tests do, through the platform classes, whose headers
// Debian does not install: only the two functions called are declared.
class QPlatformAccessibility {
public:
    void setActive(bool active);
};
class QPlatformIntegration {
public:
    // Virtual in Qt; the headless platform keeps the base version, which this
    // calls directly.
    QPlatformAccessibility* accessibility() const;
};
class QGuiApplicationPrivate {
public:
    static QPlatformIntegration* platform_integration;
};

inline void ZugangAktivSetzen(bool aktiv) {
    if (QGuiApplicationPrivate::platform_integration == nullptr) return;
    if (QPlatformAccessibility* a = QGuiApplicationPrivate::platform_integration->accessibility()) {
        a->setActive(aktiv);
    }
}

struct TZugangsEreignis {
    QAccessible::Event Art;
    QAccessible::Role Rolle;
    QString Name;
};

class TEreignisschreiber {
public:
    TEreignisschreiber() {
        Liste().clear();
        QAccessible::installUpdateHandler(&Schreiben);
        // The bridge to the desktop stays out of it.
        QAccessible::installRootObjectHandler([](QObject* /*wurzel*/) {});
        ZugangAktivSetzen(true);
    }
    ~TEreignisschreiber() {
        ZugangAktivSetzen(false);
        QAccessible::installRootObjectHandler(nullptr);
        QAccessible::installUpdateHandler(nullptr);
    }
    TEreignisschreiber(const TEreignisschreiber&) = delete;
    TEreignisschreiber& operator=(const TEreignisschreiber&) = delete;

    // Lets the announcements that wait for the event loop go out first.
    void Leeren() {
        QCoreApplication::processEvents();
        Liste().clear();
    }

    // The events of one kind on objects of one role, after the event loop ran.
    std::vector<std::string> Namen(QAccessible::Event art, QAccessible::Role rolle) {
        QCoreApplication::processEvents();
        std::vector<std::string> namen;
        for (const TZugangsEreignis& e : Liste()) {
            if (e.Art == art && e.Rolle == rolle) namen.push_back(e.Name.toStdString());
        }
        return namen;
    }

private:
    static std::vector<TZugangsEreignis>& Liste() {
        static std::vector<TZugangsEreignis> liste;
        return liste;
    }
    static void Schreiben(QAccessibleEvent* ereignis) {
        QAccessibleInterface* zugang = ereignis->accessibleInterface();
        if (zugang == nullptr) return;
        Liste().push_back({ereignis->type(), zugang->role(), zugang->text(QAccessible::Name)});
    }
};
