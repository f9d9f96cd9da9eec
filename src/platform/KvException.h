#pragma once

#include <QString>
#include <exception>
#include <string>

// The one exception class of the access layer: a catalog text and a help-context code
// (the negative error code). Everything that raises on behalf of the Parts' "general
// exception" throws this.
class KvException : public std::exception {
public:
    KvException(QString message, int helpContext = 0)
        : m_message(std::move(message)), m_helpContext(helpContext), m_utf8(m_message.toStdString()) {}

    const QString& Message() const { return m_message; }
    int HelpContext() const { return m_helpContext; }
    const char* what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_message;
    int m_helpContext;
    std::string m_utf8;
};

// Message text of any exception, for status lines and message boxes.
inline QString ExceptionText(const std::exception& e)
{
    if (auto kv = dynamic_cast<const KvException*>(&e))
        return kv->Message();
    return QString::fromLocal8Bit(e.what());
}
