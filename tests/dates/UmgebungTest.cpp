// The settings of the process come from the locale the environment selects.
// CTest runs this program with LC_ALL=de_DE.UTF-8; the test never changes the
// environment itself.
#include <gtest/gtest.h>

#include <locale.h>

#include <cstdlib>
#include <string>

#include "dates/Datum.h"

namespace {

TEST(Umgebung, ErsteBenutzungLiestDieLocaleDerUmgebung) {
    const char* lcAll = std::getenv("LC_ALL");
    if (lcAll == nullptr || std::string(lcAll) != "de_DE.UTF-8") {
        GTEST_SKIP() << "braucht LC_ALL=de_DE.UTF-8 (setzt CTest)";
    }
    const locale_t loc = newlocale(LC_TIME_MASK, "de_DE.UTF-8", static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0)) {
        GTEST_SKIP() << "Locale de_DE.UTF-8 ist nicht installiert (in /etc/locale.gen eintragen, "
                        "locale-gen)";
    }
    freelocale(loc);

    // The first use fills the settings without any call to read them.
    const TDatumseinstellungen& e = Datumseinstellungen();
    EXPECT_EQ(e.Datumstrenner, ".");
    EXPECT_EQ(e.KurzesDatumsmuster, "dd.mm.yyyy");
    EXPECT_EQ(e.LangeMonatsnamen[3], "März");
    EXPECT_EQ(e.KurzeTagesnamen[1], "So");
    EXPECT_EQ(DatumZuText(16587), "30.05.1945");
    EXPECT_EQ(TextZuDatum("30.05.1945"), 16587);

    const TDatumseinstellungen ausUmgebung = DatumseinstellungenAusLocale("");
    EXPECT_EQ(ausUmgebung.KurzesDatumsmuster, "dd.mm.yyyy");
    EXPECT_EQ(ausUmgebung.LangeTagesnamen, e.LangeTagesnamen);

    DatumseinstellungenSetzen(TDatumseinstellungen::Rueckfall());
    EXPECT_EQ(Datumseinstellungen().KurzesDatumsmuster, "m/d/yy");
    DatumseinstellungenLesen();
    EXPECT_EQ(Datumseinstellungen().KurzesDatumsmuster, "dd.mm.yyyy");
    EXPECT_EQ(Datumseinstellungen().Datumstrenner, ".");
}

}  // namespace
