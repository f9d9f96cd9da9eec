/*
 * Turns a table into tab-separated text or CSV, writing the header line first and then each row
 * with the same formatting per cell.
 */
#include "TableText.h"

#include <algorithm>

namespace {

QString TabCell(QString text)
{
    for (QChar& c : text) {
        // Each tab or line break becomes one blank, so cell lengths stay the same.
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return text;
}

QString CsvField(const QString& text)
{
    static const QString special = QStringLiteral(",\"\r\n");
    // A field without any special character goes out unquoted; otherwise its quotes are doubled,
    // so a"b becomes "a""b".
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return special.contains(c); }))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

template <typename Line>
QString Lines(const TableText& table, Line line)
{
    QString out = line(table.header);
    for (const QStringList& row : table.rows)
        out += line(row);
    return out;
}

} // namespace

QString TableText::ToTabSeparated() const
{
    return Lines(*this, [](const QStringList& cells) {
        QStringList line;
        for (const QString& cell : cells)
            line << TabCell(cell);
        return line.join(QLatin1Char('\t')) + QLatin1Char('\n');
    });
}

QByteArray TableText::ToCsv() const
{
    return Lines(*this, [](const QStringList& cells) {
               QStringList line;
               for (const QString& cell : cells)
                   line << CsvField(cell);
               // The whole text is converted to UTF-8 once, after the lines are joined.
               return line.join(QLatin1Char(',')) + QStringLiteral("\r\n");
           })
        .toUtf8();
}
