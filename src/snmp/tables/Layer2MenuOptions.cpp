/*
 * Defines the shared Layer 2 option lists as code-to-label pairs. Including the header first gives
 * these const objects external linkage, so other table files can point at them.
 */
#include "Layer2MenuOptions.h"

const KvOptionList Layer2EnabledOptions{{1, "enabled"}, {2, "disabled"}};
const KvOptionList Layer2TruthOptions{{1, "true"}, {2, "false"}};

// The chassis and port subtype lists number their labels differently: 1 is chassisComponent here
// but interfaceAlias in the port list, so each field must take its own list.
const KvOptionList LldpChassisIdSubtypeOptions{{1, "chassisComponent"}, {2, "interfaceAlias"}, {3, "portComponent"},
                                               {4, "macAddress"},       {5, "networkAddress"}, {6, "interfaceName"},
                                               {7, "local"}};
const KvOptionList LldpPortIdSubtypeOptions{{1, "interfaceAlias"}, {2, "portComponent"}, {3, "macAddress"},
                                            {4, "networkAddress"}, {5, "interfaceName"},  {6, "agentCircuitId"},
                                            {7, "local"}};
const KvOptionList LldpManAddrIfSubtypeOptions{{1, "unknown"}, {2, "ifIndex"}, {3, "systemPortNumber"}};
// Codes start at 0 here, unlike the other lists, so 1 is ipV4 and 2 is ipV6.
const KvOptionList AddressFamilyOptions{{0, "other"},    {1, "ipV4"},  {2, "ipV6"},  {3, "nsap"},  {4, "hdlc"},
                                        {5, "bbn1822"},  {6, "all802"}, {7, "e163"}, {8, "e164"},  {9, "f69"},
                                        {10, "x121"},    {11, "ipx"},  {12, "appleTalk"}, {13, "decnetIV"},
                                        {14, "banyanVines"}, {15, "e164withNsap"}, {16, "dns"}};
