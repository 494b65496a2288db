// What the program checks of its environment before Qt starts: the scale
// factors Qt would take from it, and whether Qt finds a display to show the
// windows on.
#pragma once

#include <string>

// The exit code when there is no display the program can use.
inline constexpr int EndeOhneAnzeige = 3;

// The range of scale factors the windows can be shown at: below, the fonts
// are unreadable (and Qt draws factors below 1 wrongly); above, one window is
// larger than most screens and its backing store takes gigabytes.
inline constexpr double MassstabMin = 0.5;
inline constexpr double MassstabMax = 8.0;

// What becomes of QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS (null: not set).
// A variable is dropped when a factor that Qt would take from it (Qt reads the
// numbers itself and skips what it cannot read) is no finite number, when the
// global factor lies outside MassstabMin to MassstabMax, or when a screen's
// factor (never below 1 in Qt) times the global one exceeds MassstabMax. At 0
// or below Qt shows no window at all, or one of negative size.
struct TMassstabUrteil {
    bool ScaleFactorWeg = false;
    bool ScreenScaleFactorsWeg = false;
    std::string Warnung;  // German lines for standard error, one per variable dropped
};
TMassstabUrteil MassstaebeBeurteilen(const char* scaleFactor, const char* screenScaleFactors);

// Applies the judgement to this process's environment: unsets what is
// dropped and writes the warning to standard error. Before the application
// object exists.
void MassstaebePruefen();

// The message when Qt finds no platform it can start: which display the
// program needs, and what the environment said. platform: QT_QPA_PLATFORM as
// the user set it; display, wayland: DISPLAY and WAYLAND_DISPLAY; null when not set.
std::string AnzeigeFehltMeldung(const char* platform, const char* display, const char* wayland);

// Wraps the construction of the application object. Qt's messages about its
// platform are held back meanwhile; when Qt finds no platform it can use
// (where it would abort with its own English message), the program writes
// AnzeigeFehltMeldung to standard error and ends with EndeOhneAnzeige. Once
// Aufheben() is called, the messages held back are passed on.
class TAnzeigeWaechter {
public:
    // Create it before the program sets QT_QPA_PLATFORM itself: the message
    // speaks of what the user set.
    TAnzeigeWaechter();
    ~TAnzeigeWaechter();
    TAnzeigeWaechter(const TAnzeigeWaechter&) = delete;
    TAnzeigeWaechter& operator=(const TAnzeigeWaechter&) = delete;

    void Aufheben();
};
