#pragma once

#include "AgentParameters.h"

#include <QString>
#include <QStringList>

// The start-up's reading of the agent parameters: the registry look-ups that locate the
// catalogs and the per-agent configuration files, the command line, and the per-agent
// configuration file. Results go into SessionDefaults and the parameter texts.
namespace AgentConfiguration {

// HelpPath value named after the product OID, without its last 12 characters; the key is
// created when absent. Empty when the key cannot be opened or the value is absent.
QString CatalogDirectory();
// ExePath "Path" + "..\Conf\MBF\", replaced by MibFile "Path" when that key exists.
QString ConfigDirectory();
// The seven catalogs from CatalogDirectory + "errmsg\...", in catalog order.
void LoadCatalogs(const QString& catalogDirectory);

// Processes the arguments from first to last. Raises a conversion error (KvException)
// for a value that is not a decimal integer.
void ProcessArguments(const QStringList& arguments, const QString& configDirectory, AgentParameters& texts);
void ProcessArgument(const QString& argument, const QString& configDirectory, AgentParameters& texts);
// Applies every key of the "Program Information" section of an existing file.
void ApplyConfigurationFile(const QString& fileName, AgentParameters& texts);

// Decimal integer with optional sign, as the start-up converts values.
int ToInteger(const QString& text);

// Front ports of a model by exact name; 0 for any other text.
int ModelPorts(const QString& model);
extern const char* const ModelNames[5];

} // namespace AgentConfiguration
