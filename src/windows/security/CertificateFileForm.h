#pragma once

#include "windows/DedicatedForm.h"

// Downloads the SSL certificate and key files from a TFTP server, or deletes them, and
// shows what kind of certificate the device holds. Only the ticked fields are written.
// Synchronous.
class TCertificateFileForm : public DedicatedForm {
    Q_OBJECT
public:
    explicit TCertificateFileForm(QWidget* owner = nullptr);

    QLineEdit *ED_IPAddress, *ED_FilePath, *ED_KeyFilePath;
    QComboBox* Combox_FileControl;
    QLineEdit* ED_Status;

    void Button_SetCheckedClick();

protected:
    // Reads, and unticks the check boxes.
    void Refresh() override;
};
