#pragma once

#include "AgentParameters.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// The start-up's reading of the agent parameters: the registry look-ups that locate the
// catalogs and the per-agent configuration files, the command line, and the per-agent
// configuration file. Results go into SessionDefaults and the parameter texts.
namespace AgentConfiguration {

// HelpPath value named after the product OID, without its last 12 characters; the key is
// created when absent unless createKey is false. Empty when the key cannot be opened or
// the value is absent.
QString CatalogDirectory(bool createKey = true);
// ExePath "Path" + "..\Conf\MBF\", replaced by MibFile "Path" when that key exists.
QString ConfigDirectory();
// The seven catalogs from CatalogDirectory + "errmsg\...", in catalog order.
void LoadCatalogs(const QString& catalogDirectory);

// Processes the arguments from first to last. Raises a conversion error (KvException)
// for a value that is not a decimal integer.
void ProcessArguments(const QStringList& arguments, const QString& configDirectory, AgentParameters& texts);
void ProcessArgument(const QString& argument, const QString& configDirectory, AgentParameters& texts);
// The standard-MIB viewers' command line, as the module's viewer launch writes it, read
// by the rules above with three allowances for how that line is made:
// - values are passed unquoted, so one that held blanks arrives split: an argument that
//   does not begin with "/" continues the one before it, joined with one blank;
// - a setting the module did not hold arrives as a bare switch: a bare integer switch
//   ("/l", "/a") stands for no value and is left out;
// - /t comes before /v: the arguments are processed twice, so that the SNMPv3 switches
//   count wherever /v3 stands.
// Raises KvException for an argument that carries none of the switches, besides what
// ProcessArguments raises. Messages never repeat a value, which may be a secret.
void ProcessViewerArguments(const QStringList& arguments, const QString& configDirectory, AgentParameters& texts);
// Applies every key of the "Program Information" section of an existing file.
void ApplyConfigurationFile(const QString& fileName, AgentParameters& texts);

// Decimal integer with optional sign, as the start-up converts values.
int ToInteger(const QString& text);
// A UDP port: ToInteger, then refused (KvException naming the value) outside 1..65535.
std::uint16_t ToPort(const QString& text);

// Front ports of a model by exact name; 0 for any other text.
int ModelPorts(const QString& model);
extern const char* const ModelNames[5];

} // namespace AgentConfiguration
