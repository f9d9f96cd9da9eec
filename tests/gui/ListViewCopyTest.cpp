// Copy and CSV export of a list, on a generated list view against trxsim serving a small
// table with a comma, quotes and a non-ASCII letter in one value.
#include "binding/KvSNMPRequest2Edits.h"
#include "platform/ListView.h"
#include "support/DialogRecorder.h"
#include "support/SimFixture.h"
#include "support/WaitFor.h"
#include "values/KvOptionList.h"
#include "views/ConfigFormUnit.h"
#include "views/ListViewPanel.h"
#include "views/MsgPanel.h"
#include "views/SNMPListViewPanel.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

#define BASE "1.3.6.1.4.1.32473.97.1.1"

// The State column shows these labels in place of its numbers, as kShownTsv expects.
const KvOptionList kState{{2, "disabled"}, {3, "enabled"}};
// The last, all-null entry ends the list; Secret is hidden, so it appears in neither expected
// text.
const UISnmpVar kTable[] = {
    {BASE ".1", "Index", Syntax::Integer, Access::Index},
    {BASE ".2", "Name", Syntax::DisplayString, Access::Read},
    {BASE ".3", "Address", Syntax::IpAddress, Access::Read},
    {BASE ".4", "Ports", Syntax::HexString, Access::Read},
    {BASE ".5", "State", Syntax::Integer, Access::Read, &kState},
    {BASE ".6", "Secret", Syntax::Integer, Access::Read | Access::Hidden},
    {nullptr, nullptr, 0, 0},
};

// What the list shows, header first; the hidden column is not among it.
const QString kShownTsv = QString::fromUtf8("Index\tName\tAddress\tPorts\tState\n"
                                            "1\tLab \"A\", M\u00fcller\t10.1.2.3\t1-3,5[E8]\tenabled\n"
                                            "2\tcore\t10.1.2.4\t1-2[C0]\tdisabled\n"
                                            "3\tedge\t10.1.2.5\t8[01]\tenabled\n");
// Rows end in CRLF; a field with a comma or a quote is wrapped in quotes and its quotes are
// doubled, so 1-3,5[E8] gets quotes and "A" becomes ""A""; the ü is written as UTF-8.
const QByteArray kShownCsv = QByteArray("Index,Name,Address,Ports,State\r\n"
                                        "1,\"Lab \"\"A\"\", M\xc3\xbcller\",10.1.2.3,\"1-3,5[E8]\",enabled\r\n"
                                        "2,core,10.1.2.4,1-2[C0],disabled\r\n"
                                        "3,edge,10.1.2.5,8[01],enabled\r\n");

// Stands in for the user at the file dialog while it lives.
class FileAnswer {
public:
    // Records every file dialog request and answers each with the same path, keeping the answerer
    // it replaced.
    explicit FileAnswer(QString answer)
        : m_previous(SetFileNameAnswerer([this, answer](const FileDialogRequest& r) {
              seen.push_back(r);
              return answer;
          }))
    {
    }
    // Restoring the earlier answerer lets two FileAnswer objects nest, as the cancel case inside
    // the export test does.
    ~FileAnswer() { SetFileNameAnswerer(std::move(m_previous)); }
    std::vector<FileDialogRequest> seen;

private:
    FileNameAnswerer m_previous;
};

// Sends the key straight to the widget, without text, unlike PressKey, which also guards against
// the widget being freed.
void PressKeys(QWidget* w, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(w, &release);
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be read yields a marker that no expected content matches, so the failure
    // shows the cause.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

class ListViewCopyTest : public SimTest {
public:
    static void SetUpTestSuite()
    {
        SimProcess::Options options;
        // One simulator for the whole suite, serving the small table from this data file.
        options.dataFiles = {QStringLiteral(TRX_SOURCE_DIR "/tests/data/listexport.snmprec")};
        StartSuiteSim(options);
    }

protected:
    void SetUp() override
    {
        SimTest::SetUp();
        m_form = std::make_unique<TConfigForm>();
        auto* binding = new KvSNMPRequest2Edits(m_form.get());
        binding->request.Vars.Assign(KvSNMPVarList(kTable, ListKind::Table, 1));
        m_panel = m_form->SetListView(binding);
        m_form->setWindowTitle("List Export Test: 127.0.0.1");
        m_form->show();
        list = m_panel->ListViewPanel()->listView();
        // Waits until the first Get reports Ok and all three rows are listed, so every test starts
        // on a full table.
        ASSERT_TRUE(WaitFor([&] { return m_panel->MsgPanel()->Text().startsWith("Get: Ok!") && list->ItemCount() == 3; }))
            << m_panel->MsgPanel()->Text().toStdString();
        list->setFocus();
    }
    void TearDown() override
    {
        // The form and its binding go away before the simulator fixture is torn down.
        m_form.reset();
        SimTest::TearDown();
    }

    // The list's own texts in the columns it shows, in their order on screen: what the
    // user reads off the screen.
    QList<QStringList> ScreenRows() const
    {
        // Walks the header by visual position and maps each position back to its logical column,
        // dropping hidden ones, so the order matches the screen even after columns are moved.
        QList<int> columns;
        for (int visual = 0; visual < list->header()->count(); ++visual) {
            const int c = list->header()->logicalIndex(visual);
            if (!list->isColumnHidden(c))
                columns << c;
        }
        QList<QStringList> rows;
        QStringList header;
        for (const int c : columns)
            header << list->headerItem()->text(c);
        // The header texts come first, in the same column order as the rows.
        rows << header;
        for (int r = 0; r < list->ItemCount(); ++r) {
            QStringList texts;
            for (const int c : columns)
                texts << list->topLevelItem(r)->text(c);
            rows << texts;
        }
        return rows;
    }

    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }

    ListView* list = nullptr;
    std::unique_ptr<TConfigForm> m_form;
    TSNMPListViewPanel* m_panel = nullptr;
};

TEST_F(ListViewCopyTest, CopyPutsTheRowsAsShownOnTheClipboard)
{
    // Clearing first means that a copy left over from earlier cannot make the check pass.
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(list->contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_EQ(list->actions().size(), 2);
    EXPECT_EQ(list->actions()[0]->text(), "Copy");
    EXPECT_EQ(list->actions()[0]->shortcut(), QKeySequence(QKeySequence::Copy));
    EXPECT_EQ(list->actions()[1]->text(), "Export CSV...");
    EXPECT_EQ(list->actions()[1]->shortcut(), QKeySequence("Ctrl+Shift+S"));

    // No row selected: Ctrl+C copies all three, header first.
    ASSERT_EQ(list->Selected(), -1);
    PressKeys(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), kShownTsv);
    QStringList screen;
    for (const QStringList& row : ScreenRows())
        screen << row.join('\t') + '\n';
    // Checks the copy against the list's own texts as well as against the fixed expected string.
    EXPECT_EQ(Clipboard(), screen.join(QString()));

    // One row selected: only that row, and the selection stays.
    list->SetSelected(1);
    // Uses the action itself rather than its key; with a selection, only that row follows the
    // header.
    list->CopyAction()->trigger();
    EXPECT_EQ(Clipboard(), "Index\tName\tAddress\tPorts\tState\n2\tcore\t10.1.2.4\t1-2[C0]\tdisabled\n");
    EXPECT_EQ(list->Selected(), 1);

    // Columns moved by the user come in their new order.
    list->SetSelected(-1);
    // Moving the section changes only the visual order, so the copy must follow the header to put
    // State first.
    list->header()->moveSection(list->header()->visualIndex(5), 1);  // State first
    list->CopyAction()->trigger();
    EXPECT_TRUE(Clipboard().startsWith("State\tIndex\tName\tAddress\tPorts\nenabled\t1\t")) << Clipboard().toStdString();
}

TEST_F(ListViewCopyTest, ExportWritesEveryRowAsShownInCsv)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("hosts.csv");
    // A longer old file at the same path: the export must replace it completely, or leftover bytes
    // would break the later byte comparison.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an earlier export that is much longer than the new one will be ........................"
              "...................................................................................\n");
    old.close();

    list->SetSelected(0);  // a selection does not narrow the export
    FileAnswer answer(path);
    DialogRecorder boxes;
    // The key must open the file dialog exactly once, and the export writes to the answered path.
    PressKeys(list, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(answer.seen.size(), 1u);
    EXPECT_EQ(answer.seen[0].title, "Export CSV");
    EXPECT_EQ(QFileInfo(answer.seen[0].suggestedPath).fileName(), "List Export Test 127.0.0.1.csv");
    EXPECT_EQ(answer.seen[0].defaultSuffix, "csv");
    EXPECT_EQ(boxes.Count(), 0) << boxes.LastText().toStdString();
    EXPECT_EQ(FileBytes(path), kShownCsv);

    // Each cell of the file read back (RFC 4180) is the text on the screen.
    const QList<QStringList> screen = ScreenRows();
    ASSERT_EQ(screen.size(), 4);
    EXPECT_EQ(screen[1][1], QString::fromUtf8("Lab \"A\", M\u00fcller"));
    // Encoding the screen's cells as CSV gives exactly the file's bytes.
    EXPECT_EQ((TableText{screen.first(), screen.mid(1)}.ToCsv()), kShownCsv);

    // The next export starts in the folder of this one.
    FileAnswer cancel{QString()};
    // With no path answered the export reports failure; the dialog still opens in the last
    // export's folder and the file stays as written.
    EXPECT_FALSE(list->ExportCsvAs());
    ASSERT_EQ(cancel.seen.size(), 1u);
    EXPECT_EQ(QFileInfo(cancel.seen[0].suggestedPath).absolutePath(), QFileInfo(path).absolutePath());
    EXPECT_EQ(FileBytes(path), kShownCsv);
}

TEST_F(ListViewCopyTest, ExportThatCannotWriteSaysWhyAndLeavesNothing)
{
    QTemporaryDir dir;
    // A folder named folder.csv makes the path unusable as a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.csv"));
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"missing folder", dir.filePath("no-such-folder/hosts.csv")},
        {"a folder of that name", dir.filePath("folder.csv")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DialogRecorder boxes;
        FileAnswer answer(c.path);
        EXPECT_FALSE(list->ExportCsvAs());
        ASSERT_EQ(boxes.Count(), 1);
        // Each failure raises one error box whose text starts with the path it could not write.
        EXPECT_EQ(boxes.Seen()[0].kind, DialogKind::Error);
        EXPECT_TRUE(boxes.LastText().startsWith("Cannot write the file \"" + c.path + "\": "))
            << boxes.LastText().toStdString();
    }
    // After both failures the temporary folder holds only the folder made above: no missing folder
    // was created and folder.csv is still a folder.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("no-such-folder")));
    EXPECT_TRUE(QFileInfo(dir.filePath("folder.csv")).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"folder.csv"});
}

} // namespace
