// Where the settings files lie: the rule, the folder a save creates, and the
// decision of a real process in each kind of install, as root and as an
// unprivileged user.
#include "settings/Programmordner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Ordner.h"
#include "settings/IniDatei.h"

extern char** environ;

using namespace settingstest;

namespace {

const std::string Helfer = INI_HELFER;

// What the helper's save of the main window writes.
const std::string Data1DesHelfers =
    "[Position]\r\nFormTop=2\r\nFormLeft=3\r\nFormHeight=4\r\nFormWidth=5\r\n";

std::string Meldung(const std::string& pfad) {
    return "In " + pfad + " kann nicht geschrieben werden";
}

mode_t Modus(const std::string& pfad) {
    struct stat s {};
    if (::stat(pfad.c_str(), &s) != 0) return 0;
    return s.st_mode & 07777;
}

bool Vorhanden(const std::string& pfad) {
    struct stat s {};
    return ::lstat(pfad.c_str(), &s) == 0;
}

struct TOrtFall {
    const char* Name;
    bool Installiert;
    const char* XdgConfigHome;
    const char* Home;
    const char* Ordner;  // where both files lie
    bool Anlegen;        // the user's folder, which the first save creates
};

TEST(EinstellungsOrt, InstalliertImOrdnerDesBenutzersSonstBeimProgramm) {
    const TOrtFall faelle[] = {
        {"nicht installiert", false, "/xdg", "/home/u", "/opt/prog/", false},
        {"nicht installiert, ohne Heimordner", false, nullptr, nullptr, "/opt/prog/", false},
        {"XDG_CONFIG_HOME absolut", true, "/xdg/conf", "/home/u", "/xdg/conf/tagora/", true},
        {"XDG_CONFIG_HOME mit Schraegstrichen am Ende", true, "/xdg/conf//", "/home/u",
         "/xdg/conf/tagora/", true},
        {"XDG_CONFIG_HOME nicht gesetzt", true, nullptr, "/home/u", "/home/u/.config/tagora/",
         true},
        {"XDG_CONFIG_HOME leer", true, "", "/home/u/", "/home/u/.config/tagora/", true},
        {"XDG_CONFIG_HOME relativ", true, "conf", "/home/u", "/home/u/.config/tagora/", true},
        {"XDG_CONFIG_HOME relativ mit Punkt", true, "./conf", "/home/u", "/home/u/.config/tagora/",
         true},
        {"root", true, nullptr, "/root", "/root/.config/tagora/", true},
        {"Heimordner ist die Wurzel", true, nullptr, "/", "/.config/tagora/", true},
        // No place of the user's: the names are the program's folder's, and
        // the save refuses them (EinstellungsOrdnerAnlegen).
        {"Heimordner relativ", true, "conf", "home/u", "/opt/prog/", false},
        {"kein Heimordner", true, nullptr, nullptr, "/opt/prog/", false},
    };
    for (const TOrtFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        const TEinstellungsPfade p = EinstellungsPfadeWaehlen(
            "/opt/prog/", f.Installiert, BenutzerOrdner(f.XdgConfigHome, f.Home));
        EXPECT_EQ(p.Data1, std::string(f.Ordner) + "data1.ini");
        EXPECT_EQ(p.Data2, std::string(f.Ordner) + "data2.ini");
        EXPECT_EQ(p.Anlegen, f.Anlegen ? f.Ordner : "");
        EXPECT_EQ(p.Installiert, f.Installiert);
    }
}

// Root may write a folder whatever its mode says: as root, read-only takes a
// read-only file system. One mount namespace of this process's own, made
// before any helper is started so that the helpers share it and see the
// mounts made later.
std::string NamensraumVorbereiten() {
    if (::geteuid() != 0) return {};
    static const std::string warum = EigenerMountNamensraum();
    return warum;
}

// Makes the folder read-only for this process and the helpers it starts: as
// root a read-only bind mount, else the mode 0555. Undone at the end.
class TSchreibschutz {
public:
    explicit TSchreibschutz(std::string ordner) : ordner_(std::move(ordner)) {
        if (::geteuid() != 0) {
            if (::chmod(ordner_.c_str(), 0555) != 0) warum_ = std::strerror(errno);
            return;
        }
        warum_ = NamensraumVorbereiten();
        if (!warum_.empty()) return;
        if (::mount(ordner_.c_str(), ordner_.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            warum_ = std::string("bind mount: ") + std::strerror(errno);
            return;
        }
        eingehaengt_ = true;
        if (::mount(nullptr, ordner_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) !=
            0) {
            warum_ = std::string("read-only remount: ") + std::strerror(errno);
        }
    }
    ~TSchreibschutz() {
        if (eingehaengt_) {
            ::umount2(ordner_.c_str(), MNT_DETACH);
        } else if (::geteuid() != 0) {
            ::chmod(ordner_.c_str(), 0755);
        }
    }
    TSchreibschutz(const TSchreibschutz&) = delete;
    TSchreibschutz& operator=(const TSchreibschutz&) = delete;

    // Empty when the folder is read-only now, else why not.
    const std::string& Warum() const { return warum_; }

private:
    std::string ordner_;
    std::string warum_;
    bool eingehaengt_ = false;
};

TEST(OrdnerAnlegen, LegtFehlendeOrdnerNurFuerDenBenutzerAn) {
    TScratchOrdner ordner;
    const std::string heim = ordner / "heim";
    const std::string ziel = heim + "/.config/tagora/";
    OrdnerAnlegen(ziel, ziel + "data1.ini");
    for (const std::string& o : {heim, heim + "/.config", heim + "/.config/tagora"}) {
        SCOPED_TRACE(o);
        EXPECT_EQ(Modus(o), 0700u);
    }
    EXPECT_TRUE(Namen(ziel).empty());
    // A folder that exists is left as it is.
    ASSERT_EQ(::chmod(ziel.c_str(), 0755), 0);
    OrdnerAnlegen(ziel, ziel + "data1.ini");
    EXPECT_EQ(Modus(ziel), 0755u);
}

TEST(OrdnerAnlegen, UnmoeglichMeldetDieDateiMitIhremPfad) {
    TScratchOrdner ordner;
    Anlegen(ordner / "datei", "kein Ordner");
    const std::string geschuetzt = ordner / "geschuetzt";
    ASSERT_EQ(::mkdir(geschuetzt.c_str(), 0755), 0);
    TSchreibschutz schutz(geschuetzt);
    std::vector<std::string> ziele = {ordner / "datei/tagora/", ordner / "datei/x/tagora/"};
    if (schutz.Warum().empty()) ziele.push_back(geschuetzt + "/.config/tagora/");
    for (const std::string& ziel : ziele) {
        SCOPED_TRACE(ziel);
        const std::string data1 = ziel + "data1.ini";
        try {
            OrdnerAnlegen(ziel, data1);
            ADD_FAILURE() << "no error";
        } catch (const EIniSchreibfehler& e) {
            EXPECT_EQ(e.Pfad(), data1);
            EXPECT_EQ(e.what(), Meldung(data1));
        }
    }
    EXPECT_EQ(Inhalt(ordner / "datei"), "kein Ordner");
    EXPECT_TRUE(Namen(geschuetzt).empty());
    if (!schutz.Warum().empty()) GTEST_SKIP() << "no read-only folder: " << schutz.Warum();
}

struct TErgebnis {
    int Status = -1;  // the exit code, -1 when the helper did not exit
    std::string Ausgabe;
    std::string Fehler;
};

// A helper process with its own input, output and error output.
class TKind {
public:
    TKind(const std::vector<std::string>& argumente, const std::vector<std::string>& umgebung) {
        for (auto* rohr : {&ein_, &aus_, &fehler_}) {
            if (::pipe2(rohr->data(), O_CLOEXEC) != 0) return;
        }
        std::vector<char*> argv, envp;
        for (const auto& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (const auto& u : umgebung) envp.push_back(const_cast<char*>(u.c_str()));
        envp.push_back(nullptr);
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        posix_spawn_file_actions_adddup2(&aktionen, ein_[0], 0);
        posix_spawn_file_actions_adddup2(&aktionen, aus_[1], 1);
        posix_spawn_file_actions_adddup2(&aktionen, fehler_[1], 2);
        if (::posix_spawn(&pid_, argv[0], &aktionen, nullptr, argv.data(), envp.data()) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&aktionen);
        Schliessen(ein_[0]);
        Schliessen(aus_[1]);
        Schliessen(fehler_[1]);
    }
    ~TKind() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        for (auto* rohr : {&ein_, &aus_, &fehler_}) {
            Schliessen((*rohr)[0]);
            Schliessen((*rohr)[1]);
        }
    }
    TKind(const TKind&) = delete;
    TKind& operator=(const TKind&) = delete;

    bool Laeuft() const { return pid_ > 0; }

    // One line of its output, without the line end; what there is at its end.
    std::string Zeile() {
        std::string zeile;
        char c = 0;
        while (::read(aus_[0], &c, 1) == 1 && c != '\n') zeile += c;
        return zeile;
    }

    // Sends the input, then waits for the end and collects the rest.
    TErgebnis Ende(const std::string& eingabe = {}) {
        TErgebnis e;
        if (!eingabe.empty() && ::write(ein_[1], eingabe.data(), eingabe.size()) < 0) {
            e.Fehler = "input not sent; ";
        }
        Schliessen(ein_[1]);
        e.Ausgabe = AllesLesen(aus_[0]);
        e.Fehler += AllesLesen(fehler_[0]);
        int status = 0;
        if (pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status)) {
            e.Status = WEXITSTATUS(status);
        }
        pid_ = -1;
        return e;
    }

private:
    static void Schliessen(int& fd) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    static std::string AllesLesen(int fd) {
        std::string text;
        std::array<char, 4096> puffer{};
        ssize_t n = 0;
        while ((n = ::read(fd, puffer.data(), puffer.size())) > 0) {
            text.append(puffer.data(), static_cast<std::size_t>(n));
        }
        return text;
    }

    std::array<int, 2> ein_{-1, -1}, aus_{-1, -1}, fehler_{-1, -1};
    pid_t pid_ = -1;
};

// The files and folders below `wurzel`, as paths relative to it, sorted.
std::vector<std::string> Baum(const std::string& wurzel) {
    std::vector<std::string> alle;
    for (const auto& e : std::filesystem::recursive_directory_iterator(wurzel)) {
        alle.push_back(e.path().lexically_relative(wurzel).string());
    }
    std::sort(alle.begin(), alle.end());
    return alle;
}

// The helper started through `programm` with `befehl`.
TErgebnis Ausfuehren(const std::string& programm, const std::string& befehl,
                     const std::vector<std::string>& umgebung,
                     const std::vector<std::string>& vorne = {}) {
    std::vector<std::string> argumente = vorne;
    argumente.push_back(programm);
    argumente.push_back(befehl);
    TKind kind(argumente, umgebung);
    EXPECT_TRUE(kind.Laeuft());
    return kind.Ende();
}

// HOME (none when empty), and XDG_CONFIG_HOME when given; the sanitizers'
// options pass.
std::vector<std::string> Umgebung(const char* xdgConfigHome, const std::string& home) {
    std::vector<std::string> u = {"PATH=/usr/bin:/bin"};
    if (!home.empty()) u.push_back("HOME=" + home);
    if (xdgConfigHome != nullptr) u.push_back(std::string("XDG_CONFIG_HOME=") + xdgConfigHome);
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        if (const char* wert = std::getenv(name)) u.push_back(std::string(name) + "=" + wert);
    }
    return u;
}

std::string Pfade(const std::string& ordner) {
    return ordner + "data1.ini\n" + ordner + "data2.ini\n";
}

const std::string BeideMeldungen =
    "Meldung: Ini-Datei1 fehlt. Datei wird erzeugt und eingefügt\n"
    "Meldung: Ini-Datei2 fehlt. Neu erzeugen und Neue Eingabe\n";

// Gives the program file in `programmOrdner` the marker of the standard
// install, where that install puts it.
void MarkeAnlegen(const std::string& programmOrdner) {
    const std::filesystem::path marke =
        std::filesystem::path(programmOrdner + "/" + InstallationsMarke()).lexically_normal();
    std::filesystem::create_directories(marke.parent_path());
    Anlegen(marke.string(), "installiert\n");
}

// A copy of the helper in a program folder of its own, started with an
// environment of the test's choosing.
class EinstellungsOrtImProzess : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string warum = NamensraumVorbereiten();
        if (!warum.empty()) GTEST_SKIP() << "no mount namespace: " << warum;
        // Others may enter: a case runs as nobody.
        ASSERT_EQ(::chmod(wurzel.Pfad().c_str(), 0755), 0);
        ASSERT_EQ(::mkdir(prog.c_str(), 0755), 0);
        std::filesystem::copy_file(Helfer, helfer);
        ASSERT_EQ(::chmod(helfer.c_str(), 0755), 0);
        ASSERT_EQ(::mkdir(heim.c_str(), 0755), 0);
    }

    TErgebnis Speichern(const std::vector<std::string>& umgebung) const {
        return Ausfuehren(helfer, "hauptfenster", umgebung);
    }

    TScratchOrdner wurzel;
    const std::string prog = wurzel / "prog";
    const std::string helfer = prog + "/ini_helfer";
    const std::string heim = wurzel / "heim";
};

TEST_F(EinstellungsOrtImProzess, BeschreibbarerProgrammordnerBehaeltDieDateienBeimProgramm) {
    const std::string xdg = wurzel / "xdg";
    const TErgebnis geladen = Ausfuehren(helfer, "laden", Umgebung(xdg.c_str(), heim));
    EXPECT_EQ(geladen.Ausgabe, BeideMeldungen);
    const TErgebnis e = Speichern(Umgebung(xdg.c_str(), heim));
    EXPECT_EQ(e.Status, 0) << e.Fehler;
    EXPECT_EQ(e.Ausgabe, Pfade(prog + "/"));
    EXPECT_EQ(Inhalt(prog + "/data1.ini"), Data1DesHelfers);
    EXPECT_FALSE(Vorhanden(xdg));
    EXPECT_TRUE(Namen(heim).empty());
}

TEST_F(EinstellungsOrtImProzess, InstalliertesProgrammNimmtDenOrdnerDesBenutzers) {
    // Its folder may be written (the test's own), yet the marker decides.
    MarkeAnlegen(prog);
    struct {
        const char* Name;
        std::string Xdg;  // "-": not set
        std::string Ordner;
        std::string Neu;  // the topmost folder the save creates
    } const faelle[] = {
        {"XDG_CONFIG_HOME absolut", wurzel / "xdg1", wurzel / "xdg1/tagora/", wurzel / "xdg1"},
        {"XDG_CONFIG_HOME relativ", "xdg2", heim + "/.config/tagora/", heim + "/.config"},
        {"XDG_CONFIG_HOME nicht gesetzt", "-", heim + "/.config/tagora/", heim + "/.config"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        const auto umgebung = Umgebung(f.Xdg == "-" ? nullptr : f.Xdg.c_str(), heim);
        // A first start there is quiet.
        const TErgebnis geladen = Ausfuehren(helfer, "laden", umgebung);
        EXPECT_EQ(geladen.Status, 0) << geladen.Fehler;
        EXPECT_EQ(geladen.Ausgabe, "");
        const TErgebnis e = Speichern(umgebung);
        EXPECT_EQ(e.Status, 0) << e.Fehler;
        EXPECT_EQ(e.Ausgabe, Pfade(f.Ordner));
        EXPECT_EQ(Inhalt(f.Ordner + "data1.ini"), Data1DesHelfers);
        EXPECT_EQ(Namen(f.Ordner), std::vector<std::string>{"data1.ini"});
        EXPECT_EQ(Modus(f.Neu), 0700u);
        EXPECT_EQ(Modus(f.Ordner), 0700u);
        std::filesystem::remove_all(f.Neu);
    }
    EXPECT_EQ(Namen(prog), std::vector<std::string>{"ini_helfer"});
}

TEST_F(EinstellungsOrtImProzess, NichtAnlegbarerEinstellungsordnerGibtDenSchreibfehler) {
    MarkeAnlegen(prog);
    const std::string datei = wurzel / "datei";
    Anlegen(datei, "kein Ordner");
    const TErgebnis e = Speichern(Umgebung(datei.c_str(), heim));
    EXPECT_EQ(e.Status, 2);
    EXPECT_EQ(e.Ausgabe, Pfade(datei + "/tagora/"));
    EXPECT_EQ(e.Fehler, Meldung(datei + "/tagora/data1.ini") + "\n");
    EXPECT_EQ(Inhalt(datei), "kein Ordner");
    EXPECT_EQ(Namen(wurzel.Pfad()), (std::vector<std::string>{"datei", "heim", "prog", "share"}));
    EXPECT_EQ(Namen(prog), std::vector<std::string>{"ini_helfer"});
    EXPECT_TRUE(Namen(heim).empty());
}

TEST_F(EinstellungsOrtImProzess, NichtInstalliertImSchreibgeschuetztenOrdnerGibtDenSchreibfehler) {
    // Not installed: the files belong beside the program, also where that
    // folder cannot be written; nothing goes to the user's folder instead.
    TSchreibschutz schutz(prog);
    if (!schutz.Warum().empty()) GTEST_SKIP() << "no read-only folder: " << schutz.Warum();
    const std::string xdg = wurzel / "xdg";
    const TErgebnis e = Speichern(Umgebung(xdg.c_str(), heim));
    EXPECT_EQ(e.Status, 2);
    EXPECT_EQ(e.Ausgabe, Pfade(prog + "/"));
    EXPECT_EQ(e.Fehler, Meldung(prog + "/data1.ini") + "\n");
    EXPECT_EQ(Namen(prog), std::vector<std::string>{"ini_helfer"});
    EXPECT_FALSE(Vorhanden(xdg));
    EXPECT_TRUE(Namen(heim).empty());
}

TEST_F(EinstellungsOrtImProzess, DieEntscheidungGiltFuerDenGanzenLauf) {
    // Decided in a writable folder, which then becomes read-only: the save
    // stays beside the program, fails there with the write error, and the
    // stored file is as it was.
    Anlegen(prog + "/data1.ini", BeispielData1);
    const std::string xdg = wurzel / "xdg";
    TKind kind({helfer, "hauptfenster", "warten"}, Umgebung(xdg.c_str(), heim));
    ASSERT_TRUE(kind.Laeuft());
    const std::string data1 = kind.Zeile();
    const std::string data2 = kind.Zeile();
    EXPECT_EQ(data1 + "\n" + data2 + "\n", Pfade(prog + "/"));
    TSchreibschutz schutz(prog);
    if (!schutz.Warum().empty()) GTEST_SKIP() << "no read-only folder: " << schutz.Warum();
    const TErgebnis e = kind.Ende("weiter\n");
    EXPECT_EQ(e.Status, 2);
    EXPECT_EQ(e.Ausgabe, Pfade(prog + "/"));
    EXPECT_EQ(e.Fehler, Meldung(prog + "/data1.ini") + "\n");
    EXPECT_EQ(Inhalt(prog + "/data1.ini"), BeispielData1);
    EXPECT_FALSE(Vorhanden(xdg));
    EXPECT_TRUE(Namen(heim).empty());
}

// Each kind of install, started by root and by an unprivileged user, each
// with a home folder of its own: where the files go, whether a first start
// shows the messages, and that nothing else below the install is written.
TEST(EinstellungsOrtJeInstallation, InstallationsartenMalBenutzer) {
    if (::geteuid() != 0) GTEST_SKIP() << "running the helper as nobody needs root";
    if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "no /usr/bin/setpriv";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const uid_t nobodyUid = nobody->pw_uid;
    const gid_t nobodyGid = nobody->pw_gid;
    const std::string nobodyHeim = nobody->pw_dir;

    struct TArt {
        const char* Name;
        std::string Programm;  // relative to the case's root
        std::string Start;     // a link it is started through; empty: none
        bool Marke;            // the standard install's marker beside its data
        bool Eigen;            // in the user's own folder, else in root's
        bool Installiert;      // expected
    } const arten[] = {
        {"Build im Quellbaum", "quelle/build/release/app/tagora", "", false, true, false},
        {"scripts/install.sh", "heim/.local/lib/tagora/tagora", "heim/.local/bin/tagora", false,
         true, false},
        {"Debian-Paket", "usr/bin/tagora", "", true, false, true},
        {"cmake --install nach /usr/local", "usr/local/bin/tagora", "", true, false, true},
        {"cmake --install in einen eigenen Ordner", "heim/prefix/bin/tagora", "", true, true, true},
        {"Kopie des Programms in einem fremden Ordner", "opt/tagora/tagora", "", false, false,
         false},
    };
    struct TBenutzer {
        const char* Name;
        bool Root;
        bool OhneHome;  // HOME not set: the user database names the home folder
    } const benutzer[] = {
        {"root", true, false}, {"nobody", false, false}, {"nobody ohne HOME", false, true}};
    const std::vector<std::string> alsNobody = {"/usr/bin/setpriv", "--reuid=nobody",
                                                "--regid=nogroup", "--clear-groups"};

    TScratchOrdner scratch;
    ASSERT_EQ(::chmod(scratch.Pfad().c_str(), 0755), 0);
    int nummer = 0;
    for (const TArt& art : arten) {
        for (const TBenutzer& b : benutzer) {
            SCOPED_TRACE(std::string(art.Name) + " als " + b.Name);
            // nobody's home folder from the user database is usually one that
            // does not exist and cannot be made: only the installed program
            // goes there, and fails. One that exists is not the test's to write.
            if (b.OhneHome && (!art.Installiert || Vorhanden(nobodyHeim))) continue;
            const std::string wurzel = scratch / std::to_string(++nummer);
            const std::string programm = wurzel + "/" + art.Programm;
            const std::string ordner = programm.substr(0, programm.rfind('/') + 1);
            const std::string heim = wurzel + "/heim";
            std::filesystem::create_directories(ordner);
            std::filesystem::create_directories(heim);
            std::filesystem::copy_file(Helfer, programm);
            ASSERT_EQ(::chmod(programm.c_str(), 0755), 0);
            std::string start = programm;
            if (!art.Start.empty()) {
                start = wurzel + "/" + art.Start;
                std::filesystem::create_directories(start.substr(0, start.rfind('/')));
                std::filesystem::create_symlink(std::filesystem::path(programm).lexically_relative(
                                                    start.substr(0, start.rfind('/'))),
                                                start);
            }
            if (art.Marke) MarkeAnlegen(ordner);
            if (!b.Root) {
                // The user owns the home folder, and the install when it is its own.
                const std::string oben =
                    wurzel + "/" + art.Programm.substr(0, art.Programm.find('/'));
                for (const std::string& eigen : {heim, art.Eigen ? oben : heim}) {
                    ASSERT_EQ(::chown(eigen.c_str(), nobodyUid, nobodyGid), 0);
                    for (const auto& e : std::filesystem::recursive_directory_iterator(eigen)) {
                        ASSERT_EQ(::lchown(e.path().c_str(), nobodyUid, nobodyGid), 0);
                    }
                }
            }
            const std::vector<std::string> vorher = Baum(wurzel);
            const auto umgebung = Umgebung(nullptr, b.OhneHome ? "" : heim);
            const auto vorne = b.Root ? std::vector<std::string>{} : alsNobody;

            const std::string einstellungen = !art.Installiert ? ordner
                                              : b.OhneHome     ? nobodyHeim + "/.config/tagora/"
                                                               : heim + "/.config/tagora/";
            const TErgebnis geladen = Ausfuehren(start, "laden", umgebung, vorne);
            EXPECT_EQ(geladen.Status, 0) << geladen.Fehler;
            EXPECT_EQ(geladen.Ausgabe, art.Installiert ? "" : BeideMeldungen);

            const TErgebnis e = Ausfuehren(start, "hauptfenster", umgebung, vorne);
            EXPECT_EQ(e.Ausgabe, Pfade(einstellungen));
            // Only nobody in a folder of root's, or in a home folder that
            // cannot be made, meets the write error.
            const bool kannSchreiben = !b.OhneHome && (b.Root || art.Eigen || art.Installiert);
            std::vector<std::string> neu;
            if (kannSchreiben) {
                EXPECT_EQ(e.Status, 0) << e.Fehler;
                EXPECT_EQ(Inhalt(einstellungen + "data1.ini"), Data1DesHelfers);
                struct stat st {};
                ASSERT_EQ(::stat((einstellungen + "data1.ini").c_str(), &st), 0);
                EXPECT_EQ(st.st_uid, b.Root ? 0u : nobodyUid);
                if (art.Installiert) {
                    neu = {"heim/.config", "heim/.config/tagora", "heim/.config/tagora/data1.ini"};
                } else if (!art.Installiert) {
                    neu = {std::filesystem::path(ordner + "data1.ini")
                               .lexically_relative(wurzel)
                               .string()};
                }
            } else {
                EXPECT_EQ(e.Status, 2);
                EXPECT_EQ(e.Fehler, Meldung(einstellungen + "data1.ini") + "\n");
            }
            std::vector<std::string> erwartet = vorher;
            erwartet.insert(erwartet.end(), neu.begin(), neu.end());
            std::sort(erwartet.begin(), erwartet.end());
            EXPECT_EQ(Baum(wurzel), erwartet);
        }
    }
}

}  // namespace
