// Windows that need no agent: the about box, the waiting window, the port grid.
#include "Screenshot.h"

#include "app/AboutUnit.h"
#include "panel/ModelIconArt.h"
#include "panel/PortUitFormUnit.h"
#include "platform/ListView.h"
#include "views/GUIWaitingFormUnit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

// The about box is grabbed without calling show() first; the other pictures in this file that
// depend on state set after construction show the form before changing it.
TRX_SCREENSHOT("about", "About box", [] {
    TAboutForm form;
    return GrabWindow(form);
});

TRX_SCREENSHOT("about-build", "About box after Shift+Alt+F3 on OK", [] {
    TAboutForm form;
    form.show();
    // sendEvent delivers the Shift+Alt+F3 press to the OK button at once, so the box has already
    // reacted when GrabWindow runs on the next line.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F3, Qt::ShiftModifier | Qt::AltModifier);
    QCoreApplication::sendEvent(form.BT_Ok, &press);
    return GrabWindow(form);
});

TRX_SCREENSHOT("model-icons", "The five model icons, drawn for ratio 1 and for ratio 3", [] {
    const QStringList& models = ModelIconArt::Models();
    // Each model gets a 104-pixel column (a 96-pixel large icon plus an 8-pixel gap) after an
    // 8-pixel margin, so five models give a sheet 528 wide; 148 tall fits the small row at y 8 and
    // the 96-pixel row from y 44 to 140, plus 8.
    QImage sheet(int(models.size()) * 104 + 8, 148, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xf0, 0xf0, 0xf0));
    QPainter p(&sheet);
    for (int i = 0; i < models.size(); ++i) {
        p.drawPixmap(8 + i * 104, 8, ModelIconArt::Icon(models[i], 1));
        p.drawPixmap(QRect(8 + i * 104, 44, 96, 96), ModelIconArt::Icon(models[i], 3));
    }
    return sheet;
});

TRX_SCREENSHOT("waiting", "Waiting window part-way", [] {
    TGUIWaitingForm form;
    form.show();
    // With the timer stopped, only the six direct ticks below advance the window, so every run
    // draws the same stage.
    form.Timer1->stop();
    for (int i = 0; i < 6; ++i)
        form.Timer1Timer();
    return GrabWindow(form);
});

TRX_SCREENSHOT("port-grid", "Port selection grid: Unit1, TRX-5504L, some ports ticked", [] {
    TPortUitForm form;
    form.AddUnit("Unit1", 1, 64, 12, false);
    form.ShowUnit("1", "TRX-5504L", TPortUitForm::ModelPortCount("TRX-5504L"));
    // These are zero-based positions in portBoxes up to 27, so ShowUnit must have created at least
    // 28 boxes for the model shown.
    for (int k : {0, 1, 2, 7, 12, 23, 24, 27})
        form.portBoxes[k]->setChecked(true);
    return GrabWindow(form);
});

TRX_SCREENSHOT("list-menu", "Context menu that every list has: Copy, Export CSV...", [] {
    ListView list;
    QMenu menu;
    // The menu takes the list's own actions, so the picture shows whatever actions ListView
    // installs on itself.
    menu.addActions(list.actions());
    return GrabWindow(menu);
});
