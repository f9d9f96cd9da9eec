#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A table of display texts (a header line and rows) in the two forms that leave a list
// view: tab-separated text for the clipboard and CSV for a file.
struct TableText {
    QStringList header;
    QList<QStringList> rows;

    // One line per row, header first, cells separated by tabs, every line ended by "\n".
    // Tabs and line breaks inside a cell become blanks: the format has no quoting, and a
    // spreadsheet would otherwise split the cell.
    QString ToTabSeparated() const;

    // RFC 4180 in UTF-8 without a byte-order mark: records ended by CRLF, a field quoted
    // when it holds a comma, a quote or a line break, quotes inside it doubled.
    QByteArray ToCsv() const;
};
