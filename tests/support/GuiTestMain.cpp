// The window tests run headless unless the environment names a platform; the
// platform must be chosen before the application object exists.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/zugang/Zugaenglichkeit.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication anwendung(argc, argv);
    // The program's accessibility interfaces, as the program installs them.
    ZugaenglichkeitEinrichten();
    return RUN_ALL_TESTS();
}
