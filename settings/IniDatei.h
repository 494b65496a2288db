// A settings file on disk: reading whole numbers and writing them so that the
// file is never torn and no other writer's value is lost.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The largest settings file that is read. Ours hold a few hundred bytes; a
// larger file is no settings file of ours, and reading it whole would stall the
// window that loads or saves it.
inline constexpr std::size_t IniDateiGroesseMax = 64 * 1024;

// How long a save waits for another writer's lock before it fails. A save holds
// the lock for milliseconds; a copy that holds it longer is stuck or stopped.
inline constexpr std::chrono::milliseconds IniSperrWartezeit{1000};

// A value could not be written. The message names the settings file with its
// full path and is UTF-8 text.
class EIniSchreibfehler : public std::runtime_error {
public:
    explicit EIniSchreibfehler(const std::string& pfad);
    const std::string& Pfad() const { return pfad_; }

private:
    std::string pfad_;
};

// The system calls the settings file uses. Tests replace single calls to make
// them fail; everything else uses PosixDateioperationen(). Each returns what the
// system call returns and leaves errno set on failure.
class TDateioperationen {
public:
    virtual ~TDateioperationen() = default;
    virtual int Oeffnen(const char* pfad, int flags, mode_t rechte);
    virtual ssize_t Lesen(int fd, void* puffer, std::size_t anzahl);
    virtual ssize_t Schreiben(int fd, const void* puffer, std::size_t anzahl);
    virtual int Status(int fd, struct stat* status);
    virtual int RechteSetzen(int fd, mode_t rechte);
    // Exclusive advisory lock, without waiting: fails with EWOULDBLOCK while
    // another holds it.
    virtual int Sperren(int fd);
    virtual int Sync(int fd);
    virtual int Schliessen(int fd);
    virtual int Umbenennen(const char* alt, const char* neu);
    virtual int Loeschen(const char* pfad);
};

TDateioperationen& PosixDateioperationen();

// True when something other than a folder exists under that name.
bool IniDateiVorhanden(const std::string& pfad);

// One value of a save: asked for only when it is written (or when the file's
// size must be known beforehand, see TIniFile::WerteSchreiben).
struct TIniEintrag {
    std::string_view Abschnitt;
    std::string_view Schluessel;
    std::function<std::int32_t()> Wert;
};

// What reading a settings file found.
enum class TIniLesestand { Gelesen, Fehlt, Fehler };

// One settings file, opened for one load or one save.
//
// Reading never fails: a missing file, one that cannot be read, or one larger
// than IniDateiGroesseMax, reads as a file without any key. The file is read
// once per object: at the first ReadInteger, or at the first WriteInteger once
// the lock is held.
//
// Each WriteInteger replaces the whole file: it changes the one value in the
// text read, writes a new file beside it (".<name>.neu-XXXXXX"), flushes it to disk,
// renames it over the file and flushes the folder. A crash at any moment leaves
// the old or the new file, never a mix; an existing file keeps its permissions
// (and, where we may, its owner), a new one gets 0666 less the umask. A file
// reached through a symbolic link is written where the link points, and the
// link stays (a link that points nowhere is replaced by the file).
//
// Writers are serialised by an advisory lock (flock) on the file's folder: the
// folder survives the renames, where a lock on the file itself would stay with
// the replaced file and let a second writer read a stale copy. The lock is
// taken at the first WriteInteger and held until the object is released, so
// the values of one save reach the file together and another copy's save comes
// wholly before or after. So open one object per save and release it before
// the next: a second object writing to the same folder while the first still
// holds the lock would wait for it, in the same process too. A lock that stays
// taken for IniSperrWartezeit fails the write. Where the file system has no
// such locks (NFS gives them only for files open for writing), or the folder
// may be written but not opened (no read permission), writing goes on without
// one.
//
// A file that cannot be read, or is larger than IniDateiGroesseMax, is never
// written: its other lines would be lost. Nor is a file written larger than
// IniDateiGroesseMax (a file with LF line ends grows by a byte for each line
// written): it could not be read back.
//
// On any failure the earlier file stays as it was, the new file is removed and
// EIniSchreibfehler is raised; values written before stay written. Only when
// flushing the folder fails after the rename does the error come with the new
// value already in place.
class TIniFile {
public:
    explicit TIniFile(std::string pfad, TDateioperationen& ops = PosixDateioperationen());
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    const std::string& FileName() const { return pfad_; }

    std::int32_t ReadInteger(std::string_view abschnitt, std::string_view schluessel,
                             std::int32_t vorgabe) const;
    void WriteInteger(std::string_view abschnitt, std::string_view schluessel, std::int32_t wert);
    // A value as text (as read by the file's rules, quotes taken off); empty
    // optional when the section or the key is missing.
    std::optional<std::string> ReadString(std::string_view abschnitt,
                                          std::string_view schluessel) const;
    // Writes a text value as WriteInteger writes a number. The text must be a
    // plain ASCII word without blanks at its ends, quotes or line ends.
    void WriteString(std::string_view abschnitt, std::string_view schluessel,
                     std::string_view wert);

    // One save: the values written one after the other as WriteInteger writes
    // them, each asked for just before it is written, so that a failure stops
    // at that value. A save that would make the file larger than
    // IniDateiGroesseMax writes none of them and raises EIniSchreibfehler.
    void WerteSchreiben(const std::vector<TIniEintrag>& eintraege);

private:
    void Sperren();
    void AlteNeuDateienLoeschen() const;
    void Laden() const;

    std::string pfad_;    // as given; the error names it
    std::string ziel_;    // the file really written (links followed)
    std::string ordner_;  // its folder
    std::string name_;    // its name in that folder
    TDateioperationen& ops_;
    int ordnerFd_ = -1;
    bool sperreVersucht_ = false;
    bool gesperrt_ = false;
    // The file as read once, and what became of it.
    mutable bool geladen_ = false;
    mutable TIniLesestand stand_ = TIniLesestand::Fehlt;
    mutable std::string inhalt_;
    mutable struct stat status_ {};
};
