/*
 * Defines the dot3 control and pause tables. The arrays with an index column list ports; the
 * counter arrays leave the index out.
 */
#include "EtherLikeControlTables.h"

#include "values/KvOptionList.h"

// DOT3 already ends in a dot, so DOT3 "2.1.1" is "1.3.6.1.2.1.10.7.2.1.1", dot3StatsIndex.
#define DOT3 "1.3.6.1.2.1.10.7."

namespace {

// Declared in an anonymous namespace, so only this file sees it.
const KvOptionList PauseModeOptions{
    {1, "disabled"}, {2, "enabledXmit"}, {3, "enabledRcv"}, {4, "enabledXmitAndRcv"}};

} // namespace

// Positions must match the Dot3Control enum in the header: Index is 0 and FunctionSupported is 1.
const UISnmpVar Dot3ControlVars[] = {
    {DOT3 "2.1.1", "Index", Syntax::Integer, Access::Index},
    {DOT3 "9.1.1", "Function Supported", Syntax::Bits, Access::Read},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar Dot3ControlCounterVars[] = {
    {DOT3 "9.1.2", "Received Unknown Opcode", Syntax::Counter32, Access::Read},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar Dot3PauseVars[] = {
    {DOT3 "2.1.1", "Index", Syntax::Integer, Access::Index},
    {DOT3 "10.1.1", "Admin Mode", Syntax::Integer, Access::ReadWrite, &PauseModeOptions},
    {DOT3 "10.1.2", "Operate Mode", Syntax::Integer, Access::Read, &PauseModeOptions},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar Dot3PauseCounterVars[] = {
    {DOT3 "10.1.3", "In Pause Frames", Syntax::Counter32, Access::Read},
    {DOT3 "10.1.4", "Out Pause Frames", Syntax::Counter32, Access::Read},
    {nullptr, nullptr, 0, 0},
};
