#pragma once

#include "SimFixture.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// What reached the simulator on the wire from the moment a WireLog is made (or last
// marked): trxsim's request log, one request per entry, in the order they arrived.
// Values are as the log writes them: numbers and addresses as they print, octet strings
// in hexadecimal without blanks, an empty octet string as "".
//
//   WireLog wire(Sim());
//   ... click Set ...
//   EXPECT_EQ(wire.Sets().size(), 1);
//   EXPECT_EQ(wire.Sets().front().Value(oid), "3");
class WireLog {
public:
    struct Request {
        QString kind;                                  // "get", "getnext" or "set"
        QList<std::pair<QString, QString>> vars;       // OID, and for a set its value

        bool Has(const QString& oid) const;
        // The value a set carried for the OID; a null string when it carried none.
        QString Value(const QString& oid) const;
        QStringList Oids() const;
    };

    explicit WireLog(const SimProcess& sim);

    // Forgets what was sent so far.
    void Mark();
    QList<Request> Requests() const;
    QList<Request> Sets() const;
    // The sets that carried the OID.
    QList<Request> SetsOf(const QString& oid) const;
    // Every OID written by the sets so far, in order.
    QStringList WrittenOids() const;
    // The lines as the log holds them, for failure messages.
    QString Text() const;

private:
    QStringList Lines() const;

    const SimProcess& m_sim;
    qsizetype m_start = 0;
};

// An octet string of the log as text.
QString WireText(const QString& hex);
