// Replacing a file whole through symbolic links: the household's own chain is followed to its end, a
// link that may be another user's is replaced instead of followed.
#include "core/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

class WholeFileTest : public QObject
{
    Q_OBJECT

    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    static void put(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    static bool write(const QString &path)
    {
        core::WriteError error;
        return core::writeWholeFile(path, "new", S_IRUSR | S_IWUSR, &error);
    }

private slots:
    void aChainOfOwnLinks_isFollowedToItsEnd()
    {
        QTemporaryDir here;
        QDir(here.path()).mkdir("real");
        const QString file = here.filePath("real/otthon.ini");
        put(file, "old");
        // first -> middle -> real/otthon.ini, the middle one relative to its folder.
        QVERIFY(QFile::link("real/otthon.ini", here.filePath("middle")));
        QVERIFY(QFile::link(here.filePath("middle"), here.filePath("first")));
        QVERIFY(write(here.filePath("first")));
        QCOMPARE(read(file), QByteArray("new"));
        QVERIFY(QFileInfo(here.filePath("first")).isSymLink());
        QVERIFY(QFileInfo(here.filePath("middle")).isSymLink());
    }

    // In a folder that others may write to, a link can have been planted: the new file takes its place,
    // and the file it pointed to (the household's, say) stays as it was.
    void aLinkInAFolderOthersWrite_isReplacedNotFollowed()
    {
        QTemporaryDir here;
        const QString victim = here.filePath("victim");
        put(victim, "untouched");
        QDir(here.path()).mkdir("shared");
        QVERIFY(::chmod(QFile::encodeName(here.filePath("shared")).constData(), 0777) == 0);
        const QString link = here.filePath("shared/kamera");
        QVERIFY(QFile::link(victim, link));
        QVERIFY(write(link));
        QCOMPARE(read(victim), QByteArray("untouched"));
        QVERIFY(!QFileInfo(link).isSymLink());
        QCOMPARE(read(link), QByteArray("new"));
    }

    void aLinkOwnedByAnotherUser_isReplacedNotFollowed()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to give a link to another user");
        QTemporaryDir here;
        const QString victim = here.filePath("victim");
        put(victim, "untouched");
        const QString link = here.filePath("otthon.ini");
        QVERIFY(QFile::link(victim, link));
        QVERIFY(::lchown(QFile::encodeName(link).constData(), 65534, 65534) == 0);
        QVERIFY(write(link));
        QCOMPARE(read(victim), QByteArray("untouched"));
        QCOMPARE(read(link), QByteArray("new"));
    }
};

QTEST_APPLESS_MAIN(WholeFileTest)
#include "tst_whole_file.moc"
