#pragma once

#include "snmp/KvSNMPRequest.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QStatusBar;

// The base of every object that moves values between one request and window controls.
// It owns the request, runs reads and writes synchronously or asynchronously, keeps the
// rows a filter and the row condition accept, and reports outcomes as one status line
// (memo, status bar or status panel) or, without a status target, as a message box.
//
// A subclass provides the hooks; the base calls them in this order and fills nothing
// itself:
//   read:  BeforeRead, then OnRowRead once per accepted row (or the scalar group), then
//          AfterRead; a failure goes to OnReadError (or to the read-error handler when
//          one is set), after AfterRead in the synchronous mode and instead of it in the
//          asynchronous one;
//   write: BeforeWrite, PrepareWrite (when asked: controls into variables), then the set,
//          AfterWrite and OnWriteResult (or the write-result handler); a table is read
//          again afterwards when reReadAfterWrite holds.
// OnRowRead sees the row in request.Vars. Hooks may throw KvException: the read ends and
// the message is shown as OnReadError shows errors (an asynchronous read also passes it
// to the read-error handler, if set); the binding is never left busy. A hook may even
// destroy the binding (a window that closes while a walk runs): the base touches nothing
// afterwards.
class KvSNMPRequest2Controls {
public:
    // (binding, error or result record)
    using ResultHandler = std::function<void(KvSNMPRequest2Controls& sender, const KvSNMPError& record)>;

    explicit KvSNMPRequest2Controls(QWidget* owner);
    virtual ~KvSNMPRequest2Controls();
    KvSNMPRequest2Controls(const KvSNMPRequest2Controls&) = delete;
    KvSNMPRequest2Controls& operator=(const KvSNMPRequest2Controls&) = delete;

    // The variable list, targets and Active flag live here.
    KvSNMPRequest request;

    // true: ReadVariables and WriteVariables run to completion inside the call; false (the
    // default): they return at once and continue in completions.
    bool synchronous = false;
    // After a successful write to a table, read it again.
    bool reReadAfterWrite = true;

    // Owner of the message boxes; the Add dialog of a view takes it over while open.
    QWidget* Owner() const { return m_owner; }
    void SetOwner(QWidget* owner) { m_owner = owner; }

    // A read or write is in progress; callers test it before starting another.
    bool busy() const { return m_busy; }
    // Rows (or scalar groups) passed to OnRowRead by the current read.
    int rowCount() const { return m_rowCount; }
    // 0 get, 1 set: the template of ShowStatus.
    int operation() const { return m_operation; }

    // Where status lines go: a memo gets lines appended, a status bar its simple text, a
    // status panel (a QLabel of a StatusBar) its text.
    void SetStatusTarget(QPlainTextEdit* memo);
    void SetStatusTarget(QStatusBar* statusBar);
    void SetStatusTarget(QLabel* statusPanel);
    void ClearStatusTarget();
    bool HasStatusTarget() const;

    // When set, replaces OnReadError. With a status target it is also called at the end of
    // every asynchronous read (code 0 after a complete read) and after a stopped walk, so
    // a window learns there that a read has ended.
    void SetReadErrorHandler(ResultHandler handler) { m_readErrorHandler = std::move(handler); }
    // When set, replaces OnWriteResult.
    void SetWriteResultHandler(ResultHandler handler) { m_writeResultHandler = std::move(handler); }

    // Rows are kept only when the condition holds; its "#n" references take the values of
    // the source request (which must outlive the binding), then "$n" those of this one.
    void SetFilter(KvSNMPRequest* source, const QString& condition);
    QString FilterText() const { return m_filterText; }

    // Reads the variables (walks a table). Returns whether the read succeeded; in the
    // asynchronous mode true once it is under way. Nothing happens (false) while busy.
    // Asynchronous: an exception of the first send (an invalid address) reaches the
    // caller; synchronous: it is reported like a read error.
    bool ReadVariables();
    // Writes the writable variables, or those whose positions the index list names
    // ("0,2,5"), with new values from the provider when given. callPrepareWrite: first
    // copy the controls into the variables. Exceptions of PrepareWrite and of building the
    // request reach the caller; the binding is not left busy. Nothing happens (false)
    // while busy.
    bool WriteVariables(bool reReadAfterWrite = true, bool callPrepareWrite = true, const QString& indexList = QString(),
                        const ValueSource* values = nullptr);

    // The status line of the current operation with the message, into the status target
    // ("Get: Ok! Request:Ports. Receive at 13:05:09."); nothing without a target.
    void ShowStatus(const QString& message);
    // The status line, or a message box (owner, application title) without a target.
    void ShowStatusOrMessage(const QString& message);

    // The hooks, in slot order. The defaults of the base fill nothing.
    virtual void BeforeRead() {}
    virtual void BeforeWrite() {}
    virtual void OnRowRead() {}
    virtual void PrepareWrite() {}
    // Default: a status line with the error text, or a message box without a target.
    virtual void OnReadError(const KvSNMPError& error);
    // Default: an error always as a message box; success as a status line, or a message
    // box without a target.
    virtual void OnWriteResult(const KvSNMPError& result);
    virtual void AfterRead() {}
    virtual void AfterWrite() {}

protected:
    // Whether the filter and the request's row condition accept the current row.
    bool RowAccepted();

    // Set while the binding exists; completions and handlers hold it weakly so that none
    // reaches a destroyed binding.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

private:
    // A completion that reaches the handler only while the binding exists.
    KvSNMPCallback Completion(void (KvSNMPRequest2Controls::*completed)(const KvSNMPError&));
    void ReadCompleted(const KvSNMPError& error);
    void WriteCompleted(const KvSNMPError& result);
    bool ReadSynchronously();
    bool StartAsyncRead(bool first);
    // A failed read: busy cleared, then the handler or OnReadError.
    void ReadFailed(const KvSNMPError& error);
    void ReportWriteResult(const KvSNMPError& result);
    void ReportReadEnd(const KvSNMPError& record);

    QPointer<QWidget> m_owner;
    QPointer<QPlainTextEdit> m_memo;
    QPointer<QStatusBar> m_statusBar;
    QPointer<QLabel> m_statusPanel;
    ResultHandler m_readErrorHandler;
    ResultHandler m_writeResultHandler;
    KvSNMPRequest* m_filterSource = nullptr;
    QString m_filterText;
    bool m_busy = false;
    int m_rowCount = 0;
    int m_operation = 0;
};
