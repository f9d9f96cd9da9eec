#pragma once

#include <QString>

// The settings store that stands in for the host installation's registry: an ini file
// whose sections are key paths ("SOFTWARE\Kelvane\Modules\HelpPath") and whose entries
// are the values of a key. The file is $TRX_SETTINGS_FILE, or trx5500module.ini beside
// the executable, or for an installed module without that file, trx5500module.ini in the
// configuration folder of its prefix (/etc for /usr).
class Registry {
public:
    static QString StoreFile();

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
