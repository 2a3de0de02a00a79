// Test main for widget tests: a QApplication (offscreen) around GoogleTest, with
// the per-user settings in a temporary folder of their own and no session bus,
// so that no test reaches the desktop's secret store unless it starts its own.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir setari;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(setari.path()));
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    QApplication aplicatie(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
