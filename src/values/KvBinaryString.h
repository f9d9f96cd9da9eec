/*
 * Keeps a QByteArray by value; Count, Data and Bytes read it, and Assign replaces it by moving the
 * argument in.
 */
#pragma once

#include <QByteArray>

// A counted byte buffer, owned.
class KvBinaryString {
public:
    KvBinaryString() = default;
    explicit KvBinaryString(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    int Count() const { return int(m_bytes.size()); }
    const char* Data() const { return m_bytes.constData(); }
    const QByteArray& Bytes() const { return m_bytes; }
    void Assign(QByteArray bytes) { m_bytes = std::move(bytes); }

private:
    QByteArray m_bytes;
};
