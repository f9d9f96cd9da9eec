#pragma once

#include <QFrame>
#include <QList>

class QLabel;
class QPushButton;

// The column of control buttons at the right of a generated view. The panels decide which
// controls are visible (ArrangeCtrlBtn of TEditsPanel and TListViewPanel); Arrange() then
// stacks the visible ones.
//
// Object names, in layout order (tests find the controls by them):
//   lblCount "0" (sunken, the number of list rows), lblCaption "Samples",
//   btnRefresh "Refresh", btnEdit "Edit", btnSetChecked "Set Checked", btnAdd "Add",
//   btnDelete "Delete", btnCheckAll "Check All", btnClearChecks "Clear Checks",
//   btnStop "Stop", btnClose "Close", lblSpare (hidden).
// A button whose glyph file ("Get.bmp", "Set.bmp", ...) exists in the current directory
// shows the picture instead of its caption.
class TCtrlBtnPanel : public QFrame {
    Q_OBJECT
public:
    explicit TCtrlBtnPanel(QWidget* parent = nullptr);

    // Every control gets the same width and left 10; tops start at 10 and each visible
    // control moves the next top to its bottom + 5; the panel ends 10 below Close.
    void Arrange();

    // The controls in layout order.
    const QList<QWidget*>& Controls() const { return m_controls; }
    // The width of every control: 96, or wider when a visible caption would be clipped.
    int ControlWidth() const;

    QLabel* lblCount = nullptr;
    QLabel* lblCaption = nullptr;
    QPushButton* btnRefresh = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnSetChecked = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnCheckAll = nullptr;
    QPushButton* btnClearChecks = nullptr;
    QPushButton* btnStop = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* lblSpare = nullptr;

    static constexpr int kMargin = 10;
    static constexpr int kSpacing = 5;
    static constexpr int kDesignedWidth = 96;

private:
    QPushButton* AddButton(const char* name, const QString& caption, const QString& glyphFile);

    QList<QWidget*> m_controls;
};
