#pragma once

#include <QImage>

class QWidget;

// The trxsim that the pictures read from: started on a free loopback port with the device
// profile the first time a picture needs it, stopped when the program ends; the session
// defaults point at it (SNMPv2c, public/private). False when it cannot be started.
class ShotSimulator {
public:
    static bool Ensure();
};

// What the window shows, under a plain title bar with its caption (offscreen windows
// have no frame of their own).
QImage GrabWithCaption(QWidget& window);
