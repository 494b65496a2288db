#include "ui/widgets/Ansage.h"

#include <QCoreApplication>

TAnsagerWerk* TAnsagerWerk::Installiertes() {
    QCoreApplication* anwendung = QCoreApplication::instance();
    return anwendung != nullptr
               ? anwendung->findChild<TAnsagerWerk*>(QString(), Qt::FindDirectChildrenOnly)
               : nullptr;
}

TAnsageAnschluss::TAnsageAnschluss(QWidget* kalender) {
    if (TAnsagerWerk* werk = TAnsagerWerk::Installiertes()) ansager_ = werk->AnsagerFuer(kalender);
}
