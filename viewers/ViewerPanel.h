#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

// A part of a viewer window that reads from the agent: the window refreshes all its
// panels together and learns from Refreshed when each has finished.
//
// A subclass provides Refresh (start reading; Refreshed follows exactly once, also when
// the read could not start), Busy, Stop (no further request goes out; the window is
// closing), Describe (what the panel shows, as lines of text), FailureLine and
// ContentWidth.
class TViewerPanel : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void Refresh() = 0;
    virtual bool Busy() const = 0;
    virtual void Stop() = 0;
    virtual void Describe(QStringList& lines) const = 0;
    // The status line of the panel's last failed read; empty after a successful one.
    virtual QString FailureLine() const = 0;
    // The width its lists need to show every column.
    virtual int ContentWidth() const = 0;

Q_SIGNALS:
    // ok: every read of the panel succeeded.
    void Refreshed(bool ok);
};
