#include "ui/widgets/Dialoge.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/widgets/TForm.h"

namespace {

void Zentrieren(QWidget& fenster) {
    fenster.adjustSize();
    const QScreen* schirm = QGuiApplication::primaryScreen();
    if (schirm == nullptr) return;
    const QRect flaeche = schirm->geometry();
    fenster.move(flaeche.center() - QPoint(fenster.width() / 2, fenster.height() / 2));
}

int HalbeSchirmbreite() {
    const QScreen* schirm = QGuiApplication::primaryScreen();
    return schirm != nullptr ? schirm->geometry().width() / 2 : 640;
}

}  // namespace

void NachrichtZeigen(const QString& titel, const QString& text) {
    QDialog box(QApplication::activeWindow());
    box.setObjectName(QStringLiteral("Nachricht"));
    box.setWindowTitle(titel);
    box.setFont(StandardSchrift());
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    box.setModal(true);

    auto* inhalt = new QLabel(text, &box);
    inhalt->setObjectName(QStringLiteral("Text"));
    inhalt->setTextFormat(Qt::PlainText);
    inhalt->setWordWrap(true);
    // QLabel would wrap short lines too, to keep its shape; so the width is set:
    // the widest line, but no more than half the screen.
    int breiteste = 0;
    for (const QString& zeile : text.split(u'\n')) {
        breiteste = std::max(breiteste, inhalt->fontMetrics().horizontalAdvance(zeile));
    }
    inhalt->setFixedWidth(std::min(breiteste + 1, HalbeSchirmbreite()));

    auto* ok = new QPushButton(QStringLiteral("OK"), &box);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);

    auto* spalte = new QVBoxLayout(&box);
    spalte->setSizeConstraint(QLayout::SetFixedSize);
    spalte->addWidget(inhalt);
    spalte->addWidget(ok, 0, Qt::AlignHCenter);

    Zentrieren(box);
    box.exec();  // Esc rejects, which closes it just the same
}

void FehlerboxZeigen(const QString& titel, const QString& text) {
    QPointer<QWidget> vorher = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, titel, text, QMessageBox::Ok, vorher);
    box.setObjectName(QStringLiteral("Fehler"));
    box.setTextFormat(Qt::PlainText);
    box.setFont(StandardSchrift());
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    if (vorher != nullptr && vorher->isVisible()) vorher->activateWindow();
}
