#pragma once

#include "SNMPEditorPanel.h"

#include <QString>
#include <functional>

class QDialog;
class TBulkEditRun;
class TListViewPanel;

// A table view: the rows of the table in a list view (TListViewPanel) with Edit, and
// with Add and Delete when row-status values are set. The editor rows stay hidden and
// serve the Add and Edit dialogs.
//
// The panel uses the binding's before-read and after-read hooks and its read-error
// handler to follow the walks (the count display, Stop, Edit and Delete); a window that
// needs them must not set them on a binding it gives to a view.
class TSNMPListViewPanel : public TSNMPEditorPanel {
    Q_OBJECT
public:
    TSNMPListViewPanel(QWidget* parent, KvSNMPRequest2Edits* binding, QStatusBar* outsideStatus = nullptr);
    ~TSNMPListViewPanel() override;

    TListViewPanel* ListViewPanel() const { return m_listPanel; }

    // The row's combo box must hold the value ("createAndGo", "destroy"); Add (Delete) is
    // then shown.
    void SetAddStatus(int row, const QString& value);
    void SetDeleteStatus(int row, const QString& value);
    // Rows can be added and deleted but not changed: Edit is hidden, a double click does
    // nothing.
    void HideEditButton();

    // The hooks around the dialogs; each receives the control that was used. The
    // before-add hook empties the rows unless replaced.
    using DialogHook = std::function<void(QWidget* sender)>;
    DialogHook beforeAdd;
    DialogHook afterAdd;
    DialogHook beforeEdit;
    DialogHook afterEdit;

    // On a page, the dialogs are captioned with the page's caption and the viewer's agent
    // address instead of the window's caption.
    void SetPageCaption(const QString& caption) { m_pageCaption = caption; }

    void RefreshClick() override;
    void AddClick();
    void EditClick();
    void DeleteClick();
    void ListView1Click();
    void ReleaseBinding() override;

    // A read has ended (or never started): Stop off, the count shown.
    void ReadEnded();

    // The dialog open now (Add or Edit), for tests and the window.
    QDialog* OpenDialog() const { return m_dialog; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Edit on several selected rows runs the row dialog once for all of them.
    friend class TBulkEditRun;

    void RunRowDialog(bool add, QWidget* sender);
    QString DialogCaption(const QString& suffix) const;
    void ReadStarted();
    void PostCountUpdate();
    void UpdateCount();
    void UpdateRowButtons();

    TListViewPanel* m_listPanel = nullptr;
    QString m_pageCaption;
    bool m_editHidden = false;
    bool m_walking = false;
    bool m_countPosted = false;
    QDialog* m_dialog = nullptr;
    TBulkEditRun* m_bulk = nullptr;
};
