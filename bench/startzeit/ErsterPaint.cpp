// Preloaded into a Qt program by the start-up benchmark: when the program's
// first window that is no dialog has been painted and shown, it writes the
// monotonic clock in nanoseconds to the file descriptor named by
// ERSTER_PAINT_FD and ends the process at once. A dialog shown first (a
// message box at start) ends the process without a time, so that a message
// is never timed as the main window. The program itself knows nothing of it.
#include <unistd.h>
#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

class Beobachter : public QObject {
protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        const bool malen =
            event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest;
        if (!malen || beschaeftigt_ || !objekt->isWindowType()) return false;
        auto* fenster = static_cast<QWindow*>(objekt);
        if (fenster->type() == Qt::Dialog || fenster->modality() != Qt::NonModal) {
            std::fprintf(stderr, "first paint: a dialog (\"%s\") came before the main window\n",
                         fenster->title().toLocal8Bit().constData());
            _exit(5);
        }
        beschaeftigt_ = true;
        QCoreApplication::sendEvent(objekt, event);  // paints and flushes the window
        beschaeftigt_ = false;
        if (!fenster->isExposed()) return true;

        timespec jetzt{};
        clock_gettime(CLOCK_MONOTONIC, &jetzt);
        const long long ns = jetzt.tv_sec * 1000000000LL + jetzt.tv_nsec;
        const char* fd = std::getenv("ERSTER_PAINT_FD");
        if (fd != nullptr) dprintf(std::atoi(fd), "%lld\n", ns);
        _exit(0);
    }

private:
    bool beschaeftigt_ = false;
};

void Einhaengen() { QCoreApplication::instance()->installEventFilter(new Beobachter); }

__attribute__((constructor)) void Laden() { qAddPreRoutine(Einhaengen); }

}  // namespace
