#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class TIGMPMulticastVlanForm;

// The Add dialog of the multicast VLAN group window: a VLAN and the first and last address
// of a range. Its fields are bound to the window's binding; Add creates the row through it
// (Status createAndGo, which cannot be changed here) and closes.
class TIGMPMulticastVLANGroupAddForm : public QDialog {
    Q_OBJECT
public:
    explicit TIGMPMulticastVLANGroupAddForm(TIGMPMulticastVlanForm* window);

    QLineEdit *edtVID, *edtFormIP, *edtToIP;
    QComboBox* cbxState;
    QPushButton *btnAdd, *btnClose;

    void btnAddClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool Refuse(QLineEdit* field, const QString& message);

    TIGMPMulticastVlanForm* m_window;
};
