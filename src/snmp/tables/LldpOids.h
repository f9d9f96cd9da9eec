#pragma once

// OID prefixes of LLDP-MIB and its IEEE 802.1 and 802.3 extensions, and the index columns
// that the extension tables borrow from LLDP-MIB. For the LLDP table sources only.

#define LLDP_MIB "1.0.8802.1.1.2.1"
#define LLDP_DOT1 LLDP_MIB ".5.32962.1"
#define LLDP_DOT3 LLDP_MIB ".5.4623.1"

// lldpPortConfigPortNum: the configuration tables' port.
#define LLDP_CONFIG_PORT {LLDP_MIB ".1.6.1.1", "Port", Syntax::Integer, Access::Index}
// lldpLocPortNum: the local data tables' port.
#define LLDP_LOCAL_PORT {LLDP_MIB ".3.7.1.1", "Port", Syntax::Integer, Access::Index}
// lldpRemTimeMark, lldpRemLocalPortNum, lldpRemIndex: the key of a remote system.
#define LLDP_REMOTE_KEYS                                                                                               \
    {LLDP_MIB ".4.1.1.1", "Time Mark", Syntax::TimeTicks, Access::Index},                                             \
        {LLDP_MIB ".4.1.1.2", "Local Port", Syntax::Integer, Access::Index},                                           \
        {LLDP_MIB ".4.1.1.3", "Remote Index", Syntax::Integer, Access::Index}
