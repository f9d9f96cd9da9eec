#pragma once

// A small per-port table on its own simulator: eight ports whose "State" and "Limit" can be
// written, where Limit must stay below the port's read-only "Cap" (port 3 has a low cap,
// so the device refuses a high limit there), and a MAC address column that can be written too.

#include "ViewTestDriver.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "platform/ListView.h"
#include "support/SimFixture.h"
#include "support/WaitFor.h"
#include "views/ConfigFormUnit.h"
#include "views/ListViewPanel.h"
#include "views/MsgPanel.h"
#include "views/SNMPListViewPanel.h"

#include <QFile>
#include <QTemporaryDir>

#define PORT_TABLE "1.3.6.1.4.1.32473.99.20.1.1."

inline const UISnmpVar kPortTable[] = {
    {PORT_TABLE "1", "Port", Syntax::Integer, Access::Index | Access::Read},
    {PORT_TABLE "2", "State", Syntax::Integer, Access::ReadWrite},
    {PORT_TABLE "3", "Limit", Syntax::Integer, Access::ReadWrite},
    {PORT_TABLE "4", "Cap", Syntax::Integer, Access::Read},
    {PORT_TABLE "5", "Station", Syntax::MacAddress, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

constexpr int kPorts = 8;
constexpr int kLowCapPort = 3;

class PortTableTest : public SimTest {
public:
    // The data file (its rules beside it), written once.
    static QString SuiteData()
    {
        static QTemporaryDir dir;
        const QString base = dir.filePath("ports");
        QFile data(base + ".snmprec");
        if (data.open(QIODevice::WriteOnly)) {
            for (int p = 1; p <= kPorts; ++p) {
                const QByteArray n = QByteArray::number(p);
                data.write(PORT_TABLE "1." + n + "|2|" + n + "\n");
                data.write(PORT_TABLE "2." + n + "|2|1\n");
                data.write(PORT_TABLE "3." + n + "|2|5\n");
                data.write(PORT_TABLE "4." + n + "|2|" + (p == kLowCapPort ? "10" : "1000") + "\n");
                data.write(PORT_TABLE "5." + n + "|4x|0011223344" + QByteArray::number(0x50 + p, 16) + "\n");
            }
        }
        data.close();
        // Limit stays below Cap.
        QFile rules(base + ".rules");
        if (rules.open(QIODevice::WriteOnly)) {
            rules.write("1.3.6.1.4.1.32473.99.20.1.1|entry|i\n");
            rules.write(PORT_TABLE "2|rw|2\n");
            rules.write(PORT_TABLE "3|rw|2|below:" PORT_TABLE "4\n");
            rules.write(PORT_TABLE "5|rw|4x|size:6\n");
        }
        rules.close();
        return base + ".snmprec";
    }
    static void SetUpTestSuite() { StartSuiteSim({.dataFiles = {SuiteData()}}); }

protected:
    // The view of the table as the catalog makes a plain table view.
    TSNMPListViewPanel* OpenView(TConfigForm& form)
    {
        form.setWindowTitle("Port Table: 127.0.0.1");
        auto* binding = new KvSNMPRequest2Edits(&form);
        binding->request.Vars.Assign(KvSNMPVarList(kPortTable, 3, 1));
        TSNMPListViewPanel* panel = form.SetListView(binding, -1, QString(), -1, QString());
        form.show();
        ListView* list = panel->ListViewPanel()->listView();
        EXPECT_TRUE(WaitFor([&] { return Idle(panel) && list->ItemCount() == kPorts; }));
        return panel;
    }
    static bool Idle(TSNMPListViewPanel* panel)
    {
        return panel->Binding() && !panel->Binding()->busy() && panel->MsgPanel()->Text().startsWith("Get: Ok!");
    }
    // The column of the list that shows the variable.
    static int Column(TSNMPListViewPanel* panel, int variable)
    {
        for (int c = 0; c < panel->ListViewPanel()->listView()->ColumnCount(); ++c) {
            if (panel->Binding()->ColumnVariable(c) == variable)
                return c;
        }
        return -1;
    }
    QString Value(int column, int port) const
    {
        return Sim().Get(QStringLiteral(PORT_TABLE "%1.%2").arg(column).arg(port));
    }
};
