#pragma once

#include <QString>

// The settings store that stands in for the host installation's registry: an ini file
// whose sections are key paths ("SOFTWARE\Kelvane\Modules\HelpPath") and whose entries
// are the values of a key. The file is $TRX_SETTINGS_FILE, or trx5500module.ini beside
// the executable, or for an installed module without that file, trx5500module.ini in the
// configuration folder of its prefix (/etc for /usr).
//
// The store belongs to the host: the module only ever adds a missing key it may create,
// as a new section at the end, leaving every other byte of the file as it was. A file
// that is not well formed is never written; its readable sections are used.
class Registry {
public:
    static QString StoreFile();
    // Empty while the store can be read (or does not exist); otherwise the sentence that
    // says which file could not be read, and why.
    static QString StoreProblem();

    // Opens a key; with canCreate an absent key is created (and the store written).
    // False when the store cannot be read, or the key is absent and cannot be created.
    bool OpenKey(const QString& keyPath, bool canCreate);
    void CloseKey();
    bool ValueExists(const QString& name) const;
    // Empty when no key is open or the value is absent.
    QString ReadString(const QString& name) const;

private:
    QString m_key;
    bool m_open = false;
};
