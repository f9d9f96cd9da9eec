/*
 * Shows the switch's front panel: a picture with a green and an orange overlay for each connector
 * position, and LED panels placed by FrontPanelGeometry. A state read into the hidden label
 * portspeedled decides which overlays show. Only after the first read succeeds does the form start
 * polling the LED binding and the timer that repeats the state read. Both bindings read
 * asynchronously, so closing or destroying the window stops polling, marks them inactive and waits
 * briefly for reads in flight before freeing them.
 */
#include "PanelTRX5504LFormUnit.h"

#include "FrontPanelLedMaps.h"
#include "SwitchFrontArt.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "binding/KvSNMPRequest2Leds.h"
#include "binding/ReadOrRaise.h"
#include "platform/Application.h"
#include "platform/KvException.h"
#include "snmp/tables/MainWindowTables.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QThread>
#include <QTimer>

using namespace FrontPanelGeometry;

namespace {

// A raised frame standing in for one LED; the LED binding colours it.
QFrame* LedPanel(QWidget* parent, const QString& name, const QRect& rect)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(rect);
    return panel;
}

// Octet of the LED status value at which the LED of a panel starts.
constexpr int kPowerOctet = 0;
constexpr int kConsoleOctet = 1;
// Example: port 5 starts at octet 10.
int PortOctet(int port) { return 2 * port; }            // ports 1..24: the position's pair
int ComboOctet(int port, bool fibre)                    // ports 25..28
{
    // Four octets for each combination port, with the fibre pair two after the copper pair: port
    // 26 fibre is 50 + 4 + 2 = 56.
    return 50 + 4 * (port - 25) + (fibre ? 2 : 0);
}

QString Code(const QString& text, int position)
{
    // Four characters for each position, starting at 4 * position: position 3 reads characters 12
    // to 15. A short text gives a short or empty code, which matches no case in ApplyPortStates.
    return text.mid(4 * position, 4);
}

} // namespace

// Without a parent the form is its own frameless top-level window.
TPanelTRX5504LForm::TPanelTRX5504LForm(QWidget* parent, QLabel* statusPanel)
    : QWidget(parent, parent ? Qt::Widget : Qt::Window | Qt::FramelessWindowHint), m_statusPanel(statusPanel)
{
    setObjectName(QStringLiteral("PanelTRX5504LForm"));
    BuildControls();
    FormCreate();
}

TPanelTRX5504LForm::~TPanelTRX5504LForm()
{
    // FormDestroy.
    Timer1->stop();
    FreeBindings();
}

void TPanelTRX5504LForm::BuildControls()
{
    // Fixed to the picture's size, so that the overlays placed by the geometry stay on the drawn
    // connectors.
    setFixedSize(PictureSize());

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(SwitchFrontArt::Front());
    Image1->setGeometry(QRect(QPoint(0, 0), PictureSize()));

    // Pictures are appended green then orange for each position, so m_green and m_orange are
    // indexed by position - 1; all of them start hidden.
    for (int position = 1; position <= kPositionCount; ++position) {
        for (Lit colour : {Lit::Green, Lit::Orange}) {
            auto* picture = new QLabel(this);
            picture->setObjectName(OverlayName(position, colour));
            picture->setPixmap(SwitchFrontArt::Overlay(position, colour));
            picture->setGeometry(OverlayRect(position, colour));
            picture->hide();
            (colour == Lit::Green ? m_green : m_orange).append(picture);
        }
    }

    PowerLedPanel = LedPanel(this, QStringLiteral("PowerLedPanel"), PowerLedRect());
    ConsoleLedPanel = LedPanel(this, QStringLiteral("ConsoleLedPanel"), ConsoleLedRect());
    for (int port = 1; port <= kFrontPortCount; ++port)
        m_portLedPanels.append(LedPanel(this, PortLedName(port), PortLedRect(port)));
    // Created last, so that each lies on top of its port's LED panel.
    for (int port = 25; port <= kFrontPortCount; ++port)
        m_fibreLedPanels.append(LedPanel(this, FibreLedName(port), FibreLedRect(port)));

    // Never shown: the state binding writes the LED status value into it, and ApplyPortStates
    // reads its text.
    portspeedled = new QLabel(this);
    portspeedled->setObjectName(QStringLiteral("portspeedled"));
    portspeedled->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTimer1Interval);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void TPanelTRX5504LForm::FormCreate()
{
    try {
        // A setup failure is reported in the status panel and leaves the form without polling or
        // timer.
        m_stateBinding = std::make_unique<KvSNMPRequest2Edits>(this);
        m_stateBinding->request.Vars.Assign(KvSNMPVarList(FrontPanelLedStatusVars, ListKind::SingleInstance, 0));
        m_stateBinding->request.Vars.Instance = QStringLiteral("0");
        m_stateBinding->BindControl(0, portspeedled);
    } catch (const std::exception& e) {
        ShowError(ExceptionText(e));
        return;
    }
    // Read without blocking: an agent that does not answer must not freeze the window
    // for its time-outs. The rest of the set-up follows the first answer.
    ReadThen(*m_stateBinding, [this](const KvSNMPError* failure) {
        if (failure) {
            ShowError(failure->Message);
            return;
        }
        try {
            ApplyPortStates();
            StartLeds();
            Timer1->start();
        } catch (const std::exception& e) {
            ShowError(ExceptionText(e));
        }
    });
}

void TPanelTRX5504LForm::StartLeds()
{
    // Built only after the first state read, on the same status variable and instance as the state
    // binding.
    m_ledBinding = std::make_unique<KvSNMPRequest2Leds>(this);
    m_ledBinding->request.Vars.Assign(KvSNMPVarList(FrontPanelLedStatusVars, ListKind::SingleInstance, 0));
    m_ledBinding->request.Vars.Instance = QStringLiteral("0");
    // Power and console are one octet each; every port position is a pair.
    m_ledBinding->SetLedMode(2, 2);
    const auto addLed = [this](QFrame* panel, int octet, const KvSNMPLedColorMapList& map) {
        m_ledBinding->AddLedRow(0, QString::number(octet), &map, panel, 1, 0, LedShape::Kind::Square, kLedSize,
                                kLedSize);
    };
    // Map A for power and console, C for copper ports, and B for both halves of each combination
    // port.
    addLed(PowerLedPanel, kPowerOctet, LedColorMapA);
    addLed(ConsoleLedPanel, kConsoleOctet, LedColorMapA);
    for (int port = 1; port <= kCopperPortCount; ++port)
        addLed(PortLedPanel(port), PortOctet(port), LedColorMapC);
    for (int port = 25; port <= kFrontPortCount; ++port) {
        addLed(PortLedPanel(port), ComboOctet(port, false), LedColorMapB);
        addLed(FibreLedPanel(port), ComboOctet(port, true), LedColorMapB);
    }
    if (m_statusPanel)
        m_ledBinding->SetStatusTarget(m_statusPanel.data());
    m_ledBinding->request.Vars.Name = QStringLiteral(" Led Status");
    m_ledBinding->StartPolling(kLedPollPeriod);
}

void TPanelTRX5504LForm::closeEvent(QCloseEvent* event)
{
    // FormClose frees the bindings before the base class handles the event.
    FormClose();
    QWidget::closeEvent(event);
}

void TPanelTRX5504LForm::FormClose()
{
    // The window goes with its close: nothing may read any more.
    Timer1->stop();
    FreeBindings();
}

void TPanelTRX5504LForm::FreeBindings()
{
    // Polling stops first, so that no new read starts while the wait below runs.
    if (m_ledBinding)
        m_ledBinding->StopPolling();
    const auto busy = [this] {
        return (m_ledBinding && m_ledBinding->busy()) || (m_stateBinding && m_stateBinding->busy());
    };
    for (KvSNMPRequest2Controls* binding : {static_cast<KvSNMPRequest2Controls*>(m_ledBinding.get()),
                                            static_cast<KvSNMPRequest2Controls*>(m_stateBinding.get())}) {
        if (binding)
            binding->request.Active = false;
    }
    // The reads on their way end by their answer or their time-out; their completions
    // must find the bindings.
    const auto start = TickCount();
    // Events are processed so that completions can arrive; after kCloseWaitMs the bindings are
    // freed even if a read is still busy.
    while (busy() && TickCount() - start < kCloseWaitMs) {
        ProcessMessages();
        QThread::msleep(1);
    }
    // Called from both closeEvent and the destructor; the second call finds both pointers null, so
    // its wait ends at once.
    m_ledBinding.reset();
    m_stateBinding.reset();
}

void TPanelTRX5504LForm::ApplyPortStates()
{
    const QString text = portspeedled->text();
    for (int position = 1; position <= kCopperPortCount; ++position) {
        const QString code = Code(text, position);
        QLabel* green = m_green[position - 1];
        QLabel* orange = m_orange[position - 1];
        // Copper positions: "0101" hides both pictures, "8201" or "0201" shows orange, and "8202"
        // or "0202" shows green; any other code leaves the pictures as they were.
        if (code == QLatin1String("0101")) {
            green->hide();
            orange->hide();
        } else if (code == QLatin1String("8201") || code == QLatin1String("0201")) {
            green->hide();
            orange->show();
        } else if (code == QLatin1String("8202") || code == QLatin1String("0202")) {
            green->show();
            orange->hide();
        }
    }
    for (int position = kCopperPortCount + 1; position <= kPositionCount; ++position) {
        const QString code = Code(text, position);
        QLabel* green = m_green[position - 1];
        QLabel* orange = m_orange[position - 1];
        const int port = FrontPort(position);
        // Copper halves use the port's LED panel and fibre halves the fibre one, as
        // CombinationLedName names them.
        QFrame* led = IsFibre(position) ? FibreLedPanel(port) : PortLedPanel(port);
        // Combination halves also show or hide their LED panel: "0101" and "8201" hide everything,
        // the 02 codes show the LED with orange, and the 03 codes show it with green.
        if (code == QLatin1String("0101") || code == QLatin1String("8201")) {
            led->hide();
            green->hide();
            orange->hide();
        } else if (code == QLatin1String("8202") || code == QLatin1String("0202")) {
            led->show();
            green->hide();
            orange->show();
        } else if (code == QLatin1String("8203") || code == QLatin1String("0203")) {
            led->show();
            green->show();
            orange->hide();
        }
    }
}

void TPanelTRX5504LForm::Timer1Timer()
{
    // A tick while the last read still waits for its answer starts no second one.
    if (!m_stateBinding || m_stateBinding->busy())
        return;
    ReadThen(*m_stateBinding, [this](const KvSNMPError* failure) {
        if (!failure) {
            ApplyPortStates();
            return;
        }
        // After a failed read no overlay stays visible, so the panel does not keep showing an old
        // state.
        HideAllPortPictures();
        ShowError(failure->Message);
    });
}

void TPanelTRX5504LForm::HideAllPortPictures()
{
    for (QLabel* picture : m_green)
        picture->hide();
    for (QLabel* picture : m_orange)
        picture->hide();
}

void TPanelTRX5504LForm::ShowError(const QString& message)
{
    if (!m_statusPanel)
        return;
    m_statusPanel->setText(message);
    m_statusPanel->setToolTip(message);
}

QLabel* TPanelTRX5504LForm::PortPicture(int position, Lit colour) const
{
    if (position < 1 || position > kPositionCount)
        return nullptr;
    // Null outside 1..32.
    return (colour == Lit::Green ? m_green : m_orange)[position - 1];
}

QFrame* TPanelTRX5504LForm::PortLedPanel(int port) const
{
    return port >= 1 && port <= kFrontPortCount ? m_portLedPanels[port - 1] : nullptr;
}

QFrame* TPanelTRX5504LForm::FibreLedPanel(int port) const
{
    // Only ports 25..28 have a fibre panel, stored from index 0.
    return port >= 25 && port <= kFrontPortCount ? m_fibreLedPanels[port - 25] : nullptr;
}
