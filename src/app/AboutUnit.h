#pragma once

#include <QDialog>
#include <QList>

class QKeyEvent;
class QLabel;
class QPushButton;

// The about box: model icon, module name and release. Shift+Alt+F3 on the OK button
// shows the full build number.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* owner = nullptr);

    QLabel* AboutLabel = nullptr;
    QLabel* VersionLabel = nullptr;
    QPushButton* BT_Ok = nullptr;
    // One icon per model of the family, all in the same place.
    QList<QLabel*> modelIcons;

    static constexpr const char* kShownModel = "TRX-5504L";

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();
    void BT_OkClick();
    void BT_OkKeyDown(QKeyEvent* event);
};
