#include "ui/zugang/Ansagen.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <map>

#include "ui/zugang/Blatt.h"

namespace {

// A part of the announcement place: no widget of its own, its parent is
// given; the window lists none of them as children, so that no reader
// walking the window meets them, but a notification's parents lead to it.
class TAnsageteil : public TBlatt {
public:
    TAnsageteil(QAccessible::Role rolle, QAccessibleInterface* eltern)
        : rolle_(rolle), eltern_(eltern) {}

    void NameSetzen(const QString& name) { name_ = name; }

    bool isValid() const override { return eltern_ != nullptr && eltern_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return isValid() ? eltern_->window() : nullptr; }
    QAccessibleInterface* parent() const override { return eltern_; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? name_ : QString();
    }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return rolle_; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

private:
    QAccessible::Role rolle_;
    QAccessibleInterface* eltern_;
    QString name_;
};

// The status bar and its notification of one window, kept while the window
// lives, so that a reader asking after the announcement still finds them.
struct TAnsageort {
    QAccessible::Id Leiste = 0;
    QAccessible::Id Meldung = 0;
};

class TAnsagestelle {
public:
    void Sammeln(const QString& text) {
        if (!offen_.contains(text)) offen_ << text;
        sprechen_.Planen();
    }
    void Gesprochen(const QString& text) {
        gesprochen_ << text;
        sprechen_.Planen();
    }

private:
    void Sprechen() {
        QStringList texte;
        for (const QString& text : offen_) {
            if (!gesprochen_.contains(text)) texte << text;
        }
        offen_.clear();
        gesprochen_.clear();
        QWidget* fenster = QApplication::activeWindow();
        if (texte.isEmpty() || fenster == nullptr || !QAccessible::isActive()) return;
        TAnsageteil* meldung = Meldung(fenster);
        if (meldung == nullptr) return;
        meldung->NameSetzen(texte.join(QLatin1Char(' ')));
        // The new name first, so that a reader's copy of it is fresh.
        QAccessibleEvent name(meldung, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&name);
        QAccessibleEvent zeigen(meldung, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&zeigen);
    }

    TAnsageteil* Meldung(QWidget* fenster) {
        auto gefunden = orte_.find(fenster);
        if (gefunden == orte_.end()) {
            QAccessibleInterface* eltern = QAccessible::queryAccessibleInterface(fenster);
            if (eltern == nullptr) return nullptr;
            auto* leiste = new TAnsageteil(QAccessible::StatusBar, eltern);
            auto* meldung = new TAnsageteil(QAccessible::Notification, leiste);
            TAnsageort ort{QAccessible::registerAccessibleInterface(leiste),
                           QAccessible::registerAccessibleInterface(meldung)};
            gefunden = orte_.emplace(fenster, ort).first;
            // Gone with the window.
            QObject::connect(fenster, &QObject::destroyed, qApp, [this, fenster] {
                const auto weg = orte_.find(fenster);
                if (weg == orte_.end()) return;
                QAccessible::deleteAccessibleInterface(weg->second.Meldung);
                QAccessible::deleteAccessibleInterface(weg->second.Leiste);
                orte_.erase(weg);
            });
        }
        return static_cast<TAnsageteil*>(
            QAccessible::accessibleInterface(gefunden->second.Meldung));
    }

    QStringList offen_;
    QStringList gesprochen_;
    TNaechsterDurchgang sprechen_{qApp, [this] { Sprechen(); }};
    std::map<const QWidget*, TAnsageort> orte_;
};

TAnsagestelle& Ansagestelle() {
    static TAnsagestelle stelle;
    return stelle;
}

}  // namespace

void Ansagen(const QString& text) { Ansagestelle().Sammeln(text); }

void AnsageDurchFokus(const QString& text) { Ansagestelle().Gesprochen(text); }
