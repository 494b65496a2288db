// A scratch folder per test, and small file helpers for the settings tests.
#pragma once

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace settingstest {

class TScratchOrdner {
public:
    TScratchOrdner() {
        char vorlage[] = "/tmp/tagora-ini-XXXXXX";
        if (::mkdtemp(vorlage) == nullptr) throw std::runtime_error("mkdtemp");
        pfad_ = vorlage;
    }
    ~TScratchOrdner() {
        std::error_code fehler;
        std::filesystem::remove_all(pfad_, fehler);
    }
    TScratchOrdner(const TScratchOrdner&) = delete;
    TScratchOrdner& operator=(const TScratchOrdner&) = delete;

    const std::string& Pfad() const { return pfad_; }
    std::string operator/(const std::string& name) const { return pfad_ + "/" + name; }

private:
    std::string pfad_;
};

inline std::string Inhalt(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void Anlegen(const std::string& pfad, const std::string& inhalt) {
    std::ofstream f(pfad, std::ios::binary | std::ios::trunc);
    f << inhalt;
}

// The names in a folder, sorted.
inline std::vector<std::string> Namen(const std::string& ordner) {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(ordner)) {
        namen.push_back(e.path().filename().string());
    }
    std::sort(namen.begin(), namen.end());
    return namen;
}

// A mount namespace of this process alone, so that its mounts never reach the
// machine and vanish with the process. Empty when done, else why not.
inline std::string EigenerMountNamensraum() {
    if (::geteuid() != 0) return "mounting needs root";
    if (::unshare(CLONE_NEWNS) != 0) return std::string("unshare: ") + std::strerror(errno);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return std::string("mount --make-rprivate /: ") + std::strerror(errno);
    }
    return {};
}

// Unmounts when the test ends, before the scratch folder goes.
class TEingehaengt {
public:
    explicit TEingehaengt(std::string pfad) : pfad_(std::move(pfad)) {}
    ~TEingehaengt() { ::umount2(pfad_.c_str(), MNT_DETACH); }
    TEingehaengt(const TEingehaengt&) = delete;
    TEingehaengt& operator=(const TEingehaengt&) = delete;

private:
    std::string pfad_;
};

// The two example files as the program writes them.
inline const std::string BeispielData1 =
    "[Position]\r\nFormTop=135\r\nFormLeft=183\r\nFormHeight=306\r\nFormWidth=212\r\n";
inline const std::string BeispielData2 =
    "[SpinEdit1]\r\nSpinwert=300\r\n[SpinEdit2]\r\nSpinwert=350\r\n"
    "[Position]\r\nFormTop=137\r\nFormLeft=189\r\nFormHeight=350\r\nFormWidth=300\r\n";

}  // namespace settingstest
