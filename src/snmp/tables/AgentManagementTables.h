#pragma once

#include "BasicMenuOptions.h"
#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Basic Configuration > Agent Management (and Save Changes, which writes the same "Save"
// object as Basic Management).
//
// Groups of the vendor's common MIB designed here (vendorArc.12.1.1 and .12.1.2 hold
// further groups: .12.1.1.2.1 MIB capabilities, .12.1.2.1.1 update files, .12.1.2.10-.12
// the action scalars):
//
//   vendorArc.12.1.1            agent information (scalars)
//     .1  Firmware Version            DisplayString   ro
//     .3  Hardware Version            DisplayString   ro
//     .4  Boot PROM Version           DisplayString   ro
//     .5  System MAC Address          MacAddress      ro
//     .7  Serial Number               DisplayString   ro
//     .11 Device Type                 DisplayString   ro
//   vendorArc.12.1.1.6          CPU utilization in percent (scalars)
//     .1  Five Seconds (%)            INTEGER 0..100  ro
//     .2  One Minute (%)              INTEGER 0..100  ro
//     .3  Five Minutes (%)            INTEGER 0..100  ro
//   vendorArc.12.1.1.8.1        port utilization, index Port
//     .1  Port                        INTEGER 1..28   index
//     .2  TX (Frames/s)               Gauge32         ro
//     .3  RX (Frames/s)               Gauge32         ro
//     .4  Utilization (%)             INTEGER 0..100  ro
//   vendorArc.12.1.1.9.1        DRAM, index Unit      vendorArc.12.1.1.10.1  flash, index Unit
//     .1  Unit                        INTEGER         index
//     .2  Total DRAM / Flash (KB)     Gauge32         ro
//     .3  Used DRAM / Flash (KB)      Gauge32         ro
//     .4  Utilization (%)             INTEGER 0..100  ro
//   vendorArc.12.1.2.7.1        firmware images, index Image ID (the update files'
//                               "Multiple Image Control ID")
//     .1  Image ID                    INTEGER 1..2    index
//     .2  Version                     DisplayString   ro
//     .3  Size (Bytes)                Gauge32         ro
//     .4  Update Time                 DisplayString   ro
//     .5  From                        DisplayString   ro
//     .6  User                        DisplayString   ro
//     .7  Boot Up Image               {1 yes, 2 no}   rw
//   vendorArc.12.1.5            console port (scalars)
//     .1  Baud Rate                   {1 9600, 2 19200, 3 38400, 4 115200}               rw
//     .2  Auto Logout                 {1 never, 2 2-minutes, 3 5-minutes, 4 10-minutes,
//                                      5 15-minutes}                                     rw
//   vendorArc.12.1.2.12.2       gratuitous ARP (scalars; .4 is the table below)
//     .1  Send On IP Interface Status Up   {2 disabled, 3 enabled}  rw
//     .2  Send On Duplicate IP Detected    {2 disabled, 3 enabled}  rw
//     .3  Gratuitous ARP Learning          {2 disabled, 3 enabled}  rw
//     .5  Gratuitous ARP Trap              {2 disabled, 3 enabled}  rw
//     .6  Gratuitous ARP Log               {2 disabled, 3 enabled}  rw
//   vendorArc.12.1.2.12.2.4.1   periodic gratuitous ARP, index IP Interface Name
//     .1  IP Interface Name                DisplayString (1..24)    index
//     .2  Periodical Send Interval (s)     INTEGER 0..65535 (0 off) rw
//     .3  IP Address                       IpAddress                ro

// The agent's MIB capabilities: kind 2, one index column.
extern const UISnmpVar MibCapabilityVars[];
extern const KvOptionList MibCapabilityTypeOptions;

// Basic Management: kind 0, the scalars of vendorArc.12.1.2 and vendorArc.12.1.3.
extern const UISnmpVar BasicManagementVars[];
extern const KvOptionList Rs232PortOptions;
extern const KvOptionList SystemResetOptions;
extern const KvOptionList SaveOptions;
extern const KvOptionList GetIpFromOptions;

// Trusted Host Table: kind 3, one index column; rows are created and destroyed through
// the status column at position 3.
extern const UISnmpVar TrustedHostVars[];

// The action views: kind 0, one read-write INTEGER each.
extern const UISnmpVar SaveChangesVars[];
extern const UISnmpVar ArpClearAllStateVars[];
extern const UISnmpVar FdbClearAllStateVars[];
extern const UISnmpVar DeleteAllTrustedHostVars[];
extern const KvOptionList OtherStartOptions;
extern const KvOptionList NoneStartOptions;

// Kind 0.
extern const UISnmpVar BasicInformationVars[];
extern const UISnmpVar CpuUtilizationVars[];
extern const UISnmpVar ConsoleModeControlVars[];
extern const UISnmpVar GratuitousArpInformationVars[];
extern const KvOptionList BaudRateOptions;
extern const KvOptionList AutoLogoutOptions;

// Kind 2, one index column.
extern const UISnmpVar PortUtilizationVars[];
extern const UISnmpVar DramUtilizationVars[];
extern const UISnmpVar FlashUtilizationVars[];

// Kind 3, one index column, rows edited but not created.
extern const UISnmpVar MultipleImageManagementVars[];
extern const UISnmpVar GratuitousArpVars[];
