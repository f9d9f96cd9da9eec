// Shared main of the test programs: an offscreen Qt application, a private settings
// store, then GoogleTest.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tests never read or create a real settings store.
    QTemporaryDir settingsDir;
    if (qEnvironmentVariableIsEmpty("TRX_SETTINGS_FILE"))
        qputenv("TRX_SETTINGS_FILE", QDir(settingsDir.path()).filePath("settings.ini").toUtf8());
    // Nor the user's own configuration (the readable-values switch lives there).
    qputenv("XDG_CONFIG_HOME", QDir(settingsDir.path()).filePath("config").toUtf8());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
