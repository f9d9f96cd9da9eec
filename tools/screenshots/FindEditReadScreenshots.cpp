// The menu search box, a bulk edit under way and a list with readable values, each as the
// main window's menu opens it against trxsim.
#include "MenuShot.h"
#include "Screenshot.h"

#include "app/MenuSearch.h"
#include "platform/Application.h"
#include "platform/ListView.h"
#include "values/ReadableValues.h"
#include "views/BulkEditUnit.h"
#include "views/ConfigFormUnit.h"
#include "views/ListViewPanel.h"
#include "views/SNMPListViewPanel.h"

#include <QDialog>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>

namespace {

QImage MenuSearchShot()
{
    // The ready check types the search text itself and answers true, so the picture is taken after
    // the search has filtered.
    return ShotFromMenu(
        QStringLiteral("FindinMenu1"),
        [](QDialog* window) {
            auto* box = qobject_cast<TMenuSearchForm*>(window);
            if (!box)
                return false;
            box->edFind()->setText(QStringLiteral("port security"));
            ProcessMessages();
            return true;
        },
        [](QDialog* window) { return WithCaption(window->grab().toImage(), window->windowTitle()); });
}

// Gives null when the window has no list panel, so callers check it before use.
ListView* ListOf(QDialog* window)
{
    auto* panel = window->findChild<TSNMPListViewPanel*>();
    return panel ? panel->ListViewPanel()->listView() : nullptr;
}

QImage BulkEditShot()
{
    // It waits for at least five rows because the picture selects rows 0 to 4 without checking
    // them.
    return ShotFromMenu(
        QStringLiteral("PortSecurityControl1"),
        [](QDialog* window) {
            auto* view = qobject_cast<TConfigForm*>(window);
            return view && view->HasRead() && ListOf(window) && ListOf(window)->ItemCount() >= 5;
        },
        [](QDialog* window) {
            ListView* list = ListOf(window);
            for (int row = 0; row < 5; ++row)
                list->topLevelItem(row)->setSelected(true);
            // The progress window as the run shows it over the view, two rows written.
            TBulkEditProgress progress(window, window->windowTitle() + QStringLiteral(" (Edit 5 rows)"), 5);
            progress.ShowRow(2, QStringLiteral("Port 3"));
            progress.RowDone(2);
            progress.show();
            progress.adjustSize();
            ProcessMessages();
            QImage image = window->grab().toImage();
            const QImage over = progress.grab().toImage();
            QPainter painter(&image);
            // The progress grab is pasted centred over the view. The frame is shrunk by one pixel
            // so its pen stays inside the pasted area.
            const QPoint at((image.width() - over.width()) / 2, (image.height() - over.height()) / 2);
            painter.drawImage(at, over);
            painter.setPen(Qt::darkGray);
            painter.drawRect(QRect(at, over.size()).adjusted(0, 0, -1, -1));
            painter.end();
            progress.hide();
            return WithCaption(image, window->windowTitle());
        });
}

// Pointing XDG_CONFIG_HOME at a temporary folder keeps the switched-on setting out of the user's
// configuration.
QImage ReadableValuesShot()
{
    // The switch on for this picture only, in a configuration folder of its own.
    QTemporaryDir config;
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    ReloadReadableValuesSetting();
    SetReadableValuesShown(true);
    const QImage image = ShotFromMenu(
        QStringLiteral("AggregatorTable1"),
        [](QDialog* window) {
            auto* view = qobject_cast<TConfigForm*>(window);
            return view && view->HasRead();
        },
        [](QDialog* window) {
            if (ListView* list = ListOf(window)) {
                // Columns are widened for the readable texts and the first row is selected.
                list->FitAutoColumns();
                list->SetSelected(0);
            }
            ProcessMessages();
            return WithCaption(window->grab().toImage(), window->windowTitle());
        });
    // The old value is restored, or unset if there was none, before reloading, so later pictures
    // see the user's own setting.
    if (saved.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", saved);
    ReloadReadableValuesSetting();
    return image;
}

} // namespace

// Each picture is registered by its name and description.
TRX_SCREENSHOT("menu-search", "Tools > Find in Menu... with \"port security\" typed", &MenuSearchShot);
TRX_SCREENSHOT("bulk-edit", "Port Security Control: five rows edited together, the run under way", &BulkEditShot);
TRX_SCREENSHOT("readable-values", "Aggregator Table with Tools > Readable values on", &ReadableValuesShot);
