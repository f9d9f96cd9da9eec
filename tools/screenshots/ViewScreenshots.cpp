// The generated views against a trxsim that this program starts on a free loopback port:
// an editor view, a list view with rows, its Add dialog and a page view.
#include "Screenshot.h"

#include "binding/KvSNMPRequest2Edits.h"
#include "platform/Application.h"
#include "platform/ListView.h"
#include "snmp/Session.h"
#include "snmp/SessionDefaults.h"
#include "snmp/tables/AgentManagementTables.h"
#include "snmp/tables/PingTables.h"
#include "views/ConfigFormUnit.h"
#include "views/CtrlBtnPanel.h"
#include "views/ListViewPanel.h"
#include "views/MsgPanel.h"
#include "views/SNMPEditorPanel.h"
#include "views/SNMPListViewPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

// One simulator for all the view pictures, stopped when the program ends.
class Simulator {
public:
    // Runs at program exit through the static in Sim(): terminate, kill after 3 s, then wait up to
    // 2 s more.
    ~Simulator()
    {
        if (m_process && m_process->state() != QProcess::NotRunning) {
            m_process->terminate();
            if (!m_process->waitForFinished(3000))
                m_process->kill();
            m_process->waitForFinished(2000);
        }
    }

    // Returns at once while a port is known. Otherwise it starts trxsim with port 0 so it picks a
    // free one; any failure leaves m_port 0, so the next picture tries again.
    bool Ensure()
    {
        if (m_port)
            return true;
        if (!m_dir.isValid())
            return false;
        QDir(m_dir.path()).mkpath(QStringLiteral("state"));
        const QString out = m_dir.filePath(QStringLiteral("trxsim.out"));
        m_process = std::make_unique<QProcess>();
        m_process->setStandardOutputFile(out);
        m_process->setStandardErrorFile(m_dir.filePath(QStringLiteral("trxsim.err")));
        m_process->start(QStringLiteral(TRXSIM_PATH),
                         {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--state-dir"),
                          m_dir.filePath(QStringLiteral("state")), QStringLiteral("--data"),
                          QStringLiteral(TRXSIM_PROFILE)});
        if (!m_process->waitForStarted(5000)) {
            std::fprintf(stderr, "trxsim did not start: %s\n", qPrintable(m_process->errorString()));
            return false;
        }
        static const QRegularExpression ready(QStringLiteral("trxsim: listening on 127\\.0\\.0\\.1:(\\d+)"));
        const auto start = TickCount();
        // Rereads the whole output file for up to 15 s; waitForFinished(10) paces the loop and
        // ends it if the simulator exits first.
        while (TickCount() - start < 15000) {
            QFile f(out);
            if (f.open(QIODevice::ReadOnly)) {
                const auto match = ready.match(QString::fromUtf8(f.readAll()));
                if (match.hasMatch()) {
                    m_port = quint16(match.captured(1).toUInt());
                    break;
                }
            }
            if (m_process->waitForFinished(10))
                break;
        }
        if (!m_port) {
            std::fprintf(stderr, "trxsim did not get ready\n");
            return false;
        }
        // Created only when absent, so a session made earlier in the program is kept.
        if (!SessionCreated())
            CreateSession(m_dir.path());
        if (!SnmpEventProcessor.IsRunning())
            SnmpEventProcessor.Start();
        SessionDefaults.Device.Address = QStringLiteral("127.0.0.1");
        SessionDefaults.Device.Port = m_port;
        // Version 1 is SNMPv2c in SNMP's version numbering.
        SessionDefaults.Security.Version = 1;
        SessionDefaults.Security.ReadCommunity = QStringLiteral("public");
        SessionDefaults.Security.WriteCommunity = QStringLiteral("private");
        SessionDefaults.Timeout = 100;
        return true;
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
};

Simulator& Sim()
{
    static Simulator sim;
    return sim;
}

KvSNMPRequest2Edits* NewBinding(TConfigForm& form, const UISnmpVar* table, int kind, int indexCount)
{
    // Parented to the form, so the binding is deleted with it; kind and indexCount go unchanged to
    // KvSNMPVarList.
    auto* binding = new KvSNMPRequest2Edits(&form);
    binding->request.Vars.Assign(KvSNMPVarList(table, kind, indexCount));
    return binding;
}

// Lets the window read until its status line says so (bounded).
void WaitForRead(TSNMPPanel* panel)
{
    // Polls every 2 ms and gives up after 10 s, after which the picture shows whatever the window
    // has by then.
    const auto start = TickCount();
    // A status line starting with "Get: " is the only sign taken that the read has finished.
    while (!panel->MsgPanel()->Text().startsWith(QStringLiteral("Get: ")) && TickCount() - start < 10000) {
        ProcessMessages();
        QThread::msleep(2);
    }
}

// What the window shows, under a plain title bar with its caption (offscreen windows
// have no frame of their own).
QImage Grab(QWidget& window)
{
    // Ten 5 ms rounds let layout and posted paints run, as GrabWindow does, but the window is
    // neither shown nor hidden here.
    for (int i = 0; i < 10; ++i) {
        ProcessMessages();
        QThread::msleep(5);
    }
    return WithCaption(window.grab().toImage(), window.windowTitle());
}

// Appended to each title so the drawn caption carries the agent's address.
const QString kAgent = QStringLiteral(": 127.0.0.1");

QImage EditorViewShot()
{
    if (!Sim().Ensure())
        return {};
    TConfigForm form;
    form.setWindowTitle(QStringLiteral("Basic Management") + kAgent);
    TSNMPEditorPanel* panel = form.SetEditorView(NewBinding(form, BasicManagementVars, 0, 0));
    panel->SetRowConstraint(4, QStringLiteral("%i{n1x65535l5}"));
    form.show();
    WaitForRead(panel);
    // Clicked after WaitForRead, so the read has run before the box changes.
    form.findChild<QCheckBox*>(QStringLiteral("cbRow3"))->click();
    QImage image = Grab(form);
    form.close();
    return image;
}

// Shared by the list and Add pictures: titles the form, installs the Trusted Host list view, shows
// it and waits for its first read, so callers get a filled table.
TSNMPListViewPanel* TrustedHosts(TConfigForm& form)
{
    form.setWindowTitle(QStringLiteral("Trusted Host Table") + kAgent);
    TSNMPListViewPanel* panel =
        form.SetListView(NewBinding(form, TrustedHostVars, 3, 1), 3, QStringLiteral("createAndGo"), 3,
                         QStringLiteral("destroy"));
    panel->HideEditButton();
    form.show();
    WaitForRead(panel);
    return panel;
}

QImage ListViewShot()
{
    if (!Sim().Ensure())
        return {};
    TConfigForm form;
    TSNMPListViewPanel* panel = TrustedHosts(form);
    // Selects row 1 of the filled table so the picture shows a selected row.
    panel->ListViewPanel()->listView()->SetSelected(1);
    QImage image = Grab(form);
    form.close();
    return image;
}

QImage AddDialogShot()
{
    if (!Sim().Ensure())
        return {};
    TConfigForm form;
    TSNMPListViewPanel* panel = TrustedHosts(form);
    QImage image;
    // The dialog is modal: it is drawn and closed from the event loop it runs.
    QTimer grabber;
    grabber.setInterval(20);
    QObject::connect(&grabber, &QTimer::timeout, [&] {
        // The dialog may be absent or not yet visible on early ticks; the timer tries again every
        // 20 ms.
        QDialog* dialog = panel->OpenDialog();
        if (!dialog || !dialog->isVisible())
            return;
        grabber.stop();
        dialog->findChild<QLineEdit*>(QStringLiteral("edRow0"))->setText(QStringLiteral("4"));
        dialog->findChild<QLineEdit*>(QStringLiteral("edRow1"))->setText(QStringLiteral("192.0.2.44"));
        dialog->findChild<QCheckBox*>(QStringLiteral("cbRow1"))->click();
        image = Grab(*dialog);
        // Closing it with Rejected ends the modal loop, so btnAdd's click returns.
        dialog->reject();
    });
    grabber.start();
    // Time limit: after 15 s any modal window is closed, so the click below returns even if the
    // grabber never fired. With the form as context, the timer is dropped once the form is
    // destroyed.
    QTimer::singleShot(15000, &form, [] {
        while (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    // Blocks until the dialog closes; image stays null if the time limit closed it before a grab.
    panel->CtrlBtnPanel()->btnAdd->click();
    form.close();
    return image;
}

QImage PageViewShot()
{
    if (!Sim().Ensure())
        return {};
    TConfigForm form;
    form.setWindowTitle(QStringLiteral("Ping Control and Trusted Hosts") + kAgent);
    form.SetPageView();
    TSNMPListViewPanel* ping = form.AddListViewPage(QStringLiteral("Ping Control Table"),
                                                    NewBinding(form, PingControlVars, 3, 2), 6,
                                                    QStringLiteral("createAndGo"), 6, QStringLiteral("destroy"));
    ping->HideEditButton();
    form.AddListViewPage(QStringLiteral("Trusted Host Table"), NewBinding(form, TrustedHostVars, 3, 1), 3,
                         QStringLiteral("createAndGo"), 3, QStringLiteral("destroy"));
    // Keeps the width the layout chose and sets the height to 450 pixels.
    form.resize(form.width(), 450);
    form.show();
    // Only the Ping page, added first, is awaited before the grab.
    WaitForRead(ping);
    QImage image = Grab(form);
    form.close();
    return image;
}

} // namespace

// Registered at static initialisation; Sim() starts the simulator only when one of these pictures
// is rendered.
TRX_SCREENSHOT("view-editor", "Generated editor view: Basic Management", EditorViewShot);
TRX_SCREENSHOT("view-list", "Generated list view: Trusted Host Table", ListViewShot);
TRX_SCREENSHOT("view-add", "Add dialog of the Trusted Host Table", AddDialogShot);
TRX_SCREENSHOT("view-pages", "Page view: Ping Control Table and Trusted Host Table", PageViewShot);
