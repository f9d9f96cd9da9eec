// Dedicated windows of authentication, SSH and SSL, IP-MAC binding and port and network protection.
#include "TableRegistry.h"

// No table of this area is listed yet.
std::span<const DescriptorTableInfo> TableLists::SecurityWindows()
{
    return {};
}
