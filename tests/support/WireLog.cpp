/*
 * Parses the simulator's request log into requests, counting only the entries after the mark. Each
 * query reads the whole log again through SimProcess::RequestLog and skips the first m_start
 * lines, so its results grow as more requests arrive.
 */
#include "WireLog.h"

#include <QByteArray>

WireLog::WireLog(const SimProcess& sim) : m_sim(sim)
{
    Mark();
}

void WireLog::Mark()
{
    m_start = m_sim.RequestLog().size();
}

QStringList WireLog::Lines() const
{
    return m_sim.RequestLog().mid(m_start);
}

QList<WireLog::Request> WireLog::Requests() const
{
    QList<Request> requests;
    for (const QString& line : Lines()) {
        // Each line is a kind word followed by words of the form OID or OID=value; runs of blanks
        // are skipped, so a blank line yields no words.
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        Request r;
        r.kind = words.front();
        for (const QString& word : words.mid(1)) {
            const qsizetype equals = word.indexOf(QLatin1Char('='));
            if (equals < 0)
                r.vars.append({word, QString()});
            else
                r.vars.append({word.left(equals), word.mid(equals + 1).isNull() ? QStringLiteral("") : word.mid(equals + 1)});
        }
        requests.append(r);
    }
    return requests;
}

QList<WireLog::Request> WireLog::Sets() const
{
    QList<Request> sets;
    for (const Request& r : Requests()) {
        if (r.kind == QLatin1String("set"))
            sets.append(r);
    }
    return sets;
}

QList<WireLog::Request> WireLog::SetsOf(const QString& oid) const
{
    QList<Request> sets;
    for (const Request& r : Sets()) {
        if (r.Has(oid))
            sets.append(r);
    }
    return sets;
}

QStringList WireLog::WrittenOids() const
{
    QStringList oids;
    for (const Request& r : Sets())
        oids << r.Oids();
    return oids;
}

QString WireLog::Text() const
{
    return Lines().join(QLatin1Char('\n'));
}

bool WireLog::Request::Has(const QString& oid) const
{
    return Oids().contains(oid);
}

QString WireLog::Request::Value(const QString& oid) const
{
    for (const auto& [name, value] : vars) {
        if (name == oid)
            return value;
    }
    return QString();
}

QStringList WireLog::Request::Oids() const
{
    QStringList oids;
    for (const auto& var : vars)
        oids << var.first;
    return oids;
}

QString WireText(const QString& hex)
{
    // Turns the hex digits back into bytes and reads those bytes as UTF-8.
    return QString::fromUtf8(QByteArray::fromHex(hex.toLatin1()));
}
