/*
 * Creates the SNMP session only once, keeping its boot-counter directory alive until the process
 * ends, and restarts the event pump whenever it has stopped.
 */
#include "TestSession.h"

#include "snmp/Session.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

void EnsureTestSession()
{
    static QTemporaryDir* dir = nullptr;  // kept until the process ends
    if (!SessionCreated()) {
        dir = new QTemporaryDir;
        CreateSession(dir->path());
    }
    if (!SnmpEventProcessor.IsRunning())
        SnmpEventProcessor.Start();
}
