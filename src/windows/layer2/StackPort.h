#pragma once

#include <QList>
#include <QString>

// Ports of a stack: the device numbers them across units as (unit - 1) x 64 + port.
namespace StackPort {

constexpr int kStride = 64;

// A unit the window knows: its number, model and front ports.
struct UnitInformation {
    int unit = 0;
    QString model;
    int portCount = 0;
};

// The one unit the drawn TRX-5504L makes: unit 1 with its 28 ports.
QList<UnitInformation> StandAloneUnit();

// The unit and port texts the windows show for a port number: unit n div 64 + 1 and port
// n mod 64, except that a multiple of 64 is port 64 of unit n div 64 (n = 0: "0", "0").
struct UnitPort {
    QString unit;
    QString port;
};
UnitPort Split(int number);

// A port entered for a unit exists: the unit is listed and 0 < port <= its port count.
bool IsValid(const QList<UnitInformation>& units, int unit, int port);

// The number the device uses for a port of a unit.
int Number(int unit, int port);

} // namespace StackPort
