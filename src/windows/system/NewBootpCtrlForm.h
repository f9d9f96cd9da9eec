#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class TBOOTCtrlTableForm;

// The new server of the DHCP relay window: the interface (always "System") and the
// server's address, written through the window's binding. An interface relays to four
// servers at most. Reset each time it is shown; it lives as long as its window.
class TNewBootpCtrlForm : public QDialog {
    Q_OBJECT
public:
    explicit TNewBootpCtrlForm(TBOOTCtrlTableForm* window);

    QLineEdit *Edit1, *Edit2;
    QPushButton *DeleteBtn, *BitBtn1;

    void AddBtnClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TBOOTCtrlTableForm* m_window;
};
