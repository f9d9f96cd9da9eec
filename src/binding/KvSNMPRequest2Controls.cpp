/*
 * Runs reads and writes of the owned request around a subclass's hooks: synchronously in a loop
 * inside the call, or asynchronously with one row per completion. The shared alive flag is checked
 * throughout: the read and write paths copy it into a weak pointer before calling a hook, handler
 * or the request, and return without touching members once Gone reports the binding destroyed.
 * m_busy keeps operations from overlapping and is cleared before handlers run, so a handler can
 * start the next one. Errors the request reports through OnError during a send are caught by
 * ErrorCapture and routed to ReadFailed or ReportWriteResult.
 */
#include "KvSNMPRequest2Controls.h"

#include "platform/Application.h"
#include "platform/Catalogs.h"
#include "platform/Dialogs.h"
#include "platform/KvException.h"
#include "platform/StatusBar.h"
#include "platform/StatusHold.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTime>

namespace {

// Shown, or passed through OnError, when a walk ends because the request has become inactive.
const QString kStopText = QStringLiteral("Stop, SNMP Request is not active.");

// True once the pointer has expired, or once the destructor has set the flag false.
bool Gone(const std::weak_ptr<bool>& alive)
{
    const auto a = alive.lock();
    return !a || !*a;
}

QString OkText()
{
    return KvSnmpCatalog.Line(0);
}

// A nonzero help context of a KvException becomes the code, and any other exception gets -528.
// Done is set, as at the end of a read.
KvSNMPError RecordOf(const std::exception& e)
{
    KvSNMPError record;
    const auto* kv = dynamic_cast<const KvException*>(&e);
    record.Code = kv && kv->HelpContext() != 0 ? kv->HelpContext() : -528;
    record.Message = ExceptionText(e);
    record.Done = true;
    return record;
}

// Catches what the request reports through OnError during one call, and passes it on
// to the handler that was there before.
class ErrorCapture {
public:
    // The installed handler chains to its own copy of the previous handler, so that handler still
    // runs while the capture keeps another copy for restoring.
    ErrorCapture(KvSNMPRequest& request, std::weak_ptr<bool> alive)
        : m_request(request), m_alive(std::move(alive)), m_previous(request.OnError)
    {
        request.OnError = [this, previous = m_previous](const KvSNMPError& e) {
            m_error = e;
            m_reported = true;
            if (previous)
                previous(e);
        };
    }
    ~ErrorCapture()
    {
        // A hook may have destroyed the binding and with it the request.
        if (!Gone(m_alive))
            m_request.OnError = m_previous;
    }
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    bool Reported() const { return m_reported; }
    const KvSNMPError& Error() const { return m_error; }

private:
    KvSNMPRequest& m_request;
    std::weak_ptr<bool> m_alive;
    std::function<void(const KvSNMPError&)> m_previous;
    KvSNMPError m_error;
    bool m_reported = false;
};

// One pass over the template, so that an inserted text is never scanned again.
QString FillTemplate(const QString& templ, const QString& error, const QString& varList, const QString& time)
{
    // For example, with the error text "[TIME]", the template "[ERROR] at [TIME]" becomes "[TIME]
    // at 13:05:09": the inserted placeholder stays literal.
    static const QString kError = QStringLiteral("[ERROR]");
    static const QString kVarList = QStringLiteral("[VARLIST]");
    static const QString kTime = QStringLiteral("[TIME]");
    QString out;
    out.reserve(templ.size() + error.size() + varList.size());
    for (qsizetype i = 0; i < templ.size();) {
        const QStringView rest = QStringView(templ).mid(i);
        if (rest.startsWith(kError)) {
            out += error;
            i += kError.size();
        } else if (rest.startsWith(kVarList)) {
            out += varList;
            i += kVarList.size();
        } else if (rest.startsWith(kTime)) {
            out += time;
            i += kTime.size();
        } else {
            out += templ[i];
            ++i;
        }
    }
    return out;
}

} // namespace

KvSNMPRequest2Controls::KvSNMPRequest2Controls(QWidget* owner) : m_owner(owner) {}

// Setting the flag false makes Gone true for the rest of destruction, while the shared pointer
// still exists.
KvSNMPRequest2Controls::~KvSNMPRequest2Controls()
{
    // Completions still on their way (the request waits for them) must find nobody.
    *m_alive = false;
    request.Active = false;
}

void KvSNMPRequest2Controls::SetStatusTarget(QPlainTextEdit* memo)
{
    ClearStatusTarget();
    m_memo = memo;
}

void KvSNMPRequest2Controls::SetStatusTarget(QStatusBar* statusBar)
{
    ClearStatusTarget();
    m_statusBar = statusBar;
}

void KvSNMPRequest2Controls::SetStatusTarget(QLabel* statusPanel)
{
    ClearStatusTarget();
    m_statusPanel = statusPanel;
}

void KvSNMPRequest2Controls::ClearStatusTarget()
{
    m_memo = nullptr;
    m_statusBar = nullptr;
    m_statusPanel = nullptr;
}

bool KvSNMPRequest2Controls::HasStatusTarget() const
{
    return m_memo || m_statusBar || m_statusPanel;
}

void KvSNMPRequest2Controls::SetFilter(KvSNMPRequest* source, const QString& condition)
{
    m_filterSource = source;
    m_filterText = condition;
}

// Without a source or a condition, an empty condition is passed to TestCondition. Both tests must
// accept the row.
bool KvSNMPRequest2Controls::RowAccepted()
{
    QString filter;
    if (m_filterSource && !m_filterText.isEmpty())
        filter = m_filterSource->SubstituteValues(m_filterText, QLatin1Char('#'), true);
    return request.TestCondition(filter) && request.TestRowCondition();
}

void KvSNMPRequest2Controls::ShowStatus(const QString& message)
{
    QString templ = MessageCatalog.Line(m_operation == 1 ? 1 : 0);
    if (request.Vars.Name.isEmpty()) {
        // Without a list name the " Request:[VARLIST]." part goes.
        const qsizetype error = templ.indexOf(QLatin1String("[ERROR]"));
        const qsizetype varList = templ.indexOf(QLatin1String("[VARLIST]"));
        // This applies only when [VARLIST] follows [ERROR]. With [ERROR] at 5 and [VARLIST] at 21,
        // indices 12 to 30 go: the text between the two, [VARLIST] itself and the one character
        // after it. The qMin keeps the end inside the template.
        if (error >= 0 && varList > error) {
            const qsizetype from = error + 7;
            const qsizetype through = qMin(varList + 9, templ.size() - 1);
            templ.remove(from, through - from + 1);
        }
    }
    const QString line = FillTemplate(templ, message, request.Vars.Name,
                                      QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    // A refused write's error outlives the reads after it; a newer write's result replaces it.
    // (A memo keeps every line anyway.)
    QObject* target = m_memo ? nullptr : m_statusBar ? static_cast<QObject*>(m_statusBar.data()) : m_statusPanel.data();
    // While a refusal is held, get lines are dropped. A set line releases the hold and replaces
    // the refusal.
    if (target && StatusHold::IsHeld(target)) {
        if (m_operation == 0)
            return;
        StatusHold::Release(target);
    }
    if (m_memo) {
        m_memo->appendPlainText(line);
    } else if (m_statusBar) {
        if (auto* bar = qobject_cast<StatusBar*>(m_statusBar.data()))
            bar->SetSimpleText(line);
        else
            m_statusBar->showMessage(line);
    } else if (m_statusPanel) {
        m_statusPanel->setText(line);
    }
}

void KvSNMPRequest2Controls::ShowStatusOrMessage(const QString& message)
{
    if (HasStatusTarget())
        ShowStatus(message);
    else
        ShowMessage(message, m_owner);
}

void KvSNMPRequest2Controls::OnReadError(const KvSNMPError& error)
{
    ShowStatusOrMessage(error.Message);
}

void KvSNMPRequest2Controls::OnWriteResult(const KvSNMPError& result)
{
    // A failed write always gets a message box, even with a status target. An empty success
    // message becomes the catalog's OK line.
    if (result.Code != 0)
        ShowMessage(result.Message, m_owner);
    else
        ShowStatusOrMessage(result.Message.isEmpty() ? OkText() : result.Message);
}

// Busy and the get template are reset before the handler runs, so the handler can start another
// read.
void KvSNMPRequest2Controls::ReadFailed(const KvSNMPError& error)
{
    m_busy = false;
    m_operation = 0;
    if (m_readErrorHandler)
        m_readErrorHandler(*this, error);
    else
        OnReadError(error);
}

void KvSNMPRequest2Controls::ReportWriteResult(const KvSNMPError& result)
{
    const std::weak_ptr<bool> alive = m_alive;
    if (m_writeResultHandler)
        m_writeResultHandler(*this, result);
    else
        OnWriteResult(result);
    if (result.Code == 0 || Gone(alive))
        return;
    // The refusal is in the status line (also where a message box told it) and stays there
    // until the user's next action.
    m_operation = 1;
    // With m_operation 1, ShowStatus releases any earlier hold and writes the refusal, and the
    // hold is then set again on that target.
    ShowStatus(result.Message);
    if (!m_memo)
        StatusHold::Hold(m_statusBar ? static_cast<QObject*>(m_statusBar.data()) : m_statusPanel.data());
}



void KvSNMPRequest2Controls::ReportReadEnd(const KvSNMPError& record)
{
    if (m_readErrorHandler)
        m_readErrorHandler(*this, record);
}

bool KvSNMPRequest2Controls::ReadVariables()
{
    if (m_busy)
        return false;  // the running operation keeps the request
    const std::weak_ptr<bool> alive = m_alive;
    m_operation = 0;
    BeforeRead();
    if (Gone(alive))
        return false;
    m_rowCount = 0;
    // The synchronous path does not test Active here, because ReadSynchronously treats an inactive
    // request as a stopped read.
    if (synchronous)
        return ReadSynchronously();
    if (!request.Active)
        return false;
    m_busy = true;
    try {
        return StartAsyncRead(true);
    } catch (...) {
        if (!Gone(alive))
            m_busy = false;
        throw;
    }
}

bool KvSNMPRequest2Controls::StartAsyncRead(bool first)
{
    const std::weak_ptr<bool> alive = m_alive;
    bool sent = false;
    KvSNMPError refused;
    bool reported = false;
    {
        // Scoped so the request's previous OnError is restored before ReadFailed runs any handler.
        ErrorCapture capture(request, alive);
        sent = request.ReadAsync(first, Completion(&KvSNMPRequest2Controls::ReadCompleted), this);
        reported = capture.Reported();
        refused = capture.Error();
    }
    if (sent)
        return true;
    if (Gone(alive))
        return false;
    // A refusal reported through OnError is a read failure. A send refused silently just ends the
    // read.
    if (reported)
        ReadFailed(refused);
    else
        m_busy = false;
    return false;
}

bool KvSNMPRequest2Controls::ReadSynchronously()
{
    const std::weak_ptr<bool> alive = m_alive;
    m_busy = true;
    bool ok = false;
    bool stopped = false;
    KvSNMPError failure;
    bool failed = false;
    try {
        ErrorCapture capture(request, alive);
        bool more = false;
        // For a table, a row is processed only while both ok and more hold, and each Read(false,
        // more) then fetches the next one.
        ok = request.Read(true, more);
        if (!request.Vars.IsTable()) {
            if (ok && RowAccepted()) {
                OnRowRead();
                if (Gone(alive))
                    return false;
                ++m_rowCount;
            }
        } else {
            while (ok && more) {
                if (RowAccepted()) {
                    OnRowRead();
                    if (Gone(alive))
                        return false;
                    ++m_rowCount;
                }
                ok = request.Read(false, more);
            }
        }
        if (!ok && !capture.Reported()) {
            // Nothing went wrong: an inactive request sent nothing, or an SNMPv1 agent
            // ended the walk with the end of its view.
            stopped = !request.Active;
            ok = !stopped;
        }
        // Every unsuccessful outcome is either stopped (nothing reported, request inactive) or
        // failed (reported), so one of the branches below always applies.
        failed = !ok && capture.Reported();
        failure = capture.Error();
        // AfterRead runs on success and failure alike, before the failure is reported.
        AfterRead();
        if (Gone(alive))
            return false;
    } catch (const std::exception& e) {
        if (Gone(alive))
            return false;
        ReadFailed(RecordOf(e));
        return false;
    }
    m_busy = false;
    if (ok) {
        ShowStatus(OkText());
    } else if (stopped) {
        if (HasStatusTarget())
            ShowStatus(kStopText);
    } else if (failed) {
        ReadFailed(failure);
    }
    return ok;
}

// The callback captures only the weak flag and the member pointer. The binding is reached through
// the user pointer, and only after the flag has been checked.
KvSNMPCallback KvSNMPRequest2Controls::Completion(void (KvSNMPRequest2Controls::*completed)(const KvSNMPError&))
{
    // The request's destructor waits for its completions after the binding's own members
    // are gone: they must find out without touching the binding.
    return [alive = std::weak_ptr<bool>(m_alive), completed](void* user, const KvSNMPError& error, KvSNMPVarList&) {
        // Whatever a hook lets through stops here, short of the event loop.
        if (!Gone(alive))
            RunGuarded([&] { (static_cast<KvSNMPRequest2Controls*>(user)->*completed)(error); });
    };
}

void KvSNMPRequest2Controls::ReadCompleted(const KvSNMPError& error)
{
    const std::weak_ptr<bool> alive = m_alive;
    // An error code ends the read without AfterRead.
    if (error.Code != 0) {
        ReadFailed(error);
        return;
    }
    try {
        const bool table = request.Vars.IsTable();
        // For a table, only a completion without Done has its row passed on, and the Done
        // completion ends the walk. A scalar's row is always passed on.
        if (!table || !error.Done) {
            if (RowAccepted()) {
                OnRowRead();
                if (Gone(alive))
                    return;
                ++m_rowCount;
            }
        }
        if (table && !error.Done) {
            // A walk made inactive between rows stops here. AfterRead runs and busy is cleared.
            // Only with a status target do the stop text (through the request's OnError or the
            // status line) and the end report with this completion's record follow.
            if (request.Active) {
                // The next row's completion comes through the event loop: no recursion.
                StartAsyncRead(false);
                return;
            }
            AfterRead();
            if (Gone(alive))
                return;
            m_busy = false;
            if (HasStatusTarget()) {
                if (request.OnError) {
                    KvSNMPError stop = error;
                    stop.Message = kStopText;
                    request.OnError(stop);
                } else {
                    ShowStatus(kStopText);
                }
                if (Gone(alive))
                    return;
                ReportReadEnd(error);
            }
            return;
        }
        // After a finished walk or scalar read, the OK line and the end report are given only with
        // a status target.
        AfterRead();
        if (Gone(alive))
            return;
        m_busy = false;
        if (HasStatusTarget()) {
            ShowStatus(OkText());
            ReportReadEnd(error);
        }
    } catch (const std::exception& e) {
        if (Gone(alive))
            return;
        // Shown as a read error is; a window's read-end handler learns of it as well.
        const KvSNMPError record = RecordOf(e);
        m_busy = false;
        m_operation = 0;
        // Here OnReadError runs even when a read-error handler is set, and ReportReadEnd then
        // passes the record to that handler as well.
        OnReadError(record);
        if (!Gone(alive))
            ReportReadEnd(record);
    }
}

bool KvSNMPRequest2Controls::WriteVariables(bool reReadAfterWrite_, bool callPrepareWrite, const QString& indexList,
                                            const ValueSource* values)
{
    if (m_busy)
        return false;
    const std::weak_ptr<bool> alive = m_alive;
    m_operation = 1;
    // Kept in the member so that WriteCompleted, which runs later, sees the caller's choice.
    reReadAfterWrite = reReadAfterWrite_;
    BeforeWrite();
    if (Gone(alive))
        return false;
    // An exception of BeforeWrite or PrepareWrite reaches the caller before busy is set.
    if (callPrepareWrite) {
        PrepareWrite();
        if (Gone(alive))
            return false;
    }
    // Clears busy on every exit, exceptions included, unless keep hands the operation to a pending
    // completion.
    struct BusyGuard {
        KvSNMPRequest2Controls& self;
        std::weak_ptr<bool> alive;
        bool keep = false;
        ~BusyGuard()
        {
            if (!keep && !Gone(alive))
                self.m_busy = false;
        }
    };

    if (synchronous) {
        // Taken before the write, so a failed write on a request that was inactive is not
        // reported.
        const bool active = request.Active;
        KvSNMPError result;
        bool ok = false;
        {
            // The guard's scope ends before any report, so handlers see the binding as not busy.
            m_busy = true;
            BusyGuard guard{*this, alive};
            ok = request.Write(indexList, values, &result);
            AfterWrite();
            if (Gone(alive))
                return ok;
        }
        if (ok)
            ShowStatus(OkText());
        else if (active)
            ReportWriteResult(result);
        if (Gone(alive))
            return ok;
        if (request.Vars.IsTable() && reReadAfterWrite)
            ReadVariables();
        return ok;
    }

    if (!request.Active)
        return false;
    m_busy = true;
    BusyGuard guard{*this, alive};
    bool sent = false;
    KvSNMPError refused;
    bool reported = false;
    {
        ErrorCapture capture(request, alive);
        sent = request.WriteAsync(Completion(&KvSNMPRequest2Controls::WriteCompleted), this, indexList, values);
        reported = capture.Reported();
        refused = capture.Error();
    }
    if (sent) {
        guard.keep = true;
        return true;
    }
    // Busy is cleared here rather than by the guard because the result handler may start a new
    // operation. A silent refusal just returns false.
    if (reported && !Gone(alive)) {
        m_busy = false;
        ReportWriteResult(refused);
    }
    return false;
}

void KvSNMPRequest2Controls::WriteCompleted(const KvSNMPError& result)
{
    const std::weak_ptr<bool> alive = m_alive;
    // Busy is cleared and the set template chosen before anything else, so handlers may start the
    // next operation.
    m_busy = false;
    m_operation = 1;
    try {
        if (result.Code != 0) {
            ReportWriteResult(result);
            return;
        }
        AfterWrite();
        if (Gone(alive))
            return;
        ReportWriteResult(result);
        if (Gone(alive))
            return;
        // Only a table is read again, and only when the stored flag asks for it.
        if (request.Vars.IsTable() && reReadAfterWrite)
            ReadVariables();
    } catch (const std::exception& e) {
        if (Gone(alive))
            return;
        // A throwing hook, handler or re-read is shown as a status line or message box, with busy
        // cleared.
        m_busy = false;
        ShowStatusOrMessage(ExceptionText(e));
    }
}
