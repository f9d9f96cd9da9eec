#pragma once

#include "windows/BasicForm.h"

// The agent's update files: the transfer settings of one listed file at a time, each column
// written only when its check box is ticked. Rows are never created or deleted here.
// Asynchronous.
class TfrmAgentSupportedUpdateFiles : public TBasicForm {
    Q_OBJECT
public:
    explicit TfrmAgentSupportedUpdateFiles(QWidget* owner = nullptr);

    QLineEdit *ED_Index, *ED_Description, *ED_IPAddress, *ED_Name, *ED_LocateID, *ED_MultipleImageControlID,
        *edt_FileIPv6Addr;
    QComboBox *CBox_TransferType, *CBox_LoadType, *CBox_Control, *CBox_FileBIncrement;

    void EditClick() override;

protected:
    void ClearFields() override;
    bool CheckEdit() override;
};
