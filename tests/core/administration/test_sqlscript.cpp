// The splitter of the data folder's SQL scripts.
#include "core/administration/sqlscript.h"

#include <QTest>

class TestSqlScript : public QObject {
    Q_OBJECT
private slots:
    void scriptsSplitOutsideQuotesAndComments()
    {
        // Semicolons inside the leading comment and inside quoted strings, even after a doubled
        // quote, must not end a statement.
        const QStringList s = splitSqlStatements(
            "-- a comment; with a semicolon\ncreate table t (a varchar(9));\n"
            "insert into t values ('x;y'), ('it''s; fine'); -- trailing\n\n");
        // The trailing comment and blank lines add no third statement.
        QCOMPARE(s.size(), 2);
        // The doubled quote is kept as written.
        QVERIFY(s[1].contains("'it''s; fine'"));
    }
};

QTEST_APPLESS_MAIN(TestSqlScript)
#include "test_sqlscript.moc"
