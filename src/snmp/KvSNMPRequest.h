#pragma once

#include "snmp/KvSNMPVarList.h"
#include "snmp/SessionDefaults.h"
#include "snmp/SnmpVb.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

enum class SnmpPduKind;
struct SnmpResponse;

// One SNMP operation over one variable list: reads a scalar group with one get, walks a
// table one row per get-next, writes the writable variables with one set. Values cross
// in both directions as the display texts of the entries (SnmpConvert).
//
// Synchronous read of a table (blocks the thread per row):
//     KvSNMPRequest r;                       // copies SessionDefaults
//     r.Vars.Assign(KvSNMPVarList(kTable, ListKind::Table, 1));
//     bool more = false;
//     for (bool ok = r.Read(true, more); ok && more; ok = r.Read(false, more))
//         useRow(r.Vars);                    // Values of this row; "(NOTDONE)" = no value
//     // ok false: an error was counted and passed to OnError (the end of an SNMPv1
//     // walk is no error: ok false, more false, nothing reported)
//
// Asynchronous walk (returns at once; the completion runs later on the GUI thread):
//     void rowArrived(void* user, const KvSNMPError& e, KvSNMPVarList& vars)
//     {
//         auto* self = static_cast<Binding*>(user);
//         if (e.Code == 0 && !e.Done) {      // a row: show it, then ask for the next
//             self->showRow(vars);
//             self->request.ReadAsync(false, rowArrived, self);
//         }
//     }
//     request.ReadAsync(true, rowArrived, this);
//
// Only one operation at a time per request. Clearing Active stops a walk (nothing more
// is sent); the destructor waits up to 6 s for completions still on their way, and a
// completion that arrives later never reaches the destroyed request.

// What an operation reports. Code is an error code of the catalogs (0 = success).
struct KvSNMPError {
    std::int32_t Code = 0;
    std::int32_t ErrorIndex = 0;   // completions only
    QString Message;
    QString PeerAddress;           // completions only
    std::uint16_t PeerPort = 0;    // completions only
    bool Done = false;             // completions: no further row follows
    std::uint64_t Sequence = 0;    // ErrorCount after this error (send-time errors only)
};

// Completion of ReadAsync and WriteAsync: (user data, report, the request's variables).
// The report and the list are valid only during the call.
using KvSNMPCallback = std::function<void(void* userData, const KvSNMPError& error, KvSNMPVarList& vars)>;

// The new values of a write with a selection: ValueAt(k) for the k-th selected position.
class ValueSource {
public:
    virtual ~ValueSource() = default;
    virtual QString ValueAt(int k) const = 0;
};

// A value source over a list of texts; positions past its end give empty texts.
class ValueList : public ValueSource {
public:
    explicit ValueList(QStringList values) : m_values(std::move(values)) {}
    QString ValueAt(int k) const override { return k >= 0 && k < m_values.size() ? m_values[k] : QString(); }

private:
    QStringList m_values;
};

class KvSNMPRequest {
public:
    KvSNMPRequest();
    virtual ~KvSNMPRequest();
    KvSNMPRequest(const KvSNMPRequest&) = delete;
    KvSNMPRequest& operator=(const KvSNMPRequest&) = delete;

    // Copies Device, Scope, Security and Timeout from SessionDefaults.
    void CopyDefaults();

    // Synchronous read; first starts a read or walk, false continues the walk. Returns ok;
    // moreRows is true when a table row was read. Raises KvException for -509, -510,
    // -511..-514.
    bool Read(bool first, bool& moreRows);
    // Asynchronous read with the same meaning of first; ok when the request went out.
    bool ReadAsync(bool first, KvSNMPCallback callback, void* userData);
    // Synchronous set of the writable variables, or of those the selection lists
    // ("0,2,5"), with new values from the source; on failure the error record gets Code,
    // Sequence and Message. The list's access bits and values are as before afterwards.
    bool Write(const QString& selection = QString(), const ValueSource* values = nullptr,
               KvSNMPError* error = nullptr);
    bool WriteAsync(KvSNMPCallback callback, void* userData, const QString& selection = QString(),
                    const ValueSource* values = nullptr);

    // The conversions, by the entry's type (SnmpConvert); a subclass may change them.
    virtual QString SubstituteValues(const QString& text, QChar marker, bool quote);
    virtual QString DecodeIndex(int position, const QString& instance);
    virtual QString EncodeIndex(int position);
    virtual void VbToText(int position, const SnmpVb& vb);
    virtual void TextToVb(int position, SnmpVb& vb);
    virtual void ApplyExpression(int position, bool afterRead);
    // True for an empty condition; else its "$n" references replaced (quoted) and
    // evaluated.
    virtual bool TestCondition(const QString& condition);
    // Whether a column of a walk has no value in this row: the agent answered with an
    // OID outside the column, or one that does not advance past the previous one.
    virtual bool IsColumnFinished(const QString& baseOid, const QString& previousOid, const QString& returnedOid);

    bool TestRowCondition();
    // Decodes a row's index text into the index columns' Values; -514 when it is short.
    void DecodeRowIndex(const QString& rowIndex);
    // The index columns' values as the instance part of an OID ("3.97.98").
    QString IndexSuffix();

    std::function<void(const KvSNMPError&)> OnError;
    bool Next = false;
    std::int32_t Timeout = 100;     // hundredths of a second
    std::int32_t Retries = 1;
    KvSNMPDevice Device;
    KvSNMPScope Scope;
    KvSNMPSecurity Security;
    KvSNMPVarList Vars;
    QString Condition;
    bool Active = true;
    std::int32_t Pending = 0;
    std::uint64_t ErrorCount = 0;

private:
    struct Outcome {
        bool row = false;          // at least one column had a value in this row
    };

    void Report(int code, const QString& message);
    bool ReadKind(int& pduKind);
    void BuildRead(bool first, std::vector<int>& positions, std::vector<SnmpVb>& vbs);
    void PrepareWrite(const QString& selection, const ValueSource* values, std::vector<SnmpVb>& vbs);
    static bool PastEndOfView(const std::vector<QString>& requested, const std::vector<SnmpVb>& returned);
    Outcome ProcessResponse(const std::vector<int>& positions, const std::vector<SnmpVb>& vbs);
    void Complete(const SnmpResponse& response, SnmpPduKind kind, const std::vector<QString>& requested,
                  const std::vector<int>& positions, bool processValues, const KvSNMPCallback& callback, void* userData);
    bool SendAsync(int pduKind, std::vector<SnmpVb> vbs, std::vector<int> positions, bool processValues,
                   KvSNMPCallback callback, void* userData, bool write);

    // Cleared by the destructor: completions still on their way check it.
    std::shared_ptr<KvSNMPRequest*> m_self;
    int m_inCompletion = 0;
    std::vector<std::uint32_t> m_lastRow;  // instance of the last row of a walk
    bool m_haveLastRow = false;
};
