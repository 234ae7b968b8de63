// Readings of the status document and the shared state's starting values.
#include "core/AppState.h"
#include "core/StatusDocument.h"

#include <QSignalSpy>
#include <QTest>

using core::JsonValue;

// Checks how JSON text is parsed, how single values are read as flags, integers or text, and how a
// value is found in a document by its indices. Most checks are tables: Qt Test calls the function
// ending in _data first, then the one of the same name once for each row. The reading tests send
// their JSON fragment through one(), so even a bare scalar passes through the real parser. The
// last tests look at a fresh AppState and at the lists it builds on request. Each test makes its
// own documents and states, so none depends on another having run.
class TestStatusDocument : public QObject
{
    Q_OBJECT

    static JsonValue one(const char *json)
    {
        // The value inside a one-element array, so scalars can be written as JSON.
        const auto doc = JsonValue::parse(QByteArray("[") + json + "]");
        // A fragment in the tables must be valid JSON: 21 is parsed as [21]. In a debug build a
        // malformed one stops the whole test program here instead of failing its row.
        Q_ASSERT(doc);
        return *doc->at(0);
    }

private slots:
    // The whole part decides: anything but zero is true. Text is read as blanks, a sign and digits
    // up to the first other character, so " 7x" gives 7 and true, "0.9" gives 0 and false, and
    // "abc", having no digits, counts as 0.
    void flagReading_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("expected"); // 1 true, 0 false, -1 no reading
        QTest::newRow("string 1") << QByteArray("\"1\"") << 1;
        QTest::newRow("string 2") << QByteArray("\"2\"") << 1;
        QTest::newRow("string 0") << QByteArray("\"0\"") << 0;
        QTest::newRow("string 0.9") << QByteArray("\"0.9\"") << 0;
        QTest::newRow("string 2.7") << QByteArray("\"2.7\"") << 1;
        QTest::newRow("string abc") << QByteArray("\"abc\"") << 0;
        QTest::newRow("string ON") << QByteArray("\"ON\"") << 0;
        QTest::newRow("empty string") << QByteArray("\"\"") << 0;
        QTest::newRow("string -1") << QByteArray("\"-1\"") << 1;
        QTest::newRow("string +0") << QByteArray("\"+0\"") << 0;
        QTest::newRow("blank then 7x") << QByteArray("\" 7x\"") << 1;
        QTest::newRow("tab and newline then 3") << QByteArray("\"\\t\\n3\"") << 1;
        QTest::newRow("sign alone") << QByteArray("\"-\"") << 0;
        // Too large for 64 bits, yet it must still read as on: overflow may not turn into zero or
        // into no reading.
        QTest::newRow("huge digits") << QByteArray("\"99999999999999999999999\"") << 1;
        QTest::newRow("number 1") << QByteArray("1") << 1;
        QTest::newRow("number 0") << QByteArray("0") << 0;
        // The fraction is cut off towards zero before the test, so 0.5 and -0.5 are both false
        // while 1.5 is true.
        QTest::newRow("number 0.5") << QByteArray("0.5") << 0;
        QTest::newRow("number -0.5") << QByteArray("-0.5") << 0;
        QTest::newRow("number 1.5") << QByteArray("1.5") << 1;
        QTest::newRow("number 1e300") << QByteArray("1e300") << 1;
        QTest::newRow("true") << QByteArray("true") << 1;
        QTest::newRow("false") << QByteArray("false") << 0;
        // Null and containers give no reading at all, which a caller can tell apart from false.
        QTest::newRow("null") << QByteArray("null") << -1;
        QTest::newRow("array") << QByteArray("[1]") << -1;
        QTest::newRow("object") << QByteArray("{\"a\":1}") << -1;
    }

    void flagReading()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, expected);
        const auto flag = core::flagReading(one(json.constData()));
        // A row with -1 needs an empty optional; one that holds false would fail here.
        if (expected < 0)
            QVERIFY(!flag);
        else
            QCOMPARE(flag, std::optional<bool>(expected == 1));
    }

    // One reading rule for both forms: out of range stops at the nearest 64-bit limit, never wraps.
    void integerReading_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("expected");
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        // 2^63 is one more than the largest qint64, so this is the first value that has to be held
        // at the limit.
        QTest::newRow("text 2^63") << QByteArray("\"9223372036854775808\"") << max;
        QTest::newRow("number 2^63") << QByteArray("9223372036854775808") << max;
        QTest::newRow("text maximum") << QByteArray("\"9223372036854775807\"") << max;
        QTest::newRow("number maximum") << QByteArray("9223372036854775807") << max;
        // The lowest value is itself in range, though its digits without the sign are not:
        // 9223372036854775808 does not fit a positive qint64.
        QTest::newRow("text -2^63") << QByteArray("\"-9223372036854775808\"") << min;
        QTest::newRow("number -2^63") << QByteArray("-9223372036854775808") << min;
        QTest::newRow("text below -2^63") << QByteArray("\"-9223372036854775809\"") << min;
        QTest::newRow("number below -2^63") << QByteArray("-9223372036854775809") << min;
        QTest::newRow("text 20 digits") << QByteArray("\"100000000000000000000\"") << max;
        QTest::newRow("number 20 digits") << QByteArray("100000000000000000000") << max;
        // The limit is passed well before the x; the digits that follow must not disturb the
        // result already held at the maximum.
        QTest::newRow("text 19 nines then more") << QByteArray("\"99999999999999999999999x\"") << max;
        QTest::newRow("number 1e20") << QByteArray("1e20") << max;
        QTest::newRow("number -1e20") << QByteArray("-1e20") << min;
        QTest::newRow("number 1E+300") << QByteArray("1E+300") << max;
        // A JSON number has its exponent applied, giving 1500, whereas the text "1e20" below stops
        // at the e and gives 1.
        QTest::newRow("number 1.5e3") << QByteArray("1.5e3") << qint64(1500);
        QTest::newRow("number 1e-5") << QByteArray("1e-5") << qint64(0);
        QTest::newRow("text 1e20 reads its digits") << QByteArray("\"1e20\"") << qint64(1);
        // Cut towards zero, in both forms: rounding down would give -3.
        QTest::newRow("number -2.9") << QByteArray("-2.9") << qint64(-2);
        QTest::newRow("text -2.9") << QByteArray("\"-2.9\"") << qint64(-2);
        QTest::newRow("number -0.0") << QByteArray("-0.0") << qint64(0);
        QTest::newRow("text -0") << QByteArray("\"-0\"") << qint64(0);
        // Overflow depends on the value and not on the count of digits, so the long run of zeros
        // leaves -42.
        QTest::newRow("text leading zeros") << QByteArray("\"-000000000000000000000000042\"") << qint64(-42);
    }

    void integerReading()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, expected);
        // The expected value is wrapped in an optional so that a missing reading fails even where
        // 0 is expected.
        QCOMPARE(core::integerReading(one(json.constData())), std::optional<qint64>(expected));
    }

    void valueText_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected"); // null string: no text
        // Text passes through untouched, blanks and final zero included, while the number 21.0
        // below loses its empty fraction.
        QTest::newRow("string kept as is") << QByteArray("\" 21.50 \"") << QString(" 21.50 ");
        QTest::newRow("integer") << QByteArray("21") << QString("21");
        QTest::newRow("negative integer") << QByteArray("-3") << QString("-3");
        QTest::newRow("decimal") << QByteArray("21.5") << QString("21.5");
        QTest::newRow("pressure") << QByteArray("1013.25") << QString("1013.25");
        QTest::newRow("small decimal") << QByteArray("0.1") << QString("0.1");
        QTest::newRow("whole decimal") << QByteArray("21.0") << QString("21");
        // This is 2^53 + 1, which a double cannot hold: going through one would print a last digit
        // of 2.
        QTest::newRow("large integer") << QByteArray("9007199254740993") << QString("9007199254740993");
        QTest::newRow("true") << QByteArray("true") << QString("1");
        QTest::newRow("null") << QByteArray("null") << QString();
        QTest::newRow("array") << QByteArray("[]") << QString();
        QTest::newRow("object") << QByteArray("{}") << QString();
    }

    void valueText()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        const auto text = core::valueText(one(json.constData()));
        if (expected.isNull())
            QVERIFY(!text);
        else
            QCOMPARE(text.value_or("<none>"), expected);
    }

    void parse_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("isJson");
        QTest::newRow("array") << QByteArray("[[1],[2]]") << true;
        QTest::newRow("object") << QByteArray("{\"a\":[1]}") << true;
        QTest::newRow("empty body") << QByteArray() << false;
        QTest::newRow("html page") << QByteArray("<html><body>500</body></html>") << false;
        // Only an array or an object is accepted at the top, which is why one() puts its scalar
        // into an array.
        QTest::newRow("top-level number") << QByteArray("5") << false;
        QTest::newRow("top-level string") << QByteArray("\"x\"") << false;
        QTest::newRow("cut short") << QByteArray("[[\"a\",1],[") << false;
        QTest::newRow("text after it") << QByteArray("[1] x") << false;
        QTest::newRow("space around it") << QByteArray(" \r\n[1]\t\n") << true;
        QTest::newRow("a byte order mark in front") << QByteArray("\xEF\xBB\xBF[1]") << true;
        QTest::newRow("not UTF-8") << QByteArray("[\"\xff\"]") << false;
        // The largest double is about 1.8e308. One such number makes the whole document refused,
        // while 1E+300 in the integer table still parses and is then held at the limit.
        QTest::newRow("a number beyond a double") << QByteArray("[1e400]") << false;
        // 1024 levels is the deepest nesting accepted; the next row, one level more, is refused.
        QTest::newRow("nested 1024 deep") << QByteArray(1024, '[') + QByteArray(1024, ']') << true;
        QTest::newRow("nested deeper") << QByteArray(1025, '[') + QByteArray(1025, ']') << false;
    }

    // Values read as written: integers apart from other numbers, escapes decoded, the last of a key.
    void parse_readsValuesAsWritten()
    {
        const auto doc = JsonValue::parse(R"(["a\u00e9\ud83d\ude00\n", 12, 9007199254740993, 1.5, 1e2, true, null, {"k":1,"k":"v"}])");
        QVERIFY(doc && doc->size() == 8);
        QCOMPARE(doc->at(0)->toString(), QStringLiteral("a\u00e9\U0001F600\n"));
        QVERIFY(doc->at(1)->isInteger() && doc->at(1)->toInteger() == 12);
        QCOMPARE(doc->at(2)->toInteger(), Q_INT64_C(9007199254740993));
        QVERIFY(!doc->at(3)->isInteger() && doc->at(3)->toDouble() == 1.5);
        // Written with an exponent but whole in value, so it reads as 100 and is also written back
        // as 100 below.
        QCOMPARE(doc->at(4)->toInteger(), 100);
        QVERIFY(doc->at(5)->toBool() && doc->at(6)->isNull());
        QCOMPARE(doc->at(7)->objectData()->value(QStringLiteral("k")).toString(), QStringLiteral("v"));
        QCOMPARE(doc->serialize(), QByteArray(R"(["aé😀\n",12,9007199254740993,1.5,100,true,null,{"k":"v"}])"));
    }

    // A byte order mark kept inside a string (behind an escape) is written so that it reads back.
    void serialize_keepsAByteOrderMark()
    {
        // The mark's three bytes stand raw inside the quotes, and the escape after them is the
        // digit 0, so the string has two characters.
        const auto doc = JsonValue::parse("[\"\xEF\xBB\xBF\\u0030\"]");
        QVERIFY(doc);
        QCOMPARE(doc->at(0)->toString(), QStringLiteral("\uFEFF0"));
        const auto again = JsonValue::parse(doc->serialize());
        QVERIFY(again);
        QCOMPARE(again->at(0)->toString(), QStringLiteral("\uFEFF0"));
    }

    void parse()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, isJson);
        QCOMPARE(bool(JsonValue::parse(body)), isJson);
    }

    void readPosition_data()
    {
        QTest::addColumn<QByteArray>("doc");
        QTest::addColumn<QList<qsizetype>>("path");
        QTest::addColumn<QString>("expected"); // null: absent
        // Three groups: a list of two entries, a plain string, and a list holding one entry of
        // three numbers. Path {0, 0, 1} goes to group 0, entry ["t","21.5"], field 1; path {0, 1,
        // 1} finds only ["p"] and so nothing at index 1.
        const QByteArray d = "[[[\"t\",\"21.5\"],[\"p\"]],\"flat\",[[1,2,3]]]";
        QTest::newRow("field") << d << QList<qsizetype>{0, 0, 1} << QString("21.5");
        QTest::newRow("entry too short") << d << QList<qsizetype>{0, 1, 1} << QString();
        QTest::newRow("group too short") << d << QList<qsizetype>{0, 5, 1} << QString();
        QTest::newRow("past the last group") << d << QList<qsizetype>{7, 0, 0} << QString();
        QTest::newRow("into a non-array group") << d << QList<qsizetype>{1, 0, 0} << QString();
        QTest::newRow("negative index") << d << QList<qsizetype>{0, -1, 0} << QString();
        QTest::newRow("two indices") << d << QList<qsizetype>{2, 0} << QString("<array>");
        // The key "0" must not be taken for index 0: positions count only in arrays.
        QTest::newRow("object document") << QByteArray("{\"0\":[1]}") << QList<qsizetype>{0, 0} << QString();
    }

    void readPosition()
    {
        QFETCH(QByteArray, doc);
        QFETCH(QList<qsizetype>, path);
        QFETCH(QString, expected);
        const core::StatusDocument document = JsonValue::parse(doc);
        // Each row's document has to parse, so an absent result below can only come from the
        // lookup.
        QVERIFY(document);
        std::optional<JsonValue> v;
        // Paths in the table have two or three indices; any length other than three is read as
        // two.
        if (path.size() == 3)
            v = core::readPosition(document, {path[0], path[1], path[2]});
        else
            v = core::readPosition(document, {path[0], path[1]});
        // An array has no value text, so the table marks it with "<array>" and only its kind is
        // checked.
        if (expected.isNull())
            QVERIFY(!v);
        else if (expected == "<array>")
            QVERIFY(v && v->isArray());
        else
            QCOMPARE(core::valueText(*v).value_or("<none>"), expected);
    }

    void absentDocumentReadsAbsent()
    {
        QVERIFY(!core::readPosition(std::nullopt, {0, 0}));
    }

    void containersAreChangedInPlace()
    {
        // The entry editor writes into an entry it reached through the document: every holder
        // of the document must see the change.
        const core::StatusDocument doc = JsonValue::parse("[[],[[\"1\",\"2\"]]]");
        // Path {1, 0} is the entry ["1","2"]. The value returned must share its contents with the
        // document, or the set() below would change only a private copy.
        auto entry = core::readPosition(doc, {1, 0});
        QVERIFY(entry);
        entry->set(1, JsonValue::string("45"));
        QCOMPARE(core::valueText(*core::readPosition(doc, {1, 0, 1})).value(), QString("45"));
        // The written form shows that the second field alone changed and that the empty first
        // group is still there.
        QCOMPARE(doc->serialize(), QByteArray("[[],[[\"1\",\"45\"]]]"));
    }

    void initialValues()
    {
        core::AppState s;
        // The temperatures and the pressure start with the text "0.0", not as null, so there is
        // something to show before any status arrives.
        for (const JsonValue *v : {&s.outdoorTemperature, &s.livingRoomTemperature, &s.guestRoomTemperature,
                                   &s.bedroomTemperature, &s.airPressure, &s.poolTemperature})
            QCOMPARE(core::valueText(*v).value(), QString("0.0"));
        QVERIFY(s.gateLocked && s.showerOn && s.counterCurrentOn && s.poolLampOn);
        QVERIFY(!s.alarmArmed && !s.alarmFault && !s.raining);
        QVERIFY(!s.controllerOnline && !s.commandBusy && !s.controlsEnabled);
        QVERIFY(!s.statusDocument && s.baseUrl.isEmpty() && s.homeAddress.isEmpty());
        QCOMPARE(core::AppState::controllerPath, QString(":670/nuvra/nuvra.php"));
        // The lists stay empty until buildPickLists() is called, as the next test does.
        QVERIFY(s.minuteList.isEmpty() && s.lampNameList.isEmpty());
        QCOMPARE(s.selectedRow, 0);
    }

    void pickLists()
    {
        core::AppState s;
        s.buildPickLists();
        QCOMPARE(s.minuteList.size(), 60);
        // Values start at 1 and zero comes last: index 58 holds "59" and index 59 holds "0". A row
        // index is therefore not the minute itself; the hours follow the same order, with "0" at
        // index 23.
        QCOMPARE(s.minuteList.first(), QString("1"));
        QCOMPARE(s.minuteList.at(58), QString("59"));
        QCOMPARE(s.minuteList.last(), QString("0"));
        QCOMPARE(s.hourList.size(), 24);
        QCOMPARE(s.hourList.at(22), QString("23"));
        QCOMPARE(s.hourList.at(23), QString("0"));
        QCOMPARE(s.zoneCodeList, QStringList({"Z1", "Z2", "Z3", "Z4", "Z5", "Z6", "Z7", "Z8"}));
        // There are eight zone codes but only six names, so an index into the codes is not always
        // valid here: 6 and 7 have no name.
        QCOMPARE(s.zoneNameList.size(), 6);
        QCOMPARE(s.zoneNameList.at(0), QString("Öntöző 1"));
        QCOMPARE(s.zoneNameList.at(5), QString("Zóna 6"));
        QCOMPARE(s.lampNameList.size(), 7);
        QCOMPARE(s.lampNameList.at(2), QString("Nappali Spot"));
        QCOMPARE(s.lampNameList.at(5), QString("Háló"));
    }
};

// Runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestStatusDocument)
#include "tst_status_document.moc"
