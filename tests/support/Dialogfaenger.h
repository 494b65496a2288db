// Closes the next modal dialog that opens and records what it showed: a click
// that opens a modal box would block a test otherwise.
#pragma once

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

struct GesehenerDialog {
    bool gesehen = false;
    QString titel;
    QString text;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QStringList knoepfe;
    QString standardKnopf;
    QPoint mitte;
    QRect rahmen;  // outer bounds: frame and caption included
};

// Waits (polling the event loop, for about 20 s at most) for the next modal
// dialog and hands it to `behandeln`, which must close it. Call before the
// action that opens it. With a `besitzer` the waiting ends with it at the
// latest, so that `behandeln` never runs after what it refers to is gone.
inline void DialogBehandeln(std::function<void(QWidget*)> behandeln, QObject* besitzer = nullptr) {
    auto* sucher = new QTimer(besitzer);
    sucher->setInterval(5);
    auto versuche = std::make_shared<int>(0);
    QObject::connect(sucher, &QTimer::timeout, [sucher, versuche, behandeln] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || !dialog->isVisible()) {
            if (++*versuche > 4000) sucher->deleteLater();
            return;
        }
        sucher->stop();
        sucher->deleteLater();
        behandeln(dialog);
    });
    sucher->start();
}

// Waits for a modal dialog, records it and closes it by sending `taste` to it.
// Call before the action that opens the dialog.
inline std::shared_ptr<GesehenerDialog> DialogAbfangen(int taste = Qt::Key_Return) {
    auto gesehen = std::make_shared<GesehenerDialog>();
    DialogBehandeln([gesehen, taste](QWidget* dialog) {
        gesehen->gesehen = true;
        gesehen->titel = dialog->windowTitle();
        gesehen->mitte = dialog->frameGeometry().center();
        gesehen->rahmen = dialog->frameGeometry();
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            gesehen->text = box->text();
            gesehen->symbol = box->icon();
        } else if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("Text"))) {
            gesehen->text = label->text();
        }
        for (QPushButton* knopf : dialog->findChildren<QPushButton*>()) {
            gesehen->knoepfe << knopf->text().remove(u'&');
            if (knopf->isDefault()) gesehen->standardKnopf = knopf->text().remove(u'&');
        }
        QTest::keyClick(dialog, static_cast<Qt::Key>(taste));
    });
    return gesehen;
}
