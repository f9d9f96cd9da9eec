#pragma once

#include "windows/TableForm.h"

class TARPAddEdit;

// The IP-to-MAC neighbour table: rows added and changed in TARPAddEdit, deleted from the
// list. Asynchronous; a write first stops a running walk.
class TARPConfigForm : public TableForm {
    Q_OBJECT
public:
    explicit TARPConfigForm(QWidget* owner = nullptr);

    TARPAddEdit* dialog = nullptr;
    QLineEdit *IndexEdit, *IPEdit, *MACEdit;
    QComboBox *IpTypeComb, *TypeComb, *StateComb, *RowStatus;

    void AddClick() override;
    void EditClick() override;
    void DeleteClick() override;
    // The dialog's "Add" or "Set".
    void DialogSetClick();

protected:
    void RowStateChanged(bool selected) override;

private:
    void StopWalk();
    QList<QWidget*> DialogFields() const;
    void ShowDialog(bool add);

    // The dialog's contents when Add emptied it, for an Edit that follows without a click.
    QStringList m_savedRow;
    bool m_rowSaved = false;
};
