// The small windows of the system area that no menu entry opens: the progress window and
// the DHCP relay window's dialog for a new server.
#include "Screenshot.h"

#include "windows/system/BOOTCtrlTableForm.h"
#include "windows/system/NewBootpCtrlForm.h"
#include "windows/system/ProgressForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

TRX_SCREENSHOT("progress", "Progress window of the test mail, a third of the way", [] {
    TProgressForm form;
    form.ProgressTimer->stop();
    form.setWindowTitle(QStringLiteral("Send the mail Progress"));
    form.LB_Prompt->setText(QStringLiteral("Send the mail is doing..."));
    form.ProgressBar->setValue(25);
    return GrabWindow(form);
});

TRX_SCREENSHOT("dhcp-relay-new", "New DHCP Relay Control Entry dialog", [] {
    TBOOTCtrlTableForm window;
    TNewBootpCtrlForm& dialog = *window.NewBootpCtrlForm;
    dialog.setWindowTitle(QStringLiteral("New DHCP Control: 127.0.0.1"));
    dialog.show();
    dialog.Edit2->setText(QStringLiteral("192.0.2.70"));
    return GrabWindow(dialog);
});
