#include "DedicatedForm.h"

#include "FieldChecks.h"
#include "FormLayout.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "panel/PortUitFormUnit.h"
#include "panel/StackingPortUitFormUnit.h"
#include "platform/Application.h"
#include "platform/Catalogs.h"
#include "platform/Dialogs.h"
#include "platform/KvException.h"
#include "platform/StatusBar.h"
#include "snmp/Engine.h"
#include "values/KvOptionList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

namespace {

// A stopped walk ends with its next answer or time-out; this bounds the wait should the
// agent give neither. An asynchronous write waits as long for its completion.
constexpr int kWaitLimitMs = 30000;

// The model whose ports the grids show.
const QString kModel = QStringLiteral("TRX-5504L");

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
    if (mode == Mode::Synchronous)
        return binding.WriteVariables(false, true);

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
        return false;
    }
    const bool completed = WaitWhile([this] { return m_writePending; }, kWaitLimitMs);
    if (!completed && mode == Mode::AsyncReady)
        m_ready = true;
    return completed && m_writeCode == 0;
}

void DedicatedForm::Exclude(int variable)
{
    if (m_writing && variable >= 0 && variable < m_writing->request.Vars.Count())
        m_writing->request.Vars.Entry(variable).Access = Access::Excluded;
}

void DedicatedForm::Include(int variable)
{
    if (m_writing && variable >= 0 && std::size_t(variable) < m_savedAccessFlags.size())
        m_writing->request.Vars.Entry(variable).Access = m_savedAccessFlags[std::size_t(variable)];
}

void DedicatedForm::ExcludeUnticked(bool disabledCountsAsUnticked)
{
    for (const Field& f : m_fields) {
        if (f.binding != m_writing || !f.check)
            continue;
        if (!f.check->isChecked() || (disabledCountsAsUnticked && !f.check->isEnabled()))
            Exclude(f.variable);
    }
}

void DedicatedForm::ExcludeEmpty()
{
    for (const Field& f : m_fields) {
        if (f.binding == m_writing && !f.check && !f.key && IsEmpty(f.control))
            Exclude(f.variable);
    }
}

void DedicatedForm::ExcludeAllBut(const QList<int>& kept)
{
    if (!m_writing)
        return;
    for (int i = 0; i < m_writing->request.Vars.Count(); ++i) {
        if (!kept.contains(i))
            Exclude(i);
    }
}

void DedicatedForm::ExcludeBySelection(const QComboBox* selector, SelectionRules rules)
{
    for (const auto& [label, leftOut] : rules) {
        if (selector->currentText() == QLatin1String(label)) {
            for (int v : leftOut)
                Exclude(v);
        }
    }
}

// ---- fields --------------------------------------------------------------------------

DedicatedForm::Field& DedicatedForm::AddField(Field field)
{
    m_fields.push_back(std::move(field));
    return m_fields.back();
}

DedicatedForm::Field* DedicatedForm::FindField(const QWidget* control)
{
    for (Field& f : m_fields) {
        if (f.control == control)
            return &f;
    }
    return nullptr;
}

const DedicatedForm::Field* DedicatedForm::FieldOf(const QWidget* control) const
{
    return const_cast<DedicatedForm*>(this)->FindField(control);
}

const DedicatedForm::Field* DedicatedForm::FieldOfVariable(int variable, const KvSNMPRequest2Edits* binding) const
{
    for (const Field& f : m_fields) {
        if (f.variable == variable && f.binding && (!binding || f.binding == binding))
            return &f;
    }
    return nullptr;
}

QCheckBox* DedicatedForm::CheckOf(const QWidget* control) const
{
    const Field* f = FieldOf(control);
    return f ? f->check : nullptr;
}

QLineEdit* DedicatedForm::Edit(int variable, const char* name, const QString& format, KvSNMPRequest2Edits* binding)
{
    if (!binding)
        binding = m_bindings.front().get();
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    if (format.isEmpty())
        binding->BindControl(variable, edit);
    else
        binding->BindEdits(variable, format, edit);
    const KvSNMPVar& var = binding->request.Vars.Entry(variable);
    const int fallback = var.Type == Syntax::MacAddress ? 12 : var.Type == Syntax::IpAddress ? 15 : 10;
    FormLayout::FitEditWidth(edit, FormLayout::FormatLength(format, fallback));
    AddField({binding, variable, var.Label.trimmed(), edit});
    return edit;
}

QLabel* DedicatedForm::StaticText(int variable, const char* name, KvSNMPRequest2Edits* binding)
{
    if (!binding)
        binding = m_bindings.front().get();
    QLabel* text = FormLayout::NewStaticText(this, name);
    binding->BindControl(variable, text);
    AddField({binding, variable, binding->request.Vars.Entry(variable).Label.trimmed(), text});
    return text;
}

QComboBox* DedicatedForm::Selector(int variable, const char* name, KvSNMPRequest2Edits* binding)
{
    if (!binding)
        binding = m_bindings.front().get();
    auto* selector = new QComboBox(this);
    selector->setObjectName(QLatin1String(name));
    binding->BindComboBox(variable, selector);
    selector->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    AddField({binding, variable, binding->request.Vars.Entry(variable).Label.trimmed(), selector});
    return selector;
}

QCheckBox* DedicatedForm::Checked(QWidget* field, const char* checkName)
{
    Field* f = FindField(field);
    auto* check = new QCheckBox(f ? f->caption : QString(), this);
    check->setObjectName(QLatin1String(checkName));
    if (f)
        f->check = check;
    return check;
}

QLineEdit* DedicatedForm::CheckedEdit(int variable, const char* name, const QString& format, const char* checkName)
{
    QLineEdit* edit = Edit(variable, name, format);
    Checked(edit, checkName);
    return edit;
}

QComboBox* DedicatedForm::CheckedSelector(int variable, const char* name, const char* checkName)
{
    QComboBox* selector = Selector(variable, name);
    Checked(selector, checkName);
    return selector;
}

QLineEdit* DedicatedForm::FreeEdit(const char* name, const QString& caption, const QString& format)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    FormLayout::FitEditWidth(edit, FormLayout::FormatLength(format, 10));
    AddField({nullptr, -1, caption, edit});
    return edit;
}

QComboBox* DedicatedForm::FreeSelector(const char* name, const QString& caption, const QStringList& items)
{
    auto* selector = new QComboBox(this);
    selector->setObjectName(QLatin1String(name));
    selector->addItems(items);
    selector->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    AddField({nullptr, -1, caption, selector});
    return selector;
}

QCheckBox* DedicatedForm::CheckBox(const char* name, const QString& caption)
{
    auto* check = new QCheckBox(caption, this);
    check->setObjectName(QLatin1String(name));
    return check;
}

QLabel* DedicatedForm::HiddenText(int variable, const char* name, KvSNMPRequest2Edits* binding)
{
    if (!binding)
        binding = m_bindings.front().get();
    auto* text = new QLabel(this);
    text->setObjectName(QLatin1String(name));
    text->hide();
    binding->BindControl(variable, text);
    Field f{binding, variable, binding->request.Vars.Entry(variable).Label.trimmed(), text};
    f.onScreen = false;
    AddField(f);
    return text;
}

void DedicatedForm::SetCaption(QWidget* field, const QString& caption)
{
    if (Field* f = FindField(field)) {
        f->caption = caption;
        if (f->check)
            f->check->setText(caption);
    }
}

void DedicatedForm::HideField(QWidget* field)
{
    if (Field* f = FindField(field)) {
        f->onScreen = false;
        f->control->hide();
        if (f->check)
            f->check->hide();
    }
}

bool DedicatedForm::IsEmpty(const QWidget* field)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(field))
        return edit->text().isEmpty();
    if (auto* selector = qobject_cast<const QComboBox*>(field))
        return selector->currentIndex() < 0;
    return false;
}

void DedicatedForm::Select(QComboBox* selector, const QString& text)
{
    selector->setCurrentIndex(selector->findText(text));
}

void DedicatedForm::ClearControls(const QList<QWidget*>& controls)
{
    for (QWidget* w : controls) {
        if (auto* selector = qobject_cast<QComboBox*>(w))
            selector->setCurrentIndex(-1);
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->clear();
    }
}

void DedicatedForm::UntickControls(const QList<QWidget*>& controls)
{
    for (QWidget* w : controls) {
        if (auto* check = qobject_cast<QCheckBox*>(w))
            check->setChecked(false);
    }
}

void DedicatedForm::TickFieldChecks(bool ticked, bool onlyEnabled)
{
    // Fields kept off screen are never ticked behind the user's back.
    for (const Field& f : m_fields) {
        if (f.check && (!ticked || (f.onScreen && (!onlyEnabled || f.check->isEnabled()))))
            f.check->setChecked(ticked);
    }
}

void DedicatedForm::SwitchField(QWidget* field, bool on, bool emptyWhenOff, bool untick)
{
    if (!on && emptyWhenOff)
        ClearControls({field});
    field->setEnabled(on);
    if (QCheckBox* check = CheckOf(field)) {
        if (untick)
            check->setChecked(false);
        check->setEnabled(on);
    }
}

// ---- ports ---------------------------------------------------------------------------

QString DedicatedForm::PortIndexList(int count)
{
    QStringList numbers;
    for (int k = 0; k < count; ++k)
        numbers << QString::number(k);
    return numbers.join(QLatin1Char(','));
}

TPortUitForm* DedicatedForm::AddPortPanel(int variable, const char* panelName, bool stacking, int capacity,
                                          int indexCount, KvSNMPRequest2Edits* binding)
{
    if (!binding)
        binding = m_bindings.front().get();
    auto* panel = new QFrame(this);
    panel->setObjectName(QLatin1String(panelName));
    panel->setFrameShape(QFrame::StyledPanel);
    TPortUitForm* grid = stacking ? new TStackingPortUitForm(panel) : new TPortUitForm(panel);
    grid->DockInto(panel);
    grid->AddUnit(QStringLiteral("Unit1"), 1, capacity, 12, false);
    grid->ShowUnit(QStringLiteral("1"), kModel, TPortUitForm::ModelPortCount(kModel));
    // The grid places its boxes itself: its unit pages are as large as the shown ones need.
    int right = 0;
    int bottom = 0;
    for (QCheckBox* box : grid->portBoxes) {
        if (!box->isHidden()) {
            right = std::max(right, box->geometry().right());
            bottom = std::max(bottom, box->geometry().bottom());
        }
    }
    // (The grid sizes its pages for every box, shown or not.)
    for (QWidget* sheet : grid->unitSheets) {
        if (auto* scroll = sheet->findChild<QScrollArea*>()) {
            scroll->widget()->resize(right + 4, bottom + 4);
            scroll->setMinimumSize(right + 6, bottom + 6);
        }
    }
    binding->BindCheckBoxes(variable, PortIndexList(std::min(indexCount, int(grid->portBoxes.size()))),
                            grid->portBoxes);
    if (!m_portGrid) {
        m_portGrid = grid;
        m_portPanel = panel;
    }
    m_portGrids.append(grid);
    Field f{binding, variable, binding->request.Vars.Entry(variable).Label.trimmed(), panel};
    f.ports = true;
    f.onScreen = false;  // laid out by the window, not in the field grid
    AddField(f);
    return grid;
}

QTabWidget* DedicatedForm::PortPages(const char* name, const QList<std::pair<QString, TPortUitForm*>>& pages)
{
    auto* control = new QTabWidget(this);
    control->setObjectName(QLatin1String(name));
    for (const auto& [caption, grid] : pages)
        control->addTab(grid->parentWidget(), caption);
    m_portPages = control;
    return control;
}

QGroupBox* DedicatedForm::PortGroup(const char* name, const QString& caption)
{
    auto* group = new QGroupBox(caption, this);
    group->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(group);
    if (m_portPanel)
        layout->addWidget(m_portPanel);
    m_portGroup = group;
    return group;
}

QWidget* DedicatedForm::PortArea() const
{
    if (m_portPages)
        return m_portPages;
    return m_portGroup ? static_cast<QWidget*>(m_portGroup) : m_portPanel;
}

bool DedicatedForm::PortsTicked() const
{
    if (m_portGrid) {
        for (QCheckBox* box : m_portGrid->portBoxes) {
            if (box->isChecked())
                return true;
        }
    }
    return false;
}

bool DedicatedForm::CheckPortSelection(const QString& message)
{
    return PortsTicked() || Refuse(nullptr, message);
}

// ---- checks --------------------------------------------------------------------------

bool DedicatedForm::Refuse(QWidget* field, const QString& message)
{
    ShowMessage(message, this);
    if (field && field->isEnabled() && field->isVisible())
        field->setFocus();
    return false;
}

bool DedicatedForm::CheckNotEmpty(QWidget* field, const QString& message)
{
    return !IsEmpty(field) || Refuse(field, message);
}

bool DedicatedForm::CheckNotEmptyIfTicked(QCheckBox* check, QWidget* field, const QString& message)
{
    return !check || !check->isChecked() || CheckNotEmpty(field, message);
}

bool DedicatedForm::CheckTickedNotEmpty(const QList<QWidget*>& fields, const QString& message,
                                        const std::function<bool(QWidget*)>& then)
{
    for (QWidget* field : fields) {
        QCheckBox* check = CheckOf(field);
        if (!check || !check->isChecked())
            continue;
        if (!CheckNotEmpty(field, message))
            return false;
        if (then && !then(field))
            return false;
    }
    return true;
}

bool DedicatedForm::CheckIPAddressText(QLineEdit* edit, const QString& message)
{
    return FieldChecks::IsIPAddressText(edit->text()) || Refuse(edit, message);
}

bool DedicatedForm::CheckMACAddressText(QLineEdit* edit, const QString& message)
{
    return FieldChecks::IsMACAddressText(edit->text()) || Refuse(edit, message);
}

// ---- buttons, handlers, layout -------------------------------------------------------

QPushButton* DedicatedForm::Button(const char* name, const QString& caption, std::function<void()> handler)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    if (handler)
        connect(button, &QPushButton::clicked, this, [this, handler = std::move(handler)] { Run(handler); });
    return button;
}

QPushButton* DedicatedForm::CloseButton(const char* name, const QString& caption)
{
    QPushButton* button = Button(name, caption, nullptr);
    connect(button, &QPushButton::clicked, this, &QWidget::close);
    return button;
}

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

void DedicatedForm::SetClientLayout(QLayout* client)
{
    auto* client_widget = new QWidget(this);
    client_widget->setObjectName(QStringLiteral("ClientPanel"));
    client->setContentsMargins(8, 8, 8, 8);
    client_widget->setLayout(client);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, client_widget, 1);
}

QLayout* DedicatedForm::FieldPanel(int columns) const
{
    QList<FormLayout::Pair> pairs;
    for (const Field& f : m_fields) {
        if (!f.onScreen || f.control->window() != this)
            continue;
        QWidget* caption = f.check;
        if (!caption) {
            auto* label = new QLabel(f.caption, const_cast<DedicatedForm*>(this));
            label->setBuddy(f.control);
            caption = label;
        }
        pairs.append(FormLayout::Pair{caption, f.control});
    }
    return FormLayout::PairGrid(pairs, columns);
}

void DedicatedForm::LayOutFields(int columns, const QList<QWidget*>& buttons)
{
    LayOutFields(columns, buttons, QString());
}

void DedicatedForm::LayOutFields(int columns, const QList<QWidget*>& buttons, const QString& portCaption)
{
    auto* left = new QVBoxLayout;
    left->addLayout(FieldPanel(columns));
    if (!portCaption.isEmpty() && m_portPanel) {
        auto* ports = new QGroupBox(portCaption, this);
        (new QVBoxLayout(ports))->addWidget(m_portPanel);
        left->addWidget(ports, 1);
    }
    auto* frame = new QHBoxLayout;
    frame->addLayout(left, 1);
    frame->addSpacing(8);
    frame->addLayout(FormLayout::ButtonColumn(buttons));
    SetClientLayout(frame);
    adjustSize();
}

void DedicatedForm::ScaleForScreen(QWidget& window)
{
    if (window.logicalDpiY() == 96)
        return;
    window.adjustSize();
    window.resize(int(std::lround(window.width() * 1.25)), int(std::lround(window.height() * 1.25)));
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
        Run([this] {
            if (!m_closing)
                FormShow();
        });
        m_firstReadDone = true;
    });
}
