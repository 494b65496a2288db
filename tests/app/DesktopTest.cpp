#include "app/Desktop.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QWidget>
#include <optional>
#include <string>

namespace {

// Sets or removes an environment variable for one test and restores it after.
class Umgebung {
public:
    Umgebung(const char* name, std::optional<std::string> wert)
        : name_(name),
          vorher_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {
        Setzen(wert ? std::optional(QByteArray::fromStdString(*wert)) : std::nullopt);
    }
    ~Umgebung() { Setzen(vorher_); }
    Umgebung(const Umgebung&) = delete;
    Umgebung& operator=(const Umgebung&) = delete;

private:
    void Setzen(const std::optional<QByteArray>& wert) {
        if (wert) {
            qputenv(name_, *wert);
        } else {
            qunsetenv(name_);
        }
    }
    const char* name_;
    std::optional<QByteArray> vorher_;
};

TEST(X11BevorzugenTest, VerlangtX11NurUnterWaylandMitXDisplayUndOhneGenanntePlattform) {
    using W = std::optional<std::string>;
    struct Fall {
        W display, wayland, vorher, nachher;
    };
    const Fall faelle[] = {
        {":0", "wayland-0", std::nullopt, "xcb;wayland"},  // XWayland in a Wayland session
        {":0", "wayland-0", "", "xcb;wayland"},            // an empty variable names nothing
        {":0", "wayland-0", "wayland", "wayland"},         // the user's choice stays
        {":0", "wayland-0", "offscreen", "offscreen"},
        {":0", std::nullopt, std::nullopt, std::nullopt},         // an X11 session: Qt's own choice
        {std::nullopt, "wayland-0", std::nullopt, std::nullopt},  // no XWayland
        {"", "wayland-0", std::nullopt, std::nullopt},
        {":0", "", std::nullopt, std::nullopt},
    };
    for (const Fall& f : faelle) {
        Umgebung display("DISPLAY", f.display);
        Umgebung wayland("WAYLAND_DISPLAY", f.wayland);
        Umgebung plattform("QT_QPA_PLATFORM", f.vorher);
        X11Bevorzugen();
        const W nachher = qEnvironmentVariableIsSet("QT_QPA_PLATFORM")
                              ? W(qgetenv("QT_QPA_PLATFORM").toStdString())
                              : std::nullopt;
        EXPECT_EQ(nachher, f.nachher) << "DISPLAY=" << f.display.value_or("(unset)")
                                      << " WAYLAND_DISPLAY=" << f.wayland.value_or("(unset)")
                                      << " QT_QPA_PLATFORM=" << f.vorher.value_or("(unset)");
    }
}

TEST(DesktopEinbindenTest, JedesFensterBekommtDasSymbolInJederGezeichnetenGroesse) {
    DesktopEinbinden(*qGuiApp);
    QWidget fenster;  // a window made later, as the year window is
    const QIcon symbol = fenster.windowIcon();
    for (const int groesse : {16, 32, 48, 64}) {
        const QSize soll(groesse, groesse);
        EXPECT_TRUE(symbol.availableSizes().contains(soll)) << groesse << " px is not drawn";
        // The small sizes are drawn pixel by pixel: the window shows that
        // picture, not a larger one scaled down.
        // Compared premultiplied, as a pixmap holds them.
        const auto format = QImage::Format_ARGB32_Premultiplied;
        const QImage gezeigt = symbol.pixmap(soll).toImage().convertToFormat(format);
        const QImage gezeichnet =
            QImage(QStringLiteral(":/symbol/tagora-%1.png").arg(groesse)).convertToFormat(format);
        EXPECT_FALSE(gezeichnet.isNull()) << groesse << " px is missing from the program";
        EXPECT_TRUE(gezeigt == gezeichnet) << groesse << " px: the window shows another picture";
    }
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(TAGORA_DESKTOP_NAME));
}

}  // namespace
