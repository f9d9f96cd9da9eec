#pragma once

#include <QString>
#include <QStringList>

// Recursive splitters over texts (not tokenising parsers): their grouping rules are part
// of the behaviour. "NOW" is the current local date-time as a day number.

double EvaluateArithmetic(const QString& text);
bool EvaluateCondition(const QString& text);
// One comparison or "true"/"false"; anything else raises CommonCatalog line 1 (-1).
bool EvaluateComparison(const QString& text);

// The first operator of the table (in table order) that occurs in the text splits it at
// its first occurrence; -1 when none occurs (left and right unchanged).
int SplitAtOperator(const QStringList& operators, const QString& text, QString& left, QString& right);
QString StripQuotes(const QString& text);
