#pragma once

#include <QFrame>
#include <QPointer>
#include <QSize>
#include <functional>

class KvSNMPRequest2Edits;
class QSplitter;
class QStatusBar;
class TCtrlBtnPanel;
class TMsgPanel;

// The frame of a generated view: the content (rows or a table) on the left, the control
// buttons on the right, the status line at the bottom. It works through one binding,
// whose status target is the status line, and is also the frame of the Add and Edit
// dialogs. The window that owns the binding frees it and then calls ReleaseBinding().
//
// A subclass sets its content with SetContent and arranges the buttons; the base wires
// Refresh, Stop and Close. Object names: SNMPPanel, CtrlBtnPanel, Splitter, ClientPanel,
// BottomSplitter, MsgPanel (StatusBar1 inside).
class TSNMPPanel : public QFrame {
    Q_OBJECT
public:
    // outsideStatus: the status bar that takes the status lines; none: a message panel.
    TSNMPPanel(QWidget* parent, KvSNMPRequest2Edits* binding, QStatusBar* outsideStatus = nullptr);
    ~TSNMPPanel() override;

    KvSNMPRequest2Edits* Binding() const { return m_binding; }
    virtual void ReleaseBinding();

    TCtrlBtnPanel* CtrlBtnPanel() const { return m_ctrlBtnPanel; }
    QSplitter* Splitter() const { return m_splitter; }
    QFrame* ClientPanel() const { return m_clientPanel; }
    QSplitter* BottomSplitter() const { return m_bottomSplitter; }
    TMsgPanel* MsgPanel() const { return m_msgPanel; }
    QStatusBar* StatusTarget() const;
    QWidget* Content() const { return m_content; }
    // The window the panel sizes and closes (its top-level window unless set).
    QWidget* OwnerWindow() const;
    void SetOwnerWindow(QWidget* window) { m_ownerWindow = window; }

    // Puts the content into the client panel (sizeOf tells its designed size) and sizes
    // the panel and the owner window.
    void SetContent(QWidget* content, std::function<QSize()> sizeOf);
    // The content's size with the buttons and the status line around it.
    QSize PanelSize() const;
    // Sizes the panel and lets the owner window take it (FitOwner).
    void Resize();
    // How the owner window takes the panel's size; default: centred on the main window,
    // its client area grown to the panel's size but at most 800 x 550.
    std::function<void(QSize)> FitOwner;

    static constexpr int kMaxClientWidth = 800;
    static constexpr int kMaxClientHeight = 550;
    static constexpr int kSplitterWidth = 3;

    // The buttons' actions; subclasses extend them.
    virtual void RefreshClick();
    void CloseClick();
    void StopClick();

    // Grows a window's client area to the size, cut to 800 x 550, and centres it on the
    // main window.
    static void GrowClientArea(QWidget* window, QSize size);
    static void CentreOnMainWindow(QWidget* window);

protected:
    KvSNMPRequest2Edits* m_binding = nullptr;

private:
    TCtrlBtnPanel* m_ctrlBtnPanel = nullptr;
    QSplitter* m_splitter = nullptr;
    QFrame* m_clientPanel = nullptr;
    QSplitter* m_bottomSplitter = nullptr;
    TMsgPanel* m_msgPanel = nullptr;
    QPointer<QStatusBar> m_outsideStatus;
    QPointer<QWidget> m_content;
    QPointer<QWidget> m_ownerWindow;
    std::function<QSize()> m_contentSize;
};
