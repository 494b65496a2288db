// The settings files across processes: the program's folder, a writer killed
// at random moments, and two copies saving at the same time.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Ordner.h"
#include "settings/IniText.h"
#include "settings/Programmordner.h"

extern char** environ;

using namespace settingstest;

namespace {

const std::string Helfer = INI_HELFER;

pid_t Starten(const std::vector<std::string>& argumente, int ausgabeFd = -1) {
    std::vector<char*> argv;
    for (const auto& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    if (ausgabeFd >= 0) posix_spawn_file_actions_adddup2(&aktionen, ausgabeFd, 1);
    pid_t pid = -1;
    const int r = ::posix_spawn(&pid, argv[0], &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    return r == 0 ? pid : -1;
}

int Warten(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

TEST(Programmordner, FolgtLinksNichtDemArbeitsordner) {
    // Started through a link in another folder, from a third folder as working
    // directory, the helper still finds its files beside its own program file.
    TScratchOrdner ordner;
    const std::string link = ordner / "link-zum-helfer";
    ASSERT_EQ(::symlink(Helfer.c_str(), link.c_str()), 0);
    char* echt = ::realpath(Helfer.c_str(), nullptr);
    ASSERT_NE(echt, nullptr);
    const std::string echterPfad(echt);
    std::free(echt);
    const std::string erwarteterOrdner = echterPfad.substr(0, echterPfad.rfind('/') + 1);

    std::string ausgabe;
    {
        const std::string datei = ordner / "ausgabe";
        const int fd = ::open(datei.c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        char vorher[PATH_MAX];
        ASSERT_NE(::getcwd(vorher, sizeof vorher), nullptr);
        ASSERT_EQ(::chdir(ordner.Pfad().c_str()), 0);
        const pid_t pid = Starten({link, "pfade"}, fd);
        ASSERT_EQ(::chdir(vorher), 0);
        ::close(fd);
        ASSERT_GT(pid, 0);
        ASSERT_EQ(Warten(pid), 0);
        ausgabe = Inhalt(datei);
    }
    EXPECT_EQ(ausgabe, erwarteterOrdner + "data1.ini\n" + erwarteterOrdner + "data2.ini\n");
    EXPECT_EQ(Namen(ordner.Pfad()), (std::vector<std::string>{"ausgabe", "link-zum-helfer"}));
}

TEST(Programmordner, DiesesProgramm) {
    const TEinstellungsPfade p = EinstellungsPfade();
    const std::string ordner = ProgrammOrdner();
    ASSERT_FALSE(ordner.empty());
    EXPECT_EQ(ordner.front(), '/');
    EXPECT_EQ(ordner.back(), '/');
    EXPECT_EQ(p.Data1, ordner + "data1.ini");
    EXPECT_EQ(p.Data2, ordner + "data2.ini");
}

const char* const Schluessel[6][2] = {
    {"SpinEdit1", "Spinwert"}, {"SpinEdit2", "Spinwert"},  {"Position", "FormTop"},
    {"Position", "FormLeft"},  {"Position", "FormHeight"}, {"Position", "FormWidth"},
};

// data2.ini with lines of its own around the six values.
std::string Vorlage(const int (&w)[6]) {
    return "; Hand\r\n[SpinEdit1]\r\nSpinwert=" + std::to_string(w[0]) +
           "\r\n[SpinEdit2]\r\nSpinwert=" + std::to_string(w[1]) +
           "\r\n\r\n[Position]\r\nFormTop=" + std::to_string(w[2]) +
           "\r\nFormLeft=" + std::to_string(w[3]) + "\r\nFormHeight=" + std::to_string(w[4]) +
           "\r\nFormWidth=" + std::to_string(w[5]) + "\r\n[Eigenes]\nx=1\n";
}

TEST(Absturz, DateiIstImmerGanzAltOderGanzNeu) {
    TScratchOrdner ordner;
    const std::string pfad = ordner / "data2.ini";
    const int null[6] = {0, 0, 0, 0, 0, 0};
    Anlegen(pfad, Vorlage(null));

    std::mt19937 zufall(12345);
    std::uniform_int_distribution<int> pause(0, 15000);  // microseconds
    int hoechster = 0;
    for (int lauf = 0; lauf < 120; ++lauf) {
        // Each writer goes on above the highest value in the file.
        int leitung[2];
        ASSERT_EQ(::pipe2(leitung, O_CLOEXEC), 0);
        const pid_t pid =
            Starten({Helfer, "schleife", pfad, std::to_string(hoechster + 1)}, leitung[1]);
        ::close(leitung[1]);
        ASSERT_GT(pid, 0);
        // The kill falls at a random moment after the writer has started its loop
        // (starting takes longer than a write, and much longer under the sanitizers).
        char bereit = 0;
        ASSERT_EQ(::read(leitung[0], &bereit, 1), 1);
        ::close(leitung[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(pause(zufall)));
        ::kill(pid, SIGKILL);
        const int status = Warten(pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "helper ended by itself: " << status;

        // Every value write is whole: the file is exactly the template with six
        // values, each written by some save and none newer than the one before it.
        const std::string inhalt = Inhalt(pfad);
        int w[6];
        for (int k = 0; k < 6; ++k)
            w[k] = IniZahlLesen(inhalt, Schluessel[k][0], Schluessel[k][1], -1);
        ASSERT_EQ(inhalt, Vorlage(w)) << "run " << lauf;
        for (int k = 0; k < 5; ++k) ASSERT_LE(w[k + 1], w[k]) << inhalt;
        ASSERT_GE(w[5], 0) << inhalt;
        hoechster = std::max(hoechster, w[0]);
    }
    // The kills must have hit writing processes, not only starting ones.
    EXPECT_GT(hoechster, 0);
    // A new file left by a killed writer goes with the next write.
    const pid_t pid = Starten({Helfer, "speichern", pfad, "1", "1"});
    ASSERT_EQ(Warten(pid), 0);
    EXPECT_EQ(Namen(ordner.Pfad()), std::vector<std::string>{"data2.ini"});
}

TEST(Gleichzeitig, KeinWertGehtVerloren) {
    constexpr int Runden = 20;
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        TScratchOrdner ordner;
        const std::string pfad = ordner / "data2.ini";
        const pid_t a = Starten({Helfer, "speichern", pfad, "1", std::to_string(Runden)});
        const pid_t b = Starten({Helfer, "speichern", pfad, "2", std::to_string(Runden)});
        ASSERT_GT(a, 0);
        ASSERT_GT(b, 0);
        ASSERT_EQ(Warten(a), 0);
        ASSERT_EQ(Warten(b), 0);

        const std::string inhalt = Inhalt(pfad);
        // Every key of both is there.
        std::string fehlend;
        for (const int id : {1, 2}) {
            for (int k = 1; k <= Runden; ++k) {
                const std::string abschnitt = "Prozess" + std::to_string(id);
                const std::string schluessel = "Runde" + std::to_string(k);
                if (IniZahlLesen(inhalt, abschnitt, schluessel, -1) != k) {
                    fehlend += " " + abschnitt + "/" + schluessel;
                }
            }
        }
        EXPECT_EQ(fehlend, "") << inhalt;
        // The six values come from one save, the last of one of the two.
        const int erster = IniZahlLesen(inhalt, "SpinEdit1", "Spinwert", -1);
        EXPECT_TRUE(erster == 1000000 + Runden * 10 || erster == 2000000 + Runden * 10) << inhalt;
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(IniZahlLesen(inhalt, Schluessel[k][0], Schluessel[k][1], -1), erster + k)
                << inhalt;
        }
        EXPECT_EQ(Namen(ordner.Pfad()), std::vector<std::string>{"data2.ini"});
    }
}

}  // namespace
