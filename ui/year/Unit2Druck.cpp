// The year on paper: the sheet of the selected date's year printed through
// Qt's print preview, or saved as a PDF file.

#include <QDir>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <stdexcept>

#include "dates/Datum.h"
#include "ui/year/Unit2.h"

TJahresblatt TForm2::Druckblatt() const {
    std::uint16_t jahr = 0, monat = 0, tag = 0;
    DatumDecodieren(MonthCalendar1->Date(), jahr, monat, tag);
    TJahresblatt blatt;
    blatt.Jahr = jahr;
    blatt.Land = FeiertagsCode();
    // The weeks numbered as this window numbers them.
    blatt.Regel = Wochenregel();
    return blatt;
}

void TForm2::Drucken1Click() {
    const TJahresblatt blatt = Druckblatt();
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setPageLayout(JahresblattSeite());
    drucker.setDocName(JahresblattTitel(blatt.Jahr, blatt.Land));
    QPrintPreviewDialog vorschau(&drucker, this);
    vorschau.setWindowTitle(QStringLiteral("Drucken – ") +
                            JahresblattTitel(blatt.Jahr, blatt.Land));
    // The preview asks for the sheet again after each change of paper, and
    // once more for the printer.
    bool misslungen = false;
    connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau,
            [&blatt, &misslungen](QPrinter* ziel) {
                if (!JahresblattDrucken(*ziel, blatt)) misslungen = true;
            });
    vorschau.exec();
    if (misslungen) {
        throw std::runtime_error("Der Kalender konnte nicht gedruckt werden.");
    }
}

void TForm2::AlsPDFspeichern1Click() {
    const TJahresblatt blatt = Druckblatt();
    // The documents folder, or the home folder where there is none (a file
    // dialog on a missing folder would show some other one).
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (ordner.isEmpty() || !QDir(ordner).exists()) ordner = QDir::homePath();
    const QString vorschlag =
        QDir(ordner).filePath(QStringLiteral("Jahreskalender-%1.pdf").arg(blatt.Jahr));
    QFileDialog dialog(this, QStringLiteral("Als PDF speichern"), vorschlag,
                       QStringLiteral("PDF-Dateien (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(vorschlag);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString fehler = JahresblattAlsPdf(dialog.selectedFiles().front(), blatt);
    if (!fehler.isEmpty()) throw std::runtime_error(fehler.toStdString());
}
