#include "IPMaskInformationForm.h"

#include "snmp/tables/AclMaskTables.h"
#include "windows/FieldChecks.h"

#include <QComboBox>
#include <QLineEdit>

using namespace IpMask;

namespace {

bool Is(const QComboBox* selector, const char* label)
{
    return selector->currentText() == QLatin1String(label);
}

bool EitherIs(const QComboBox* a, const QComboBox* b, const char* label)
{
    return Is(a, label) || Is(b, label);
}

} // namespace

TIPMaskInformationForm::TIPMaskInformationForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("IPMaskInformationForm"));
    setWindowTitle(QStringLiteral("IP Mask Information"));
    OpenTable(IpMaskVars, 1);
    IPIDEdit = KeyEdit(Id, "IPIDEdit", QStringLiteral("%i{n1x512l3}"));
    UseVLANComboBox = Selector(UseVlan, "UseVLANComboBox");
    IpAddMaskStateComboBox = Selector(MaskState, "IpAddMaskStateComboBox");
    IpAddMaskSrcEdit = Edit(SourceMask, "IpAddMaskSrcEdit", QStringLiteral("%s"));
    IpAddMaskDstEdit = Edit(DestinationMask, "IpAddMaskDstEdit", QStringLiteral("%s"));
    UseDSCPComBo = Selector(UseDscp, "UseDSCPComBo");
    UseProTypeComBo = Selector(ProtocolType, "UseProTypeComBo");
    cbb_icmp = Selector(IcmpOption, "cbb_icmp");
    cbb_igmp = Selector(IgmpOption, "cbb_igmp");
    TCPOptionComBo = Selector(TcpOption, "TCPOptionComBo");
    UDPOptionComBo = Selector(UdpOption, "UDPOptionComBo");
    TCPUDPSrcMaskEdit = Edit(SourcePortMask, "TCPUDPSrcMaskEdit", QStringLiteral("%s"));
    TCPUDPDstPortMaskEdit = Edit(DestinationPortMask, "TCPUDPDstPortMaskEdit", QStringLiteral("%s"));
    TCPFlagBitOptionComBo = Selector(TcpFlagBit, "TCPFlagBitOptionComBo");
    TCPFlagBitMaskEdit = Edit(TcpFlagBitMask, "TCPFlagBitMaskEdit", QStringLiteral("%i"));
    ProOptionComBo = Selector(ProtocolIdOption, "ProOptionComBo");
    ProIDMaskEdit = Edit(ProtocolId, "ProIDMaskEdit", QStringLiteral("%s"));
    edt_VLANMask = Edit(VlanMask, "edt_VLANMask", QStringLiteral("%s{l4f}"));
    RowStatusComBo = Selector(RowStatus, "RowStatusComBo");
    SetRowStatus(RowStatusComBo);

    MakeButton(Role::Refresh, "BT_Get");
    MakeButton(Role::Add, "BT_Add");
    MakeButton(Role::Edit, "SetBtn", QStringLiteral("Set"));
    MakeButton(Role::Delete, "BT_Delete");
    MakeButton(Role::Close, "btn_Close");
    duplicateMessage = QStringLiteral("There is already a record with the same IP Mask ID. Please modified it.");
    rowStatusMessage = QStringLiteral("Row Status must be createAndGo.");
    refreshAfterFailedWrite = true;
    LayOut(3);
}

void TIPMaskInformationForm::StartValues()
{
    const std::pair<QComboBox*, int> starts[] = {
        {IpAddMaskStateComboBox, 0}, {UseDSCPComBo, 1}, {UseProTypeComBo, 0}, {UseVLANComboBox, 0},
        {cbb_icmp, 0}, {cbb_igmp, 0}, {TCPOptionComBo, 0}, {UDPOptionComBo, 0},
        {TCPFlagBitOptionComBo, 1}, {ProOptionComBo, 1}, {RowStatusComBo, 0},
    };
    for (const auto& [selector, index] : starts)
        selector->setCurrentIndex(index);
}

bool TIPMaskInformationForm::CheckAdd()
{
    return CheckFields() && CheckDuplicateKey() && CheckRowStatus();
}

bool TIPMaskInformationForm::CheckFields()
{
    if (!CheckNotEmpty(IPIDEdit, QStringLiteral("IP Mask ID must be set.")))
        return false;
    const QString invalidIp = QStringLiteral("Please input a valid ip");
    const auto address = [&](QLineEdit* edit) { return edit->text().isEmpty() || CheckIPAddressText(edit, invalidIp); };
    const bool both = Is(IpAddMaskStateComboBox, "dst-src-ip-addr");
    if ((both || Is(IpAddMaskStateComboBox, "src-ip-addr")) && !address(IpAddMaskSrcEdit))
        return false;
    if ((both || Is(IpAddMaskStateComboBox, "dst-ip-addr")) && !address(IpAddMaskDstEdit))
        return false;
    const QString invalidMask = QStringLiteral("Invalid Mask!");
    const auto hex = [&](QLineEdit* edit, int digits) {
        return edit->text().isEmpty() || FieldChecks::IsHexText(edit->text(), digits) || Refuse(edit, invalidMask);
    };
    if (Is(UseProTypeComBo, "protocolId") && Is(ProOptionComBo, "enable") && !hex(ProIDMaskEdit, 2))
        return false;
    if (Is(UseProTypeComBo, "tcp") || Is(UseProTypeComBo, "udp")) {
        const bool dst = EitherIs(TCPOptionComBo, UDPOptionComBo, "dst-addr")
                         || EitherIs(TCPOptionComBo, UDPOptionComBo, "dst-src-addr");
        const bool src = EitherIs(TCPOptionComBo, UDPOptionComBo, "src-addr")
                         || EitherIs(TCPOptionComBo, UDPOptionComBo, "dst-src-addr");
        if ((dst && !hex(TCPUDPDstPortMaskEdit, 4)) || (src && !hex(TCPUDPSrcMaskEdit, 4)))
            return false;
    }
    if (Is(UseProTypeComBo, "tcp") && Is(TCPFlagBitOptionComBo, "enable") && !TCPFlagBitMaskEdit->text().isEmpty()) {
        const int mask = FieldChecks::IntegerOrMinusOne(TCPFlagBitMaskEdit->text());
        if (mask < 0 || mask > 63)
            return Refuse(TCPFlagBitMaskEdit, QStringLiteral("Please input a valid value"));
    }
    return true;
}

void TIPMaskInformationForm::EditClick()
{
    if (!CanStart() || !RowSelected() || !CheckFields())
        return;
    if (RowStatusIs(QStringLiteral("destroy")))
        DeleteClick();
    else
        WriteRow([this] { ComposeFields(); });
}

void TIPMaskInformationForm::ComposeFields()
{
    if (Is(IpAddMaskStateComboBox, "other")) {
        for (int v : {MaskState, SourceMask, DestinationMask})
            Exclude(v);
    } else if (Is(IpAddMaskStateComboBox, "dst-ip-addr")) {
        Exclude(SourceMask);
    } else if (Is(IpAddMaskStateComboBox, "src-ip-addr")) {
        Exclude(DestinationMask);
    }
    if (TCPOptionComBo->currentIndex() == 0) {
        for (int v : {TcpOption, SourcePortMask, DestinationPortMask})
            Exclude(v);
    }
    if (UDPOptionComBo->currentIndex() == 0) {
        for (int v : {UdpOption, SourcePortMask, DestinationPortMask})
            Exclude(v);
    }
    // A port mask that either option uses comes back.
    if (EitherIs(TCPOptionComBo, UDPOptionComBo, "dst-addr") || EitherIs(TCPOptionComBo, UDPOptionComBo, "dst-src-addr"))
        Include(DestinationPortMask);
    if (EitherIs(TCPOptionComBo, UDPOptionComBo, "src-addr") || EitherIs(TCPOptionComBo, UDPOptionComBo, "dst-src-addr"))
        Include(SourcePortMask);
    if (Is(TCPFlagBitOptionComBo, "disable"))
        Exclude(TcpFlagBitMask);

    // What each protocol type makes meaningless.
    const QList<int> options = {IcmpOption, IgmpOption, TcpOption, UdpOption, SourcePortMask, DestinationPortMask,
                                TcpFlagBit, TcpFlagBitMask, ProtocolIdOption, ProtocolId};
    const auto without = [&options](int kept) {
        QList<int> rest = options;
        rest.removeOne(kept);
        return rest;
    };
    const std::pair<const char*, QList<int>> byProtocol[] = {
        {"none", options},
        {"icmp", without(IcmpOption)},
        {"igmp", without(IgmpOption)},
        {"tcp", {IcmpOption, IgmpOption, UdpOption, ProtocolIdOption, ProtocolId}},
        {"udp", {IcmpOption, IgmpOption, TcpOption, TcpFlagBit, TcpFlagBitMask, ProtocolIdOption, ProtocolId}},
        {"protocolId", {IcmpOption, IgmpOption, TcpOption, UdpOption, SourcePortMask, DestinationPortMask, TcpFlagBit,
                        TcpFlagBitMask}},
    };
    for (const auto& [protocol, leftOut] : byProtocol) {
        if (Is(UseProTypeComBo, protocol)) {
            for (int v : leftOut)
                Exclude(v);
        }
    }
    if (Is(UseProTypeComBo, "tcp") && Is(TCPOptionComBo, "other"))
        Exclude(TcpOption);
    if (Is(UseProTypeComBo, "udp") && Is(UDPOptionComBo, "other"))
        Exclude(UdpOption);
    // Empty texts (and selectors without a choice) are not sent.
    ExcludeEmpty();
}
