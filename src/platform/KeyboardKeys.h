#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QWidget;

// Keys that every window of the program answers alike, installed once on the application
// rather than in each window:
//   F1      the help page of the window (through the help handler the program gives)
//   Return  on a selected row of a list: what a double click on it does
//   Escape  closes a window or dialog the way its Close button does
//   Ctrl+W  closes a window (a viewer window, a view, a dedicated window)
// The program's main window is never closed by a key: closing it ends the program.
class KeyboardKeys : public QObject {
    Q_OBJECT
public:
    using HelpHandler = std::function<void(QWidget* window)>;

    // Installs the filter once per process; a later call replaces the handler and the
    // main window only when they are given.
    static KeyboardKeys* Install(HelpHandler help = nullptr, QWidget* mainWindow = nullptr);
    static KeyboardKeys* Instance();

    // Closes the window as its Close button does (the button when it has a visible one,
    // otherwise close()); false for the main window.
    bool CloseLikeItsButton(QWidget* window) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyboardKeys(QObject* parent);
    bool HandleKey(QWidget* receiver, QKeyEvent* key);

    HelpHandler m_help;
    QPointer<QWidget> m_mainWindow;
};
