/*
 * Stores one address string in a function-local static, which is read and replaced as a whole.
 */
#include "ViewerAgentAddress.h"

namespace {

QString& Address()
{
    static QString address;
    return address;
}

} // namespace

QString ViewerAgentAddress()
{
    return Address();
}

void SetViewerAgentAddress(const QString& address)
{
    Address() = address;
}
