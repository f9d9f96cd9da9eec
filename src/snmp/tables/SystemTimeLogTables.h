#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// The dedicated windows of time, log and mail, update files and DHCP relay:
//
//   vendorArc.12.10.1-.3        clock (TCurrentTimeForm): capacity BITS ro, current clock
//                               DateAndTime rw, reset on reboot ro
//   vendorArc.12.10.11.1-.5     network time (TfrmNetwroktime)
//   vendorArc.12.10.12.1-.6     summer time (TfrmSummerTime, three lists): status and
//                               offset; repeating schedule, 6 octets each (week, weekday
//                               as 16 bits, month, hour, minute); annual schedule, 4 octets
//                               each (day, month, hour, minute)
//   vendorArc.12.50.3.1.1       time ranges (TTimeRangeForm), index Range Name
//   vendorArc.12.12.2.1         syslog hosts (TSystemLogServerForm), index 1-4
//   vendorArc.12.29.1.1-.7      SMTP client (TSMTPControlForm); .7 is the send action
//   vendorArc.12.1.2.1.1        update files (TfrmAgentSupportedUpdateFiles); no column 11
//   vendorArc.12.42.3.1.1       DHCP relay servers (TBOOTCtrlTableForm), index interface
//                               name and server address
// The arrays keep the order in which a set request carries the variables.

extern const UISnmpVar CurrentTimeVars[];
extern const UISnmpVar NetworkTimeVars[];
extern const UISnmpVar SummerTimeStatusVars[];
extern const UISnmpVar SummerTimeRepeatVars[];
extern const UISnmpVar SummerTimeAnnualVars[];
extern const UISnmpVar TimeRangeVars[];
extern const UISnmpVar SyslogHostVars[];
extern const UISnmpVar SmtpControlVars[];
extern const UISnmpVar UpdateFileVars[];
extern const UISnmpVar DhcpRelayServerVars[];

// Positions of the variables the windows name.
namespace CurrentTime {
enum : int { Capacity, Clock, ResetOnReboot };
}
namespace NetworkTime {
enum : int { State, Source, Server1, Server2, PollInterval };
}
namespace TimeRange {
enum : int { Name, Days, Start, End, Status };
}
namespace SyslogHost {
enum : int { Index, Address, Facility, Severity, UdpPort, State, RowStatus };
}
namespace SmtpControl {
enum : int { Status, ServerAddress, ServerPort, SelfMailAddress, Subject, Content, SendTest };
}
namespace UpdateFile {
enum : int {
    Index, Description, Address, TransferType, File, LocateId, LoadType, Control, BIncrement, MultipleImageId,
    Ipv6Address
};
}
namespace DhcpRelayServer {
enum : int { Interface, Server, RowStatus };
}
