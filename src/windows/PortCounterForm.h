#pragma once

#include "TableForm.h"

#include <QStringList>

class QComboBox;
class QTimer;

// A table of ports with the counters of the selected port beside it (the Ethernet control
// and pause windows). The table (ListView1) runs asynchronously with `ready`; a row click
// reads the counters of that port once (a single instance: the port appended to every OID
// of the counter group, synchronously from then on) into the hidden lvChart and copies
// them into the Value cells of the counter panel ListView2, whose Name rows are fixed.
// The interval selector cbxInterval ("none", "2s" ... "1m") has Timer1 read them again.
// The panel reset (no row selected, Refresh, a write, a counter read without a row) stops
// the timer, shows "none" and empties the Value cells.
//
// A subclass, in its constructor: OpenTable(table, 1, Mode::AsyncReady, 2), its fields,
// OpenCounters(group, names, width of the Name column), its buttons (MakeButton), then
// LayOutCounters(the field strip). It provides ResetFields, its part of the panel reset,
// and may add to ReadEnded (the end of every walk of the table).
class PortCounterForm : public TableForm {
    Q_OBJECT
public:
    ListView* ListView2 = nullptr;
    ListView* lvChart = nullptr;
    QComboBox* cbxInterval = nullptr;
    QTimer* Timer1 = nullptr;

    KvSNMPRequest2Edits* Counters() const { return Closing() ? nullptr : m_counters; }

    void cbxIntervalChange();
    void Timer1Timer();
    void PanelReset();
    void RefreshClick() override;

    void done(int result) override;

protected:
    explicit PortCounterForm(QWidget* owner = nullptr);

    void OpenCounters(const UISnmpVar* group, const QStringList& names, int nameWidth);
    // ListView1 on top, the field strip and the counter panel beneath, the buttons on the
    // right with the interval selector under them.
    void LayOutCounters(QLayout* fieldStrip);

    virtual void ResetFields() {}
    // A selected row reads its port's counters; none resets the panel.
    void RowStateChanged(bool selected) override;

private:
    void ReadSelectedPort();
    void FillCounters();

    const UISnmpVar* m_group = nullptr;
    KvSNMPRequest2Edits* m_counters = nullptr;
};
