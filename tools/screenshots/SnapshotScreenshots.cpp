// The configuration snapshot windows of the Tools menu, opened from the main window
// against the simulator: Save (its outcome), Compare with a snapshot that differs from
// the device in a few places, and Restore's plan for that snapshot.
#include "MenuShot.h"
#include "Screenshot.h"

#include "app/SnapshotWindows.h"
#include "config/ConfigObjects.h"
#include "config/SnapshotReader.h"
#include "platform/Dialogs.h"
#include "platform/ListView.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// A snapshot of the device with three things otherwise: a port's PVID, a VLAN that the
// device has and the snapshot lacks, GVRP.
QString DifferingSnapshot(const QTemporaryDir& dir)
{
    Snapshot s;
    QString error;
    SnapshotReader reader(SessionTarget(false), ConfigObjectSet::Device());
    if (!reader.Read(s, error))
        return {};
    std::vector<SnmpVb> kept;
    for (SnmpVb& vb : s.objects) {
        if (vb.Oid.startsWith(QLatin1String("1.3.6.1.2.1.17.7.1.4.3.1.")) && vb.Oid.endsWith(QLatin1String(".100")))
            continue;
        if (vb.Oid == QLatin1String("1.3.6.1.2.1.17.7.1.4.5.1.1.3"))
            vb.Number = 20;
        if (vb.Oid == QLatin1String("1.3.6.1.2.1.17.7.1.1.5.0"))
            vb.Number = vb.Number == 1 ? 2 : 1;
        kept.push_back(vb);
    }
    s.objects = kept;
    const QString path = dir.filePath(QStringLiteral("switch-20261215.snmprec"));
    return SnapshotFile::Write(path, s, ConfigObjectSet::Device(), error) ? path : QString();
}

QImage Grab(QDialog* window)
{
    return WithCaption(window->grab().toImage(), window->windowTitle());
}

QImage WithSnapshot(const char* item, const char* button)
{
    QTemporaryDir dir;
    bool started = false;
    return ShotFromMenu(
        QString::fromLatin1(item),
        [&](QDialog* window) {
            auto* form = dynamic_cast<TSnapshotBaseForm*>(window);
            if (!form)
                return true;
            if (!started) {
                started = true;
                form->edtSnapshot->setText(DifferingSnapshot(dir));
                window->findChild<QPushButton*>(QLatin1String(button))->click();
            }
            return true;
        },
        Grab);
}

TRX_SCREENSHOT("compare-config", "Tools > Compare Configuration... with a snapshot that differs", [] {
    return WithSnapshot("CompareConfiguration1", "btnCompare");
});

TRX_SCREENSHOT("restore-config", "Tools > Restore Configuration... showing its plan", [] {
    return WithSnapshot("RestoreConfiguration1", "btnPlan");
});

TRX_SCREENSHOT("save-config", "Tools > Save Configuration... after the snapshot", [] {
    QTemporaryDir dir;
    const FileNameAnswerer previous = SetFileNameAnswerer([&dir](const FileDialogRequest& r) {
        return dir.filePath(r.suggestedPath);
    });
    QImage image = ShotFromMenu(QStringLiteral("SaveConfiguration1"), [](QDialog*) { return true; }, Grab);
    SetFileNameAnswerer(previous);
    return image;
});

} // namespace
