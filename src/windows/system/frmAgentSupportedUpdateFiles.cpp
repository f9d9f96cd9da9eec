/*
 * Edits the settings of the agent's listed update files. Each bound column has its own check box,
 * and Set writes only the ticked columns of the selected row. The fields are built through two
 * local helpers that bind, add the check box and set the caption in one step. Set needs a form
 * that can start, a selected row and passing checks, and afterwards every tick is cleared so the
 * next Set starts from none.
 */
#include "frmAgentSupportedUpdateFiles.h"

#include "snmp/tables/SystemTimeLogTables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace UpdateFile;

TfrmAgentSupportedUpdateFiles::TfrmAgentSupportedUpdateFiles(QWidget* owner) : TBasicForm(owner)
{
    setObjectName(QStringLiteral("frmAgentSupportedUpdateFiles"));
    setWindowTitle(QStringLiteral("Agent Supported Update Files"));
    OpenTable(UpdateFileVars, 1, Mode::Async);
    // The key edit is created without a check box, unlike every other field below.
    ED_Index = KeyEdit(Index, "ED_Index", QStringLiteral("%s"));
    // Binds the edit together with a check box named by `check`, then sets its caption; used for
    // every text column after the key.
    const auto edit = [this](int variable, const char* name, const char* format, const char* check,
                             const char* caption) {
        QLineEdit* e = CheckedEdit(variable, name, QLatin1String(format), check);
        SetCaption(e, QLatin1String(caption));
        return e;
    };
    // The selector counterpart of `edit`.
    const auto selector = [this](int variable, const char* name, const char* check, const char* caption) {
        QComboBox* s = CheckedSelector(variable, name, check);
        SetCaption(s, QLatin1String(caption));
        return s;
    };
    ED_Description = edit(Description, "ED_Description", "%s{l64}", "chk_FileDscr", " File Description");
    ED_IPAddress = edit(Address, "ED_IPAddress", "%s{l16}", "chk_FileAddr", " File Address");
    CBox_TransferType = selector(TransferType, "CBox_TransferType", "chk_FileTransferType", " File Transfer Type");
    ED_Name = edit(File, "ED_Name", "%s{l128}", "chk_File", " File Name");
    ED_LocateID = edit(LocateId, "ED_LocateID", "%i{n1x16}", "chk_FileLocateId", " File Locate ID");
    CBox_LoadType = selector(LoadType, "CBox_LoadType", "chk_FileLoadType", " File Load Type");
    CBox_Control = selector(Control, "CBox_Control", "chk_FileCtrl", " File Control");
    CBox_FileBIncrement = selector(BIncrement, "CBox_FileBIncrement", "chk_FileBIncrement", " File BIncrement");
    ED_MultipleImageControlID =
        edit(MultipleImageId, "ED_MultipleImageControlID", "%s", "chk_FileCtrlID", " Multiple Image Control ID");
    edt_FileIPv6Addr = edit(Ipv6Address, "edt_FileIPv6Addr", "%s{l32f}", "chk_FileIPv6Addr", " File IPv6 Address");

    MakeButton(Role::Refresh, "GetButton");
    MakeButton(Role::Edit, "EditButton", QStringLiteral("Set"));
    MakeButton(Role::Close, "Button1");
    SetCountName("Static");
    StaticText1->setAlignment(Qt::AlignCenter);
    LayOut(2);
}

void TfrmAgentSupportedUpdateFiles::ClearFields()
{
    TableForm::ClearFields();
    // The four selectors are cleared in addition to whatever the base clears.
    ClearControls({CBox_TransferType, CBox_LoadType, CBox_Control, CBox_FileBIncrement});
}

bool TfrmAgentSupportedUpdateFiles::CheckEdit()
{
    // The address format is checked only when its column is ticked, so a malformed address that is
    // not ticked does not block the write.
    if (CheckOf(ED_IPAddress)->isChecked() && !CheckIPAddressText(ED_IPAddress, QStringLiteral("Please input a valid ip")))
        return false;
    // Every ticked edit among these five must then be non-empty; unticked ones may stay empty.
    return CheckTickedNotEmpty({ED_Description, ED_Name, edt_FileIPv6Addr, ED_LocateID, ED_MultipleImageControlID},
                               QStringLiteral("Some checked field is empty!"));
}

void TfrmAgentSupportedUpdateFiles::EditClick()
{
    // Nothing is written unless the form can start, a row is selected and CheckEdit passes, tested
    // in that order.
    if (!CanStart() || !RowSelected() || !CheckEdit())
        return;
    // Each write must tick the columns it changes.
    WriteRow([this] { ComposeEdit(); });
    // The ticks are cleared as soon as WriteRow returns, whatever the device answers.
    TickFieldChecks(false);
}
