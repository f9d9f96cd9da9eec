/*
 * Builds the IPv6 mask table window and keeps its port and source mask fields enabled to match the
 * protocol, option and state selectors. Selector changes and RowStateChanged call
 * ProtoTypeComboChange and cbxMaskStateChange, which only turn fields on or off. Add and Set
 * differ in what they send. ComposeAdd leaves out the protocol columns the selectors do not use
 * and every empty field. ComposeEdit leaves out only an unused mask state.
 */
#include "IPv6MaskInfoForm.h"

#include "snmp/tables/AclMaskTables.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Ipv6Mask;

namespace {

// "dst-addr" uses the destination port mask, "src-addr" the source one, "dst-src-addr" both.
bool UsesDestination(const QComboBox* option)
{
    return option->currentIndex() == 1 || option->currentIndex() == 3;
}

bool UsesSource(const QComboBox* option)
{
    return option->currentIndex() == 2 || option->currentIndex() == 3;
}

} // namespace

TIPv6MaskInfoForm::TIPv6MaskInfoForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("IPv6MaskInfoForm"));
    setWindowTitle(QStringLiteral("IPv6 Mask Information"));
    OpenTable(Ipv6MaskVars, 1);
    edtMaskID = KeyEdit(Id, "edtMaskID", QStringLiteral("%i{n1x512l3}"));
    cbxMaskClass = Selector(Class, "cbxMaskClass");
    cbxMaskFlowlabel = Selector(FlowLabel, "cbxMaskFlowlabel");
    cbxMaskState = Selector(MaskState, "cbxMaskState");
    edtSrcMask = Edit(SourceMask, "edtSrcMask", QStringLiteral("%h{l32}"));
    cbxStatus = Selector(RowStatus, "cbxStatus");
    ProtoTypeCombo = Selector(ProtocolType, "ProtoTypeCombo");
    TCPOptionCombo = Selector(TcpOption, "TCPOptionCombo");
    UDPOptionCombo = Selector(UdpOption, "UDPOptionCombo");
    SourcePortEdit = Edit(SourcePortMask, "SourcePortEdit", QStringLiteral("%s{l4f}"));
    DstPortEdit = Edit(DestinationPortMask, "DstPortEdit", QStringLiteral("%s{l4f}"));
    SetRowStatus(cbxStatus);
    // All three selectors feed one handler, because the port fields depend on the type and on
    // whichever option is live.
    for (QComboBox* selector : {ProtoTypeCombo, TCPOptionCombo, UDPOptionCombo})
        connect(selector, &QComboBox::currentIndexChanged, this, [this] { ProtoTypeComboChange(); });
    connect(cbxMaskState, &QComboBox::currentIndexChanged, this, [this] { cbxMaskStateChange(); });

    MakeButton(Role::Refresh, "GetButton");
    MakeButton(Role::Add, "AddButton");
    MakeButton(Role::Edit, "EditButton");
    MakeButton(Role::Delete, "DeleteButton");
    MakeButton(Role::Close, "CloseButton");
    SetCountName("Static");
    duplicateMessage = QStringLiteral("There is already a record with the same IPv6 Mask ID. Please modify it.");
    rowStatusMessage = QStringLiteral("Row Status must be createAndGo.");
    scaleForScreen = true;
    LayOut(2);
}

// Starting entries are set by index. The Row Status index 3 is repeated in ClearFields, so the two
// must change together.
void TIPv6MaskInfoForm::StartValues()
{
    cbxMaskClass->setCurrentIndex(1);
    cbxMaskFlowlabel->setCurrentIndex(1);
    cbxMaskState->setCurrentIndex(0);
    cbxStatus->setCurrentIndex(3);
    for (QComboBox* selector : {ProtoTypeCombo, TCPOptionCombo, UDPOptionCombo})
        selector->setCurrentIndex(0);
}

void TIPv6MaskInfoForm::ClearFields()
{
    // After the base clear, the selectors are cleared as well and the Row Status goes back to the
    // index StartValues uses.
    TableForm::ClearFields();
    ClearControls({cbxMaskClass, cbxMaskFlowlabel, cbxMaskState, ProtoTypeCombo, TCPOptionCombo, UDPOptionCombo});
    cbxStatus->setCurrentIndex(3);
}

void TIPv6MaskInfoForm::RowStateChanged(bool)
{
    ProtoTypeComboChange();
    cbxMaskStateChange();
}

void TIPv6MaskInfoForm::ProtoTypeComboChange()
{
    // Index 1 is taken as TCP and 2 as UDP. Type 1 with TCP option 3 turns on both port edits,
    // while type 0 turns off both options and both edits, whatever the options show.
    const int protocol = ProtoTypeCombo->currentIndex();
    const bool tcp = protocol == 1;
    const bool udp = protocol == 2;
    // The option of the other protocol goes back to its first entry and stays off.
    if (tcp)
        UDPOptionCombo->setCurrentIndex(0);
    if (udp)
        TCPOptionCombo->setCurrentIndex(0);
    // Each reset above fires currentIndexChanged, which re-enters this method once. The second
    // pass sets the same index, which Qt does not signal, so it stops there.
    TCPOptionCombo->setEnabled(tcp);
    UDPOptionCombo->setEnabled(udp);
    const QComboBox* option = tcp ? TCPOptionCombo : UDPOptionCombo;
    DstPortEdit->setEnabled((tcp || udp) && UsesDestination(option));
    SourcePortEdit->setEnabled((tcp || udp) && UsesSource(option));
}

void TIPv6MaskInfoForm::cbxMaskStateChange()
{
    // Only state index 1 turns the source mask on.
    edtSrcMask->setEnabled(cbxMaskState->currentIndex() == 1);
}

bool TIPv6MaskInfoForm::CheckFields()
{
    return CheckNotEmpty(edtMaskID, QStringLiteral("IPv6 Mask ID must be set."));
}

bool TIPv6MaskInfoForm::CheckAdd()
{
    return CheckFields() && CheckDuplicateKey() && CheckRowStatus();
}

void TIPv6MaskInfoForm::ExcludeUnusedState()
{
    // State index 0 drops both the state and the source mask from the write, on Add and Set alike.
    if (cbxMaskState->currentIndex() == 0) {
        Exclude(MaskState);
        Exclude(SourceMask);
    }
}

void TIPv6MaskInfoForm::ComposeAdd()
{
    ExcludeUnusedState();
    const int protocol = ProtoTypeCombo->currentIndex();
    // For TCP the UDP option is dropped, for UDP the TCP option, along with each port mask the
    // live option does not use. UDP with option 2 sends only the source mask. Any other type drops
    // the type and every option and port column.
    if (protocol == 1 || protocol == 2) {
        const QComboBox* option = protocol == 1 ? TCPOptionCombo : UDPOptionCombo;
        Exclude(protocol == 1 ? UdpOption : TcpOption);
        if (!UsesSource(option))
            Exclude(SourcePortMask);
        if (!UsesDestination(option))
            Exclude(DestinationPortMask);
    } else {
        for (int v : {ProtocolType, TcpOption, UdpOption, SourcePortMask, DestinationPortMask})
            Exclude(v);
    }
    // A new mask leaves out what nobody chose; the Row Status always goes.
    ExcludeEmpty();
}

// A Set sends the protocol and port columns in any state; only an unused mask state is taken out.
void TIPv6MaskInfoForm::ComposeEdit()
{
    ExcludeUnusedState();
}
