/*
 * Prints each figure as a padded row when it is added and keeps it, so that printAll can repeat
 * the rows under a header.
 */
#include "Table.h"

#include <cstdio>

namespace {

void printColumns(const char *what, const char *ours, const char *reference, const char *target, const char *met)
{
    std::printf("%-40s | %-40s | %-46s | %-28s | %s\n", what, ours, reference, target, met);
    // Piped output is block-buffered, so without the flush rows would appear late and be lost on
    // an abort.
    std::fflush(stdout);
}

void printRow(const Figure &figure)
{
    // An unset `met` leaves the column blank; only false prints "NOT met".
    printColumns(qPrintable(figure.what), figure.ours.isEmpty() ? "failed" : qPrintable(figure.ours),
                 qPrintable(figure.reference), qPrintable(figure.target),
                 !figure.met ? "" : *figure.met ? "met" : "NOT met");
}

} // namespace

void Table::add(const Figure &figure)
{
    printRow(figure);
    rows_ << figure;
}

void Table::failed(const QString &what, const QString &target)
{
    // The empty `ours` prints as "failed", and false gives "NOT met" even without a target.
    add({what, {}, {}, target, false});
}

void Table::printAll() const
{
    std::printf("\n");
    printColumns("figure", "this program", "reference in the same run", "target", "met");
    std::printf("%s\n", QByteArray(170, '-').constData());
    for (const Figure &figure : rows_)
        printRow(figure);
}

Table &table()
{
    static Table shared;
    return shared;
}
