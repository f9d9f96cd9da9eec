/*
 * Builds the frame around a generated view and sizes it and its owner window. A vertical splitter
 * holds a horizontal splitter (the client panel with the content, then the button column) above an
 * optional message panel. Status lines go to the outside status bar when one was given, else to
 * the message panel's status bar, and the binding is pointed there at construction. SetContent
 * places the content and calls Resize, which takes PanelSize and hands it to FitOwner or, without
 * one, to GrowClientArea and CentreOnMainWindow. The button handlers run through RunGuarded, and
 * each checks m_binding, which ReleaseBinding clears.
 */
#include "SNMPPanel.h"

#include "CtrlBtnPanel.h"
#include "MsgPanel.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/KvException.h"
#include "platform/ScreenFit.h"
#include "platform/StatusBar.h"

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>

TSNMPPanel::TSNMPPanel(QWidget* parent, KvSNMPRequest2Edits* binding, QStatusBar* outsideStatus)
    : QFrame(parent), m_binding(binding), m_outsideStatus(outsideStatus)
{
    setObjectName(QStringLiteral("SNMPPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_bottomSplitter = new QSplitter(Qt::Vertical, this);
    m_bottomSplitter->setObjectName(QStringLiteral("BottomSplitter"));
    m_bottomSplitter->setHandleWidth(kSplitterWidth);
    m_bottomSplitter->setChildrenCollapsible(false);
    layout->addWidget(m_bottomSplitter);

    m_splitter = new QSplitter(Qt::Horizontal, m_bottomSplitter);
    m_splitter->setObjectName(QStringLiteral("Splitter"));
    m_splitter->setHandleWidth(kSplitterWidth);
    m_splitter->setChildrenCollapsible(false);

    m_clientPanel = new QFrame(m_splitter);
    m_clientPanel->setObjectName(QStringLiteral("ClientPanel"));
    auto* clientLayout = new QVBoxLayout(m_clientPanel);
    clientLayout->setContentsMargins(0, 0, 0, 0);

    m_ctrlBtnPanel = new TCtrlBtnPanel(m_splitter);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);

    // Without an outside status bar the message panel becomes the second pane of the bottom
    // splitter; the stretch factors give any extra height to the top pane, not to the status line.
    if (!outsideStatus) {
        m_msgPanel = new TMsgPanel(m_bottomSplitter);
        m_bottomSplitter->setStretchFactor(0, 1);
        m_bottomSplitter->setStretchFactor(1, 0);
    }
    if (binding) {
        if (QStatusBar* target = StatusTarget())
            binding->SetStatusTarget(target);
    }

    connect(m_ctrlBtnPanel->btnRefresh, &QPushButton::clicked, this, [this] { RunGuarded([this] { RefreshClick(); }); });
    connect(m_ctrlBtnPanel->btnClose, &QPushButton::clicked, this, [this] { RunGuarded([this] { CloseClick(); }); });
    connect(m_ctrlBtnPanel->btnStop, &QPushButton::clicked, this, [this] { RunGuarded([this] { StopClick(); }); });
}

TSNMPPanel::~TSNMPPanel() = default;

void TSNMPPanel::ReleaseBinding()
{
    m_binding = nullptr;
}

QStatusBar* TSNMPPanel::StatusTarget() const
{
    if (m_outsideStatus)
        return m_outsideStatus;
    return m_msgPanel ? m_msgPanel->statusBar() : nullptr;
}

QWidget* TSNMPPanel::OwnerWindow() const
{
    return m_ownerWindow ? m_ownerWindow.data() : window();
}

void TSNMPPanel::SetContent(QWidget* content, std::function<QSize()> sizeOf)
{
    // The old content is only taken out of the layout, not deleted, so its owner still frees it.
    if (m_content && m_content != content)
        m_clientPanel->layout()->removeWidget(m_content);
    m_content = content;
    m_contentSize = std::move(sizeOf);
    if (content) {
        content->setParent(m_clientPanel);
        m_clientPanel->layout()->addWidget(content);
        content->show();
    }
    Resize();
}

QSize TSNMPPanel::PanelSize() const
{
    const QSize content = m_contentSize ? m_contentSize() : QSize();
    // Worked example: content 400 x 300, button column 100 x 200, message panel 40 high gives
    // width 400 + 100 + 3 + 3 = 506 and height max(300, 200) + 40 + 3 = 343.
    const int message = m_msgPanel ? m_msgPanel->height() + kSplitterWidth : 0;
    const int buttons = m_ctrlBtnPanel->height();
    const int width = content.width() + m_ctrlBtnPanel->width() + kSplitterWidth + 3;
    const int height = std::max(content.height(), buttons) + message;
    return QSize(width, height);
}

void TSNMPPanel::Resize()
{
    const QSize size = PanelSize();
    m_clientPanel->setMinimumSize(0, 0);
    // The client pane gets the width left after the button column and the handle, never less than
    // zero.
    m_splitter->setSizes({std::max(size.width() - m_ctrlBtnPanel->width() - kSplitterWidth, 0), m_ctrlBtnPanel->width()});
    // The button column must never be cut.
    setMinimumHeight(std::min(m_ctrlBtnPanel->height() + (m_msgPanel ? m_msgPanel->height() + kSplitterWidth : 0),
                              kMaxClientHeight));
    resize(size);
    if (FitOwner)
        FitOwner(size);
    else
        GrowClientArea(OwnerWindow(), size);
}

void TSNMPPanel::GrowClientArea(QWidget* window, QSize size)
{
    if (!window)
        return;
    const QSize current = window->size();
    // Example: a 600 x 400 window and a 900 x 300 panel give min(900, 800) = 800 by max(400, 300)
    // = 400, so a window only grows, and never past 800 x 550.
    const QSize grown(std::min(std::max(current.width(), size.width()), kMaxClientWidth),
                      std::min(std::max(current.height(), size.height()), kMaxClientHeight));
    window->resize(grown);
    CentreOnMainWindow(window);
}

void TSNMPPanel::CentreOnMainWindow(QWidget* window)
{
    QWidget* main = nullptr;
    // The first visible main window other than the one being placed is the anchor; without one,
    // the primary screen's available area is used.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(w) && w->isVisible() && w != window) {
            main = w;
            break;
        }
    }
    QRect area;
    if (main)
        area = main->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        window->move(area.center() - window->rect().center());
    // A main window near a screen edge must not push the view beyond it.
    ScreenFit::KeepOnScreen(window);
}

void TSNMPPanel::RefreshClick()
{
    if (!m_binding)
        return;
    // Active is set before reading, and a busy binding is left alone, so Refresh during a walk
    // starts no second read.
    m_binding->request.Active = true;
    try {
        if (!m_binding->busy())
            m_binding->ReadVariables();
    } catch (const std::exception& e) {
        // m_binding is checked again before it is used, since it may have been released while the
        // read ran.
        if (!m_binding)
            return;
        m_binding->ShowStatus(ExceptionText(e));
        m_binding->request.Active = true;
    }
}

void TSNMPPanel::CloseClick()
{
    try {
        // Active goes off before the pending events are processed, so they see the request stopped
        // before the owner window closes.
        if (m_binding)
            m_binding->request.Active = false;
        ProcessMessages();
        if (QWidget* owner = OwnerWindow())
            owner->close();
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("Please initial close form"), OwnerWindow());
    }
}

void TSNMPPanel::StopClick()
{
    try {
        // Stop also re-enables Refresh; if anything throws, a message is shown and Active goes
        // back to true.
        if (!m_ctrlBtnPanel->btnRefresh->isEnabled())
            m_ctrlBtnPanel->btnRefresh->setEnabled(true);
        if (m_binding)
            m_binding->request.Active = false;
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("Getting SNMP Data."), OwnerWindow());
        if (m_binding)
            m_binding->request.Active = true;
    }
}
