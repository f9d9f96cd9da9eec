/*
 * Converts between a unit and port pair and the single port number the device uses, with 64
 * numbers per unit.
 */
#include "StackPort.h"

#include "panel/PortUitFormUnit.h"

namespace StackPort {

QList<UnitInformation> StandAloneUnit()
{
    const QString model = QStringLiteral("TRX-5504L");
    return {{1, model, TPortUitForm::ModelPortCount(model)}};
}

UnitPort Split(int number)
{
    const int unit = number / kStride;
    const int port = number % kStride;
    if (port != 0)
        return {QString::number(unit + 1), QString::number(port)};
    // For example, 128 gives unit "2", port "64".
    return {QString::number(unit), number == 0 ? QStringLiteral("0") : QString::number(kStride)};
}

bool IsValid(const QList<UnitInformation>& units, int unit, int port)
{
    for (const UnitInformation& u : units) {
        // The first entry with this unit decides; a unit that is not listed gives false.
        if (u.unit == unit)
            return port > 0 && port <= u.portCount;
    }
    return false;
}

int Number(int unit, int port)
{
    // Unit 2, port 3 gives 3 + 128 - 64 = 67, and Split(67) gives back "2", "3".
    return port + kStride * unit - kStride;
}

} // namespace StackPort
