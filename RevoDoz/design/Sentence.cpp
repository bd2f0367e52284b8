/*
 * Fills a pattern by choosing the QString::arg overload that matches the number of values, so a
 * marker inside one value is not replaced by the next.
 */
#include "Sentence.h"

QString Sentence::fill(const QString &pattern, const QStringList &values)
{
    switch (values.size()) {
    case 1:
        return pattern.arg(values.at(0));
    case 2:
        return pattern.arg(values.at(0), values.at(1));
    case 3:
        return pattern.arg(values.at(0), values.at(1), values.at(2));
    case 4:
        return pattern.arg(values.at(0), values.at(1), values.at(2), values.at(3));
    default:
        break;
    }
    qWarning("Sentence.fill takes one to four values, not %lld", qlonglong(values.size()));
    return pattern;
}
