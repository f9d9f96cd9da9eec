// The main window as the user first sees it: started against a trxsim (beside this
// program) through a per-agent file, its front panel polled until the LEDs are lit.
#include "ModuleAgainstSim.h"
#include "Screenshot.h"

#include "app/MainFormUnit.h"
#include "app/ProcessEntry.h"
#include "binding/KvSNMPRequest2Leds.h"
#include "panel/PanelTRX5504LFormUnit.h"
#include "platform/Application.h"

#include <QThread>

namespace {

QImage MainWindow()
{
    ModuleAgainstSim sim;
    if (!sim.Start())
        return {};

    QImage image;
    {
        InitApplication();
        TMainForm form(sim.Arguments());
        form.show();
        const auto start = TickCount();
        while (!form.currentPanel() && TickCount() - start < 15000) {
            ProcessMessages();
            QThread::msleep(5);
        }
        // Past the LED read and its blinking: every lit LED shows its colour.
        while (TickCount() - start < 2500) {
            ProcessMessages();
            QThread::msleep(5);
        }
        if (TPanelTRX5504LForm* panel = form.currentPanel()) {
            if (panel->ledBinding())
                panel->ledBinding()->StopPolling();
            // StopPolling darkens the LEDs; read once more and let the blinking end.
            if (panel->ledBinding()) {
                panel->ledBinding()->ReadVariables();
                const auto again = TickCount();
                while (TickCount() - again < 1000) {
                    ProcessMessages();
                    QThread::msleep(5);
                }
            }
        }
        image = WithCaption(form.grab().toImage(), form.windowTitle());
        form.close();
    }

    return image;
}

} // namespace

TRX_SCREENSHOT("main-window", "Main window against trxsim: menu, front panel with lit LEDs, status bar", &MainWindow);
