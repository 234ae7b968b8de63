#pragma once
/** @brief The benchmark's figures as one table: each row printed as it is measured, and all of them
 *  together at the end, each with its reference from the same run, its target and whether it is met. */

#include <QList>
#include <QString>

#include <optional>

struct Figure
{
    QString what;
    QString ours;      // the program's figure, empty when it failed
    QString reference; // what it is set beside in the same run
    QString target;    // empty where the figure has no target
    std::optional<bool> met;
};

class Table
{
public:
    void add(const Figure &figure);
    void failed(const QString &what, const QString &target = {});
    void printAll() const;

private:
    QList<Figure> rows_;
};

Table &table();
