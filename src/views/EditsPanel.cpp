/*
 * Turns each variable of the binding's request into a row made of a check box, a label and a value
 * control. The rows sit inside a scroll area, and each value control is bound to the binding at
 * once. The row kind sets the control and its looks: 1 is read-only, 2 is writable, 3 is writable
 * with options and uses a drop-down, and 4 is read-only with options. Changing a row's format or
 * check rebinds it. Hiding or showing a row sets Access::Hidden on the variable, and every such
 * change lays the rows out again. Combo rules enable rows by selection, and an octet row opens a
 * bit editor.
 */
#include "EditsPanel.h"

#include "BitEditorUnit.h"
#include "CtrlBtnPanel.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "binding/ReadableCells.h"
#include "platform/Application.h"
#include "platform/KvException.h"
#include "platform/Tag.h"
#include "snmp/tables/ReadableColumns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Pixel offsets: the label column starts at 20 + 20 + 5 = 45, and the panel extends 40 past the
// last row and the widest value.
constexpr int kFirstTop = 20;
constexpr int kCheckLeft = 20;
constexpr int kCheckWidth = 20;
constexpr int kGap = 5;
constexpr int kRowGap = 5;
constexpr int kTrailing = 40;
// A value control whose tag is this never counts as empty.
constexpr int kNeverEmptyTag = 99;

QString DefaultFormat(int type)
{
    // Variables of IP address type get their own format string; every other type gets plain "%s".
    return type == Syntax::IpAddress ? QStringLiteral("%s{I}") : QStringLiteral("%s");
}

} // namespace

TEditsPanel::TEditsPanel(QWidget* parent, KvSNMPRequest2Edits* binding) : QFrame(parent), m_binding(binding)
{
    setObjectName(QStringLiteral("EditsPanel"));
    // This colour is read once here, so read-only rows later use the button colour the panel had
    // at construction.
    readOnlyBackground = palette().color(QPalette::Button);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scrollBox = new QScrollArea(this);
    m_scrollBox->setObjectName(QStringLiteral("ScrollBox"));
    // The host keeps the size LayoutRows gives it, so rows that do not fit scroll instead of being
    // squeezed.
    m_scrollBox->setWidgetResizable(false);
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_scrollBox);
    m_host = new QWidget;
    m_host->setObjectName(QStringLiteral("RowsHost"));
    m_scrollBox->setWidget(m_host);

    // A value the user changes (typed, or another option chosen; never one read or set in
    // code) is meant to be sent: its row is ticked, as a click on its box would.
    const auto changedByUser = [this](int row) {
        QCheckBox* box = Row(row).checkBox;
        // A read-only row, or one already ticked, is left as it is. setChecked does not emit
        // clicked, so CheckClicked is called by hand to match a real click.
        if (!box->isEnabled() || box->isChecked())
            return;
        box->setChecked(true);
        CheckClicked();
    };
    const KvSNMPVarList& vars = binding->request.Vars;
    // Row i always belongs to variable i; the vector is sized once, and rows are never added or
    // removed afterwards.
    m_rows.resize(std::size_t(vars.Count()));
    for (int i = 0; i < vars.Count(); ++i) {
        const KvSNMPVar& var = vars.Entry(i);
        _sSetComponentsProperties& row = m_rows[std::size_t(i)];
        const bool writable = vars.IsWritable(i);
        // Writable comes from the variable list, and Options decides whether the value is a
        // choice: read-only with options is kind 4, read-only without is 1, writable with options
        // is 3, and writable without is 2.
        row.kind = !writable ? (var.Options ? 4 : 1) : (var.Options ? 3 : 2);
        // A read-only option row shows its value as plain text in a line edit, whatever its type.
        row.format = row.kind == 4 ? QStringLiteral("%s") : DefaultFormat(var.Type);

        row.checkBox = new QCheckBox(m_host);
        row.checkBox->setObjectName(QStringLiteral("cbRow%1").arg(i));
        row.checkBox->setFocusPolicy(Qt::NoFocus);
        connect(row.checkBox, &QCheckBox::clicked, this, [this] { RunGuarded([this] { CheckClicked(); }); });

        row.label = new QLabel(var.Label, m_host);
        row.label->setObjectName(QStringLiteral("lblRow%1").arg(i));

        if (row.kind == 3) {
            auto* combo = new QComboBox(m_host);
            combo->setObjectName(QStringLiteral("cbxRow%1").arg(i));
            row.valueControl = combo;
            // currentIndexChanged also fires when code changes the selection, for example on a
            // load, so the rules follow every change. Only activated, the user's own choice, ticks
            // the row.
            connect(combo, &QComboBox::currentIndexChanged, this, [this] { RunGuarded([this] { ApplyComboRules(); }); });
            connect(combo, &QComboBox::activated, this, [i, changedByUser] { RunGuarded([i, changedByUser] { changedByUser(i); }); });
        } else {
            auto* edit = new QLineEdit(m_host);
            edit->setObjectName(QStringLiteral("edRow%1").arg(i));
            // The filter catches left-clicks on edits that have an octet bit editor.
            edit->installEventFilter(this);
            FollowReadableForm(edit, ReadableFormOf(var.Oid, var.Type));
            row.valueControl = edit;
            // textEdited fires for typing only, never for setText, so a value loaded into the row
            // does not tick it.
            connect(edit, &QLineEdit::textEdited, this, [i, changedByUser] { RunGuarded([i, changedByUser] { changedByUser(i); }); });
        }
        row.label->setBuddy(row.valueControl);
        // Binding comes before ApplyDefaultLooks, so the looks are applied to controls the binding
        // already holds.
        BindRow(i);
    }
    ApplyDefaultLooks();
    LayoutRows();
}

void TEditsPanel::BindRow(int row)
{
    _sSetComponentsProperties& r = Row(row);
    // The control type picks the bind call, and a line edit with a check is bound through the
    // check variant with the row's current format.
    if (auto* combo = qobject_cast<QComboBox*>(r.valueControl))
        m_binding->BindComboBox(row, combo);
    else if (r.hasCheck)
        m_binding->BindEditWithCheck(row, r.format, static_cast<QLineEdit*>(r.valueControl), r.check);
    else
        m_binding->BindEdits(row, r.format, static_cast<QLineEdit*>(r.valueControl));
}

bool TEditsPanel::IsKeyRow(int row) const
{
    // In a table the first IndexCount variables are the index; with IndexCount 2, rows 0 and 1 are
    // key rows and show read-only.
    return m_binding && m_binding->request.Vars.IsTable() && row < m_binding->request.Vars.IndexCount;
}

bool TEditsPanel::IsReadOnlyRow(int row) const
{
    const int kind = Row(row).kind;
    return kind == 1 || kind == 4 || IsKeyRow(row);
}

void TEditsPanel::SetRowWritable(int row, bool writable)
{
    _sSetComponentsProperties& r = Row(row);
    QPalette look = r.valueControl->palette();
    if (writable) {
        look.setColor(QPalette::Text, Qt::black);
        look.setColor(QPalette::Base, Qt::white);
    } else {
        look.setColor(QPalette::Text, readOnlyText);
        look.setColor(QPalette::Base, readOnlyBackground);
    }
    r.valueControl->setPalette(look);
    // Line edits stay enabled and are made read-only and unfocusable instead, while any other
    // control, such as a drop-down, is disabled outright.
    r.valueControl->setEnabled(true);
    if (auto* edit = qobject_cast<QLineEdit*>(r.valueControl)) {
        // A bit editor row is changed through its editor only.
        edit->setReadOnly(!writable || r.octetBits > 0);
        edit->setFocusPolicy(writable ? Qt::StrongFocus : Qt::NoFocus);
    } else {
        r.valueControl->setEnabled(writable);
    }
    r.checkBox->setEnabled(writable);
    // Each call resets the tick: writable rows take defaultChecked, and read-only rows are
    // unticked.
    r.checkBox->setChecked(writable && defaultChecked);
    const bool hidden = m_binding && (m_binding->request.Vars.Entry(row).Access & Access::Hidden);
    // The box is shown only for writable rows whose variable is not hidden.
    r.checkBox->setVisible(writable && !hidden);
}

void TEditsPanel::ApplyDefaultLooks()
{
    for (int i = 0; i < RowCount(); ++i)
        SetRowWritable(i, !IsReadOnlyRow(i));
}

void TEditsPanel::LayoutRows()
{
    int widestLabel = 0;
    int valueWidth = m_valueWidth;
    // Visibility is settled in a first pass, so the label column is only as wide as the widest
    // visible label.
    std::vector<bool> shown(m_rows.size(), true);
    for (int i = 0; i < RowCount(); ++i) {
        const _sSetComponentsProperties& r = Row(i);
        shown[std::size_t(i)] = !(m_binding && (m_binding->request.Vars.Entry(i).Access & Access::Hidden))
                                && !r.label->isHidden();
        if (!shown[std::size_t(i)])
            continue;
        widestLabel = std::max(widestLabel, r.label->sizeHint().width());
        // A drop-down list narrower than its longest label would clip it.
        if (qobject_cast<QComboBox*>(r.valueControl))
            valueWidth = std::max(valueWidth, r.valueControl->sizeHint().width());
    }
    const int labelLeft = kCheckLeft + kCheckWidth + kGap;
    const int valueLeft = labelLeft + widestLabel + kGap;
    int top = kFirstTop;
    int right = 0;
    int bottom = 0;
    for (int i = 0; i < RowCount(); ++i) {
        if (!shown[std::size_t(i)])
            continue;
        const _sSetComponentsProperties& r = Row(i);
        int height = r.valueControl->sizeHint().height();
        // Rows shorter than 20 pixels are raised to 21.
        if (height < 20)
            height = 21;
        r.valueControl->setGeometry(valueLeft, top, valueWidth, height);
        const int checkHeight = r.checkBox->sizeHint().height();
        // The box and the label are centred on the value control; a 21-pixel row with a 17-pixel
        // box puts the box 2 pixels down.
        r.checkBox->setGeometry(kCheckLeft, top + (height - checkHeight) / 2, kCheckWidth, checkHeight);
        const int labelHeight = r.label->sizeHint().height();
        r.label->setGeometry(labelLeft, top + (height - labelHeight) / 2, widestLabel, labelHeight);
        right = std::max(right, valueLeft + valueWidth);
        bottom = std::max(bottom, top + height);
        top += height + kRowGap;
    }
    // The host is sized to the laid-out rows plus 40 on each far side, and OnResized lets the
    // owner fit its window to the new size.
    m_panelSize = QSize(right + kTrailing, bottom + kTrailing);
    m_host->resize(m_panelSize);
    if (OnResized)
        OnResized();
}

void TEditsPanel::HideRow(int row)
{
    _sSetComponentsProperties& r = Row(row);
    // The flag is written into the request's variable, where LayoutRows and SetRowWritable read it
    // back.
    if (m_binding)
        m_binding->request.Vars.Entry(row).Access |= Access::Hidden;
    r.checkBox->hide();
    r.label->hide();
    r.valueControl->hide();
    LayoutRows();
}

void TEditsPanel::ShowRow(int row)
{
    _sSetComponentsProperties& r = Row(row);
    if (m_binding)
        m_binding->request.Vars.Entry(row).Access &= ~Access::Hidden;
    r.label->show();
    r.valueControl->show();
    // The box returns only if it can be ticked or already is, so read-only rows stay boxless.
    r.checkBox->setVisible(r.checkBox->isEnabled() || r.checkBox->isChecked());
    LayoutRows();
}

void TEditsPanel::ClearRows()
{
    for (int i = 0; i < RowCount(); ++i) {
        QWidget* control = Row(i).valueControl;
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->clear();
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->setCurrentIndex(-1);
        // The variable's stored value is cleared as well, not just the control.
        if (m_binding)
            m_binding->request.Vars.Entry(i).Value.clear();
    }
}

void TEditsPanel::UncheckRow(int row)
{
    Row(row).checkBox->setChecked(false);
}

void TEditsPanel::SetOctetItem(int row, int columns, int bits)
{
    _sSetComponentsProperties& r = Row(row);
    // Only edits of kind 1 or 2 can take bits; a kind-4 row is an edit too, but it is refused.
    if (r.kind != 1 && r.kind != 2)
        throw KvException(QStringLiteral("You can only assign Octet Item to a Edit."));
    r.octetColumns = columns;
    r.octetBits = bits;
    // The text becomes read-only at once, so the bits can be changed only through the editor.
    static_cast<QLineEdit*>(r.valueControl)->setReadOnly(true);
}

void TEditsPanel::SetRowConstraint(int row, const QString& format)
{
    ConstrainRow(row, format, nullptr, false);
}

void TEditsPanel::SetRowConstraintWithCheck(int row, const QString& format, EditCheck check)
{
    ConstrainRow(row, format, std::move(check), true);
}

void TEditsPanel::ConstrainRow(int row, const QString& format, EditCheck check, bool hasCheck)
{
    _sSetComponentsProperties& r = Row(row);
    if (r.kind == 3)
        throw KvException(QStringLiteral("Can not set Var format to a ComboBox."));
    if (r.kind != 1 && r.kind != 2 && r.kind != 4)
        throw KvException(QStringLiteral("Unknow UI Control type."));
    r.format = format;
    r.check = std::move(check);
    r.hasCheck = hasCheck;
    // The row is rebound at once, so the new format and check apply to the next load and store.
    RebindEdit(row);
}

void TEditsPanel::RebindEdit(int row)
{
    if (!m_binding)
        return;
    m_binding->Unbind(row);
    BindRow(row);
}

void TEditsPanel::SetValueWidth(int width)
{
    m_valueWidth = width;
    LayoutRows();
}

bool TEditsPanel::AnyChecked() const
{
    for (const auto& r : m_rows) {
        if (r.checkBox->isChecked())
            return true;
    }
    return false;
}

int TEditsPanel::EnabledCheckCount() const
{
    int n = 0;
    for (const auto& r : m_rows)
        n += r.checkBox->isEnabled() ? 1 : 0;
    return n;
}

void TEditsPanel::CheckAll(bool checked)
{
    for (auto& r : m_rows) {
        if (r.checkBox->isEnabled())
            r.checkBox->setChecked(checked);
    }
}

bool TEditsPanel::RowIsEmpty(int row) const
{
    const QWidget* control = Row(row).valueControl;
    // A control tagged 99 never counts as empty, whatever text it holds.
    if (Tag(control) == kNeverEmptyTag)
        return false;
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text().isEmpty();
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText().isEmpty();
    // Controls that are neither edits nor drop-downs never count as empty.
    return false;
}

void TEditsPanel::CheckClicked()
{
    if (OnCheckClicked)
        OnCheckClicked();
}

void TEditsPanel::ArrangeCtrlBtn(TCtrlBtnPanel* panel)
{
    // The panel first shows the full editor set, then takes away what these rows cannot use.
    panel->btnRefresh->show();
    panel->btnSetChecked->show();
    panel->btnCheckAll->show();
    panel->btnClearChecks->show();
    panel->btnClose->show();
    panel->lblCount->hide();
    panel->lblCaption->hide();
    panel->btnEdit->hide();
    panel->btnAdd->hide();
    panel->btnDelete->hide();
    panel->btnStop->hide();

    // A row can be written when its check box can be (or already is) checked.
    bool anyWritable = false;
    for (const auto& r : m_rows)
        anyWritable = anyWritable || r.checkBox->isEnabled() || r.checkBox->isChecked();
    if (!anyWritable) {
        panel->btnSetChecked->hide();
        panel->btnCheckAll->hide();
        panel->btnClearChecks->hide();
    } else if (EnabledCheckCount() <= 1) {
        panel->btnCheckAll->hide();
        panel->btnClearChecks->hide();
        panel->btnSetChecked->setText(QStringLiteral("Set"));
        panel->btnSetChecked->setEnabled(true);
        CheckAll(true);
        int checked = 0;
        for (const auto& r : m_rows)
            checked += r.checkBox->isChecked() ? 1 : 0;
        if (checked <= 1) {
            for (auto& r : m_rows)
                r.checkBox->hide();
        }
    }
    panel->Arrange();
}

void TEditsPanel::AddComboRule(int comboRow, int selection, const QList<int>& enabledRows)
{
    // A second rule for the same combo and selection replaces the first list.
    m_comboRules[comboRow][selection] = enabledRows;
}

void TEditsPanel::ApplyComboRules()
{
    // For each combo, rows listed under other selections are disabled first, and then the rows of
    // the current selection are enabled unless they are read-only. A row listed under both ends up
    // enabled, and rows in no list are left alone. For example, rules {0:[4,5], 1:[6]} with
    // selection 1 disable rows 4 and 5 and enable row 6.
    for (const auto& [comboRow, bySelection] : m_comboRules) {
        auto* combo = qobject_cast<QComboBox*>(Row(comboRow).valueControl);
        if (!combo)
            continue;
        const int selection = combo->currentIndex();
        for (const auto& [index, rows] : bySelection) {
            if (index == selection)
                continue;
            for (int row : rows) {
                Row(row).valueControl->setEnabled(false);
                Row(row).checkBox->setEnabled(false);
            }
        }
        const auto enabled = bySelection.find(selection);
        if (enabled != bySelection.end()) {
            for (int row : enabled->second) {
                if (IsReadOnlyRow(row))
                    continue;
                Row(row).valueControl->setEnabled(true);
                Row(row).checkBox->setEnabled(true);
            }
        }
    }
}

bool TEditsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < RowCount(); ++i) {
            if (Row(i).valueControl == watched && Row(i).octetBits > 0) {
                RunGuarded([this, i] { OpenBitEditor(i); });
                // Returning true consumes the release, so the edit itself never sees that click.
                return true;
            }
        }
    }
    return QFrame::eventFilter(watched, event);
}

void TEditsPanel::OpenBitEditor(int row)
{
    if (!m_binding)
        return;
    KvSNMPRequest2Edits* binding = m_binding;
    const _sSetComponentsProperties& r = Row(row);
    auto* edit = qobject_cast<QLineEdit*>(r.valueControl);
    if (!edit || r.octetBits <= 0)
        return;
    const KvSNMPVarList& vars = binding->request.Vars;
    // Key rows count as changeable too; otherwise the editor opens read-only.
    const bool changeable = vars.IsWritable(row) || IsKeyRow(row);

    binding->StoreControls(-1);
    TBitEditorForm editor(window(), r.label->text(), r.octetBits, r.octetColumns, !changeable);
    QStringList bits;
    // The bits are bound by number in order; 8 bits give "0,1,2,3,4,5,6,7", one number per editor
    // check box.
    for (int k = 0; k < r.octetBits; ++k)
        bits << QString::number(k);
    binding->Unbind(row);
    // Whatever happens in the editor, the row's edit is bound again afterwards.
    struct Rebind {
        TEditsPanel& panel;
        KvSNMPRequest2Edits* binding;
        int row;
        ~Rebind()
        {
            try {
                binding->Unbind(row);
                panel.BindRow(row);
                binding->LoadControls(row);
                binding->StoreControls(-1);
            } catch (const std::exception& e) {
                ShowException(e);
            }
        }
    } rebind{*this, binding, row};
    binding->BindCheckBoxes(row, bits.join(QLatin1Char(',')), editor.CheckBoxes());
    try {
        binding->LoadControls(row);
    } catch (const std::exception&) {
        // A value that has no such bits: the row starts empty.
        edit->clear();
        for (QCheckBox* box : editor.CheckBoxes())
            box->setChecked(false);
    }
    // Only an accepted editor stores its bits back into the variable; on any exit Rebind then
    // reloads the edit from the variable.
    if (editor.exec() == QDialog::Accepted)
        binding->StoreControls(row);
}
