/*
 * Builds the IP mask table window on TableForm and decides which columns an Add or Set sends. The
 * constructor opens the table, makes the fields through MakeMaskFields and ends with Finish; a
 * window built through the Subset constructor makes the same calls itself. CheckAdd and EditClick
 * both run CheckFields, which tests only the fields that the current selectors make relevant.
 * ComposeFields then takes out the columns those selectors make meaningless before the write.
 * ComposeFields reads protocolIdColumns, so a window that sets other columns there changes what
 * each protocol type leaves out.
 */
#include "IPMaskInformationForm.h"

#include "snmp/tables/AclMaskTables.h"
#include "windows/FieldChecks.h"

#include <QComboBox>
#include <QLineEdit>

using namespace IpMask;

namespace {

// True when the selector's shown text equals the label exactly. Selectors are compared by text,
// not by index, so an entry whose text changes stops matching.
bool Is(const QComboBox* selector, const char* label)
{
    return selector->currentText() == QLatin1String(label);
}

// True when either selector shows the label. It is used for the TCP and UDP option pair, which are
// read together whatever the protocol type is.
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
    MakeMaskFields(QStringLiteral("%i{n1x512l3}"), "UseVLANComboBox", "cbb_icmp", "cbb_igmp");
    ProIDMaskEdit = Edit(ProtocolId, "ProIDMaskEdit", QStringLiteral("%s"));
    edt_VLANMask = Edit(VlanMask, "edt_VLANMask", QStringLiteral("%s{l4f}"));
    RowStatusComBo = Selector(RowStatus, "RowStatusComBo");
    // Set here because ComposeFields appends these columns to its exclusion lists on every write.
    protocolIdColumns = {ProtocolId};
    Finish(3);
}

// Opens no table and makes no field. The subclass does all of that and then calls Finish, which
// makes the buttons and the layout.
TIPMaskInformationForm::TIPMaskInformationForm(QWidget* owner, Subset) : TableForm(owner) {}

// The caller names three selectors so a subset window can keep its own object names. Every other
// field here uses a fixed name.
void TIPMaskInformationForm::MakeMaskFields(const QString& idFormat, const char* useVlan, const char* icmp,
                                            const char* igmp)
{
    IPIDEdit = KeyEdit(Id, "IPIDEdit", idFormat);
    UseVLANComboBox = Selector(UseVlan, useVlan);
    IpAddMaskStateComboBox = Selector(MaskState, "IpAddMaskStateComboBox");
    IpAddMaskSrcEdit = Edit(SourceMask, "IpAddMaskSrcEdit", QStringLiteral("%s"));
    IpAddMaskDstEdit = Edit(DestinationMask, "IpAddMaskDstEdit", QStringLiteral("%s"));
    UseDSCPComBo = Selector(UseDscp, "UseDSCPComBo");
    UseProTypeComBo = Selector(ProtocolType, "UseProTypeComBo");
    cbb_icmp = Selector(IcmpOption, icmp);
    cbb_igmp = Selector(IgmpOption, igmp);
    TCPOptionComBo = Selector(TcpOption, "TCPOptionComBo");
    UDPOptionComBo = Selector(UdpOption, "UDPOptionComBo");
    TCPUDPSrcMaskEdit = Edit(SourcePortMask, "TCPUDPSrcMaskEdit", QStringLiteral("%s"));
    TCPUDPDstPortMaskEdit = Edit(DestinationPortMask, "TCPUDPDstPortMaskEdit", QStringLiteral("%s"));
    TCPFlagBitOptionComBo = Selector(TcpFlagBit, "TCPFlagBitOptionComBo");
    TCPFlagBitMaskEdit = Edit(TcpFlagBitMask, "TCPFlagBitMaskEdit", QStringLiteral("%i"));
    ProOptionComBo = Selector(ProtocolIdOption, "ProOptionComBo");
}

// Runs after every field is made, with LayOut last.
void TIPMaskInformationForm::Finish(int columns)
{
    SetRowStatus(RowStatusComBo);
    MakeButton(Role::Refresh, "BT_Get");
    MakeButton(Role::Add, "BT_Add");
    MakeButton(Role::Edit, "SetBtn", QStringLiteral("Set"));
    MakeButton(Role::Delete, "BT_Delete");
    MakeButton(Role::Close, "btn_Close");
    duplicateMessage = QStringLiteral("There is already a record with the same IP Mask ID. Please modified it.");
    rowStatusMessage = QStringLiteral("Row Status must be createAndGo.");
    refreshAfterFailedWrite = true;
    LayOut(columns);
}

// Each selector starts on a fixed entry chosen by index, not by text, so reordering a selector's
// entries changes what a new record starts with.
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

// The && chain stops at the first failing check. A duplicate key is looked for only once the
// fields pass, and the Row Status only after that.
bool TIPMaskInformationForm::CheckAdd()
{
    return CheckFields() && CheckDuplicateKey() && CheckRowStatus();
}

bool TIPMaskInformationForm::CheckFields()
{
    if (!CheckNotEmpty(IPIDEdit, QStringLiteral("IP Mask ID must be set.")))
        return false;
    const QString invalidIp = QStringLiteral("Please input a valid ip");
    // An empty address is accepted; only a non-empty text must be a valid address.
    const auto address = [&](QLineEdit* edit) { return edit->text().isEmpty() || CheckIPAddressText(edit, invalidIp); };
    // "dst-src-ip-addr" tests both addresses. "src-ip-addr" tests only the source edit, and
    // "other" tests neither.
    const bool both = Is(IpAddMaskStateComboBox, "dst-src-ip-addr");
    if ((both || Is(IpAddMaskStateComboBox, "src-ip-addr")) && !address(IpAddMaskSrcEdit))
        return false;
    if ((both || Is(IpAddMaskStateComboBox, "dst-ip-addr")) && !address(IpAddMaskDstEdit))
        return false;
    if (!CheckProtocolId())
        return false;
    // The TCP and UDP options are read as a pair. With protocol "tcp", a UDP option of "src-addr"
    // still makes a filled source port mask need four hex digits.
    if (Is(UseProTypeComBo, "tcp") || Is(UseProTypeComBo, "udp")) {
        const bool dst = EitherIs(TCPOptionComBo, UDPOptionComBo, "dst-addr")
                         || EitherIs(TCPOptionComBo, UDPOptionComBo, "dst-src-addr");
        const bool src = EitherIs(TCPOptionComBo, UDPOptionComBo, "src-addr")
                         || EitherIs(TCPOptionComBo, UDPOptionComBo, "dst-src-addr");
        if ((dst && !CheckHexMask(TCPUDPDstPortMaskEdit, 4)) || (src && !CheckHexMask(TCPUDPSrcMaskEdit, 4)))
            return false;
    }
    // The flag mask is tested only for TCP, with the flag option on and a non-empty text. 63
    // passes; 64, or any text that yields a negative number, is refused.
    if (Is(UseProTypeComBo, "tcp") && Is(TCPFlagBitOptionComBo, "enable") && !TCPFlagBitMaskEdit->text().isEmpty()) {
        const int mask = FieldChecks::IntegerOrMinusOne(TCPFlagBitMaskEdit->text());
        if (mask < 0 || mask > 63)
            return Refuse(TCPFlagBitMaskEdit, QStringLiteral("Please input a valid value"));
    }
    return true;
}

// With 4 digits, "00FF" passes and "FF" is refused. Refuse is reached only when the text is
// neither empty nor hex of that length.
bool TIPMaskInformationForm::CheckHexMask(QLineEdit* edit, int digits)
{
    return edit->text().isEmpty() || FieldChecks::IsHexText(edit->text(), digits)
           || Refuse(edit, QStringLiteral("Invalid Mask!"));
}

// Virtual so a subset window can test its own protocol ID columns. Here it passes unless the type
// is "protocolId" and the option is "enable".
bool TIPMaskInformationForm::CheckProtocolId()
{
    return !Is(UseProTypeComBo, "protocolId") || !Is(ProOptionComBo, "enable") || CheckHexMask(ProIDMaskEdit, 2);
}

// Runs CheckFields, not CheckRowStatus. A Row Status of "destroy" turns the Set into DeleteClick;
// anything else writes the row.
void TIPMaskInformationForm::EditClick()
{
    if (!CanStart() || !RowSelected() || !CheckFields())
        return;
    if (RowStatusIs(QStringLiteral("destroy")))
        DeleteClick();
    else
        WriteRow([this] { ComposeFields(); });
}

// Runs inside WriteRow and narrows the columns in an order that matters. First it drops by mask
// state and by each option, then it restores the port masks in use, then it drops what the
// protocol type makes meaningless, and last it drops empty fields.
void TIPMaskInformationForm::ComposeFields()
{
    // "other" leaves out the state and both addresses; a single-address state leaves out only the
    // other address.
    if (Is(IpAddMaskStateComboBox, "other")) {
        for (int v : {MaskState, SourceMask, DestinationMask})
            Exclude(v);
    } else if (Is(IpAddMaskStateComboBox, "dst-ip-addr")) {
        Exclude(SourceMask);
    } else if (Is(IpAddMaskStateComboBox, "src-ip-addr")) {
        Exclude(DestinationMask);
    }
    // Index 0 of either option drops that option and both port masks. The Include steps below
    // bring back any mask the other option still uses.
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
    // With the flag bit off, its mask is not sent even if filled.
    if (Is(TCPFlagBitOptionComBo, "disable"))
        Exclude(TcpFlagBitMask);

    // What each protocol type makes meaningless.
    const QList<int> protocolIds = QList<int>{ProtocolIdOption} + protocolIdColumns;
    const QList<int> ports = {TcpOption, UdpOption, SourcePortMask, DestinationPortMask, TcpFlagBit, TcpFlagBitMask};
    const QList<int> options = QList<int>{IcmpOption, IgmpOption} + ports + protocolIds;
    // Copies the full option list minus one column, so "icmp" drops every optional column except
    // IcmpOption.
    const auto without = [&options](int kept) {
        QList<int> rest = options;
        rest.removeOne(kept);
        return rest;
    };
    // Runs after the Include steps, so a protocol type can take back out a port mask they
    // restored. With "icmp", for example, both port masks go again.
    ExcludeBySelection(UseProTypeComBo, {
                                            {"none", options},
                                            {"icmp", without(IcmpOption)},
                                            {"igmp", without(IgmpOption)},
                                            {"tcp", QList<int>{IcmpOption, IgmpOption, UdpOption} + protocolIds},
                                            {"udp", QList<int>{IcmpOption, IgmpOption, TcpOption, TcpFlagBit,
                                                               TcpFlagBitMask} + protocolIds},
                                            {"protocolId", QList<int>{IcmpOption, IgmpOption} + ports},
                                        });
    // An option left on "other" is not sent, even for its own protocol.
    if (Is(UseProTypeComBo, "tcp") && Is(TCPOptionComBo, "other"))
        Exclude(TcpOption);
    if (Is(UseProTypeComBo, "udp") && Is(UDPOptionComBo, "other"))
        Exclude(UdpOption);
    // Empty texts (and selectors without a choice) are not sent.
    ExcludeEmpty();
}
