// The fields of a dedicated window: the controls bound to the device's variables, the
// free controls of checks and rules, and the port grids.
#include "DedicatedForm.h"

#include "DedicatedFormSteps.h"
#include "FormLayout.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "panel/PortUitFormUnit.h"
#include "panel/StackingPortUitFormUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStringList>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

namespace {

// The model whose ports the grids show.
const QString kModel = QStringLiteral("TRX-5504L");

} // namespace

// ---- fields --------------------------------------------------------------------------

DedicatedForm::Field& DedicatedForm::AddField(Field field)
{
    m_fields.push_back(std::move(field));
    // The reference points into m_fields; a later AddField may reallocate the vector, so it must
    // not be kept past the next registration.
    return m_fields.back();
}

DedicatedForm::Field* DedicatedForm::FindField(const QWidget* control)
{
    // The first field in registration order whose control matches wins; check boxes are not
    // searched.
    for (Field& f : m_fields) {
        if (f.control == control)
            return &f;
    }
    return nullptr;
}

const DedicatedForm::Field* DedicatedForm::FieldOf(const QWidget* control) const
{
    // The cast only lets the const query share FindField's search; nothing is changed.
    return const_cast<DedicatedForm*>(this)->FindField(control);
}

const DedicatedForm::Field* DedicatedForm::FieldOfVariable(int variable, const KvSNMPRequest2Edits* binding) const
{
    for (const Field& f : m_fields) {
        // Free controls never match; with no binding given, the first bound field with that
        // variable is returned, whichever binding holds it.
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
    // The window's first binding is the default, so AddBinding must have run before any field
    // helper that is given no binding.
    if (!binding)
        binding = m_bindings.front().get();
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    // An empty format binds the edit as it is; otherwise BindEdits binds it with that constraint.
    if (format.isEmpty())
        binding->BindControl(variable, edit);
    else
        binding->BindEdits(variable, format, edit);
    const KvSNMPVar& var = binding->request.Vars.Entry(variable);
    // The fallback handed to FormatLength depends on the variable's syntax: 12 for a MAC address,
    // 15 for an IP address, 10 otherwise.
    const int fallback = var.Type == Syntax::MacAddress ? 12 : var.Type == Syntax::IpAddress ? 15 : 10;
    FormLayout::FitEditWidth(edit, FormLayout::FormatLength(format, fallback));
    // The caption is the variable's label with surrounding spaces trimmed; SetCaption can replace
    // it later.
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
    // The width follows the longest item that BindComboBox has just filled in.
    selector->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    AddField({binding, variable, binding->request.Vars.Entry(variable).Label.trimmed(), selector});
    return selector;
}

QCheckBox* DedicatedForm::Checked(QWidget* field, const char* checkName)
{
    // A control that is no registered field still gets a check box, with an empty caption, and
    // nothing links the two.
    Field* f = FindField(field);
    auto* check = new QCheckBox(f ? f->caption : QString(), this);
    check->setObjectName(QLatin1String(checkName));
    if (f)
        f->check = check;
    return check;
}

QLineEdit* DedicatedForm::CheckedEdit(int variable, const char* name, const QString& format, const char* checkName)
{
    // Uses the default binding, the window's first.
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
    // Registered with no binding and variable -1, so the compose steps and FieldOfVariable pass it
    // by, while checks, layout and RefusalMemory still see it.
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
    // Not registered as a field, so ExcludeUnticked, TickFieldChecks and RefusalMemory never touch
    // it.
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
    // Hidden and marked off screen, so the field panel leaves it out while the binding still reads
    // and writes its text.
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
        // The check box, when there is one, shows the caption too, so it is relabelled with it.
        f->caption = caption;
        if (f->check)
            f->check->setText(caption);
    }
}

void DedicatedForm::HideField(QWidget* field)
{
    if (Field* f = FindField(field)) {
        // The field stays registered, so checks, rules and compose still see it; only the layout
        // leaves it out.
        f->onScreen = false;
        f->control->hide();
        if (f->check)
            f->check->hide();
    }
}

bool DedicatedForm::IsEmpty(const QWidget* field)
{
    // Only edits and selectors can be empty; any other control (static text, port panel) counts as
    // filled, so CheckNotEmpty always passes it.
    if (auto* edit = qobject_cast<const QLineEdit*>(field))
        return edit->text().isEmpty();
    if (auto* selector = qobject_cast<const QComboBox*>(field))
        return selector->currentIndex() < 0;
    return false;
}

void DedicatedForm::Select(QComboBox* selector, const QString& text)
{
    // findText gives -1 for a text not in the list, which leaves no selection.
    selector->setCurrentIndex(selector->findText(text));
}

void DedicatedForm::ClearControls(const QList<QWidget*>& controls)
{
    for (QWidget* w : controls) {
        // Widgets of other kinds in the list are left unchanged.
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
        // Unticking reaches every field check box; ticking reaches only those on screen, and with
        // onlyEnabled only the enabled ones among them.
        if (f.check && (!ticked || (f.onScreen && (!onlyEnabled || f.check->isEnabled()))))
            f.check->setChecked(ticked);
    }
}

void DedicatedForm::SwitchField(QWidget* field, bool on, bool emptyWhenOff, bool untick)
{
    // The text is emptied before the field is disabled; a field with no check box only changes its
    // enabled state.
    if (!on && emptyWhenOff)
        ClearControls({field});
    field->setEnabled(on);
    // When asked, the check box is unticked whether the field is switched on or off.
    if (QCheckBox* check = CheckOf(field)) {
        if (untick)
            check->setChecked(false);
        check->setEnabled(on);
    }
}

// ---- ports ---------------------------------------------------------------------------

QString DedicatedForm::PortIndexList(int count)
{
    // Example: count 3 gives "0,1,2"; a count of 0 or less gives an empty string.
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
    // The flag chooses the stacking grid or the plain one; either is docked into the new frame.
    TPortUitForm* grid = stacking ? new TStackingPortUitForm(panel) : new TPortUitForm(panel);
    grid->DockInto(panel);
    grid->AddUnit(QStringLiteral("Unit1"), 1, capacity, 12, false);
    grid->ShowUnit(QStringLiteral("1"), kModel, TPortUitForm::ModelPortCount(kModel));
    // The grid places its boxes itself: its unit pages are as large as the shown ones need.
    int right = 0;
    int bottom = 0;
    // Only boxes still visible for the shown model count: the farthest right and bottom edges
    // among them set the page size.
    for (QCheckBox* box : grid->portBoxes) {
        if (!box->isHidden()) {
            right = std::max(right, box->geometry().right());
            bottom = std::max(bottom, box->geometry().bottom());
        }
    }
    // (The grid sizes its pages for every box, shown or not.)
    for (QWidget* sheet : grid->unitSheets) {
        if (auto* scroll = sheet->findChild<QScrollArea*>()) {
            // The scroll area's minimum is set 2 pixels larger than the content it holds.
            scroll->widget()->resize(right + 4, bottom + 4);
            scroll->setMinimumSize(right + 6, bottom + 6);
        }
    }
    // Check box k stands for bit k, up to the smaller of indexCount and the number of boxes;
    // example: indexCount 64 with 48 boxes binds "0,1,...,47".
    binding->BindCheckBoxes(variable, PortIndexList(std::min(indexCount, int(grid->portBoxes.size()))),
                            grid->portBoxes);
    // Only the first panel made becomes PortGrid and PortPanel, which PortsTicked, PortGroup and
    // the layouts use; later grids are reachable only through PortGrids.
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
    // Each page is the frame the grid was docked into by AddPortPanel; the frames move into the
    // page control.
    for (const auto& [caption, grid] : pages)
        control->addTab(grid->parentWidget(), caption);
    // Any earlier page control is replaced here; PortArea prefers this one over the group and the
    // panel.
    m_portPages = control;
    return control;
}

QGroupBox* DedicatedForm::PortGroup(const char* name, const QString& caption)
{
    auto* group = new QGroupBox(caption, this);
    group->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(group);
    // Without a port panel the group stays empty, so it holds the grid only when AddPortPanel has
    // run first.
    if (m_portPanel)
        layout->addWidget(m_portPanel);
    m_portGroup = group;
    return group;
}

QWidget* DedicatedForm::PortArea() const
{
    if (m_portPages)
        return m_portPages;
    // The order is page control, then group box, then the bare panel; null when none exists.
    return m_portGroup ? static_cast<QWidget*>(m_portGroup) : m_portPanel;
}

bool DedicatedForm::PortsTicked() const
{
    // Only the first grid is looked at; ticks in later grids do not count.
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
    // With a null field the message shows and the focus stays where it is.
    return PortsTicked() || Refuse(nullptr, message);
}

// ---- what a refused write leaves ---------------------------------------------------------

namespace RefusalMemory {

namespace {

std::map<const DedicatedForm*, Typed>& Kept()
{
    // One map for the whole program, keyed by window address: each window keeps at most one
    // captured set until Forget removes it.
    static std::map<const DedicatedForm*, Typed> kept;
    return kept;
}

bool IsFieldOf(const DedicatedForm& form, const QWidget* w)
{
    // A widget counts only while it is a control or check box of one of the window's fields, or a
    // box of one of its port grids.
    for (const DedicatedForm::Field& f : form.Fields()) {
        if (f.control == w || f.check == w)
            return true;
    }
    for (TPortUitForm* grid : form.PortGrids()) {
        for (const QCheckBox* box : grid->portBoxes) {
            if (box == w)
                return true;
        }
    }
    return false;
}

} // namespace

Typed Capture(const DedicatedForm& form)
{
    Typed typed;
    // Edits record their text and selectors their index; other controls record nothing, while
    // every field check box and every port box records its tick.
    for (const DedicatedForm::Field& f : form.Fields()) {
        if (auto* edit = qobject_cast<QLineEdit*>(f.control))
            typed.texts.append({edit, edit->text()});
        else if (auto* selector = qobject_cast<QComboBox*>(f.control))
            typed.selections.append({selector, selector->currentIndex()});
        if (f.check)
            typed.ticks.append({f.check, f.check->isChecked()});
    }
    for (TPortUitForm* grid : form.PortGrids()) {
        for (QCheckBox* box : grid->portBoxes)
            typed.ticks.append({box, box->isChecked()});
    }
    return typed;
}

void Keep(const DedicatedForm& form, Typed typed)
{
    // Replaces whatever was kept for this window before.
    Kept()[&form] = std::move(typed);
}

void Forget(const DedicatedForm& form)
{
    Kept().erase(&form);
}

void PutBack(DedicatedForm& form)
{
    const auto it = Kept().find(&form);
    if (it == Kept().end())
        return;
    // Works on a copy, so the values being restored stay valid even if a handler run by a setter
    // changes the map.
    const Typed typed = it->second;
    for (const auto& [control, text] : typed.texts) {
        // The cast relies on Capture storing only line edits among the texts.
        if (IsFieldOf(form, control))
            static_cast<QLineEdit*>(control)->setText(text);
    }
    for (const auto& [selector, index] : typed.selections) {
        if (IsFieldOf(form, selector))
            selector->setCurrentIndex(index);
    }
    for (const auto& [box, ticked] : typed.ticks) {
        if (IsFieldOf(form, box))
            box->setChecked(ticked);
    }
}

} // namespace RefusalMemory
