#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Security > SSH > User Control Table and Security > SSL: the SSH users (a table) and the
// two SSL scalar groups of the dedicated windows. The other SSH groups are views
// (AacSshTables.h).
//
// vendorArc.12.6.4.1.1  SSH users (TSSHUserCtrlList), index .1
//   OID        Object                              Type                                  Access
//   .1         UserName                            DisplayString                         index
//   .2         Authtication Mode                   INTEGER {1 hostbased, 2 password,
//                                                  3 publickey}                          rw
//   .3         Host Name                           DisplayString (SIZE 0..32)            rw
//   .4         Host IP                             IpAddress                             rw
// vendorArc.12.7.1  SSL (TSSLManagementForm)
//   .1         Status Admin                        INTEGER {2 disabled, 3 enabled}       rw
//   .2         Cipher Suites                       BITS, one byte: 0x80 RSA-with-RC4-128-MD5,
//                                                  0x40 RSA-with-3DES-EDE-CBC-SHA,
//                                                  0x20 DHE-DSS-with-3DES-EDE-CBC-SHA,
//                                                  0x10 RSA-EXPORT-with-RC4-40-MD5        rw
//   .3         Cache Timeout                       Gauge32 (60-86400 sec)                rw
// vendorArc.12.7.2  certificate download (TCertificateFileForm)
//   .1         Certificate File IP Address         IpAddress (the TFTP server)           rw
//   .2, .3     Certificate File Path, Certificate Key File Path   DisplayString (SIZE 0..64) rw
//   .4         Certificate File Control            INTEGER {1 other, 2 inactive, 3 start,
//                                                  4 delete}: start downloads, delete removes rw
//   .5         Certificate File Show Status        INTEGER {1 none, 2 rsa, 3 dsa}        ro

extern const UISnmpVar SshUserVars[];             // kind 3, one index
extern const UISnmpVar SslManagementVars[];       // kind 0
extern const UISnmpVar CertificateFileVars[];     // kind 0

// Positions of the variables the windows' rules name.
namespace SshUser {
enum : int { UserName, AuthMode, HostName, HostIp };
}
namespace SslManagement {
enum : int { StatusAdmin, CipherSuites, CacheTimeout };
}
namespace CertificateFile {
enum : int { IpAddress, FilePath, KeyFilePath, FileControl, ShowStatus };
}
