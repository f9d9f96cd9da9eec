#pragma once

#include "windows/TableForm.h"

// IP masks: what IP rules may match (addresses, DSCP, protocol and its options and port
// masks). Synchronous; Set with Row Status "destroy" deletes.
class TIPMaskInformationForm : public TableForm {
    Q_OBJECT
public:
    explicit TIPMaskInformationForm(QWidget* owner = nullptr);

    QLineEdit* IPIDEdit;
    QComboBox* UseVLANComboBox;
    QComboBox* IpAddMaskStateComboBox;
    QLineEdit* IpAddMaskSrcEdit;
    QLineEdit* IpAddMaskDstEdit;
    QComboBox* UseDSCPComBo;
    QComboBox* UseProTypeComBo;
    QComboBox* cbb_icmp;
    QComboBox* cbb_igmp;
    QComboBox* TCPOptionComBo;
    QComboBox* UDPOptionComBo;
    QLineEdit* TCPUDPSrcMaskEdit;
    QLineEdit* TCPUDPDstPortMaskEdit;
    QComboBox* TCPFlagBitOptionComBo;
    QLineEdit* TCPFlagBitMaskEdit;
    QComboBox* ProOptionComBo;
    QLineEdit* ProIDMaskEdit;
    QLineEdit* edt_VLANMask = nullptr;
    QComboBox* RowStatusComBo;

    void EditClick() override;

protected:
    // For a mask window of the same columns on another table: it opens its table, makes its
    // fields under these names (MakeMaskFields, then the protocol ID columns and the Row
    // Status) and then calls Finish.
    struct Subset {};
    TIPMaskInformationForm(QWidget* owner, Subset);
    // The fields from the ID to the protocol ID option; three selectors by the names given.
    void MakeMaskFields(const QString& idFormat, const char* useVlan, const char* icmp, const char* igmp);
    // The Row Status, the buttons, the messages and the layout.
    void Finish(int columns);
    // The protocol-ID step of the checks: with "protocolId" and the option on "enable", a
    // protocol ID of two hexadecimal digits.
    virtual bool CheckProtocolId();
    // An empty text, or exactly that many hexadecimal digits; else "Invalid Mask!".
    bool CheckHexMask(QLineEdit* edit, int digits);
    // The columns that only the protocol type "protocolId" uses besides its option.
    QList<int> protocolIdColumns;

    void StartValues() override;
    bool CheckAdd() override;
    bool CheckFields() override;
    void ComposeFields() override;
};
