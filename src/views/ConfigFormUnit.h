#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

class KvSNMPRequest2Edits;
class QTabWidget;
class TSNMPEditorPanel;
class TSNMPListViewPanel;
class TSNMPPanel;

// The generic view window behind the generated views: a menu handler creates it, gives
// it one binding per view or page (the window owns them from then on), chooses the
// layout once, tunes the returned panel, sets the caption and shows it modally:
//
//   TConfigForm form(mainWindow);
//   auto* binding = new KvSNMPRequest2Edits(&form);
//   binding->request.Vars.Assign(KvSNMPVarList(TrustedHostVars, ListKind::EditableTable, 1));
//   TSNMPListViewPanel* panel = form.SetListView(binding, 3, "createAndGo", 3, "destroy");
//   panel->HideEditButton();
//   form.setWindowTitle("Trusted Host Table: " + address);
//   form.exec();
//
// The window reads as soon as its message loop runs (after it is shown); only the shown
// view's request is active. Closing it stops every binding, waits until none is busy and
// frees them. Object names: ConfigForm, PageControl (page views; each page's tag is its
// index), and those of the panels.
class TConfigForm : public QDialog {
    Q_OBJECT
public:
    enum : int { ViewNone = 0, ViewEditor = 1, ViewList = 2, ViewPages = 3 };

    explicit TConfigForm(QWidget* owner = nullptr);
    ~TConfigForm() override;

    int ViewKind() const { return m_viewKind; }

    // The layouts; each can be chosen once ("Can not change Type of a Config Form.").
    TSNMPEditorPanel* SetEditorView(KvSNMPRequest2Edits* binding);
    // A null value (QString()) leaves that action out; -1 positions go with null values.
    TSNMPListViewPanel* SetListView(KvSNMPRequest2Edits* binding, int addStatusRow = -1,
                                    const QString& addStatusValue = QString(), int deleteStatusRow = -1,
                                    const QString& deleteStatusValue = QString());
    void SetPageView();
    TSNMPEditorPanel* AddEditorPage(const QString& caption, KvSNMPRequest2Edits* binding);
    TSNMPListViewPanel* AddListViewPage(const QString& caption, KvSNMPRequest2Edits* binding, int addStatusRow = -1,
                                        const QString& addStatusValue = QString(), int deleteStatusRow = -1,
                                        const QString& deleteStatusValue = QString());

    // Reads the shown view (the active page's binding), after deactivating the others.
    void RefreshActive();
    // Stops every binding, waits while any is busy, frees them. Runs when the window
    // closes (and at the latest when it is destroyed).
    void FormClose();

    QTabWidget* PageControl() const { return m_pageControl; }
    int BindingCount() const { return int(m_bindings.size()); }
    KvSNMPRequest2Edits* BindingAt(int index) const;
    KvSNMPRequest2Edits* ActiveBinding() const { return m_active; }
    TSNMPPanel* PanelAt(int index) const;
    // The status line of the shown view ("Get: Ok! ..." once it has read, "Set: ..." after
    // a write), and whether that view's binding is idle after a read: what a caller that
    // waits for a view looks at.
    QString ActiveStatus() const;
    bool HasRead() const;

    static constexpr int kDesignedWidth = 159;
    static constexpr int kDesignedHeight = 105;
    // The posted refresh of the first run of the message loop.
    static constexpr int WM_CONFIGFORM_REFRESH = 34002;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Adopt(KvSNMPRequest2Edits* binding);
    void RequireKind(int kind);
    void PostRefresh();
    void ConfigFormRefresh();
    void AddPanel(TSNMPPanel* panel);
    QWidget* NewPageSheet(KvSNMPRequest2Edits* binding, const QString& kind);
    // The panel on its sheet, the sheet in the page control.
    void AddPage(QWidget* sheet, TSNMPPanel* panel, const QString& caption);
    void FitPage(QSize panelSize);

    int m_viewKind = ViewNone;
    std::vector<std::unique_ptr<KvSNMPRequest2Edits>> m_bindings;
    QList<QPointer<TSNMPPanel>> m_panels;
    KvSNMPRequest2Edits* m_active = nullptr;
    QTabWidget* m_pageControl = nullptr;
    bool m_refreshPending = false;
    bool m_closing = false;
};
