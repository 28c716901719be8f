// The query operations against a real ODBC data source.
#include "core/platform/datasource.h"
#include "core/platform/fieldreading.h"
#include "core/runvalues.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"

#include <QComboBox>
#include <QLabel>
#include <QScopeGuard>
#include <cmath>

// Qt Test runs each private slot as a case: initTestCase once before all of them, init before each
// one, all against the fixture tables that initTestCase creates.
class TestDataSource : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        SKIP_IF_NO_POSTGRES();
        openTestDataSource(false);
        // Small fixtures: a factor table, a per-environment table whose factor
        // column comes back as text, and an environment-factor table. A
        // number column of SQLite stores any text; on PostgreSQL the factor
        // column holds texts so that the same bad texts can be stored.
        execSql(QString("create table fx_quality (quality varchar(40), pq %1)")
                    .arg(testsRunOnPostgres() ? "varchar(400)" : "double precision"));
        // Each row serves a later check. 'R' appears twice, so a lookup must take the first row,
        // 0.1, and not 7. 1e300 is beyond single precision. 'O''Brien' stores the key O'Brien.
        // '1e999', '1,5', '1.5abc' and '5x' are texts that begin like numbers but are not numbers.
        execSql("insert into fx_quality values ('S', 0.03), ('R', 0.1), ('R', 7), ('Null', null),"
                " ('Text', 'abc'), ('Huge', 1e300), ('O''Brien', 2.5), ('Comma', '1,5'), ('Tail', '1.5abc'),"
                " ('Letter', '5x'), ('Infinite', '1e999')");
        execSql("create table fx_env (type varchar(40), envir varchar(10), PE varchar(20))");
        // Type A has two GF rows, so a query that keeps the last row yields 3 where one reading
        // the first would yield 2; type B's 'x' is the unreadable factor.
        execSql("insert into fx_env values ('A', 'GB', '1'), ('A', 'GF', '2'), ('A', 'GF', '3'),"
                " ('B', 'GB', 'x')");
        execSql("create table fx_alone (in_envir varchar(10), GFR double precision)");
        // GB appears twice with 0.5 first, so a first-row lookup gives 0.5, not 9; no row has ML,
        // which is the missing-row case.
        execSql("insert into fx_alone values ('GB', 0.5), ('GB', 9), ('GF', 1.25)");
    }
    // Each case starts from the state resetRun leaves, so values one case sets do not carry into
    // the next.
    void init() { resetRun(); }

    void fillKeyListAppendsInOrderAndFilters()
    {
        // The keys, for the caller to add after the items its list holds.
        QComboBox list;
        list.addItem("already");
        // The keys come back as a list rather than going into a box. nullopt means the statement
        // failed, as failedStatementsAreReportedNotSuccess checks with a missing table.
        const std::optional<QStringList> keys = fillKeyList("fx_quality", "quality");
        QVERIFY(keys);
        list.addItems(*keys);
        // Row order and duplicates are kept: R shows twice, and O'Brien comes back with a single
        // apostrophe.
        QCOMPARE(itemsOf(&list), (QStringList{"already", "S", "R", "R", "Null", "Text", "Huge", "O'Brien",
                                              "Comma", "Tail", "Letter", "Infinite"}));
        // A key list leaves the shared recordset open, whereas factorLookup leaves it closed.
        QVERIFY(sharedRecordset().isOpen());

        // Only PE values of GF rows are taken, ordered by PE: 2 then 3.
        QCOMPARE(fillKeyList("fx_env", "PE", KeyFilter{"envir", "GF"}, "PE"), (QStringList{"2", "3"}));
        // A filter that no row matches gives an empty list, not nullopt, so a caller can tell no
        // keys from a failure.
        const std::optional<QStringList> none = fillKeyList("fx_env", "type", KeyFilter{"envir", "CL"});
        QVERIFY(none);
        QCOMPARE(none->size(), 0);
    }

    void factorLookupReadsTheFirstRowInSingle()
    {
        // The two R rows hold 0.1 and 7; the first one wins. The result is compared as a float,
        // since 0.1 as a double is not 0.1f.
        QCOMPARE(factorLookup("fx_quality", "pq", "quality", "R"), std::optional<float>(0.1f));
        QVERIFY(!sharedRecordset().isOpen());
        // Field named in another case than the column.
        QCOMPARE(factorLookup("fx_quality", "PQ", "QUALITY", "S"), std::optional<float>(0.03f));
        // A key with an apostrophe is a bound value.
        QCOMPARE(factorLookup("fx_quality", "pq", "quality", "O'Brien"), std::optional<float>(2.5f));
        // A factor stored as text converts with a checked conversion.
        QCOMPARE(factorLookupWhere("fx_env", "pe", {{"type", "A"}, {"envir", "GB"}}),
                 std::optional<float>(1.0f));
    }

    void unreadableFactorsAreReported_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("message");
        // A missing row has its own message form. Null, text and 1e300, which is above the float
        // range, all report as not a number.
        QTest::newRow("no row") << "Z" << "Table fx_quality has no row for \"Z\".";
        QTest::newRow("null") << "Null" << "The value of pq in table fx_quality for \"Null\" is not a number.";
        QTest::newRow("text") << "Text" << "The value of pq in table fx_quality for \"Text\" is not a number.";
        QTest::newRow("beyond single") << "Huge" << "The value of pq in table fx_quality for \"Huge\" is not a number.";
        // A text that only begins with a number is not one.
        for (const char *key : {"Comma", "Tail", "Letter", "Infinite"})
            QTest::newRow(key) << key
                               << QString("The value of pq in table fx_quality for \"%1\" is not a number.").arg(key);
    }
    void unreadableFactorsAreReported()
    {
        QFETCH(QString, key);
        QFETCH(QString, message);
        MessageWatcher watcher;
        // Each bad key gives nullopt and exactly one message, titled with the program name and
        // shown with a critical icon.
        QCOMPARE(factorLookup("fx_quality", "pq", "quality", key), std::nullopt);
        QCOMPARE(watcher.texts(), QStringList{message});
        QCOMPARE(watcher.messages().first().title, programName());
        QCOMPARE(watcher.messages().first().icon, QMessageBox::Critical);
    }

    // No handbook table holds a factor below 0: every reading reports one,
    // however close to 0 (-1e-50 rounds to -0 in single precision), naming
    // the table, the column and the row's key, and gives no factor. A factor
    // of 0 is one, and so is -0, as 0.
    void negativeFactorsAreReported()
    {
        execSql("create table fx_signed (k varchar(20), envir varchar(10), f double precision)");
        // The guard drops fx_signed when the case leaves, also when a failed QCOMPARE returns
        // early, so the table never lingers into another case.
        const auto cleanup = qScopeGuard([] { execSql("drop table fx_signed"); });
        // Pos is the first CL row and Neg's -1e-50 is the last. A first-row lookup for CL
        // therefore reads 2, while a last-row read for CL meets the negative value.
        execSql("insert into fx_signed values ('Neg', 'GB', -0.5), ('Zero', 'GB', 0), ('Pos', 'CL', 2),"
                " ('Neg', 'CL', -1e-50)");
        MessageWatcher watcher;
        QCOMPARE(factorLookup("fx_signed", "f", "k", "Zero"), std::optional<float>(0.0f));
        QCOMPARE(environmentFactorLookup("fx_signed", "envir", "f", "CL")->value, 2.0f);
        QVERIFY(watcher.messages().isEmpty());

        QCOMPARE(factorLookup("fx_signed", "f", "k", "Neg"), std::nullopt);
        QCOMPARE(factorLookupWhere("fx_signed", "f", {{"k", "Neg"}, {"envir", "CL"}}), std::nullopt);
        // The query keys on k = Neg with environment GB and reads the -0.5 row; its message names
        // both keys.
        const LastRowFactor byType = environmentFactorQuery("fx_signed", "k", "f", "Neg", "GB");
        QVERIFY(byType.failed);
        QVERIFY(!byType.last);
        QVERIFY(!environmentFactorLookup("fx_signed", "envir", "f", "GB"));
        const LastRowFactor lastRow = environmentFactorLastRow("fx_signed", "envir", "f", "CL");
        QVERIFY(lastRow.failed);
        QVERIFY(!lastRow.last);
        // The messages follow call order, one per failed reading. Where two keys select the row,
        // the message lists them separated by ", ".
        QCOMPARE(watcher.texts(), (QStringList{"The value of f in table fx_signed for \"Neg\" is negative.",
                                               "The value of f in table fx_signed for \"Neg\", \"CL\" is negative.",
                                               "The value of f in table fx_signed for \"Neg\", \"GB\" is negative.",
                                               "The value of f in table fx_signed for \"GB\" is negative.",
                                               "The value of f in table fx_signed for \"CL\" is negative."}));
        for (const SeenMessage &m : watcher.messages()) {
            QCOMPARE(m.title, programName());
            QCOMPARE(m.icon, QMessageBox::Critical);
        }

        // readFactor holds the shared check. -0.0 passes and comes back as +0, so no caller ever
        // sees a negative sign.
        const std::optional<float> minusZero = readFactor(-0.0, "fx_signed", "f", "MinusZero");
        QCOMPARE(minusZero, std::optional<float>(0.0f));
        QVERIFY(!std::signbit(*minusZero));
        // The count is still 5: reading -0 added no message.
        QCOMPARE(watcher.messages().size(), 5);
    }

    void environmentFactorQueryKeepsTheLastRow()
    {
        // The last row's factor with the text its label shows.
        const LastRowFactor last = environmentFactorQuery("fx_env", "type", "pe", "A", "GF");
        // A's GF rows are 2 then 3. The query keeps 3, together with the text it was stored as.
        QVERIFY(!last.failed);
        QVERIFY(last.last);
        QCOMPARE(last.last->value, 3.0f);
        QCOMPARE(last.last->text, QString("3"));
        QVERIFY(sharedRecordset().isOpen());

        // No row: no factor, so that the window keeps what it holds; no message.
        MessageWatcher watcher;
        // No A row has CL: the result is neither failed nor holding a factor, and no message is
        // shown.
        const LastRowFactor none = environmentFactorQuery("fx_env", "type", "pe", "A", "CL");
        QVERIFY(!none.failed);
        QVERIFY(!none.last);
        QVERIFY(watcher.messages().isEmpty());

        // A field that is not a number: message, failed, no factor.
        const LastRowFactor failed = environmentFactorQuery("fx_env", "type", "pe", "B", "GB");
        // B's factor 'x' is no number: the result is marked failed, holds no factor, and one
        // message is shown.
        QVERIFY(failed.failed);
        QVERIFY(!failed.last);
        QCOMPARE(watcher.messages().size(), 1);
    }

    void environmentFactorLookupReadsTheFirstRow()
    {
        // The field name gfr is in lowercase, while the column is GFR.
        const auto first = environmentFactorLookup("fx_alone", "in_envir", "gfr", "GB");
        QVERIFY(first);
        QCOMPARE(first->value, 0.5f);
        QCOMPARE(first->text, QString("0.5"));
        MessageWatcher watcher;
        QVERIFY(!environmentFactorLookup("fx_alone", "in_envir", "gfr", "ML"));
        // Unlike environmentFactorQuery, this lookup reports a missing row with a message.
        QCOMPARE(watcher.texts(), QStringList{"Table fx_alone has no row for \"ML\"."});
    }

    void workTableRows()
    {
        // The float is widened to double, so the stored value is exactly that float and toFloat
        // reads it back equal.
        QVERIFY(appendPartRecord("Fixed Composition", double(3.772542e-4f), std::nullopt, "O'Neil board"));
        QVERIFY(appendPartRecord("Fixed Film", 0.125, QString("RL"), "O'Neil board"));
        // 1/3 read back as a double compares equal, so the value is stored at double precision.
        QVERIFY(appendPartRecord("Fixed Film", 1.0 / 3.0, QString("RN"), "other"));
        QVERIFY(!sharedRecordset().isOpen());
        const auto rows = queryRows("select wt_name, wt_caption, wt_sub, wt_value from work_table"
                                    " where wt_name = ?", {"O'Neil board"});
        QCOMPARE(rows.size(), 2);
        // A null wt_sub reads back from queryRows as the text <null>.
        QCOMPARE(rows[0][2], QString("<null>"));
        QCOMPARE(rows[0][3].toFloat(), 3.772542e-4f);
        QCOMPARE(queryRows("select wt_value from work_table where wt_name = 'other'")[0][0].toDouble(),
                 1.0 / 3.0);

        QCOMPARE(circuitHasRows("O'Neil board"), std::optional<bool>(true));
        // Circuit names match with case: the lowercase name finds no rows.
        QCOMPARE(circuitHasRows("o'neil board"), std::optional<bool>(false));
        // Deleting removes only the named circuit's rows; "other" stays until clearWorkTable
        // empties the table.
        QVERIFY(deleteCircuitRows("O'Neil board"));
        QCOMPARE(circuitHasRows("O'Neil board"), std::optional<bool>(false));
        QCOMPARE(circuitHasRows("other"), std::optional<bool>(true));
        QVERIFY(clearWorkTable());
        QVERIFY(queryRows("select * from work_table").isEmpty());
    }

    void failedStatementsAreReportedNotSuccess()
    {
        MessageWatcher watcher;
        QVERIFY(!fillKeyList("no_such_table", "quality"));
        QCOMPARE(factorLookup("no_such_table", "pq", "quality", "S"), std::nullopt);
        // With work_table renamed away, the next two statements fail. The table is renamed back
        // before any check, because a failing check returns and would otherwise leave it missing
        // for later cases.
        execSql("alter table work_table rename to work_table_away");
        const bool stored = appendPartRecord("Fixed Film", 1.0, std::nullopt, "x");
        const auto has = circuitHasRows("x");
        execSql("alter table work_table_away rename to work_table");
        QVERIFY(!stored);
        QCOMPARE(has, std::nullopt);
        // There are four messages: two from the missing table and two from the renamed work_table,
        // each naming the data source "vokar".
        QCOMPARE(watcher.messages().size(), 4);
        for (const SeenMessage &m : watcher.messages())
            QVERIFY2(m.text.startsWith("The data source \"vokar\" failed:"), qPrintable(m.text));
    }
};

VOKAR_TEST_MAIN(TestDataSource)
#include "test_datasource.moc"
