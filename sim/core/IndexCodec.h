#pragma once

#include "Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace trxsim {

// How one index of a table is written into instance OIDs (the rules of SMIv2 INDEX
// clauses): an integer is one sub-identifier, an IpAddress four, a fixed-size octet string
// one per octet, other strings and OIDs their length first unless implied.
struct IndexSpec {
    enum Kind : char {
        Integer = 'i',
        IpAddress = 'a',
        Fixed = 'f',          // fixed-size octet string, `size` octets (MAC addresses: 6)
        String = 's',         // octet string with its length
        ImpliedString = 'S',  // octet string without its length (last index only)
        ObjectId = 'o',
        ImpliedObjectId = 'O',
    };
    Kind kind = Integer;
    int size = 0;
};

namespace IndexCodec {

// "i,s,f6,a" to specs; false on unknown letters or an implied index before the last.
bool ParseSpec(std::string_view text, std::vector<IndexSpec>& out);
std::string SpecText(const std::vector<IndexSpec>& spec);

// Splits an instance into one value per index (Integer, OctetString, IpAddress or
// ObjectId values); false when the instance does not have the shape of the index layout.
bool Decode(const std::vector<IndexSpec>& spec, const OidVec& instance, std::vector<Value>& out);
// The instance for index values; values must have the layout's types.
OidVec Encode(const std::vector<IndexSpec>& spec, const std::vector<Value>& values);

} // namespace IndexCodec

} // namespace trxsim
