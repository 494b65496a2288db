#include "settings/IniDatei.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <utility>

#include "settings/IniText.h"

namespace {

// File names are bytes; the message must be UTF-8, so a byte that starts no
// valid sequence shows as U+FFFD.
std::string AlsUtf8(std::string_view text) {
    std::string aus;
    aus.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t laenge = 0;
        unsigned char min2 = 0x80, max2 = 0xBF;
        if (b < 0x80) {
            laenge = 1;
        } else if (b >= 0xC2 && b <= 0xDF) {
            laenge = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            laenge = 3;
            if (b == 0xE0) min2 = 0xA0;  // no overlong forms
            if (b == 0xED) max2 = 0x9F;  // no surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            laenge = 4;
            if (b == 0xF0) min2 = 0x90;
            if (b == 0xF4) max2 = 0x8F;  // nothing above U+10FFFF
        }
        bool gueltig = laenge > 0 && i + laenge <= text.size();
        for (std::size_t k = 1; gueltig && k < laenge; ++k) {
            const auto f = static_cast<unsigned char>(text[i + k]);
            const unsigned char lo = (k == 1) ? min2 : 0x80;
            const unsigned char hi = (k == 1) ? max2 : 0xBF;
            gueltig = f >= lo && f <= hi;
        }
        if (gueltig) {
            aus.append(text.substr(i, laenge));
            i += laenge;
        } else {
            aus.append("\xEF\xBF\xBD");
            ++i;
        }
    }
    return aus;
}

// At most IniDateiGroesseMax bytes; false when there is more (a file that grew
// after its size was looked at, or one whose size says nothing).
bool AllesLesen(TDateioperationen& ops, int fd, std::string& inhalt) {
    std::array<char, 4096> puffer{};
    for (;;) {
        const ssize_t n = ops.Lesen(fd, puffer.data(), puffer.size());
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        inhalt.append(puffer.data(), static_cast<std::size_t>(n));
        if (inhalt.size() > IniDateiGroesseMax) return false;
    }
}

bool AllesSchreiben(TDateioperationen& ops, int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ops.Schreiben(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The whole file, if it is a regular file of at most IniDateiGroesseMax bytes
// that can be read. O_NONBLOCK, so that a FIFO of that name does not hold us up.
TIniLesestand DateiLesen(TDateioperationen& ops, const std::string& pfad, std::string& inhalt,
                         struct stat& status) {
    inhalt.clear();
    const int fd = ops.Oeffnen(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) return errno == ENOENT ? TIniLesestand::Fehlt : TIniLesestand::Fehler;
    const bool gut = ops.Status(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                     static_cast<std::uintmax_t>(status.st_size) <= IniDateiGroesseMax &&
                     AllesLesen(ops, fd, inhalt);
    ops.Schliessen(fd);
    if (!gut) {
        inhalt.clear();
        inhalt.shrink_to_fit();
    }
    return gut ? TIniLesestand::Gelesen : TIniLesestand::Fehler;
}

// A wait for the lock on one folder, on a thread of its own.
struct TWarten {
    std::mutex m;
    std::condition_variable fertigMeldung;
    bool fertig = false;
    bool gesperrt = false;
    bool aufgegeben = false;
};

using TOrdnerKennung = std::pair<dev_t, ino_t>;

// The waits still running, one per folder at most: a save that finds one given
// up waits for it to end rather than queueing a second thread behind the same
// lock (each failed close would otherwise leave one more thread waiting).
// Never destroyed: a wait may still end while the program exits.
std::mutex& WartendeSperre() {
    static auto* m = new std::mutex;
    return *m;
}
std::map<TOrdnerKennung, std::shared_ptr<TWarten>>& Wartende() {
    static auto* wartende = new std::map<TOrdnerKennung, std::shared_ptr<TWarten>>;
    return *wartende;
}

// Starts the wait for the lock of the folder's description (a copy of fd, so
// that the lock is ours); the thread releases it again if the wait has been
// given up by the time it gets it.
std::shared_ptr<TWarten> WartenBeginnen(int fd, const TOrdnerKennung& kennung) {
    const int kopie = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (kopie < 0) return nullptr;
    auto w = std::make_shared<TWarten>();
    {
        const std::lock_guard<std::mutex> sperre(WartendeSperre());
        Wartende()[kennung] = w;
    }
    std::thread([kopie, w, kennung] {
        int r = 0;
        while ((r = ::flock(kopie, LOCK_EX)) != 0 && errno == EINTR) {
        }
        {
            const std::lock_guard<std::mutex> sperre(WartendeSperre());
            const auto it = Wartende().find(kennung);
            if (it != Wartende().end() && it->second == w) Wartende().erase(it);
        }
        const std::lock_guard<std::mutex> sperre(w->m);
        w->fertig = true;
        w->gesperrt = r == 0;
        if (w->aufgegeben && r == 0) ::flock(kopie, LOCK_UN);
        ::close(kopie);
        w->fertigMeldung.notify_all();
    }).detach();
    return w;
}

// Waits at most `zeit` for the lock on the folder, in the order in which the
// system grants it: trying again and again could starve behind a writer that
// takes the lock again at once.
bool SperreAbwarten(int fd, std::chrono::milliseconds zeit) {
    const auto ende = std::chrono::steady_clock::now() + zeit;
    struct stat status {};
    if (::fstat(fd, &status) != 0) return false;
    const TOrdnerKennung kennung{status.st_dev, status.st_ino};

    std::shared_ptr<TWarten> frueher;
    {
        const std::lock_guard<std::mutex> sperre(WartendeSperre());
        const auto it = Wartende().find(kennung);
        if (it != Wartende().end()) frueher = it->second;
    }
    if (frueher) {
        // An earlier save's wait, given up, is still queued: it is served
        // first and lets the lock go at once.
        std::unique_lock<std::mutex> sperre(frueher->m);
        if (!frueher->fertigMeldung.wait_until(sperre, ende, [&] { return frueher->fertig; })) {
            return false;
        }
        sperre.unlock();
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK) return false;
    }

    const std::shared_ptr<TWarten> w = WartenBeginnen(fd, kennung);
    if (!w) return false;
    std::unique_lock<std::mutex> sperre(w->m);
    if (!w->fertigMeldung.wait_until(sperre, ende, [&w] { return w->fertig; })) {
        w->aufgegeben = true;
        return false;
    }
    return w->gesperrt;
}

constexpr std::string_view NeuEndung = ".neu-";
constexpr std::size_t ZufallsLaenge = 6;

std::string Zufallsteil() {
    static constexpr char Zeichen[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device quelle;
    std::string s;
    for (std::size_t i = 0; i < ZufallsLaenge; ++i) s += Zeichen[quelle() % (sizeof Zeichen - 1)];
    return s;
}

}  // namespace

EIniSchreibfehler::EIniSchreibfehler(const std::string& pfad)
    : std::runtime_error("In " + AlsUtf8(pfad) + " kann nicht geschrieben werden"), pfad_(pfad) {}

int TDateioperationen::Oeffnen(const char* pfad, int flags, mode_t rechte) {
    return ::open(pfad, flags, rechte);
}
ssize_t TDateioperationen::Lesen(int fd, void* puffer, std::size_t anzahl) {
    return ::read(fd, puffer, anzahl);
}
ssize_t TDateioperationen::Schreiben(int fd, const void* puffer, std::size_t anzahl) {
    return ::write(fd, puffer, anzahl);
}
int TDateioperationen::Status(int fd, struct stat* status) { return ::fstat(fd, status); }
int TDateioperationen::RechteSetzen(int fd, mode_t rechte) { return ::fchmod(fd, rechte); }
int TDateioperationen::Sperren(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB); }
int TDateioperationen::Sync(int fd) { return ::fsync(fd); }
int TDateioperationen::Schliessen(int fd) { return ::close(fd); }
int TDateioperationen::Umbenennen(const char* alt, const char* neu) { return ::rename(alt, neu); }
int TDateioperationen::Loeschen(const char* pfad) { return ::unlink(pfad); }

TDateioperationen& PosixDateioperationen() {
    static TDateioperationen ops;
    return ops;
}

bool IniDateiVorhanden(const std::string& pfad) {
    struct stat status {};
    return ::stat(pfad.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

TIniFile::TIniFile(std::string pfad, TDateioperationen& ops)
    : pfad_(std::move(pfad)), ziel_(pfad_), ops_(ops) {
    struct stat status {};
    if (::lstat(pfad_.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        if (char* echt = ::realpath(pfad_.c_str(), nullptr)) {
            ziel_ = echt;
            std::free(echt);
        }
    }
    const std::size_t schraeg = ziel_.rfind('/');
    if (schraeg == std::string::npos) {
        ordner_ = ".";
        name_ = ziel_;
    } else {
        ordner_ = schraeg == 0 ? "/" : ziel_.substr(0, schraeg);
        name_ = ziel_.substr(schraeg + 1);
    }
}

TIniFile::~TIniFile() {
    // Closing the folder releases the lock.
    if (ordnerFd_ >= 0) ops_.Schliessen(ordnerFd_);
}

void TIniFile::Laden() const {
    if (geladen_) return;
    stand_ = DateiLesen(ops_, ziel_, inhalt_, status_);
    geladen_ = true;
}

std::int32_t TIniFile::ReadInteger(std::string_view abschnitt, std::string_view schluessel,
                                   std::int32_t vorgabe) const {
    Laden();
    // A file that is missing or cannot be read has left the text empty.
    return IniZahlLesen(inhalt_, abschnitt, schluessel, vorgabe);
}

void TIniFile::Sperren() {
    sperreVersucht_ = true;
    // What was read before the lock may be stale.
    geladen_ = false;
    ordnerFd_ = ops_.Oeffnen(ordner_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (ordnerFd_ < 0) {
        // A folder we may write but not read (mode 0333) takes no lock.
        if (errno == EACCES) return;
        throw EIniSchreibfehler(pfad_);
    }
    bool frei = ops_.Sperren(ordnerFd_) == 0;
    if (!frei) {
        const int fehler = errno;
        if (fehler == EBADF || fehler == ENOLCK || fehler == EOPNOTSUPP || fehler == EINVAL) {
            return;
        }
        // Another writer holds it: wait for it, a short time at most.
        frei = fehler == EWOULDBLOCK && SperreAbwarten(ordnerFd_, IniSperrWartezeit);
    }
    if (frei) {
        gesperrt_ = true;
        AlteNeuDateienLoeschen();
        return;
    }
    ops_.Schliessen(ordnerFd_);
    ordnerFd_ = -1;
    throw EIniSchreibfehler(pfad_);
}

// New files that a killed writer left behind. Only while we hold the lock is
// no other writer busy with one.
void TIniFile::AlteNeuDateienLoeschen() const {
    DIR* d = ::opendir(ordner_.c_str());
    if (d == nullptr) return;
    const std::string anfang = "." + name_ + std::string(NeuEndung);
    while (const dirent* e = ::readdir(d)) {
        const std::string_view n(e->d_name);
        if (n.size() == anfang.size() + ZufallsLaenge && n.substr(0, anfang.size()) == anfang) {
            ::unlinkat(::dirfd(d), e->d_name, 0);
        }
    }
    ::closedir(d);
}

void TIniFile::WerteSchreiben(const std::vector<TIniEintrag>& eintraege) {
    if (!sperreVersucht_) Sperren();
    Laden();
    if (stand_ == TIniLesestand::Fehler) throw EIniSchreibfehler(pfad_);
    // The text grows with each value's length. Only where the longest value
    // texts could take it past the limit are the values asked for beforehand,
    // to see whether the whole save fits; otherwise each is asked for just
    // before it is written.
    const auto mitWerten = [this, &eintraege](const auto& werttext) {
        std::string text = inhalt_;
        for (std::size_t i = 0; i < eintraege.size(); ++i) {
            text = IniWertEintragen(text, eintraege[i].Abschnitt, eintraege[i].Schluessel,
                                    werttext(i));
        }
        return text.size();
    };
    const std::string laengster = std::to_string(std::numeric_limits<std::int32_t>::min());
    if (mitWerten([&](std::size_t) { return laengster; }) <= IniDateiGroesseMax) {
        for (const TIniEintrag& e : eintraege) WriteInteger(e.Abschnitt, e.Schluessel, e.Wert());
        return;
    }
    std::vector<std::int32_t> werte;
    werte.reserve(eintraege.size());
    for (const TIniEintrag& e : eintraege) werte.push_back(e.Wert());
    if (mitWerten([&](std::size_t i) { return std::to_string(werte[i]); }) > IniDateiGroesseMax) {
        throw EIniSchreibfehler(pfad_);
    }
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        WriteInteger(eintraege[i].Abschnitt, eintraege[i].Schluessel, werte[i]);
    }
}

std::optional<std::string> TIniFile::ReadString(std::string_view abschnitt,
                                                std::string_view schluessel) const {
    Laden();
    const std::optional<std::string_view> text = IniWertText(inhalt_, abschnitt, schluessel);
    if (!text) return std::nullopt;
    return std::string(*text);
}

void TIniFile::WriteInteger(std::string_view abschnitt, std::string_view schluessel,
                            std::int32_t wert) {
    WriteString(abschnitt, schluessel, std::to_string(wert));
}

void TIniFile::WriteString(std::string_view abschnitt, std::string_view schluessel,
                           std::string_view wert) {
    if (!sperreVersucht_) Sperren();

    Laden();
    // A file we cannot read would lose its other lines.
    if (stand_ == TIniLesestand::Fehler) throw EIniSchreibfehler(pfad_);
    const bool vorhanden = stand_ == TIniLesestand::Gelesen;
    const struct stat& alt = status_;
    std::string neu = IniWertEintragen(inhalt_, abschnitt, schluessel, wert);
    // Larger than the limit, it would read as empty at the next load.
    if (neu.size() > IniDateiGroesseMax) throw EIniSchreibfehler(pfad_);

    std::string temp;
    int fd = -1;
    for (int versuch = 0; versuch < 100 && fd < 0; ++versuch) {
        temp = ordner_ + "/." + name_ + std::string(NeuEndung) + Zufallsteil();
        // 0666: a new settings file gets the umask's usual permissions.
        fd = ops_.Oeffnen(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) throw EIniSchreibfehler(pfad_);

    bool gut = true;
    if (vorhanden) {
        if (alt.st_uid != ::geteuid() || alt.st_gid != ::getegid()) {
            // Only root may give the file back to its owner; otherwise it stays ours.
            if (::fchown(fd, alt.st_uid, alt.st_gid) != 0) {
            }
        }
        gut = ops_.RechteSetzen(fd, alt.st_mode & 07777) == 0;
    }
    gut = gut && AllesSchreiben(ops_, fd, neu) && ops_.Sync(fd) == 0;
    gut = (ops_.Schliessen(fd) == 0) && gut;
    gut = gut && ops_.Umbenennen(temp.c_str(), ziel_.c_str()) == 0;
    if (!gut) {
        ops_.Loeschen(temp.c_str());
        throw EIniSchreibfehler(pfad_);
    }
    // The file now holds the new text; the next value is changed in it.
    // (A file new until now keeps counting as new: its next copy is made as
    // this one was.)
    inhalt_ = std::move(neu);
    if (ordnerFd_ >= 0 && ops_.Sync(ordnerFd_) != 0) throw EIniSchreibfehler(pfad_);
}
