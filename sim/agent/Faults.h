#pragma once

namespace trxsim {

// Faults at the level of whole requests, injected by wrapping the agent session's
// callback: dropping a request is not answering it; delaying calls the agent later with a
// copy of the request. Delaying inside handlers would add up per subtree and break GETBULK.
namespace Faults {

// Call after init_master_agent(); 0 turns a fault off.
void Install(int delayMs, int dropEvery);
// Frees the requests still waiting to be answered; call before the agent shuts down.
void Uninstall();

} // namespace Faults

} // namespace trxsim
