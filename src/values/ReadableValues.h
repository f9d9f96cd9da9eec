#pragma once

#include <QString>

// Octet strings that the lists and fields show as hex but that hold something a person
// reads at a glance: a port bitmap, an IPv4 address or a MAC address. The readable form
// is for the eye only; what goes to the device stays the octets.
enum class ReadableForm { None, PortList, Ipv4, Mac };

// The readable form of a hex text ("E8" as a port list gives "1-3,5", "C000020A" as an
// IPv4 address "192.0.2.10", "001122334455" as a MAC address "00:11:22:33:44:55"); empty
// when the text is not hex octets of a length the form has (4 for IPv4, 6 for MAC).
QString ReadableText(ReadableForm form, const QString& hex);

// The user's "Readable values" switch: off unless the user turned it on. It is kept in
// the user's own configuration directory (not in the host's settings store), read once
// and written when it changes.
bool ReadableValuesShown();
// false when the setting could not be written (the switch still holds for this run).
bool SetReadableValuesShown(bool shown);
// The file the switch is kept in.
QString ReadableValuesSettingsFile();
// Forgets the value read, so that the next question reads the file again.
void ReloadReadableValuesSetting();
