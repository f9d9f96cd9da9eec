#pragma once

#include <QImage>
#include <QString>
#include <functional>

class QDialog;

// A window as the main window's menu opens it: a main window against the simulator of
// ModuleAgainstSim triggers the item; once `ready` holds for the modal window it opened,
// `grab` draws it and the window is closed. Every modal window goes after 20 s. A null
// image when the simulator does not start or the menu has no such item.
QImage ShotFromMenu(const QString& itemName, const std::function<bool(QDialog*)>& ready,
                    const std::function<QImage(QDialog*)>& grab);
