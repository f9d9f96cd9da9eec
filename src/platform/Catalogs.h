#pragma once

#include <QString>
#include <QStringList>
#include <utility>

// A numbered message catalog: a built-in table that a file of the host installation may
// replace as a whole. Lines are addressed from 0.
class Catalog {
public:
    Catalog(const char* const* builtin, int builtinCount);

    QString Line(int n) const;
    int Count() const;
    bool IsBuiltIn() const { return !m_loaded; }
    void Replace(QStringList lines);
    void ResetToBuiltIn();

private:
    const char* const* m_builtin;
    int m_builtinCount;
    bool m_loaded = false;
    QStringList m_lines;
};

extern Catalog CommonCatalog;     // value checks, condition evaluator
extern Catalog SnmpCatalog;       // agent error status 1 to 18
extern Catalog SnmpV3Catalog;     // SNMPv3 message processing
extern Catalog UsmCatalog;        // SNMPv3 user-based security
extern Catalog SnmpClassCatalog;  // engine result codes -1 to -23
extern Catalog KvSnmpCatalog;     // the access layer's own errors
extern Catalog MessageCatalog;    // status-line templates

// Replaces the catalog by the non-blank lines of the file; a missing, unreadable or
// blank file leaves it as it is. Returns whether it was replaced.
bool LoadCatalog(Catalog& catalog, const QString& fileName);

// Maps any result code of the engine or the agent to (error code, text).
std::pair<int, QString> LookupError(int resultCode);

// Raises the access layer's own error of KvSnmpCatalog line n (help context -500 - n).
[[noreturn]] void RaiseKvError(int line);
// Raises CommonCatalog line n with the given help context.
[[noreturn]] void RaiseCommonError(int line, int helpContext);

// Plain substitution of every occurrence of a placeholder such as "[MAXLEN]".
QString ReplacePlaceholder(QString text, const QString& placeholder, const QString& value);
