// Shared main of the test programs: an offscreen Qt application, a private settings
// store, then GoogleTest.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen screen is a laptop's 1366 x 768 at 96 dpi (not the plugin's 800 x 600):
    // windows are tested on the smallest screen the module is used on.
    QTemporaryDir screenDir;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screenDir.isValid()) {
        const QString config = QDir(screenDir.path()).filePath("screen.json");
        QFile file(config);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768,)"
                       R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            file.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toUtf8());
        }
    }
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
