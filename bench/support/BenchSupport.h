#pragma once

#include <vector>

class KvSNMPRequest;
class SimProcess;

// Pieces that several benchmarks measure with, so that their figures mean the same.
namespace Bench {

// The median; -1 for no values.
double Median(std::vector<double> values);

// Seconds of one asynchronous walk of the request's variables inside a Qt event loop,
// bounded by timeoutMs; -1 when it failed or did not read exactly expectedRows rows.
double AsyncWalkSeconds(KvSNMPRequest& request, int expectedRows, int timeoutMs);

// Points the test session at a started simulator over SNMPv2c with community "public"
// and a 3 s time-out.
void UseSimOverV2c(const SimProcess& sim);

} // namespace Bench
