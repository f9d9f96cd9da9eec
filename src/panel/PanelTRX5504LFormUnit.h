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
// Every read is asynchronous, so that an agent that does not answer never freezes the
// window. Errors go to the status panel given at construction (panel 0 of the main
// window).
class TPanelTRX5504LForm : public QWidget {
    Q_OBJECT
public:
    // Builds the controls and runs FormCreate, which starts the first read; its answer
    // starts the LED polling and Timer1 (a failure leaves both off until the panel is
    // built anew). statusPanel may be null (nothing is reported then).
    TPanelTRX5504LForm(QWidget* parent, QLabel* statusPanel);
    // FormDestroy: Timer1 stopped, both bindings stopped and freed (after their
    // outstanding reads).
    ~TPanelTRX5504LForm() override;

    // Shows and hides the connector highlights and the combination ports' LED panels from
    // the hexadecimal text of portspeedled.
    void ApplyPortStates();
    // Starts reading the state again (unless the last read is still on its way); its
    // answer is applied, or on an error every highlight is hidden and the message goes to
    // the status panel.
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
    // Longest wait for the outstanding reads when the panel closes; the requests' own
    // time-outs and retries end them much sooner.
    static constexpr int kCloseWaitMs = 10000;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void FormCreate();
    // After the first read: the LED binding with its LEDs, polling.
    void StartLeds();
    void FormClose();
    // Stops the LED polling, lets the outstanding reads end, frees both bindings.
    void FreeBindings();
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
