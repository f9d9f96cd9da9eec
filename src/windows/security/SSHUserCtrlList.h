#pragma once

#include "windows/TableForm.h"

#include <memory>

class TSSHUserCtrlEdit;

// The SSH users and how each authenticates. The list window owns the binding; a user is
// changed in the edit window (Edit, or a double click on the list), whose fields are the
// binding's. Asynchronous.
class TSSHUserCtrlList : public TableForm {
    Q_OBJECT
public:
    explicit TSSHUserCtrlList(QWidget* owner = nullptr);
    ~TSSHUserCtrlList() override;

    TSSHUserCtrlEdit* EditWindow() const { return m_edit.get(); }

    // Shows the edit window with the selected user.
    void EditClick() override;
    // The edit window's Set: the host fields go only with host-based authentication.
    void SetClick();

protected:
    void RowStateChanged(bool selected) override;

private:
    std::unique_ptr<TSSHUserCtrlEdit> m_edit;
};
