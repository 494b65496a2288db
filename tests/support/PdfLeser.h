// A PDF file as its readers see it, through poppler's tools (Debian
// poppler-utils): the pages and their size, the fonts, the text, the picture.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The tools' output; empty when a tool is missing or failed (the tests then
// fail on what they expected).
inline QString PopplerAusgabe(const QString& werkzeug, const QStringList& argumente) {
    QProcess prozess;
    prozess.start(werkzeug, argumente);
    if (!prozess.waitForFinished(60000) || prozess.exitCode() != 0) return {};
    return QString::fromUtf8(prozess.readAllStandardOutput());
}

inline bool PopplerDa() {
    for (const char* werkzeug : {"pdfinfo", "pdffonts", "pdftotext", "pdftoppm"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(werkzeug)).isEmpty()) return false;
    }
    return true;
}

#define POPPLER_ODER_UEBERSPRINGEN()                                      \
    if (!PopplerDa())                                                     \
    GTEST_SKIP() << "poppler-utils fehlt (pdfinfo, pdffonts, pdftotext, " \
                    "pdftoppm)"

struct TPdfInfo {
    int Seiten = 0;
    double Breite = 0;  // points
    double Hoehe = 0;
    QString Titel;
};

inline TPdfInfo PdfInfo(const QString& datei) {
    const QString text = PopplerAusgabe(QStringLiteral("pdfinfo"), {datei});
    TPdfInfo info;
    const auto seiten = QRegularExpression(QStringLiteral("(?m)^Pages:\\s+(\\d+)")).match(text);
    if (seiten.hasMatch()) info.Seiten = seiten.captured(1).toInt();
    const auto groesse =
        QRegularExpression(QStringLiteral("(?m)^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
            .match(text);
    if (groesse.hasMatch()) {
        info.Breite = groesse.captured(1).toDouble();
        info.Hoehe = groesse.captured(2).toDouble();
    }
    const auto titel = QRegularExpression(QStringLiteral("(?m)^Title:\\s+(.*)$")).match(text);
    if (titel.hasMatch()) info.Titel = titel.captured(1).trimmed();
    return info;
}

// One line of pdffonts per font: its name and whether it is embedded.
struct TPdfSchrift {
    QString Name;
    bool Eingebettet = false;
};

inline QList<TPdfSchrift> PdfSchriften(const QString& datei) {
    QList<TPdfSchrift> schriften;
    const QStringList zeilen = PopplerAusgabe(QStringLiteral("pdffonts"), {datei}).split(u'\n');
    // Two header lines, then "name type encoding emb sub uni object ID"; the
    // type may hold blanks ("CID TrueType"), so the columns are read from the
    // right.
    for (int i = 2; i < zeilen.size(); ++i) {
        const QStringList teile = zeilen[i].split(u' ', Qt::SkipEmptyParts);
        if (teile.size() < 7) continue;
        schriften.append({teile.front(), teile.at(teile.size() - 5) == QStringLiteral("yes")});
    }
    return schriften;
}

inline QString PdfText(const QString& datei) {
    return PopplerAusgabe(QStringLiteral("pdftotext"),
                          {QStringLiteral("-layout"), datei, QStringLiteral("-")});
}

// The page rendered in grey at `dpi` dots per inch.
inline QImage PdfBild(const QString& datei, int dpi) {
    QTemporaryDir ordner;
    const QString stamm = ordner.filePath(QStringLiteral("seite"));
    PopplerAusgabe(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                    QStringLiteral("-singlefile"), datei, stamm});
    return QImage(stamm + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}
