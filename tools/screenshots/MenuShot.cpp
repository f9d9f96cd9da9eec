/*
 * Opens a window through the main window's menu and grabs it from inside that window's modal loop.
 * Function-local statics start the simulator once per program, so every call reuses its port and
 * files. Each call builds a new main window, polls for the active modal dialog every 20 ms, and
 * closes all modal windows after 20 s.
 */
#include "MenuShot.h"

#include "ModuleAgainstSim.h"

#include "app/MainFormUnit.h"
#include "app/ProcessEntry.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <cstdio>

QImage ShotFromMenu(const QString& itemName, const std::function<bool(QDialog*)>& ready,
                    const std::function<QImage(QDialog*)>& grab)
{
    static ModuleAgainstSim sim;
    static const bool started = sim.Start();
    if (!started)
        return {};
    InitApplication();
    TMainForm form(sim.Arguments());
    QAction* item = form.menuItem(itemName);
    if (!item) {
        std::fprintf(stderr, "the menu has no item %s\n", qPrintable(itemName));
        return {};
    }
    QImage image;
    QTimer grabber;
    grabber.setInterval(20);
    QObject::connect(&grabber, &QTimer::timeout, [&] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!window || !ready(window))
            return;
        grabber.stop();
        image = grab(window);
        window->reject();
    });
    grabber.start();
    // Nothing waits for ever: every modal window goes after the time limit.
    QTimer::singleShot(20000, &form, [] {
        while (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    // Returns only when the modal window has closed; image stays null if the time limit closed it
    // first.
    item->trigger();
    return image;
}
