// Small parts of what screen readers see, shared by the room's interfaces.
#pragma once

#include <QAccessibleInterface>
#include <QMetaObject>
#include <QObject>
#include <functional>

// An accessible object without children and without a text a reader may set:
// a table's cell, a part of the year calendar, an announcement, a menu item.
class TBlatt : public QAccessibleInterface {
public:
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
};

// A task run once in the next pass of the event loop, however often it is
// asked for before: the changes one action makes are told once, when the
// action is over. Dropped when its context object goes first.
class TNaechsterDurchgang {
public:
    TNaechsterDurchgang(QObject* kontext, std::function<void()> aufgabe)
        : kontext_(kontext), aufgabe_(std::move(aufgabe)) {}

    void Planen() {
        if (geplant_) return;
        geplant_ = true;
        QMetaObject::invokeMethod(
            kontext_,
            [this] {
                geplant_ = false;
                aufgabe_();
            },
            Qt::QueuedConnection);
    }

private:
    QObject* kontext_;
    std::function<void()> aufgabe_;
    bool geplant_ = false;
};
