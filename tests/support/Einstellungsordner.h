// A scratch folder for a window's settings files, removed after the test.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <string>

class TEinstellungsordner {
public:
    std::string Pfad(const QString& name) const { return ordner_.filePath(name).toStdString(); }

    void Schreiben(const QString& name, const QByteArray& inhalt) const {
        QFile datei(ordner_.filePath(name));
        if (datei.open(QIODevice::WriteOnly)) datei.write(inhalt);
    }

    // The file's bytes; empty when there is none.
    QByteArray Lesen(const QString& name) const {
        QFile datei(ordner_.filePath(name));
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }

    bool Vorhanden(const QString& name) const { return QFile::exists(ordner_.filePath(name)); }

private:
    QTemporaryDir ordner_;
};

// data1.ini as the main window writes it at its layout position, compact.
inline const QByteArray Data1AmLayoutplatz =
    "[Position]\r\nFormTop=135\r\nFormLeft=183\r\nFormHeight=306\r\nFormWidth=212\r\n";
