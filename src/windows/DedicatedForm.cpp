#include "DedicatedForm.h"

#include "DedicatedFormSteps.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "panel/PortUitFormUnit.h"
#include "platform/Application.h"
#include "platform/Catalogs.h"
#include "platform/Dialogs.h"
#include "platform/KvException.h"
#include "platform/ScreenFit.h"
#include "platform/StatusBar.h"
#include "snmp/Engine.h"
#include "values/KvOptionList.h"

#include <QLabel>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A stopped walk ends with its next answer or time-out; this bounds the wait should the
// agent give neither. An asynchronous write waits as long for its completion.
constexpr int kWaitLimitMs = 30000;

} // namespace

DedicatedForm::DedicatedForm(QWidget* owner) : QDialog(owner)
{
    StatusBar1 = new StatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    m_statusPanel = StatusBar1->AddPanel(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(StatusBar1);
    if (owner)
        move(owner->window()->frameGeometry().center() - rect().center());
}

DedicatedForm::~DedicatedForm()
{
    FormClose();
    FreeBindings();
    RefusalMemory::Forget(*this);
    // The controls are freed after this (as children of the widget), and clearing a list or
    // its selection then signals: no handler of the form, whose own parts are gone by now,
    // may run.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

// ---- state ---------------------------------------------------------------------------

QString DedicatedForm::StatusText() const
{
    return m_statusOnBar ? StatusBar1->SimpleText() : m_statusPanel->text();
}

bool DedicatedForm::Idle() const
{
    if (!m_firstReadDone || !m_ready)
        return false;
    for (const auto& b : m_bindings) {
        if (b->busy())
            return false;
    }
    return true;
}

void DedicatedForm::done(int result)
{
    if (!notReadyCloseMessage.isEmpty() && !m_ready && !m_closing) {
        ShowMessage(notReadyCloseMessage, this);
        return;
    }
    FormClose();
    QDialog::done(result);
}

void DedicatedForm::FormClose()
{
    if (m_closing)
        return;
    m_closing = true;
    for (const auto& b : m_bindings)
        b->request.Active = false;
    FinishClose();
}

void DedicatedForm::FinishClose()
{
    if (m_freed)
        return;
    // Inside a handler of this window (a walk that lets the message loop run) or a
    // completion, the walk is further up the stack: it stops by itself, and the bindings
    // go once it has unwound.
    if (m_depth > 0 || SnmpEngine::InCompletion()) {
        QTimer::singleShot(1, this, [this] { FinishClose(); });
        return;
    }
    for (const auto& b : m_bindings)
        WaitWhile([&] { return b->busy() && b->request.Pending > 0; }, kWaitLimitMs);
    FreeBindings();
}

void DedicatedForm::FreeBindings()
{
    if (m_freed)
        return;
    m_freed = true;
    m_writing = nullptr;
    m_bindings.clear();
    // No binding holds the grids' check boxes any more.
    qDeleteAll(m_portGrids);
    m_portGrids.clear();
    m_portGrid = nullptr;
}

bool DedicatedForm::WaitWhile(const std::function<bool()>& condition, int timeoutMs)
{
    const auto start = TickCount();
    while (condition()) {
        if (TickCount() - start > timeoutMs)
            return false;
        ProcessMessages();
        QThread::msleep(1);
    }
    return true;
}

// ---- bindings ------------------------------------------------------------------------

KvSNMPRequest2Edits* DedicatedForm::AddBinding(const UISnmpVar* table, int kind, int indexCount, Mode mode)
{
    return AddBinding(std::make_unique<KvSNMPRequest2Edits>(this), table, kind, indexCount, mode);
}

KvSNMPRequest2Edits* DedicatedForm::AddBinding(std::unique_ptr<KvSNMPRequest2Edits> binding, const UISnmpVar* table,
                                               int kind, int indexCount, Mode mode)
{
    binding->request.Vars.Assign(KvSNMPVarList(table, kind, indexCount));
    binding->synchronous = mode == Mode::Synchronous;
    if (m_statusOnBar)
        binding->SetStatusTarget(static_cast<QStatusBar*>(StatusBar1));
    else
        binding->SetStatusTarget(m_statusPanel);
    binding->SetWriteResultHandler(
        [this](KvSNMPRequest2Controls& sender, const KvSNMPError& result) { WriteFinished(sender, result); });
    if (mode != Mode::Synchronous) {
        binding->SetReadErrorHandler(
            [this](KvSNMPRequest2Controls& sender, const KvSNMPError& record) { ReadFinished(sender, record); });
    }
    m_bindings.push_back(std::move(binding));
    m_modes.push_back(mode);
    m_onDemand.push_back(false);
    return m_bindings.back().get();
}

void DedicatedForm::ReadOnDemand(const KvSNMPRequest2Edits* binding)
{
    for (std::size_t i = 0; i < m_bindings.size(); ++i) {
        if (m_bindings[i].get() == binding)
            m_onDemand[i] = true;
    }
}

DedicatedForm::Mode DedicatedForm::ModeOf(const KvSNMPRequest2Controls& binding) const
{
    for (std::size_t i = 0; i < m_bindings.size(); ++i) {
        if (m_bindings[i].get() == &binding)
            return m_modes[i];
    }
    return Mode::Synchronous;
}

void DedicatedForm::SetStatusOnBar()
{
    m_statusOnBar = true;
    m_statusPanel->hide();
    for (const auto& b : m_bindings)
        b->SetStatusTarget(static_cast<QStatusBar*>(StatusBar1));
}

void DedicatedForm::ReadFinished(KvSNMPRequest2Controls& sender, const KvSNMPError& record)
{
    auto& binding = static_cast<KvSNMPRequest2Edits&>(sender);
    if (ModeOf(binding) == Mode::AsyncReady)
        m_ready = true;
    // The handler stands in for OnReadError: failures are still shown.
    if (record.Code != 0)
        binding.OnReadError(record);
    ReadEnded(binding, record);
    if (!m_freed)
        RefusalMemory::PutBack(*this);
    // A list that fitted its columns to the rows may have widened the window.
    if (isVisible())
        ScreenFit::KeepOnScreen(this);
}

void DedicatedForm::ReadEnded(KvSNMPRequest2Edits&, const KvSNMPError&) {}

void DedicatedForm::WriteFinished(KvSNMPRequest2Controls& sender, const KvSNMPError& result)
{
    // Request errors go to the status line like every other message of the window.
    sender.ShowStatus(result.Code != 0 ? result.Message : KvSnmpCatalog.Line(0));
    if (m_writing == &sender) {
        m_writeCode = result.Code;
        m_writePending = false;
    }
    if (ModeOf(sender) == Mode::AsyncReady)
        m_ready = true;
}

bool DedicatedForm::Read(KvSNMPRequest2Edits& binding)
{
    if (m_closing || binding.busy())
        return false;
    binding.request.Active = true;
    const bool guarded = ModeOf(binding) == Mode::AsyncReady;
    if (guarded)
        m_ready = false;
    bool started = false;
    try {
        started = binding.ReadVariables();
    } catch (...) {
        if (guarded)
            m_ready = true;
        throw;
    }
    if (guarded && !binding.busy())
        m_ready = true;  // nothing went out, or it ended at once
    if (!binding.busy() && !m_freed)
        RefusalMemory::PutBack(*this);
    return started;
}

bool DedicatedForm::Write(KvSNMPRequest2Edits& binding, const std::function<void()>& compose)
{
    if (m_closing || binding.busy())
        return false;
    KvSNMPVarList& vars = binding.request.Vars;
    m_savedAccessFlags.assign(std::size_t(vars.Count()), 0);
    for (int i = 0; i < vars.Count(); ++i)
        m_savedAccessFlags[std::size_t(i)] = vars.Entry(i).Access;
    m_writing = &binding;
    // The saved flags come back however the write ends; a window that closed meanwhile
    // keeps its binding until the handler has unwound, so it is still there.
    struct Restore {
        DedicatedForm& form;
        KvSNMPRequest2Edits& binding;
        ~Restore()
        {
            KvSNMPVarList& v = binding.request.Vars;
            for (int i = 0; i < v.Count() && std::size_t(i) < form.m_savedAccessFlags.size(); ++i)
                v.Entry(i).Access = form.m_savedAccessFlags[std::size_t(i)];
            form.m_writing = nullptr;
            form.m_writePending = false;
        }
    } restore{*this, binding};

    for (int i = vars.IndexCount; i < vars.Count(); ++i) {
        if (vars.IsWritable(i) && binding.BoundControls(i).isEmpty())
            Exclude(i);
    }
    if (compose)
        compose();
    binding.request.Active = true;
    const Mode mode = ModeOf(binding);
    // What the fields hold now comes back after the re-reads should the device refuse.
    RefusalMemory::Forget(*this);
    RefusalMemory::Typed typed = RefusalMemory::Capture(*this);
    if (mode == Mode::Synchronous) {
        const bool accepted = binding.WriteVariables(false, true);
        if (!accepted)
            RefusalMemory::Keep(*this, std::move(typed));
        return accepted;
    }

    m_writePending = true;
    m_writeCode = 0;
    if (mode == Mode::AsyncReady)
        m_ready = false;
    bool sent = false;
    try {
        sent = binding.WriteVariables(false, true);
    } catch (...) {
        // Nothing went out (a value that did not convert): the window stays usable.
        if (mode == Mode::AsyncReady)
            m_ready = true;
        throw;
    }
    if (!sent) {
        if (mode == Mode::AsyncReady)
            m_ready = true;
        RefusalMemory::Keep(*this, std::move(typed));
        return false;
    }
    const bool completed = WaitWhile([this] { return m_writePending; }, kWaitLimitMs);
    if (!completed && mode == Mode::AsyncReady)
        m_ready = true;
    const bool accepted = completed && m_writeCode == 0;
    if (!accepted)
        RefusalMemory::Keep(*this, std::move(typed));
    return accepted;
}

// ---- handlers ------------------------------------------------------------------------

void DedicatedForm::Run(const std::function<void()>& handler)
{
    ++m_depth;
    try {
        handler();
    } catch (const std::exception& e) {
        if (!m_freed)
            ShowError(ExceptionText(e));
    }
    --m_depth;
    // A close that came while this handler let the message loop run frees now.
    if (m_depth == 0 && m_closing)
        FinishClose();
}

void DedicatedForm::ShowError(const QString& message)
{
    if (!m_bindings.empty() && !m_freed) {
        m_bindings.front()->ShowStatus(message);
        return;
    }
    if (m_statusOnBar)
        StatusBar1->SetSimpleText(message);
    else
        m_statusPanel->setText(message);
}

// ---- reading -------------------------------------------------------------------------

void DedicatedForm::Refresh()
{
    for (std::size_t i = 0; i < m_bindings.size(); ++i) {
        if (m_closing)
            return;
        if (!m_onDemand[i])
            Read(*m_bindings[i]);
    }
}

void DedicatedForm::FormShow()
{
    Refresh();
}

void DedicatedForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    FormLooks::ApplyReadOnlyLooks(*this);
    if (scaleForScreen)
        ScaleForScreen(*this);
    // Once the window is on screen: the first read lets the message loop run.
    QTimer::singleShot(0, this, [this] {
        // The grid's size reaches the panel's hint only once it is on screen, after the
        // layouts above had cached it: the panel states it then, and the window grows to it.
        if (m_portPanel) {
            m_portPanel->setMinimumSize(m_portPanel->minimumSizeHint());
            if (layout())
                layout()->activate();
            resize(size().expandedTo(minimumSizeHint()));
        }
        FormLooks::FitOnScreen(*this);
        Run([this] {
            if (!m_closing)
                FormShow();
        });
        m_firstReadDone = true;
    });
}
