// The status copy, the failed-setting report, URL safety and settings, without a network.
#include "core/AppState.h"
#include "net/JsonHttp.h"
#include "net/Settings.h"
#include "net/UrlText.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using core::AppState;
using core::JsonValue;

namespace {

// A full document: sensor group 0, empty schedule, output group 3 with pool flags, error group 6.
QByteArray fullDocument(const char *error = "[\"OK\",\"\"]")
{
    // Adjacent raw strings join into one literal, and the caller's error text becomes the last
    // group, at index 6. Sensor entry 4 is an object instead of a pair, so the entries after it
    // show that an odd one does not stop the copy. Values come both as strings and as bare numbers
    // ("12.5", 21), and output entry 14 is the only one at "1".
    return QByteArray(R"([[["Kulso","12.5"],["Nappali",21],["Vendeg","19.5"],["Halo",20.25],)"
                      R"({"odd":"entry"},["Legnyomas",1013.2],["Kapu","0"],["Riaszto","1"],)"
                      R"(["Hiba","1"],["Eso","1"],["Medence","26.5"]],)"
                      R"(null,[],[[0,"",0],[1,"","0"],[2,"","0"],[3,"","0"],[4,"","0"],[5,"","0"],)"
                      R"([6,"","0"],[7,"","0"],[8,"","0"],[9,"","0"],[10,"","0"],[11,"","0"],)"
                      R"([12,"","0"],[13,"","0"],[14,"","1"],[15,"","0"]],[],[],)")
           + error + "]";
}

QString text(const JsonValue &v)
{
    // An absent text becomes a marker that equals no expected reading, so the comparison fails
    // with a readable message.
    return core::valueText(v).value_or("<none>");
}

} // namespace

// Every test works on the one shared AppState: init() resets it, load() puts a document in it,
// Feltoltes() copies that document into the fields, and the test reads the fields back.
class TestStatusCopy : public QObject
{
    Q_OBJECT

    AppState &state = AppState::shared();
    // A spy counts from its construction, so init() builds a new one and each test or data row
    // starts at zero.
    std::unique_ptr<QSignalSpy> failures; // settings reported failed

    void load(const QByteArray &json)
    {
        // The document goes straight into the shared state, where Feltoltes() finds it, so no
        // request is needed. The check after it makes a mistyped literal fail here and not as a
        // puzzling field value.
        state.statusDocument = JsonValue::parse(json);
        QVERIFY(state.statusDocument);
    }

private slots:
    void init()
    {
        // Qt Test calls init() before every test function and every data row. The tests rely on
        // the values reset() leaves, such as outdoor temperature "0.0" and a locked gate, to tell
        // a copied field from an untouched one.
        state.reset();
        failures = std::make_unique<QSignalSpy>(&net::JsonHttpEvents::shared(), &net::JsonHttpEvents::settingFailed);
    }

    void copiesEveryFieldOfAFullDocument()
    {
        load(fullDocument());
        net::JsonHttp::Feltoltes();
        QCOMPARE(text(state.outdoorTemperature), QString("12.5"));
        QCOMPARE(text(state.livingRoomTemperature), QString("21"));
        QCOMPARE(text(state.guestRoomTemperature), QString("19.5"));
        QCOMPARE(text(state.bedroomTemperature), QString("20.25"));
        QCOMPARE(text(state.airPressure), QString("1013.2"));
        QCOMPARE(text(state.poolTemperature), QString("26.5"));
        // The gate starts locked after a reset, so false proves that the "0" of sensor entry 6 was
        // copied.
        QCOMPARE(state.gateLocked, false);
        QCOMPARE(state.alarmArmed, true);
        QCOMPARE(state.alarmFault, true);
        QCOMPARE(state.raining, true);
        QCOMPARE(state.showerOn, false);
        // Output entry 14 is the only "1" in its group, so this flag alone is expected on; reading
        // a neighbouring entry would give false here.
        QCOMPARE(state.counterCurrentOn, true);
        QCOMPARE(state.poolLampOn, false);
        QCOMPARE(failures->count(), 0);
    }

    void threeGroupsLeavePoolFlagsAndReportNoFailure()
    {
        // The document stops at index 2, so it has neither the output group (3) nor the error
        // group (6). The sensor group is still copied in full.
        load(R"([[["a","1"],["b","2"],["c","3"],["d","4"],[],["p","999"],["g","0"],["r","1"],["f","0"],)"
             R"(["e","0"],["m","30"]],null,[]])");
        net::JsonHttp::Feltoltes();
        QCOMPARE(text(state.outdoorTemperature), QString("1"));
        QCOMPARE(text(state.airPressure), QString("999"));
        QCOMPARE(text(state.poolTemperature), QString("30"));
        QCOMPARE(state.gateLocked, false);
        // With no output group to read, all three flags stay true; the full document turns two of
        // them off.
        QVERIFY(state.showerOn && state.counterCurrentOn && state.poolLampOn);
        QCOMPARE(failures->count(), 0);
    }

    void shortDocumentsCopyNothingOrOnlyWhatTheyHold_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("outdoor");
        // Entry 0 holds a usable "5", yet nothing is copied because the document has only two
        // groups. The "short sensor group" row adds an empty third group to the same data, and the
        // 5 arrives.
        QTest::newRow("two groups") << QByteArray(R"([[["a","5"]],null])") << QString("0.0");
        QTest::newRow("object document") << QByteArray(R"({"a":[[1,2]]})") << QString("0.0");
        QTest::newRow("short sensor group") << QByteArray(R"([[["a","5"]],null,[]])") << QString("5");
        // The entry has a name but no value at index 1, so the field keeps its reset value. The
        // two rows below do the same for a value that is present but is neither text nor a number.
        QTest::newRow("short entry") << QByteArray(R"([[["a"]],null,[]])") << QString("0.0");
        QTest::newRow("null value kept out") << QByteArray(R"([[["a",null]],null,[]])") << QString("0.0");
        QTest::newRow("array value kept out") << QByteArray(R"([[["a",[1]]],null,[]])") << QString("0.0");
    }

    void shortDocumentsCopyNothingOrOnlyWhatTheyHold()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, outdoor);
        load(json);
        net::JsonHttp::Feltoltes();
        QCOMPARE(text(state.outdoorTemperature), outdoor);
        // No row reaches sensor entry 6, so the gate must keep the locked state from the reset.
        QCOMPARE(state.gateLocked, true);
    }

    void nothingIsCopiedWhileACommandIsBusy()
    {
        load(fullDocument(R"(["HIBA","Lampa"])"));
        // The busy flag holds back the whole copy, the failure report included: this document
        // would otherwise give 12.5, an open gate and one reported failure.
        state.commandBusy = true;
        net::JsonHttp::Feltoltes();
        QCOMPARE(text(state.outdoorTemperature), QString("0.0"));
        QCOMPARE(state.gateLocked, true);
        QCOMPARE(failures->count(), 0);
    }

    void failedSetting_isToldAtEveryCopy_withItsNameAsGiven()
    {
        load(fullDocument(R"(["HIBA","Lampsett:Zuhany"])"));
        net::JsonHttp::Feltoltes();
        net::JsonHttp::Feltoltes(); // every copy that reports it tells it again
        QCOMPARE(failures->count(), 2);
        // Index 1 is the second report and index 0 its first argument. The name arrives whole,
        // with the part before the colon still on it.
        QCOMPARE(failures->at(1).at(0).toString(), QStringLiteral("Lampsett:Zuhany"));
    }

    // Each row differs from a reported failure in one respect: letter case, a trailing blank,
    // another word, or no entries at all.
    void onlyTheExactWordReportsAFailure_data()
    {
        QTest::addColumn<QByteArray>("error");
        QTest::newRow("lower case") << QByteArray(R"(["hiba","x"])");
        QTest::newRow("trailing blank") << QByteArray(R"(["HIBA ","x"])");
        QTest::newRow("OK") << QByteArray(R"(["OK","x"])");
        QTest::newRow("empty group") << QByteArray("[]");
    }

    void onlyTheExactWordReportsAFailure()
    {
        QFETCH(QByteArray, error);
        load(fullDocument(error.constData()));
        net::JsonHttp::Feltoltes();
        QCOMPARE(failures->count(), 0);
    }

    void queryValuesCannotChangeTheUrl_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("usual time") << "12:30" << "12:30";
        QTest::newRow("usual zone") << "Z1" << "Z1";
        QTest::newRow("unreserved") << "a-b.c_d~e" << "a-b.c_d~e";
        // Left as they are, & and = would end this value and start a second dt parameter; as %26
        // and %3D they stay part of it.
        QTest::newRow("ampersand and equals") << "1&dt=x" << "1%26dt%3Dx";
        QTest::newRow("fragment and query") << "a#b?c" << "a%23b%3Fc";
        QTest::newRow("slash and blank") << "a/b c" << "a%2Fb%20c";
        // The percent sign must itself be escaped, or it could be read as the start of an escape
        // sequence.
        QTest::newRow("percent") << "50%" << "50%25";
        // Escapes are made from UTF-8 bytes, so the single letter ó (U+00F3) becomes two of them,
        // C3 and B3.
        QTest::newRow("accented") << "Zóna" << "Z%C3%B3na";
    }

    void queryValuesCannotChangeTheUrl()
    {
        QFETCH(QString, value);
        QFETCH(QString, encoded);
        QCOMPARE(net::encodeQueryValue(value), encoded);
    }

    void userInfoEncodesTheSeparator()
    {
        QCOMPARE(net::encodeUserInfo("nuvra"), QString("nuvra"));
        // In a URL the colon divides user from password and the @ ends both, so each must be
        // escaped inside either part. Query values differ: there "12:30" keeps its colon.
        QCOMPARE(net::encodeUserInfo("p:a@s/s%"), QString("p%3Aa%40s%2Fs%25"));
    }

    void homeAddressForms_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("usable");
        QTest::newRow("host name") << "home.example.org" << true;
        QTest::newRow("single label") << "localhost" << true;
        QTest::newRow("ipv4") << "203.0.113.7" << true;
        QTest::newRow("bracketed ipv6") << "[2001:db8::1]" << true;
        // Without brackets the colons of an IPv6 address cannot be told from the one before a
        // port, so only the bracketed form is usable.
        QTest::newRow("bare ipv6") << "2001:db8::1" << false;
        QTest::newRow("with port") << "home.example.org:8080" << false;
        QTest::newRow("with path") << "evil.org/x" << false;
        QTest::newRow("with user") << "user@evil.org" << false;
        QTest::newRow("with query") << "a?b" << false;
        QTest::newRow("with fragment") << "a#b" << false;
        QTest::newRow("with blank") << "a b" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("empty label") << "a..b" << false;
        QTest::newRow("leading hyphen") << "-a.b" << false;
        QTest::newRow("bracketed junk") << "[not-v6]" << false;
        // Resolvers read a name that ends in a number as an address of their own making.
        QTest::newRow("number posing as a name") << "123.5" << false;
        // Read as one 32-bit number this is 127 * 16777216 + 1, that is 127.0.0.1.
        QTest::newRow("one number") << "2130706433" << false;
        QTest::newRow("three parts") << "127.0.1" << false;
        // A leading zero can mean octal, which would make 010 an 8 and the address 8.0.0.1.
        QTest::newRow("octal part") << "010.0.0.1" << false;
        QTest::newRow("part beyond 255") << "256.1.1.1" << false;
        QTest::newRow("hex part") << "0x7f.0.0.1" << false;
        QTest::newRow("five parts") << "1.2.3.4.5" << false;
        // Digits are refused only where the last label is a number; here it is "org", so the name
        // stands.
        QTest::newRow("digits before a name") << "123.example.org" << true;
        QTest::newRow("name ending in a digit") << "haz1" << true;
        QTest::newRow("ipv6 written short") << "[::0]" << true;
        // The six NULs are inserted through arg() so that they count towards the string's length
        // and reach the check.
        QTest::newRow("ipv6 with NULs") << QStringLiteral("[::0%1]").arg(QString(6, QChar(0))) << false; // found by fuzzing
        // 0X808 is 2056, or 8 * 256 + 8, and as the last of three parts it fills the two remaining
        // bytes.
        QTest::newRow("hex last part") << "7.2.0X808" << false; // found by fuzzing: read as 7.2.8.8
        QTest::newRow("line feed in a label") << "7.2.0\n.1" << false; // found by fuzzing
        QTest::newRow("line feed at the end") << "home.example.org\n" << false;
        QTest::newRow("ipv6 with a zone") << "[fe80::1%25eth0]" << false;
    }

    void homeAddressForms()
    {
        QFETCH(QString, address);
        QFETCH(bool, usable);
        QCOMPARE(net::isHostAddress(address), usable);
    }

    void settingsFromAFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("otthon.ini");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("directoryHost=127.0.0.1:8670\ninstallationId=haz-1\ncameraPassword=s3cret\n");
        // Closing flushes the buffered text to disk before load() reads the same path.
        f.close();
        net::Settings::load(path);
        const auto &s = net::Settings::shared();
        // The directory host may carry a port, unlike the addresses isHostAddress() accepts.
        QCOMPARE(s.directoryHost, QString("127.0.0.1:8670"));
        QCOMPARE(s.installationId, QString("haz-1"));
        // The file does not set this key, so the value is the default.
        QCOMPARE(s.cameraUserName, QString("nuvra"));
        QCOMPARE(s.cameraPassword, QString("s3cret"));
        QVERIFY(s.canLookUp());
    }

    void missingSettingsFileLeavesTheLookupImpossibleButRuns()
    {
        // This must be set up before the load that warns. It also makes the test fail if the
        // warning never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("settings file .* not found"));
        net::Settings::load("/nonexistent/otthon.ini");
        // In a full run the previous test has left settings that allow a lookup, so this also
        // shows that loading a missing file drops them.
        QVERIFY(!net::Settings::shared().canLookUp());
        QCOMPARE(net::Settings::shared().cameraUserName, QString("nuvra"));
        // A poll without a lookup address fails like an unreachable server.
        state.controllerOnline = true;
        QSignalSpy failed(&net::JsonHttpEvents::shared(), &net::JsonHttpEvents::failed);
        (new net::JsonHttp)->CommonMethod(QString());
        // No event loop runs in between, so the failure must be signalled before CommonMethod()
        // returns.
        QCOMPARE(failed.size(), 1);
        QVERIFY(!state.controllerOnline);
    }
};

// The guiless main creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestStatusCopy)
#include "tst_status_copy.moc"
