// The settings file on disk: permissions, links, left-over new files and every
// way a write can fail.
#include "settings/IniDatei.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <exception>
#include <filesystem>
#include <new>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "Ordner.h"
#include "settings/Fenstereinstellungen.h"

using namespace settingstest;

namespace {

using Namensliste = std::vector<std::string>;

std::string Meldung(const std::string& pfad) {
    return "In " + pfad + " kann nicht geschrieben werden";
}

mode_t Rechte(const std::string& pfad) {
    struct stat s {};
    EXPECT_EQ(::stat(pfad.c_str(), &s), 0);
    return s.st_mode & 07777;
}

// Writes FormTop; the error's message, or "" when it worked.
std::string FormTopSchreiben(const std::string& pfad, int wert,
                             TDateioperationen& ops = PosixDateioperationen()) {
    try {
        TIniFile ini(pfad, ops);
        ini.WriteInteger("Position", "FormTop", wert);
    } catch (const EIniSchreibfehler& e) {
        EXPECT_EQ(e.Pfad(), pfad);
        return e.what();
    }
    return "";
}

TEST(IniDatei, LiestUndSchreibt) {
    TScratchOrdner ordner;
    const std::string pfad = ordner / "data1.ini";
    {
        const TIniFile ini(pfad);
        EXPECT_EQ(ini.ReadInteger("Position", "FormTop", 7), 7);
    }
    TIniFile ini(pfad);
    ini.WriteInteger("Position", "FormTop", -3);
    ini.WriteInteger("position", "FORMTOP", 4);
    EXPECT_EQ(ini.ReadInteger("Position", "FormTop", 7), 4);
    EXPECT_EQ(Inhalt(pfad), "[Position]\r\nFormTop=4\r\n");
}

TEST(IniDatei, RechteBleibenNeueDateiNachUmask) {
    TScratchOrdner ordner;
    const std::string pfad = ordner / "data1.ini";
    Anlegen(pfad, "[Position]\r\nFormTop=1\r\n");
    ASSERT_EQ(::chmod(pfad.c_str(), 0604), 0);
    EXPECT_EQ(FormTopSchreiben(pfad, 2), "");
    EXPECT_EQ(Rechte(pfad), 0604u);

    const mode_t vorher = ::umask(027);
    EXPECT_EQ(FormTopSchreiben(ordner / "data2.ini", 2), "");
    ::umask(vorher);
    EXPECT_EQ(Rechte(ordner / "data2.ini"), 0640u);
}

TEST(IniDatei, EigentuemerBleibt) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    TScratchOrdner ordner;
    const std::string pfad = ordner / "data1.ini";
    Anlegen(pfad, "[Position]\r\nFormTop=1\r\n");
    ASSERT_EQ(::chown(pfad.c_str(), 1234, 4321), 0);
    EXPECT_EQ(FormTopSchreiben(pfad, 2), "");
    struct stat s {};
    ASSERT_EQ(::stat(pfad.c_str(), &s), 0);
    EXPECT_EQ(s.st_uid, 1234u);
    EXPECT_EQ(s.st_gid, 4321u);
}

TEST(IniDatei, SchreibtDurchEinenLink) {
    TScratchOrdner ordner;
    ASSERT_EQ(::mkdir((ordner / "echt").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((ordner / "prog").c_str(), 0755), 0);
    Anlegen(ordner / "echt/data1.ini", "[Position]\r\nFormTop=1\r\n");
    ASSERT_EQ(::symlink("../echt/data1.ini", (ordner / "prog/data1.ini").c_str()), 0);
    EXPECT_EQ(FormTopSchreiben(ordner / "prog/data1.ini", 9), "");
    struct stat s {};
    ASSERT_EQ(::lstat((ordner / "prog/data1.ini").c_str(), &s), 0);
    EXPECT_TRUE(S_ISLNK(s.st_mode));
    EXPECT_EQ(Inhalt(ordner / "echt/data1.ini"), "[Position]\r\nFormTop=9\r\n");
    EXPECT_EQ(Namen(ordner / "echt"), Namensliste{"data1.ini"});
}

TEST(IniDatei, RaeumtNeuDateienGetoeteterSchreiberWeg) {
    TScratchOrdner ordner;
    Anlegen(ordner / ".data1.ini.neu-ab12cd", "halb");
    Anlegen(ordner / ".data1.ini.neu-kurz", "fremd");
    Anlegen(ordner / "data1.ini.neu-ab12cd", "fremd");
    Anlegen(ordner / ".data2.ini.neu-ab12cd", "gehoert zu data2");
    EXPECT_EQ(FormTopSchreiben(ordner / "data1.ini", 1), "");
    EXPECT_EQ(Namen(ordner.Pfad()), (Namensliste{".data1.ini.neu-kurz", ".data2.ini.neu-ab12cd",
                                                 "data1.ini", "data1.ini.neu-ab12cd"}));
}

TEST(IniDatei, MeldungIstUtf8) {
    EXPECT_STREQ(EIniSchreibfehler("/opt/Kalender ä/data1.ini").what(),
                 "In /opt/Kalender ä/data1.ini kann nicht geschrieben werden");
    // A name that is no UTF-8 shows U+FFFD for each stray byte.
    EXPECT_STREQ(EIniSchreibfehler("/opt/\xE4\xC3/data1.ini").what(),
                 "In /opt/\xEF\xBF\xBD\xEF\xBF\xBD/data1.ini kann nicht geschrieben werden");
    EXPECT_EQ(EIniSchreibfehler("/opt/\xE4/data1.ini").Pfad(), "/opt/\xE4/data1.ini");
}

// The real calls, except that the file's owner and group read as given, and
// that the right to write the file and the owner to keep are the given answers
// (0 or an errno), as the kernel gives them to a user who is not root.
class TFremdeRechte : public TDateioperationen {
public:
    TFremdeRechte(uid_t besitzer, gid_t gruppe, int schreibrecht, int besitzerSetzen)
        : besitzer_(besitzer),
          gruppe_(gruppe),
          schreibrecht_(schreibrecht),
          besitzerSetzen_(besitzerSetzen) {}

    int Status(int fd, struct stat* status) override {
        const int r = TDateioperationen::Status(fd, status);
        if (r == 0 && S_ISREG(status->st_mode)) {
            status->st_uid = besitzer_;
            status->st_gid = gruppe_;
        }
        return r;
    }
    int Schreibrecht(const char*) override { return Antwort(schreibrecht_); }
    int BesitzerSetzen(int, uid_t besitzer, gid_t gruppe) override {
        gesetzt_ = {besitzer, gruppe};
        return Antwort(besitzerSetzen_);
    }
    std::pair<uid_t, gid_t> Gesetzt() const { return gesetzt_; }

private:
    static int Antwort(int fehler) {
        if (fehler == 0) return 0;
        errno = fehler;
        return -1;
    }
    uid_t besitzer_;
    gid_t gruppe_;
    int schreibrecht_;
    int besitzerSetzen_;
    std::pair<uid_t, gid_t> gesetzt_{static_cast<uid_t>(-1), static_cast<gid_t>(-1)};
};

// A file the user may not write, or whose owner a save could not keep, stays
// as it is, with its rights and owner, and the save gets the write error: the
// replacement by a new file is no way around the file's own rights.
TEST(IniDateiRechte, WasDerBenutzerNichtSchreibenDarfBleibtWieEsIst) {
    const uid_t ich = ::geteuid();
    const gid_t meine = ::getegid();
    const uid_t anderer = ich + 1000;
    const gid_t andere = meine + 1000;
    struct Fall {
        const char* name;
        mode_t rechte;
        uid_t besitzer;
        gid_t gruppe;
        int schreibrecht;    // what the kernel says to writing the file
        int besitzerSetzen;  // what it says to giving the new file that owner
        bool geschrieben;
    };
    const Fall faelle[] = {
        {"own file 0444", 0444, ich, meine, EACCES, 0, false},
        {"another user's 0644", 0644, anderer, andere, EACCES, EPERM, false},
        {"another user's 0666, owner not to be kept", 0666, anderer, andere, 0, EPERM, false},
        {"own file, another group with rights of its own", 0664, ich, andere, 0, EPERM, false},
        {"own file, another group without rights of its own", 0644, ich, andere, 0, EPERM, true},
        {"on a read-only file system", 0644, ich, meine, EROFS, 0, false},
        {"own file 0600", 0600, ich, meine, 0, EPERM, true},
    };
    const std::string alt = "[Position]\r\nFormTop=1\r\n";
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TScratchOrdner ordner;
        const std::string pfad = ordner / "data1.ini";
        Anlegen(pfad, alt);
        ASSERT_EQ(::chmod(pfad.c_str(), f.rechte), 0);
        TFremdeRechte ops(f.besitzer, f.gruppe, f.schreibrecht, f.besitzerSetzen);
        EXPECT_EQ(FormTopSchreiben(pfad, 2, ops), f.geschrieben ? "" : Meldung(pfad));
        EXPECT_EQ(Inhalt(pfad), f.geschrieben ? "[Position]\r\nFormTop=2\r\n" : alt);
        EXPECT_EQ(Rechte(pfad), f.rechte);
        EXPECT_EQ(Namen(ordner.Pfad()), Namensliste{"data1.ini"}) << "no new file left";
        if (f.besitzer != ich || f.gruppe != meine) {
            if (f.schreibrecht == 0) {
                EXPECT_EQ(ops.Gesetzt(), std::make_pair(f.besitzer, f.gruppe))
                    << "the new file was to get the old owner";
            }
        } else {
            EXPECT_EQ(ops.Gesetzt().first, static_cast<uid_t>(-1)) << "nothing to give back";
        }
    }
}

// The same as a user who is not root, with the kernel's own rights: root may
// write any file, so a process of its own takes another user's ids.
TEST(IniDateiRechte, AlsAndererBenutzerMitDenRechtenDesKernels) {
    const passwd* niemand = ::getpwnam("nobody");
    if (niemand == nullptr) GTEST_SKIP() << "no user nobody";
    const bool root = ::geteuid() == 0;
    struct Fall {
        const char* name;
        mode_t rechte;
        bool seine;  // the file belongs to the user who saves, else to root
        bool geschrieben;
    };
    const Fall faelle[] = {
        {"own file 0444", 0444, true, false},
        {"root's 0644", 0644, false, false},
        {"own file 0644", 0644, true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (!root && !f.seine) continue;  // only root can make a file root's
        TScratchOrdner ordner;
        ASSERT_EQ(::chmod(ordner.Pfad().c_str(), 0777), 0);  // a folder the user may write
        const std::string pfad = ordner / "data1.ini";
        const std::string alt = "[Position]\r\nFormTop=1\r\n";
        Anlegen(pfad, alt);
        ASSERT_EQ(::chmod(pfad.c_str(), f.rechte), 0);
        const uid_t besitzer = root && f.seine ? niemand->pw_uid : ::geteuid();
        const gid_t gruppe = root && f.seine ? niemand->pw_gid : ::getegid();
        if (root && f.seine) {
            ASSERT_EQ(::chown(pfad.c_str(), besitzer, gruppe), 0);
        }
        int rohr[2];
        ASSERT_EQ(::pipe(rohr), 0);
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            ::close(rohr[0]);
            if (root && (::setgroups(0, nullptr) != 0 || ::setgid(niemand->pw_gid) != 0 ||
                         ::setuid(niemand->pw_uid) != 0)) {
                ::_exit(3);
            }
            std::string text;
            try {
                TIniFile ini(pfad);
                ini.WriteInteger("Position", "FormTop", 2);
            } catch (const std::exception& e) {
                text = e.what();
            }
            const bool gut =
                ::write(rohr[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
            ::_exit(gut ? 0 : 4);
        }
        ::close(rohr[1]);
        std::string gesagt;
        std::array<char, 512> puffer{};
        for (ssize_t n = 0; (n = ::read(rohr[0], puffer.data(), puffer.size())) > 0;) {
            gesagt.append(puffer.data(), static_cast<std::size_t>(n));
        }
        ::close(rohr[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(gesagt, f.geschrieben ? "" : Meldung(pfad));
        EXPECT_EQ(Inhalt(pfad), f.geschrieben ? "[Position]\r\nFormTop=2\r\n" : alt);
        struct stat s {};
        ASSERT_EQ(::stat(pfad.c_str(), &s), 0);
        EXPECT_EQ(s.st_mode & 07777, f.rechte);
        EXPECT_EQ(s.st_uid, besitzer) << "the owner stays";
        EXPECT_EQ(s.st_gid, gruppe);
    }
}

// A file in another encoding is no settings file of ours: it reads as empty
// and a save leaves it byte for byte, with the write error. A UTF-8 byte-order
// mark is read as what it is and stays.
TEST(IniDatei, ByteOrderMarks) {
    const std::string bom = "\xEF\xBB\xBF";
    const std::string utf16le = std::string("\xFF\xFE", 2) + std::string("[\0P\0]\0\r\0\n\0", 10);
    const std::string utf16be = std::string("\xFE\xFF", 2) + std::string("\0[\0P\0]\0\r\0\n", 10);
    struct Fall {
        const char* name;
        std::string inhalt;
        int gelesen;         // FormTop as read (default 50)
        std::string danach;  // after a save of FormTop=2, empty: unchanged
    };
    const Fall faelle[] = {
        {"UTF-8 mark before the section", bom + "[Position]\r\nFormTop=5\r\n", 5,
         bom + "[Position]\r\nFormTop=2\r\n"},
        {"UTF-8 mark before a comment", bom + ";x\r\n[Position]\nFormTop=5\n", 5,
         bom + ";x\r\n[Position]\nFormTop=2\r\n"},
        {"UTF-8 mark alone", bom, 50, bom + "[Position]\r\nFormTop=2\r\n"},
        {"UTF-16 LE", utf16le, 50, ""},
        {"UTF-16 BE", utf16be, 50, ""},
        {"UTF-32 LE", std::string("\xFF\xFE\0\0[\0\0\0", 8), 50, ""},
        {"a NUL byte in 8-bit text", std::string("[Position]\r\nFormTop=5\r\n\0", 24), 50, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TScratchOrdner ordner;
        const std::string pfad = ordner / "data1.ini";
        Anlegen(pfad, f.inhalt);
        EXPECT_EQ(TIniFile(pfad).ReadInteger("position", "formtop", 50), f.gelesen);
        EXPECT_EQ(FormTopSchreiben(pfad, 2), f.danach.empty() ? Meldung(pfad) : "");
        EXPECT_EQ(Inhalt(pfad), f.danach.empty() ? f.inhalt : f.danach);
        EXPECT_EQ(Namen(ordner.Pfad()), Namensliste{"data1.ini"});
    }
}

enum class TSchritt {
    OrdnerOeffnen,
    Sperren,
    DateiOeffnen,
    Lesen,
    NeuAnlegen,
    RechteSetzen,
    Schreiben,
    DateiSync,
    Schliessen,
    Umbenennen,
    OrdnerSync,
    Keiner
};

// The real calls, except that one step fails with the given error.
class TScheiternderSchritt : public TDateioperationen {
public:
    TScheiternderSchritt(TSchritt schritt, int fehler) : schritt_(schritt), fehler_(fehler) {}

    int Oeffnen(const char* pfad, int flags, mode_t rechte) override {
        TSchritt art = TSchritt::DateiOeffnen;
        if (flags & O_DIRECTORY) art = TSchritt::OrdnerOeffnen;
        if (flags & O_CREAT) art = TSchritt::NeuAnlegen;
        if (art == schritt_) return Scheitern();
        const int fd = TDateioperationen::Oeffnen(pfad, flags, rechte);
        if (art == TSchritt::OrdnerOeffnen) ordnerFd_ = fd;
        if (art == TSchritt::NeuAnlegen) neuFd_ = fd;
        return fd;
    }
    ssize_t Lesen(int fd, void* puffer, std::size_t anzahl) override {
        if (schritt_ == TSchritt::Lesen) return Scheitern();
        return TDateioperationen::Lesen(fd, puffer, anzahl);
    }
    ssize_t Schreiben(int fd, const void* puffer, std::size_t anzahl) override {
        if (schritt_ == TSchritt::Schreiben) return Scheitern();
        // Half of it first, so that a short write is handled too.
        return TDateioperationen::Schreiben(fd, puffer, anzahl > 1 ? anzahl / 2 : anzahl);
    }
    int RechteSetzen(int fd, mode_t rechte) override {
        if (schritt_ == TSchritt::RechteSetzen) return Scheitern();
        return TDateioperationen::RechteSetzen(fd, rechte);
    }
    int Sperren(int fd) override {
        if (schritt_ == TSchritt::Sperren) return Scheitern();
        return TDateioperationen::Sperren(fd);
    }
    int Sync(int fd) override {
        if (fd == neuFd_ && schritt_ == TSchritt::DateiSync) return Scheitern();
        if (fd == ordnerFd_ && schritt_ == TSchritt::OrdnerSync) return Scheitern();
        return TDateioperationen::Sync(fd);
    }
    int Schliessen(int fd) override {
        const int r = TDateioperationen::Schliessen(fd);
        if (fd == neuFd_ && schritt_ == TSchritt::Schliessen) return Scheitern();
        return r;
    }
    int Umbenennen(const char* alt, const char* neu) override {
        if (schritt_ == TSchritt::Umbenennen) return Scheitern();
        return TDateioperationen::Umbenennen(alt, neu);
    }

private:
    int Scheitern() const {
        errno = fehler_;
        return -1;
    }
    TSchritt schritt_;
    int fehler_;
    int ordnerFd_ = -1;
    int neuFd_ = -1;
};

TEST(IniDateiFehler, JederSchrittLaesstDieAlteDatei) {
    struct Fall {
        const char* name;
        TSchritt schritt;
        int fehler;
    };
    const Fall faelle[] = {
        {"Ordner oeffnen", TSchritt::OrdnerOeffnen, EMFILE},
        {"Sperre", TSchritt::Sperren, EIO},
        {"Datei oeffnen", TSchritt::DateiOeffnen, EACCES},
        {"Datei lesen", TSchritt::Lesen, EIO},
        {"neue Datei anlegen", TSchritt::NeuAnlegen, EROFS},
        {"Rechte setzen", TSchritt::RechteSetzen, EPERM},
        {"Schreiben", TSchritt::Schreiben, ENOSPC},
        {"Datei auf die Platte", TSchritt::DateiSync, EIO},
        {"Schliessen", TSchritt::Schliessen, EIO},
        {"Umbenennen", TSchritt::Umbenennen, EACCES},
    };
    const std::string alt = "; Kopf\r\n[Position]\r\nFormTop=1\n\r\n[X]\r\n";
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TScratchOrdner ordner;
        const std::string pfad = ordner / "data1.ini";
        Anlegen(pfad, alt);
        ASSERT_EQ(::chmod(pfad.c_str(), 0604), 0);
        TScheiternderSchritt ops(f.schritt, f.fehler);
        EXPECT_EQ(FormTopSchreiben(pfad, 2, ops), Meldung(pfad));
        EXPECT_EQ(Inhalt(pfad), alt);
        EXPECT_EQ(Rechte(pfad), 0604u);
        EXPECT_EQ(Namen(ordner.Pfad()), Namensliste{"data1.ini"});
    }
}

TEST(IniDateiFehler, NeueDateiEntstehtNichtHalb) {
    for (const TSchritt s :
         {TSchritt::NeuAnlegen, TSchritt::Schreiben, TSchritt::DateiSync, TSchritt::Umbenennen}) {
        SCOPED_TRACE(static_cast<int>(s));
        TScratchOrdner ordner;
        TScheiternderSchritt ops(s, ENOSPC);
        EXPECT_EQ(FormTopSchreiben(ordner / "data1.ini", 2, ops), Meldung(ordner / "data1.ini"));
        EXPECT_TRUE(Namen(ordner.Pfad()).empty());
    }
}

TEST(IniDateiFehler, OrdnerNichtAufDerPlatte) {
    // The rename has happened: the new value is in place, yet the error is raised,
    // since it may not survive a power cut.
    TScratchOrdner ordner;
    const std::string pfad = ordner / "data1.ini";
    TScheiternderSchritt ops(TSchritt::OrdnerSync, EIO);
    EXPECT_EQ(FormTopSchreiben(pfad, 2, ops), Meldung(pfad));
    EXPECT_EQ(Inhalt(pfad), "[Position]\r\nFormTop=2\r\n");
    EXPECT_EQ(Namen(ordner.Pfad()), Namensliste{"data1.ini"});
}

TEST(IniDateiFehler, OhneSperrenGehtEsWeiter) {
    // File systems without flock for read-only descriptors (NFS) still get their values.
    for (const int fehler : {ENOLCK, EBADF, EOPNOTSUPP}) {
        TScratchOrdner ordner;
        TScheiternderSchritt ops(TSchritt::Sperren, fehler);
        EXPECT_EQ(FormTopSchreiben(ordner / "data1.ini", 2, ops), "");
        EXPECT_EQ(Inhalt(ordner / "data1.ini"), "[Position]\r\nFormTop=2\r\n");
    }
}

TEST(IniDateiFehler, UnlesbareDateiLiestSichLeer) {
    TScratchOrdner ordner;
    const std::string pfad = ordner / "data1.ini";
    Anlegen(pfad, "[Position]\r\nFormTop=5\r\n");
    for (const TSchritt s : {TSchritt::DateiOeffnen, TSchritt::Lesen}) {
        TScheiternderSchritt ops(s, EACCES);
        const TIniFile ini(pfad, ops);
        EXPECT_EQ(ini.ReadInteger("Position", "FormTop", 50), 50);
    }
    TScheiternderSchritt ops(TSchritt::Keiner, 0);
    EXPECT_EQ(TIniFile(pfad, ops).ReadInteger("Position", "FormTop", 50), 5);
}

TFensterBindung Fenster(int top, int left, int height, int width) {
    return {[top] { return top; },
            [left] { return left; },
            [height] { return height; },
            [width] { return width; },
            [](int) {},
            [](int) {},
            [](int) {},
            [](int) {}};
}

TJahresfensterBindung Jahresfenster(int spin1, int spin2, int top, int left, int height,
                                    int width) {
    return {Fenster(top, left, height, width), [spin1] { return spin1; }, [spin2] { return spin2; },
            [](int) {}, [](int) {}};
}

// Saves and returns the error's message, "" when it worked.
template <typename Speichern, typename Bindung>
std::string Fehlertext(Speichern speichern, const std::string& pfad, const Bindung& b,
                       TDateioperationen& ops = PosixDateioperationen()) {
    try {
        speichern(pfad, b, ops);
    } catch (const EIniSchreibfehler& e) {
        return e.what();
    }
    return "";
}

TEST(IniDateiFehler, SchreibgeschuetzterOrdner) {
    const std::string warum = EigenerMountNamensraum();
    if (!warum.empty()) GTEST_SKIP() << "no read-only bind mount: " << warum;
    TScratchOrdner ordner;
    const std::string data1 = ordner / "data1.ini";
    const std::string data2 = ordner / "data2.ini";
    Anlegen(data1, BeispielData1);
    ASSERT_EQ(::mount(ordner.Pfad().c_str(), ordner.Pfad().c_str(), nullptr, MS_BIND, nullptr), 0);
    TEingehaengt eingehaengt(ordner.Pfad());
    ASSERT_EQ(
        ::mount(nullptr, ordner.Pfad().c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr),
        0)
        << std::strerror(errno);
    // Every further attempt behaves the same.
    for (int versuch = 0; versuch < 2; ++versuch) {
        EXPECT_EQ(Fehlertext(HauptfensterSpeichern, data1, Fenster(1, 2, 3, 4)), Meldung(data1));
        EXPECT_EQ(Fehlertext(JahresfensterSpeichern, data2, Jahresfenster(1, 2, 3, 4, 5, 6)),
                  Meldung(data2));
    }
    EXPECT_EQ(Inhalt(data1), BeispielData1);
    EXPECT_EQ(Namen(ordner.Pfad()), Namensliste{"data1.ini"});
}

TEST(IniDateiFehler, VollePlatte) {
    const std::string warum = EigenerMountNamensraum();
    if (!warum.empty()) GTEST_SKIP() << "no tmpfs: " << warum;
    TScratchOrdner ordner;
    const std::string platte = ordner / "platte";
    ASSERT_EQ(::mkdir(platte.c_str(), 0755), 0);
    ASSERT_EQ(::mount("tmpfs", platte.c_str(), "tmpfs", 0, "size=64k"), 0) << std::strerror(errno);
    TEingehaengt eingehaengt(platte);
    const std::string data2 = platte + "/data2.ini";
    ASSERT_EQ(
        Fehlertext(JahresfensterSpeichern, data2, Jahresfenster(300, 350, 137, 189, 350, 300)), "");
    ASSERT_EQ(Inhalt(data2), BeispielData2);

    // Fill the disk to the last byte.
    const int fd = ::open((platte + "/fueller").c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'x');
    ssize_t n = 0;
    while ((n = ::write(fd, block.data(), block.size())) > 0) {
    }
    EXPECT_EQ(errno, ENOSPC);
    ::close(fd);

    for (int versuch = 0; versuch < 2; ++versuch) {
        EXPECT_EQ(Fehlertext(JahresfensterSpeichern, data2, Jahresfenster(1, 2, 3, 4, 5, 6)),
                  Meldung(data2));
    }
    EXPECT_EQ(Inhalt(data2), BeispielData2);
    EXPECT_EQ(Namen(platte), (Namensliste{"data2.ini", "fueller"}));
}

// Counts what is read: opens of the file itself and the bytes read.
class TLesezaehler : public TDateioperationen {
public:
    int Oeffnen(const char* pfad, int flags, mode_t rechte) override {
        if ((flags & (O_DIRECTORY | O_CREAT)) == 0) ++Geoeffnet;
        return TDateioperationen::Oeffnen(pfad, flags, rechte);
    }
    ssize_t Lesen(int fd, void* puffer, std::size_t anzahl) override {
        const ssize_t n = TDateioperationen::Lesen(fd, puffer, anzahl);
        if (n > 0) Bytes += static_cast<std::size_t>(n);
        return n;
    }
    int Geoeffnet = 0;
    std::size_t Bytes = 0;
};

TEST(IniDatei, JedesLadenUndSpeichernLiestDieDateiEinmal) {
    TScratchOrdner ordner;
    const std::string pfad = ordner / "data2.ini";
    Anlegen(pfad, BeispielData2);
    {
        TLesezaehler ops;
        const TIniFile ini(pfad, ops);
        EXPECT_EQ(ini.ReadInteger("SpinEdit1", "Spinwert", 50), 300);
        EXPECT_EQ(ini.ReadInteger("SpinEdit2", "Spinwert", 50), 350);
        EXPECT_EQ(ini.ReadInteger("Position", "FormWidth", 0), 300);
        EXPECT_EQ(ops.Geoeffnet, 1);
    }
    TLesezaehler ops;
    EXPECT_EQ(Fehlertext(JahresfensterSpeichern, pfad, Jahresfenster(1, 2, 3, 4, 5, 6), ops), "");
    EXPECT_EQ(ops.Geoeffnet, 1);
    EXPECT_EQ(
        Inhalt(pfad),
        "[SpinEdit1]\r\nSpinwert=1\r\n[SpinEdit2]\r\nSpinwert=2\r\n[Position]\r\nFormTop=3\r\n"
        "FormLeft=4\r\nFormHeight=5\r\nFormWidth=6\r\n");
}

TEST(IniDatei, ZuGrosseDateiLiestSichLeerUndBleibtUnberuehrt) {
    TScratchOrdner ordner;
    const std::string kopf = "[Position]\r\nFormTop=5\r\n";
    // Exactly at the limit a file still reads; one byte more and it does not.
    const std::string grenze =
        kopf + std::string(IniDateiGroesseMax - kopf.size() - 2, ';') + "\r\n";
    ASSERT_EQ(grenze.size(), IniDateiGroesseMax);
    Anlegen(ordner / "grenze.ini", grenze);
    Anlegen(ordner / "darueber.ini", grenze + ";");
    EXPECT_EQ(TIniFile(ordner / "grenze.ini").ReadInteger("Position", "FormTop", 50), 5);
    EXPECT_EQ(TIniFile(ordner / "darueber.ini").ReadInteger("Position", "FormTop", 50), 50);
    EXPECT_EQ(FormTopSchreiben(ordner / "grenze.ini", 6), "");
    EXPECT_EQ(FormTopSchreiben(ordner / "darueber.ini", 6), Meldung(ordner / "darueber.ini"));
    EXPECT_EQ(Inhalt(ordner / "darueber.ini"), grenze + ";");

    // A sparse file of 1 GiB: neither read whole nor rewritten.
    const std::string pfad = ordner / "data1.ini";
    Anlegen(pfad, kopf);
    constexpr off_t Gross = off_t{1} << 30;
    ASSERT_EQ(::truncate(pfad.c_str(), Gross), 0);
    struct stat vorher {};
    ASSERT_EQ(::stat(pfad.c_str(), &vorher), 0);
    const auto beginn = std::chrono::steady_clock::now();
    TLesezaehler ops;
    {
        const TIniFile ini(pfad, ops);
        EXPECT_EQ(ini.ReadInteger("Position", "FormTop", 50), 50);
    }
    EXPECT_EQ(Fehlertext(HauptfensterSpeichern, pfad, Fenster(1, 2, 3, 4), ops), Meldung(pfad));
    // A hang, not a speed, is what this bound catches.
    EXPECT_LT(std::chrono::steady_clock::now() - beginn, std::chrono::seconds(5));
    EXPECT_EQ(ops.Bytes, 0u);
    struct stat nachher {};
    ASSERT_EQ(::stat(pfad.c_str(), &nachher), 0);
    EXPECT_EQ(nachher.st_size, Gross);
    EXPECT_EQ(nachher.st_blocks, vorher.st_blocks);
    EXPECT_EQ(nachher.st_mtim.tv_sec, vorher.st_mtim.tv_sec);
    EXPECT_EQ(nachher.st_mtim.tv_nsec, vorher.st_mtim.tv_nsec);
    std::string anfang(kopf.size(), '\0');
    const int fd = ::open(pfad.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::read(fd, anfang.data(), anfang.size()), static_cast<ssize_t>(anfang.size()));
    ::close(fd);
    EXPECT_EQ(anfang, kopf);
    EXPECT_EQ(Namen(ordner.Pfad()), (Namensliste{"darueber.ini", "data1.ini", "grenze.ini"}));
}

// A data1.ini with the given line ends, a comment line first that brings it to
// `groesse` bytes, then [Position] with the four values.
std::string Data1MitGroesse(const std::string& ende, std::size_t groesse,
                            const std::array<int, 4>& werte) {
    std::string position = "[Position]" + ende;
    const char* schluessel[] = {"FormTop", "FormLeft", "FormHeight", "FormWidth"};
    for (std::size_t i = 0; i < werte.size(); ++i) {
        position += std::string(schluessel[i]) + "=" + std::to_string(werte[i]) + ende;
    }
    const std::size_t rest = groesse - position.size() - ende.size() - 1;
    return ";" + std::string(rest, 'x') + ende + position;
}

TEST(IniDatei, SpeichernUeberDieLesegrenzeSchreibtNichts) {
    // A file the save would make larger than what is read back stays byte for
    // byte as it was, also where the first values would still fit.
    struct Fall {
        const char* name;
        const char* ende;
        std::size_t groesse;
        std::array<int, 4> gespeichert;
        std::array<int, 4> neu;
        bool geschrieben;
    };
    constexpr std::size_t Max = IniDateiGroesseMax;
    const Fall faelle[] = {
        {"LF at the limit: each line written gains a CR",
         "\n",
         Max,
         {135, 183, 306, 212},
         {135, 183, 306, 212},
         false},
        {"CR LF at the limit, the same values",
         "\r\n",
         Max,
         {135, 183, 306, 212},
         {135, 183, 306, 212},
         true},
        {"CR LF at the limit, shorter values",
         "\r\n",
         Max,
         {135, 183, 306, 212},
         {1, 2, 3, 4},
         true},
        {"CR LF at the limit, one digit more",
         "\r\n",
         Max,
         {135, 183, 306, 212},
         {135, 183, 306, 2120},
         false},
        {"one byte below: the second value fits, the fourth not",
         "\r\n",
         Max - 1,
         {1, 1, 1, 1},
         {1, 12, 1, 12},
         false},
        {"two bytes below: both longer values fit",
         "\r\n",
         Max - 2,
         {1, 1, 1, 1},
         {1, 12, 1, 12},
         true},
        {"LF far below: written", "\n", 1000, {135, 183, 306, 212}, {-2147483647, 0, 0, 0}, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TScratchOrdner ordner;
        const std::string pfad = ordner / "data1.ini";
        const std::string alt = Data1MitGroesse(f.ende, f.groesse, f.gespeichert);
        ASSERT_EQ(alt.size(), f.groesse);
        Anlegen(pfad, alt);
        const auto [t, l, h, w] = f.neu;
        const std::string fehler = Fehlertext(HauptfensterSpeichern, pfad, Fenster(t, l, h, w));
        if (f.geschrieben) {
            EXPECT_EQ(fehler, "");
            const std::string inhalt = Inhalt(pfad);
            EXPECT_LE(inhalt.size(), Max);
            const TIniFile ini(pfad);
            EXPECT_EQ(ini.ReadInteger("Position", "FormTop", 7), t) << "it reads back";
            EXPECT_EQ(ini.ReadInteger("Position", "FormWidth", 7), w);
        } else {
            EXPECT_EQ(fehler, Meldung(pfad));
            EXPECT_TRUE(Inhalt(pfad) == alt) << "the file is untouched";
        }
        EXPECT_EQ(Namen(ordner.Pfad()), Namensliste{"data1.ini"});
    }

    // A single value past the limit is refused as well.
    TScratchOrdner ordner;
    const std::string pfad = ordner / "data2.ini";
    const std::string alt = Data1MitGroesse("\r\n", Max, {1, 1, 1, 1});
    Anlegen(pfad, alt);
    EXPECT_EQ(FormTopSchreiben(pfad, 10), Meldung(pfad));
    EXPECT_TRUE(Inhalt(pfad) == alt);
}

// Another process that takes the lock on a folder and keeps it until it ends.
class TFremdeSperre {
public:
    explicit TFremdeSperre(const std::string& ordner) {
        int rohr[2];
        if (::pipe(rohr) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY);
            const char ok = (fd >= 0 && ::flock(fd, LOCK_EX) == 0) ? '1' : '0';
            if (::write(rohr[1], &ok, 1) != 1) ::_exit(1);
            for (;;) ::pause();
        }
        ::close(rohr[1]);
        char ok = 0;
        gesperrt_ = pid_ > 0 && ::read(rohr[0], &ok, 1) == 1 && ok == '1';
        ::close(rohr[0]);
    }
    ~TFremdeSperre() { Beenden(); }
    TFremdeSperre(const TFremdeSperre&) = delete;
    TFremdeSperre& operator=(const TFremdeSperre&) = delete;

    bool Gesperrt() const { return gesperrt_; }
    void Beenden() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    bool gesperrt_ = false;
};

TEST(IniDateiSperre, FremdeSperreIstNachKurzerZeitEinSchreibfehler) {
    TScratchOrdner ordner;
    const std::string pfad = ordner / "data1.ini";
    Anlegen(pfad, BeispielData1);
    TFremdeSperre sperre(ordner.Pfad());
    ASSERT_TRUE(sperre.Gesperrt());
    const auto anfang = std::chrono::steady_clock::now();
    EXPECT_EQ(Fehlertext(HauptfensterSpeichern, pfad, Fenster(1, 2, 3, 4)), Meldung(pfad));
    const auto dauer = std::chrono::steady_clock::now() - anfang;
    EXPECT_GE(dauer, IniSperrWartezeit);
    EXPECT_LT(dauer, std::chrono::seconds(5));
    EXPECT_EQ(Inhalt(pfad), BeispielData1);
    // Once the other process has ended, the same save goes through.
    sperre.Beenden();
    EXPECT_EQ(Fehlertext(HauptfensterSpeichern, pfad, Fenster(1, 2, 3, 4)), "");
    EXPECT_EQ(Inhalt(pfad),
              "[Position]\r\nFormTop=1\r\nFormLeft=2\r\nFormHeight=3\r\nFormWidth=4\r\n");
}

// The ids of this process's threads.
std::set<std::string> Threads() {
    std::set<std::string> ids;
    for (const auto& t : std::filesystem::directory_iterator("/proc/self/task")) {
        ids.insert(t.path().filename().string());
    }
    return ids;
}

// How many of the threads now running were not among `vorher`. An earlier
// test's wait may still be ending while this one starts: only what this test
// starts counts.
std::size_t NeueThreads(const std::set<std::string>& vorher) {
    std::size_t neu = 0;
    for (const std::string& id : Threads()) neu += vorher.count(id) == 0 ? 1 : 0;
    return neu;
}

TEST(IniDateiSperre, HoechstensEinWartenderThreadJeOrdner) {
    TScratchOrdner ordner;
    const std::string pfad = ordner / "data1.ini";
    Anlegen(pfad, BeispielData1);
    const std::set<std::string> vorher = Threads();
    TFremdeSperre sperre(ordner.Pfad());
    ASSERT_TRUE(sperre.Gesperrt());
    for (int versuch = 1; versuch <= 3; ++versuch) {
        const auto anfang = std::chrono::steady_clock::now();
        EXPECT_EQ(Fehlertext(HauptfensterSpeichern, pfad, Fenster(1, 2, 3, 4)), Meldung(pfad));
        EXPECT_GE(std::chrono::steady_clock::now() - anfang, IniSperrWartezeit)
            << "each save still waits its time";
        EXPECT_EQ(NeueThreads(vorher), 1u) << "after failed save " << versuch;
    }
    EXPECT_EQ(Inhalt(pfad), BeispielData1);

    // Once the lock is free, the one waiting thread takes it, lets it go and ends.
    sperre.Beenden();
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (NeueThreads(vorher) > 0 && std::chrono::steady_clock::now() < ende) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(NeueThreads(vorher), 0u);
    EXPECT_EQ(Fehlertext(HauptfensterSpeichern, pfad, Fenster(1, 2, 3, 4)), "");
    EXPECT_EQ(Inhalt(pfad),
              "[Position]\r\nFormTop=1\r\nFormLeft=2\r\nFormHeight=3\r\nFormWidth=4\r\n");
}

// Starts no thread, as the system does at the user's process limit.
class TKeinFaden : public TDateioperationen {
public:
    explicit TKeinFaden(std::exception_ptr fehler) : fehler_(std::move(fehler)) {}
    void FadenStarten(std::function<void()>) override { std::rethrow_exception(fehler_); }

private:
    std::exception_ptr fehler_;
};

// No thread for the wait: the save fails at once with the program's own write
// error, and leaves nothing behind that a later save would wait for.
TEST(IniDateiSperre, OhneThreadFuerDasWartenDerSchreibfehler) {
    const std::exception_ptr fehler[] = {
        std::make_exception_ptr(
            std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again))),
        std::make_exception_ptr(std::bad_alloc()),
    };
    for (const std::exception_ptr& f : fehler) {
        TScratchOrdner ordner;
        const std::string pfad = ordner / "data1.ini";
        Anlegen(pfad, BeispielData1);
        const std::set<std::string> vorher = Threads();
        TFremdeSperre sperre(ordner.Pfad());
        ASSERT_TRUE(sperre.Gesperrt());
        TKeinFaden ops(f);
        std::string gesagt;
        try {
            HauptfensterSpeichern(pfad, Fenster(1, 2, 3, 4), ops);
        } catch (const std::exception& e) {
            gesagt = e.what();
            EXPECT_NE(dynamic_cast<const EIniSchreibfehler*>(&e), nullptr) << e.what();
        }
        EXPECT_EQ(gesagt, Meldung(pfad));
        EXPECT_EQ(NeueThreads(vorher), 0u);
        EXPECT_EQ(Inhalt(pfad), BeispielData1);

        // A lock held a moment at the next save is waited for as always: no
        // wait of the failed save is left that the next one would wait on.
        sperre.Beenden();
        const int kurz = ::open(ordner.Pfad().c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(kurz, 0);
        ASSERT_EQ(::flock(kurz, LOCK_EX), 0);
        std::thread freigeben([kurz] {
            std::this_thread::sleep_for(IniSperrWartezeit / 10);
            ::close(kurz);
        });
        EXPECT_EQ(Fehlertext(HauptfensterSpeichern, pfad, Fenster(1, 2, 3, 4)), "");
        freigeben.join();
        EXPECT_EQ(Inhalt(pfad),
                  "[Position]\r\nFormTop=1\r\nFormLeft=2\r\nFormHeight=3\r\nFormWidth=4\r\n");
    }
}

TEST(IniDateiSperre, EineKurzGehalteneSperreWirdAbgewartet) {
    TScratchOrdner ordner;
    const std::string pfad = ordner / "data1.ini";
    const int fd = ::open(ordner.Pfad().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    std::thread freigeben([fd] {
        std::this_thread::sleep_for(IniSperrWartezeit / 10);
        ::close(fd);
    });
    EXPECT_EQ(FormTopSchreiben(pfad, 8), "");
    freigeben.join();
    EXPECT_EQ(Inhalt(pfad), "[Position]\r\nFormTop=8\r\n");
}

TEST(IniDateiSperre, OrdnerOhneLeserechtWirdOhneSperreGeschrieben) {
    // Only the right to open the folder is missing; its files can be written.
    TScratchOrdner ordner;
    const std::string pfad = ordner / "data1.ini";
    TScheiternderSchritt ops(TSchritt::OrdnerOeffnen, EACCES);
    EXPECT_EQ(FormTopSchreiben(pfad, 2, ops), "");
    EXPECT_EQ(Inhalt(pfad), "[Position]\r\nFormTop=2\r\n");

    if (::geteuid() == 0) GTEST_SKIP() << "root opens a folder of mode 0333";
    ASSERT_EQ(::chmod(ordner.Pfad().c_str(), 0333), 0);
    const std::string fehler = Fehlertext(HauptfensterSpeichern, pfad, Fenster(1, 2, 3, 4));
    ASSERT_EQ(::chmod(ordner.Pfad().c_str(), 0755), 0);
    EXPECT_EQ(fehler, "");
    EXPECT_EQ(Inhalt(pfad),
              "[Position]\r\nFormTop=1\r\nFormLeft=2\r\nFormHeight=3\r\nFormWidth=4\r\n");
}

}  // namespace
