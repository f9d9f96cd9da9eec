#pragma once

#include "binding/KvSNMPRequest2Controls.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// A display binding that keeps what one read brought instead of filling controls: the
// rows of a walk (or the one row of a scalar group), each with its index and the time it
// arrived, so that a window can merge them into its list and work out rates.
class ViewerReadBinding : public KvSNMPRequest2Controls {
public:
    struct Row {
        QString index;        // the instance after the columns' OIDs; empty for scalars
        QStringList values;   // display texts in list order; "(NOTDONE)" for no value
        std::int64_t ms = 0;  // TickCount() when the row arrived
    };

    explicit ViewerReadBinding(QWidget* owner);

    // The rows of the last read (of the read in progress while busy).
    const std::vector<Row>& Rows() const { return m_rows; }

    void BeforeRead() override;
    void OnRowRead() override;

private:
    std::vector<Row> m_rows;
};
