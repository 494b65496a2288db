// The window tests run headless unless the environment names a platform; the
// platform must be chosen before the application object exists.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication anwendung(argc, argv);
    return RUN_ALL_TESTS();
}
