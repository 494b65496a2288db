#include "app/Desktop.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QString>

void X11Bevorzugen() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    if (qEnvironmentVariableIsEmpty("DISPLAY") || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return;
    }
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

void DesktopEinbinden(QGuiApplication& anwendung) {
    // One picture per size, each drawn for it; the resource holds them all.
    QIcon symbol;
    for (const QFileInfo& bild : QDir(QStringLiteral(":/symbol")).entryInfoList(QDir::Files)) {
        symbol.addFile(bild.filePath());
    }
    anwendung.setWindowIcon(symbol);
    QGuiApplication::setDesktopFileName(QStringLiteral(TAGORA_DESKTOP_NAME));
}
