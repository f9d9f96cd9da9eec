#pragma once

#include "FrontPanelGeometry.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class KvSNMPRequest2Edits;
class KvSNMPRequest2Leds;
class QFrame;
class QLabel;
class QTimer;

// The live front of the TRX-5504L, embedded in the main window: the picture of the switch,
// a green or orange highlight over each connector with a link, and the 5 x 5 LEDs.
//
// Both are fed by the device's LED status octets (power, console, then a state and a
// colour octet per port position): the LED binding polls them every 5 s and colours the
// LEDs, letting those with the blink bit flash; Timer1 reads them again every 5 s and
// sets the connector highlights and the combination ports' LEDs (ApplyPortStates).
// Errors go to the status panel given at construction (panel 0 of the main window).
class TPanelTRX5504LForm : public QWidget {
    Q_OBJECT
public:
    // Builds the controls and runs FormCreate: the first synchronous read, then the LED
    // polling and Timer1. statusPanel may be null (nothing is reported then).
    TPanelTRX5504LForm(QWidget* parent, QLabel* statusPanel);
    // FormDestroy: the LED binding stopped and freed (after its outstanding read), Timer1
    // stopped.
    ~TPanelTRX5504LForm() override;

    // Shows and hides the connector highlights and the combination ports' LED panels from
    // the hexadecimal text of portspeedled.
    void ApplyPortStates();
    // Reads the state again and applies it; on an error every highlight is hidden and the
    // message goes to the status panel.
    void Timer1Timer();

    // The highlight picture of a position (1..32) in the given colour.
    QLabel* PortPicture(int position, FrontPanelGeometry::Lit colour) const;
    // Port1LedPanel .. Port28LedPanel, and the fibre LED panels of ports 25..28.
    QFrame* PortLedPanel(int port) const;
    QFrame* FibreLedPanel(int port) const;

    KvSNMPRequest2Edits* stateBinding() const { return m_stateBinding.get(); }
    KvSNMPRequest2Leds* ledBinding() const { return m_ledBinding.get(); }

    QLabel* Image1 = nullptr;
    QLabel* portspeedled = nullptr;
    QTimer* Timer1 = nullptr;
    QFrame* PowerLedPanel = nullptr;
    QFrame* ConsoleLedPanel = nullptr;

    static constexpr int kTimer1Interval = 5000;
    // The LED poll period in hundredths of a second.
    static constexpr int kLedPollPeriod = 500;
    // Longest wait for an outstanding LED read when the panel closes; the request's own
    // time-out and retries end it much sooner.
    static constexpr int kCloseWaitMs = 10000;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void FormCreate();
    void FormClose();
    // Stops the LED binding, lets its outstanding read end, frees it.
    void FreeLedBinding();
    void HideAllPortPictures();
    void ShowError(const QString& message);

    QPointer<QLabel> m_statusPanel;
    std::unique_ptr<KvSNMPRequest2Edits> m_stateBinding;
    std::unique_ptr<KvSNMPRequest2Leds> m_ledBinding;
    // [position - 1]: the green and orange pictures of positions 1..32.
    QList<QLabel*> m_green;
    QList<QLabel*> m_orange;
    QList<QFrame*> m_portLedPanels;   // ports 1..28
    QList<QFrame*> m_fibreLedPanels;  // ports 25..28
};
