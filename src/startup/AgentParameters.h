#pragma once

#include <QString>

// The fourteen parameter texts of the main window: the agent parameters in the form in
// which they were given on the command line or in the per-agent configuration file. They
// start empty; the viewer launch passes them on unchanged and Address is the caption.
struct AgentParameters {
    QString Address;
    QString ReadCommunity;
    QString WriteCommunity;
    QString AgentPort;
    QString Version;
    QString SecurityName;
    QString AuthPassword;
    QString PrivPassword;
    QString AuthProtocol;
    QString PrivProtocol;
    QString ContextEngineID;
    QString SecurityLevel;
    QString ContextName;
    QString SecurityModel;
};
