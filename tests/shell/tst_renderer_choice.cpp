// Which renderer the program draws with: Qt Quick's software one where OpenGL is a software
// rasteriser, unless the user chose.
#include "shell/RendererChoice.h"

#include <QSignalSpy>
#include <QTest>

// Puts two decisions about drawing to tables of cases: whether an OpenGL renderer name belongs to
// a software rasteriser, and whether the environment or command line already holds a choice of the
// user's. Names, variables and arguments are handed in as plain values, so the cases need neither
// a window nor a GPU. Qt Test runs the slot named like each _data slot once for every row.
class RendererChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void softwareRasterisers_data()
    {
        QTest::addColumn<QByteArray>("renderer");
        QTest::addColumn<bool>("software");
        QTest::newRow("llvmpipe") << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << true;
        QTest::newRow("softpipe") << QByteArray("softpipe") << true;
        QTest::newRow("swrast") << QByteArray("Mesa DRI swrast") << true;
        QTest::newRow("a GPU") << QByteArray("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << false;
        // LLVM in the name is not enough to mean software: this GPU's name holds the same "LLVM
        // 15.0.6" as llvmpipe's, yet must give false.
        QTest::newRow("another GPU") << QByteArray("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)") << false;
    }

    void softwareRasterisers()
    {
        QFETCH(QByteArray, renderer);
        QFETCH(bool, software);
        QCOMPARE(shell::isSoftwareRasteriser(renderer), software);
    }

    void theUsersChoice_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("chosen");
        // QT_QPA_PLATFORM is in the environment of every row, and the first row still expects
        // false: it does not count as a choice, while the option -platform does.
        const QStringList plain{"HOME=/root", "QT_QPA_PLATFORM=xcb"};
        QTest::newRow("nothing chosen") << plain << QStringList{"otthon", "--settings", "f.ini"} << false;
        QTest::newRow("QT_QUICK_BACKEND") << (plain + QStringList{"QT_QUICK_BACKEND=opengl"}) << QStringList{"otthon"} << true;
        QTest::newRow("QSG_RHI_BACKEND") << (plain + QStringList{"QSG_RHI_BACKEND=vulkan"}) << QStringList{"otthon"} << true;
        QTest::newRow("-platform") << plain << QStringList{"otthon", "-platform", "xcb"} << true;
        QTest::newRow("--platform=") << plain << QStringList{"otthon", "--platform=eglfs"} << true;
        // Starts like the option but is a file name, so matching by the prefix "-platform" alone
        // would wrongly give true.
        QTest::newRow("a value that looks alike") << plain << QStringList{"otthon", "--settings", "-platform.ini"} << false;
    }

    void theUsersChoice()
    {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, arguments);
        QFETCH(bool, chosen);
        QCOMPARE(shell::userChoseBackend(environment, arguments), chosen);
    }
};

QTEST_GUILESS_MAIN(RendererChoiceTest)
#include "tst_renderer_choice.moc"
