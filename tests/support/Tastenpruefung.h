// What the window tests check of a window's keys: that F1's overview names
// every key of the window, and the key binding a screen reader reads for a
// control or menu item.
#pragma once

#include <QAccessible>
#include <QRegularExpression>
#include <QShortcut>
#include <QStringList>
#include <QWidget>

// The window's keys that its overview does not name, Ctrl+= among them.
inline QStringList UngenannteTasten(const QWidget& fenster, const QString& uebersicht) {
    QStringList fehlt;
    for (const QShortcut* kuerzel : fenster.findChildren<QShortcut*>()) {
        QString taste = kuerzel->key().toString(QKeySequence::PortableText);
        taste.replace(QStringLiteral("Ctrl"), QStringLiteral("Strg"));
        // A key stands at a line's start or after ", ", and before ":" or ",".
        const QRegularExpression genannt(QStringLiteral("(^|\\n|, )") +
                                         QRegularExpression::escape(taste) +
                                         QStringLiteral("(:|,)"));
        if (!uebersicht.contains(genannt)) fehlt << taste;
    }
    return fehlt;
}

// The accelerator of the press of a control or menu item, as a screen reader
// reads it.
inline QString Tastenbindung(QObject* objekt) {
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(objekt);
    QAccessibleActionInterface* aktionen = zugang != nullptr ? zugang->actionInterface() : nullptr;
    if (aktionen == nullptr) return QStringLiteral("<keine Aktionen>");
    const QStringList bindung =
        aktionen->keyBindingsForAction(QAccessibleActionInterface::pressAction());
    return bindung.size() == 3 ? bindung.at(2) : bindung.join(u'|');
}
