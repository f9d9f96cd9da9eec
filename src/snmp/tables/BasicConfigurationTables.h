#pragma once

#include "BasicMenuOptions.h"
#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Basic Configuration: Device Management, Time Management > System Time, System Log
// Management > Global Settings, SMTP Management's information and receivers, Cable
// Diagnostics.
//
// Groups designed here:
//
//   vendorArc.11.113.1.4.2.1.3  alarm relay and traps of the device (scalars)
//     .1  Link Down Alarm                 {2 disabled, 3 enabled}                       rw
//     .2  Link Up Alarm                   {2 disabled, 3 enabled}                       rw
//     .3  Power Failure Alarm             {2 disabled, 3 enabled}                       rw
//     .4  Alarm Output                    {1 none, 2 relay, 3 trap, 4 relay-and-trap}   rw
//     .5  Alarm Status                    {1 normal, 2 alarm}                           ro
//   vendorArc.12.10.10          system time (scalars)
//     .1  Current Time                    DisplayString                     ro
//     .2  System Up Time                  DisplayString                     ro
//     .3  System Boot Time                DisplayString                     ro
//     .4  System Time Zone (-779-839)     INTEGER -779..839, minutes to UTC rw
//   vendorArc.12.12.3           system log (scalars; .12.12.2.1 holds the log hosts)
//     .1  System Log State                {2 disabled, 3 enabled}                       rw
//     .2  Save Mode                       {1 on-demand, 2 time-interval, 3 log-trigger} rw
//     .3  Save Time Interval (1-65535 min) INTEGER 1..65535                              rw
//   vendorArc.12.29.2           mail delivery figures (scalars; the settings are .12.29.1)
//     .1  Sent Mails                      Counter32       ro
//     .2  Failed Mails                    Counter32       ro
//     .3  Mails In Queue                  Gauge32         ro
//     .4  Last Sent Time                  DisplayString   ro
//   vendorArc.12.29.3.1.1       mail receivers, index Index, rows created by the user
//     .1  Index                           INTEGER 1..8    index
//     .2  Mail Receiver Address           DisplayString (1..64) rc
//     .3  Row Status                      RowStatus       rc
//   vendorArc.12.58.1.1.1       cable diagnostics, index Port (copper pairs 1 to 4)
//     .1  Port                            INTEGER 1..28   index
//     .2  Action                          {1 none, 2 start}  rw (reads none)
//     .3  Link Status                     {1 link-up, 2 link-down}  ro
//     .4, .6, .8, .10  Pair n Status      {1 ok, 2 open, 3 short, 4 crosstalk, 5 unknown,
//                                          6 no-cable, 7 not-supported}  ro
//     .5, .7, .9, .11  Pair n Length (m)  INTEGER         ro (0: not measured)
//     .12 Cable Length (m)                INTEGER         ro

// Kind 0.
extern const UISnmpVar AlarmLinkSettingsVars[];
extern const UISnmpVar SystemTimeVars[];
extern const UISnmpVar SystemLogGlobalVars[];
extern const UISnmpVar SmtpInformationVars[];
extern const KvOptionList AlarmOutputOptions;
extern const KvOptionList AlarmStatusOptions;
extern const KvOptionList LogSaveModeOptions;

// Kind 3, one index column; rows created and destroyed through the status column at
// position 2.
extern const UISnmpVar SmtpMailReceiverVars[];

// Kind 3, one index column (the port); a test starts when Action is written.
extern const UISnmpVar CableDiagnosticsVars[];
extern const KvOptionList CableTestActionOptions;
extern const KvOptionList LinkStatusOptions;
extern const KvOptionList CablePairStatusOptions;
