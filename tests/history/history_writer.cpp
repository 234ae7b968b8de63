// Writes one minute of every reading after another into a history file, saying each minute once it is
// committed, until it is killed.
#include "history/HistoryStore.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: history_writer FILE\n");
        return 2;
    }
    history::HistoryStore store(QString::fromLocal8Bit(argv[1]));
    store.open();
    if (store.state() != history::HistoryStore::State::Recording)
        return 1;
    for (qint64 minute = 0;; ++minute) {
        QList<history::MinuteRow> rows;
        for (const QString &key : {QStringLiteral("outdoor"), QStringLiteral("pressure"), QStringLiteral("pool")})
            rows.append({minute, key, 1.0, 2.0, 3.0, 60});
        store.write(rows, {{minute * 60000, QStringLiteral("gate"), int(minute % 2)}});
        if (store.state() != history::HistoryStore::State::Recording)
            return 1;
        std::printf("%lld\n", static_cast<long long>(minute));
        std::fflush(stdout);
    }
}
