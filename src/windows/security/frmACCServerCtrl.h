#pragma once

#include "windows/DedicatedForm.h"

// Puts an authentication server into a server group or takes it out: an entry form over
// the group membership table, without a list. It reads the table once and starts empty;
// Set writes the row state for the group, address and protocol typed. Synchronous.
class TfrmACCServerCtrl : public DedicatedForm {
    Q_OBJECT
public:
    explicit TfrmACCServerCtrl(QWidget* owner = nullptr);

    QLineEdit *edtGroupName, *edtIPAddr;
    QComboBox *cbAuthProtocol, *cbRowState;

    void btn1Click();
    bool ShowsReadValues() const override { return false; }

protected:
    void FormShow() override;

private:
    QList<QWidget*> Entry() const;
};
