// The reference data that ships in data/ (schema.sql and rows/*.sql), loaded
// through ODBC into a fresh SQLite file, held to what the windows rely on:
// every table and column they query exists and has rows, factors are
// positive numbers, environment columns hold the fourteen handbook symbols,
// the menus find one environment factor per model and environment, the texts
// that windows compare with fixed texts are stored exactly, list keys are
// unique, quality lists run from the best level to the worst, a reload
// refreshes the reference tables and leaves work_table alone, and a few
// handbook cross-checks catch a mistyped cell.
#include "core/administration/dataloader.h"
#include "core/platform/datasource.h"
#include "core/partstress/menu.h"
#include "models/registry.h"
#include "tests/support/testdatasource.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace {

// The fourteen environments of MIL-HDBK-217F, in handbook order.
const QStringList environments = {
    QStringLiteral("GB"),  QStringLiteral("GF"),  QStringLiteral("GM"),  QStringLiteral("NS"),
    QStringLiteral("NU"),  QStringLiteral("AIC"), QStringLiteral("AIF"), QStringLiteral("AUC"),
    QStringLiteral("AUF"), QStringLiteral("ARW"), QStringLiteral("SF"),  QStringLiteral("MF"),
    QStringLiteral("ML"),  QStringLiteral("CL")};

enum class Shape {
    Environments,        // the table of environments itself
    List,                // key text -> factor; each key column fills a list and is read back
    PerTypeAndEnvironment, // (type, environment) -> factor
    PerEnvironment,      // environment -> factor, one row per environment
};

struct TableInfo {
    QString table;
    QStringList keyColumns;    // text keys
    QString envColumn;         // environment column, empty when none
    QStringList numberColumns; // factors (and the transistor quality key)
    Shape shape;
};

TableInfo list(const char *table, const char *key, const char *factor)
{
    return {QString::fromLatin1(table), {QString::fromLatin1(key)}, QString(),
            {QString::fromLatin1(factor)}, Shape::List};
}
TableInfo perType(const char *table, const char *type, const char *env, QStringList numbers)
{
    return {QString::fromLatin1(table), {QString::fromLatin1(type)}, QString::fromLatin1(env),
            numbers, Shape::PerTypeAndEnvironment};
}
TableInfo perEnv(const char *table, const char *env, const char *factor)
{
    return {QString::fromLatin1(table), {}, QString::fromLatin1(env), {QString::fromLatin1(factor)},
            Shape::PerEnvironment};
}

// Every reference table the program reads, under the names and columns its
// queries use.
const QList<TableInfo> &catalogue()
{
    static const QList<TableInfo> tables = {
        // environments and the environment factors of the part-stress menu
        {QStringLiteral("envir"), {QStringLiteral("envir_c")}, QString(), {}, Shape::Environments},
        perType("PSM_RESISTORS", "type", "envir", {QStringLiteral("PE")}),
        perType("PSM_CAPACITORS", "type", "envir", {QStringLiteral("PE")}),
        perType("PSM_D", "type", "envir", {QStringLiteral("PE")}),
        perType("PE_micro", "type", "envir", {QStringLiteral("PE")}),
        perType("tr_PSM_PE", "type_tr", "envir", {QStringLiteral("pe")}),
        // parts count and connections
        perType("resistors", "res_pts", "res_envir", {QStringLiteral("res_rate")}),
        list("res_pq", "qual", "pq"),
        perType("capacitors", "cap_PTS", "cap_ENVIR", {QStringLiteral("cap_RATE")}),
        list("Cap_pQ", "quality", "pQ"),
        perType("transistors", "part_type", "envir", {QStringLiteral("key"), QStringLiteral("G_rate")}),
        list("tr_345", "q_tr", "qf_tr"),
        {QStringLiteral("TR_6789"), {QStringLiteral("q_tr"), QStringLiteral("quality")}, QString(),
         {QStringLiteral("qf_tr"), QStringLiteral("pq")}, Shape::List},
        perEnv("connectors", "envir", "GFR"),
        perEnv("interconnection", "in_envir", "GFR"),
        list("Con_inter_pq", "qual", "pQ"),
        perEnv("con_envirF", "con_envir", "con_envirF"),
        list("con_BFR", "con_type", "bfr"),
        list("con_qf", "qgrade", "qf"),
        // resistors
        list("QR1", "quality", "pq"),
        list("RR1_2", "resrange", "pR"),
        list("QR2", "quality", "pq"),
        list("QR3_4", "quality", "pq"),
        list("RR3", "resrange", "pR"),
        list("QR5", "quality", "pq"),
        list("RR5", "resrange", "pR"),
        list("QR8", "quality", "pq"),
        list("bfr8", "type", "fb"),
        list("QR9", "quality", "pq"),
        list("RR9", "resrange", "pR"),
        list("pv9", "ar", "pv"),
        list("pv10", "a_r", "pv"),
        list("QR10", "quality", "pq"),
        list("RR10", "resrange", "pR"),
        list("CR10", "conclass", "pc"),
        list("QR11", "quality", "pq"),
        list("RR11", "resrange", "pR"),
        list("QR12", "quality", "pq"),
        list("RR12", "resrange", "pR"),
        list("CR12", "conclass", "pc"),
        list("QR13", "quality", "pq"),
        list("RR13", "resrange", "pR"),
        list("QR14", "quality", "pq"),
        list("QR15", "quality", "pq"),
        list("RR14_15", "resrange", "pR"),
        list("pv13", "a_r", "pv"),
        // capacitors
        list("CPQ_1", "quality", "pq"),
        list("CPQ_2", "quality", "pq"),
        list("CPQ_3", "quality", "pq"),
        list("CPQ_4", "quality", "pq"),
        list("CPQ_56", "quality", "pq"),
        list("CPQ_7", "quality", "pq"),
        list("CPQ_8", "quality", "pq"),
        list("CPQ_910", "quality", "pq"),
        list("CPQ_11_13", "quality", "pq"),
        list("CPQ_12", "quality", "pq"),
        list("CPQ_13", "quality", "pq"),
        list("CPQ_14", "quality", "pq"),
        list("CPQ_15_17", "quality", "pq"),
        list("CPQ_16", "quality", "pq"),
        list("CPQ_18", "quality", "pq"),
        list("CPQ_19", "quality", "pq"),
        list("cirres", "cres", "pSR"),
        list("confact", "ctype", "pc"),
        list("conffact", "conf", "pcf"),
        // transistors and diodes
        list("TR_pq_PSM1234", "quality", "pq"),
        list("TR23_PA_PSM", "Appl", "pa"),
        list("QD1", "quality", "pq"),
        list("D_bfr", "d_type", "fr"),
        list("PowRate", "R_P", "pr"),
        list("D_appl", "d_a", "pa"),
        list("QD3", "quality", "pq"),
        list("D_bfr1", "type", "bfr"),
        list("D_ps", "stress", "ps"),
        list("D_constf", "cont", "pc"),
        // microcircuits and hybrids
        list("Qmicro", "quality", "pq"),
        list("C1_1", "t", "c1"),
        list("C1_2", "t", "c1"),
        list("C1_4", "t", "c1"),
        list("C1_ROM", "tip", "c1"),
        list("C1_EEPROM", "mem_size", "c1"),
        list("C1_5", "t", "c1"),
        list("Ga_pa", "appl", "pa"),
        list("ECC_EEPROM", "ecc", "pECC"),
        list("A1_EEPROM_P", "text", "hcyc"),
        list("A2_EEPROM_P", "TEXTP", "a2"),
        list("M6_BD", "ptype", "hbd"),
        list("M6_MFG", "mpro", "mfg"),
        list("M6_PT", "packt", "pt"),
        list("M6_EOS", "Vth", "eos"),
        list("CFF", "ct", "pf"),
        perEnv("PE_HYB", "envir", "pe"),
        // coils, relays, connectors, interconnection assemblies
        perEnv("PSM_Coil", "envir", "pe"),
        list("Q_coil", "quality", "pq"),
        list("con_coil", "con", "CF"),
        perEnv("PSM_rel", "envir", "pe"),
        list("QRel", "quality", "pq"),
        list("t_rel", "type", "fb"),
        list("INTER_pk", "per", "pk"),
        perEnv("PSM_inter_MIL", "envir", "PE"),
        perEnv("PSML", "envir", "pe"),
        list("INTER_hb", "T", "hb"),
        list("INTER_pC", "p", "pc"),
        perEnv("Envir_Inter", "envir", "pe"),
    };
    return tables;
}

// The dispatch keys of the part-stress menu lists, taken from the table of
// model windows that the menu is handed, and the environment-factor table
// each list is filled from.
struct MenuKeys {
    QString table;
    QString typeColumn;
    QStringList keys;
};
const QList<MenuKeys> &menuKeys()
{
    static const QList<MenuKeys> menus = [] {
        QList<MenuKeys> lists;
        for (const MenuControl &control : partStressMenu()) {
            if (!control.table) continue;
            MenuKeys m{QLatin1String(control.table), QLatin1String(control.column), {}};
            for (const ModelWindow &w : modelWindows())
                if (w.place == control.place) m.keys << QString::fromUtf8(w.key);
            lists << m;
        }
        return lists;
    }();
    return menus;
}

// Queries that failed during the current test function; cleanup() fails it.
QStringList queryErrors;

QList<QVariantList> fetch(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q(dbConnection());
    bool ok = q.prepare(sql);
    if (ok) {
        for (const QVariant &v : values) q.addBindValue(v);
        ok = q.exec();
    }
    if (!ok) {
        queryErrors << sql + QStringLiteral(": ") + q.lastError().text();
        return {};
    }
    QList<QVariantList> rows;
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < q.record().count(); ++i) row << q.value(i);
        rows << row;
    }
    return rows;
}

// A field read as the program reads it: through its text, then a checked
// conversion (the SQLite ODBC driver may hand numbers over as text).
std::optional<double> number(const QVariant &v)
{
    if (v.isNull()) return std::nullopt;
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

QStringList texts(const QString &sql, const QVariantList &values = {})
{
    QStringList out;
    for (const QVariantList &row : fetch(sql, values)) out << row.value(0).toString();
    return out;
}

const TableInfo *findTable(const QString &name)
{
    for (const TableInfo &t : catalogue())
        if (t.table == name) return &t;
    return nullptr;
}

// Groups of environments that share one parts-count ambient temperature: within
// a group a parts-count generic rate is its section's base rate times piE.
const QList<QStringList> temperatureGroups = {
    {QStringLiteral("GB"), QStringLiteral("SF")},
    {QStringLiteral("GF"), QStringLiteral("NS"), QStringLiteral("CL")},
    {QStringLiteral("GM"), QStringLiteral("NU"), QStringLiteral("MF")},
    {QStringLiteral("AIC"), QStringLiteral("AIF"), QStringLiteral("ARW"), QStringLiteral("ML")},
    {QStringLiteral("AUC"), QStringLiteral("AUF")},
};
// Largest ratio between two cells of one group (rounding of the handbook's two
// significant figures stays well below it; a decimal slip is ten times off).
constexpr double groupSpreadLimit = 1.18;

std::map<QString, double> byEnvironment(const QString &sql, const QVariantList &values)
{
    std::map<QString, double> out;
    for (const QVariantList &row : fetch(sql, values))
        out[row.value(0).toString()] = number(row.value(1)).value_or(NAN);
    return out;
}

// Checks rate / piE within each temperature group; returns the failures.
QStringList groupSpreadFailures(const QString &row, const std::map<QString, double> &rates,
                                const std::map<QString, double> &piE)
{
    QStringList failures;
    for (const QStringList &group : temperatureGroups) {
        QList<double> ratios;
        QStringList cells;
        for (const QString &env : group) {
            const auto r = rates.find(env);
            const auto e = piE.find(env);
            if (r == rates.end() || e == piE.end()) continue;
            ratios << r->second / e->second;
            cells << QStringLiteral("%1 %2/%3").arg(env).arg(r->second).arg(e->second);
        }
        if (ratios.size() < 2) continue;
        const auto [lo, hi] = std::minmax_element(ratios.begin(), ratios.end());
        if (!(*hi / *lo <= groupSpreadLimit))
            failures << QStringLiteral("%1: %2").arg(row, cells.join(QStringLiteral(", ")));
    }
    return failures;
}

} // namespace

class TestReferenceData : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void everyTableExistsWithItsColumnsAndRows_data();
    void everyTableExistsWithItsColumnsAndRows();
    void noOtherTablesAndWorkTableStartsEmpty();

    void factorsArePositiveNumbersAndKeysAreTexts_data();
    void factorsArePositiveNumbersAndKeysAreTexts();

    void environmentsAreTheFourteenHandbookSymbols();
    void environmentColumnsHoldOnlyTheSymbols_data();
    void environmentColumnsHoldOnlyTheSymbols();
    void tablesKeyedByEnvironmentHaveOneRowPerEnvironment_data();
    void tablesKeyedByEnvironmentHaveOneRowPerEnvironment();

    void menuKeysAndTypesMatch_data();
    void menuKeysAndTypesMatch();
    void textsComparedByWindowsAreStoredExactly_data();
    void textsComparedByWindowsAreStoredExactly();

    void keysAreUnique_data();
    void keysAreUnique();
    void qualityListsRiseFromBestToWorst_data();
    void qualityListsRiseFromBestToWorst();

    void partCountRatesFollowTheSectionEnvironmentFactor_data();
    void partCountRatesFollowTheSectionEnvironmentFactor();
    void interconnectionRateIsOneConstantTimesPiE();
    void connectorRateFollowsThePrintedBoardPiE();
    void transistorKeysSelectAQualityTableAndAModel();
    void sharedQualityTablesAgree();

    void reloadingRefreshesReferenceRowsAndKeepsWorkTable();
};

void TestReferenceData::initTestCase()
{
    SKIP_IF_NO_POSTGRES();
    openTestDataSource(true);
}

void TestReferenceData::cleanup()
{
    const QStringList errors = std::exchange(queryErrors, {});
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
}

// ----------------------------------------------------------------- existence

void TestReferenceData::everyTableExistsWithItsColumnsAndRows_data()
{
    QTest::addColumn<QString>("table");
    for (const TableInfo &t : catalogue()) QTest::newRow(qPrintable(t.table)) << t.table;
}

void TestReferenceData::everyTableExistsWithItsColumnsAndRows()
{
    QFETCH(QString, table);
    const TableInfo &t = *findTable(table);
    QStringList columns = t.keyColumns;
    if (!t.envColumn.isEmpty()) columns << t.envColumn;
    columns << t.numberColumns;

    QSqlQuery q(dbConnection());
    // Names as the program's queries write them; the data source ignores case.
    QVERIFY2(q.exec(QStringLiteral("select %1 from %2").arg(columns.join(QStringLiteral(", ")), table)),
             qPrintable(q.lastError().text()));
    QStringList present;
    for (int i = 0; i < q.record().count(); ++i) present << q.record().fieldName(i).toLower();
    QStringList expected;
    for (const QString &c : columns) expected << c.toLower();
    QCOMPARE(present, expected);
    QVERIFY2(q.next(), "the table has no rows");

    // No column beyond the ones the program reads.
    QVERIFY(q.exec(QStringLiteral("select * from %1").arg(table)));
    QCOMPARE(q.record().count(), int(columns.size()));
}

void TestReferenceData::noOtherTablesAndWorkTableStartsEmpty()
{
    QSet<QString> expected{QStringLiteral("work_table")};
    for (const TableInfo &t : catalogue()) expected << t.table.toLower();
    QCOMPARE(int(expected.size()), int(catalogue().size()) + 1);

    QSet<QString> actual;
    for (const QString &name : dbConnection().tables(QSql::Tables)) actual << name.toLower();
    const auto sorted = [](const QSet<QString> &names) {
        QStringList list(names.begin(), names.end());
        list.sort();
        return list.join(QStringLiteral(", "));
    };
    const QSet<QString> missing = QSet<QString>(expected).subtract(actual);
    const QSet<QString> extra = QSet<QString>(actual).subtract(expected);
    QVERIFY2(missing.isEmpty() && extra.isEmpty(),
             qPrintable(QStringLiteral("tables missing from the data source: %1; tables the program does not "
                                       "read: %2")
                            .arg(missing.isEmpty() ? QStringLiteral("none") : sorted(missing),
                                 extra.isEmpty() ? QStringLiteral("none") : sorted(extra))));

    const auto rows = fetch(QStringLiteral("select wt_name, wt_caption, wt_sub, wt_value from work_table"));
    QVERIFY2(rows.isEmpty(), "work_table ships with rows");
}

// ----------------------------------------------------------------- values

void TestReferenceData::factorsArePositiveNumbersAndKeysAreTexts_data()
{
    QTest::addColumn<QString>("table");
    for (const TableInfo &t : catalogue()) QTest::newRow(qPrintable(t.table)) << t.table;
}

void TestReferenceData::factorsArePositiveNumbersAndKeysAreTexts()
{
    QFETCH(QString, table);
    const TableInfo &t = *findTable(table);
    QStringList columns = t.keyColumns;
    if (!t.envColumn.isEmpty()) columns << t.envColumn;
    const qsizetype firstNumber = columns.size();
    columns << t.numberColumns;

    const auto rows = fetch(QStringLiteral("select %1 from %2").arg(columns.join(QStringLiteral(", ")), table));
    QVERIFY(!rows.isEmpty());
    for (const QVariantList &row : rows) {
        for (qsizetype i = 0; i < firstNumber; ++i) {
            const QString text = row.value(i).toString();
            QVERIFY2(!row.value(i).isNull() && !text.isEmpty(),
                     qPrintable(QStringLiteral("%1 is empty").arg(columns[i])));
            QVERIFY2(text == text.trimmed(),
                     qPrintable(QStringLiteral("%1 '%2' has blanks at an end").arg(columns[i], text)));
        }
        for (qsizetype i = firstNumber; i < columns.size(); ++i) {
            const auto value = number(row.value(i));
            const QString where = QStringLiteral("%1 = '%2' in the row of '%3'")
                                      .arg(columns[i], row.value(i).toString(), row.value(0).toString());
            QVERIFY2(value.has_value(), qPrintable(where + QStringLiteral(" is not a number")));
            // MIL-HDBK-217F 5.2: A2 of a textured-polysilicon EEPROM is 0 up
            // to 300K programming cycles; every other factor is above 0.
            const bool zeroAllowed = table == QStringLiteral("A2_EEPROM_P");
            QVERIFY2(zeroAllowed ? *value >= 0 : *value > 0,
                     qPrintable(where + QStringLiteral(" is not above 0")));
        }
    }
}

// ----------------------------------------------------------------- environments

void TestReferenceData::environmentsAreTheFourteenHandbookSymbols()
{
    // In handbook order as stored; the environment window sorts them itself.
    QCOMPARE(texts(QStringLiteral("select envir_c from envir")), environments);
}

void TestReferenceData::environmentColumnsHoldOnlyTheSymbols_data()
{
    QTest::addColumn<QString>("table");
    for (const TableInfo &t : catalogue())
        if (!t.envColumn.isEmpty()) QTest::newRow(qPrintable(t.table)) << t.table;
}

void TestReferenceData::environmentColumnsHoldOnlyTheSymbols()
{
    QFETCH(QString, table);
    const TableInfo &t = *findTable(table);
    const QStringList values =
        texts(QStringLiteral("select distinct %1 from %2").arg(t.envColumn, table));
    QVERIFY(!values.isEmpty());
    for (const QString &v : values)
        QVERIFY2(environments.contains(v), qPrintable(QStringLiteral("unknown environment '%1'").arg(v)));
}

void TestReferenceData::tablesKeyedByEnvironmentHaveOneRowPerEnvironment_data()
{
    QTest::addColumn<QString>("table");
    for (const TableInfo &t : catalogue())
        if (t.shape == Shape::PerEnvironment) QTest::newRow(qPrintable(t.table)) << t.table;
}

void TestReferenceData::tablesKeyedByEnvironmentHaveOneRowPerEnvironment()
{
    QFETCH(QString, table);
    const TableInfo &t = *findTable(table);
    // Some windows read the first row of the environment, others the last:
    // both must be the one row.
    for (const QString &env : environments) {
        const auto rows = fetch(QStringLiteral("select %1 from %2 where %3 = ?")
                                    .arg(t.numberColumns.first(), table, t.envColumn),
                                {env});
        QVERIFY2(rows.size() == 1,
                 qPrintable(QStringLiteral("%1 rows for %2").arg(rows.size()).arg(env)));
    }
}

// ----------------------------------------------------------------- menu keys

void TestReferenceData::menuKeysAndTypesMatch_data()
{
    QTest::addColumn<int>("menu");
    for (int i = 0; i < menuKeys().size(); ++i)
        QTest::newRow(qPrintable(menuKeys()[i].table)) << i;
}

void TestReferenceData::menuKeysAndTypesMatch()
{
    QFETCH(int, menu);
    const MenuKeys &m = menuKeys()[menu];

    // Every model of the menu has environment factors, so the menu can offer it.
    for (const QString &key : m.keys) {
        const auto rows = fetch(QStringLiteral("select envir from %1 where %2 = ?").arg(m.table, m.typeColumn),
                                {key});
        QVERIFY2(!rows.isEmpty(), qPrintable(QStringLiteral("no rows for the menu key '%1'").arg(key)));
    }
    // Every type in the table opens a window: an unknown text would be listed
    // in the menu and open nothing.
    for (const QString &type : texts(QStringLiteral("select distinct %1 from %2").arg(m.typeColumn, m.table)))
        QVERIFY2(m.keys.contains(type), qPrintable(QStringLiteral("'%1' is no menu key").arg(type)));

    // One environment factor per offered model and environment.
    const auto doubles = fetch(QStringLiteral("select %1, envir, count(*) from %2 group by %1, envir having count(*) > 1")
                                   .arg(m.typeColumn, m.table));
    for (const QVariantList &row : doubles)
        QFAIL(qPrintable(QStringLiteral("'%1' has %2 rows in %3")
                             .arg(row.value(0).toString(), row.value(2).toString(), row.value(1).toString())));
}

void TestReferenceData::textsComparedByWindowsAreStoredExactly_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    // The high-frequency diode window takes the temperature constant 5260 for
    // this type only, the low-frequency one 1925 for these two.
    QTest::newRow("IMPATT") << QStringLiteral("D_bfr") << QStringLiteral("d_type")
                            << QStringLiteral("Si IMPATT (<=35GHz)");
    QTest::newRow("voltage regulator")
        << QStringLiteral("D_bfr1") << QStringLiteral("type")
        << QStringLiteral("Voltage Regulator and VoltageReference (Avaianche and Zener)");
    QTest::newRow("current regulator") << QStringLiteral("D_bfr1") << QStringLiteral("type")
                                       << QStringLiteral("Current Reguiator");
}

void TestReferenceData::textsComparedByWindowsAreStoredExactly()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, text);
    const auto rows = fetch(QStringLiteral("select %1 from %2 where %1 = ?").arg(column, table), {text});
    QCOMPARE(int(rows.size()), 1);
    QCOMPARE(rows.first().value(0).toString(), text);
}

// ----------------------------------------------------------------- lists

void TestReferenceData::keysAreUnique_data()
{
    QTest::addColumn<QString>("table");
    for (const TableInfo &t : catalogue())
        if (t.shape == Shape::List || t.shape == Shape::PerTypeAndEnvironment ||
            t.shape == Shape::Environments)
            QTest::newRow(qPrintable(t.table)) << t.table;
}

void TestReferenceData::keysAreUnique()
{
    QFETCH(QString, table);
    const TableInfo &t = *findTable(table);
    // A list shows every row, and the factor of a choice is read back by its
    // text: a second row with the same text would show twice and never be read.
    for (const QString &key : t.keyColumns) {
        const QString columns = t.envColumn.isEmpty() ? key : key + QStringLiteral(", ") + t.envColumn;
        const auto doubles = fetch(QStringLiteral("select %1, count(*) from %2 group by %1 having count(*) > 1")
                                       .arg(columns, table));
        for (const QVariantList &row : doubles)
            QFAIL(qPrintable(QStringLiteral("'%1' appears more than once in %2").arg(row.value(0).toString(), key)));
    }
}

void TestReferenceData::qualityListsRiseFromBestToWorst_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("keyColumn");
    QTest::addColumn<QString>("factorColumn");
    // Rows whose key holds this text are a list of their own (other parts of
    // the same section), checked apart from the others.
    QTest::addColumn<QString>("ownFamily");

    // A list whose factor is a quality factor, in a column named after it
    // (pq, or qf in the part count's transistor and connection tables), is
    // a quality list: a new quality table is checked as soon as it is in
    // the catalogue. Rows whose key holds the text of ownFamily below are
    // checked apart.
    const QHash<QString, QString> ownFamilies = {
        // 6.2: Schottky barrier and point contact diodes have their own JAN and Lower.
        {QStringLiteral("QD1"), QStringLiteral("Schottky")},
        // 10.5 and 10.6 share the table; level S has a row per style (CFR, then CRH).
        {QStringLiteral("CPQ_56"), QStringLiteral("(CRH)")},
        // 17.1: the grades apply to crimp connections; other types take 1.0.
        {QStringLiteral("con_qf"), QStringLiteral("non-crimp")},
    };
    const QStringList qualityColumns = {QStringLiteral("pq"), QStringLiteral("qf"), QStringLiteral("qf_tr")};
    int lists = 0;
    for (const TableInfo &t : catalogue()) {
        if (t.shape != Shape::List) continue;
        // A table of several lists pairs each key column with its factor.
        for (int i = 0; i < t.keyColumns.size(); ++i) {
            if (!qualityColumns.contains(t.numberColumns.value(i).toLower())) continue;
            const QString row = t.keyColumns.size() == 1 ? t.table : t.table + u' ' + t.keyColumns[i];
            QTest::newRow(qPrintable(row)) << t.table << t.keyColumns[i] << t.numberColumns[i]
                                           << ownFamilies.value(t.table);
            ++lists;
        }
    }
    // The handbook's quality tables, those of the part count among them.
    QVERIFY2(lists >= 40, qPrintable(QStringLiteral("only %1 quality lists in the catalogue").arg(lists)));
}

void TestReferenceData::qualityListsRiseFromBestToWorst()
{
    QFETCH(QString, table);
    QFETCH(QString, keyColumn);
    QFETCH(QString, factorColumn);
    QFETCH(QString, ownFamily);

    // Rows in the order the data source returns them, the order of the list.
    const auto rows = fetch(QStringLiteral("select %1, %2 from %3").arg(keyColumn, factorColumn, table));
    QVERIFY(rows.size() >= 2);
    std::optional<double> first[2], last[2];
    for (const QVariantList &row : rows) {
        const QString key = row.value(0).toString();
        const int family = !ownFamily.isEmpty() && key.contains(ownFamily) ? 1 : 0;
        const double factor = number(row.value(1)).value_or(NAN);
        if (last[family])
            QVERIFY2(factor >= *last[family],
                     qPrintable(QStringLiteral("'%1' (%2) comes after a worse level (%3)")
                                    .arg(key).arg(factor).arg(*last[family])));
        if (!first[family]) first[family] = factor;
        last[family] = factor;
    }
    // The best level stands first and the worst last, not one value repeated.
    QVERIFY(*first[0] < *last[0]);
}

// ----------------------------------------------------------------- cross-checks

void TestReferenceData::partCountRatesFollowTheSectionEnvironmentFactor_data()
{
    QTest::addColumn<QString>("rateTable");
    QTest::addColumn<QString>("typeColumn");
    QTest::addColumn<QString>("envColumn");
    QTest::addColumn<QString>("rateColumn");
    QTest::addColumn<QString>("piETable");
    QTest::addColumn<QString>("piETypeColumn");
    QTest::addColumn<QString>("piEColumn");
    // Parts-count style (the text before the first blank of the part type)
    // -> the part stress model of its section.
    QTest::addColumn<QVariantMap>("sectionModel");
    // Styles of the parts count that have no part stress model here.
    QTest::addColumn<QStringList>("withoutModel");

    QTest::newRow("resistors")
        << QStringLiteral("resistors") << QStringLiteral("res_pts") << QStringLiteral("res_envir")
        << QStringLiteral("res_rate") << QStringLiteral("PSM_RESISTORS") << QStringLiteral("type")
        << QStringLiteral("PE")
        << QVariantMap{{QStringLiteral("RC,RCR"), QStringLiteral("Fixed Composition")},
                       {QStringLiteral("RL,RLR"), QStringLiteral("Fixed Film")},
                       {QStringLiteral("RN,RNR,RNC,RNN"), QStringLiteral("Fixed Film")},
                       {QStringLiteral("RD"), QStringLiteral("Fixed Film Power")},
                       {QStringLiteral("RZ"), QStringLiteral("Network Fixed Film")},
                       {QStringLiteral("RB,RBR"), QStringLiteral("Fixed Wirewound")},
                       {QStringLiteral("RTH"), QStringLiteral("Thermistor")},
                       {QStringLiteral("RT,RTR"), QStringLiteral("Variable Wirewound")},
                       {QStringLiteral("RR"), QStringLiteral("Variable Wirewound Precision")},
                       {QStringLiteral("RA,RK"), QStringLiteral("Variable Wirewound Semiprecision")},
                       {QStringLiteral("RP"), QStringLiteral("Variable Wirewound Power")},
                       {QStringLiteral("RJ,RJR"), QStringLiteral("Variable Nonwirewound")},
                       {QStringLiteral("RV"), QStringLiteral("Variable Composition")},
                       {QStringLiteral("RQ"), QStringLiteral("Variable Nonwirewound Film and Precision")},
                       {QStringLiteral("RVC"), QStringLiteral("Variable Nonwirewound Film and Precision")}}
        << QStringList{QStringLiteral("RWR"), QStringLiteral("RW"), QStringLiteral("RE,RER")};

    QTest::newRow("capacitors")
        << QStringLiteral("capacitors") << QStringLiteral("cap_PTS") << QStringLiteral("cap_ENVIR")
        << QStringLiteral("cap_RATE") << QStringLiteral("PSM_CAPACITORS") << QStringLiteral("type")
        << QStringLiteral("PE")
        << QVariantMap{{QStringLiteral("CP"), QStringLiteral("Fixed Paper By-Pass")},
                       {QStringLiteral("CA"), QStringLiteral("Fixed Paper By-Pass")},
                       {QStringLiteral("CZ,CZR"), QStringLiteral("Fixed Paper Feed-Through")},
                       {QStringLiteral("CPV,CQ,CQR"), QStringLiteral("Fixed Paper and Plastic Film")},
                       {QStringLiteral("CH,CHR"), QStringLiteral("Fixed Metallized Paper-Plastic and Plastic")},
                       {QStringLiteral("CFR"), QStringLiteral("Fixed Plastic and Metallized Plastic")},
                       {QStringLiteral("CRH"), QStringLiteral("Fixed Super-Metallized Plastic")},
                       {QStringLiteral("CM,CMR"), QStringLiteral("Fixed Mica")},
                       {QStringLiteral("CB"), QStringLiteral("Fixed Mica Button")},
                       {QStringLiteral("CY,CYR"), QStringLiteral("Fixed Glass")},
                       {QStringLiteral("CK,CKR"), QStringLiteral("Fixed Ceramic General Purpose")},
                       {QStringLiteral("CC,CCR,CDR"),
                        QStringLiteral("Fixed Ceramic Temperature Compensating and Chip")},
                       {QStringLiteral("CSR"), QStringLiteral("Fixed Electrolytic Tantalum Solid")},
                       {QStringLiteral("CL,CLR"), QStringLiteral("Fixed Electrolytic Tantalum Non-Solid")},
                       {QStringLiteral("CU,CUR"), QStringLiteral("Fixed Electrolytic Aluminum")},
                       {QStringLiteral("CE"), QStringLiteral("Fixed Electrolytic (Dry) Aluminum")},
                       {QStringLiteral("CV"), QStringLiteral("Variable Ceramic")},
                       {QStringLiteral("PC"), QStringLiteral("Variable Piston Type")},
                       {QStringLiteral("CT"), QStringLiteral("Variable Air Trimmer")},
                       {QStringLiteral("CG"), QStringLiteral("Variable and Fixed Gas or Vacuum")}}
        << QStringList{};
}

void TestReferenceData::partCountRatesFollowTheSectionEnvironmentFactor()
{
    QFETCH(QString, rateTable);
    QFETCH(QString, typeColumn);
    QFETCH(QString, envColumn);
    QFETCH(QString, rateColumn);
    QFETCH(QString, piETable);
    QFETCH(QString, piETypeColumn);
    QFETCH(QString, piEColumn);
    QFETCH(QVariantMap, sectionModel);
    QFETCH(QStringList, withoutModel);

    QStringList failures;
    int checked = 0;
    for (const QString &partType : texts(QStringLiteral("select distinct %1 from %2").arg(typeColumn, rateTable))) {
        const QString style = partType.section(u' ', 0, 0);
        if (withoutModel.contains(style)) continue;
        QVERIFY2(sectionModel.contains(style),
                 qPrintable(QStringLiteral("no section model known for '%1'").arg(partType)));
        const auto rates = byEnvironment(
            QStringLiteral("select %1, %2 from %3 where %4 = ?").arg(envColumn, rateColumn, rateTable, typeColumn),
            {partType});
        const auto piE = byEnvironment(
            QStringLiteral("select envir, %1 from %2 where %3 = ?").arg(piEColumn, piETable, piETypeColumn),
            {sectionModel.value(style)});
        QVERIFY2(!piE.empty(), qPrintable(sectionModel.value(style).toString()));
        failures << groupSpreadFailures(partType, rates, piE);
        ++checked;
    }
    QVERIFY(checked > 0);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

void TestReferenceData::interconnectionRateIsOneConstantTimesPiE()
{
    // Appendix A interconnection assemblies: every cell is about 0.053 times the
    // 16.1 piE, whatever the environment (page A-9 prints NS and NU swapped;
    // the rows hold them in their places).
    const auto rates = byEnvironment(QStringLiteral("select in_envir, GFR from interconnection"), {});
    const auto piE = byEnvironment(QStringLiteral("select envir, pe from Envir_Inter"), {});
    QCOMPARE(int(rates.size()), 14);
    double lo = INFINITY, hi = 0;
    for (const auto &[env, rate] : rates) {
        QVERIFY(piE.count(env));
        lo = std::min(lo, rate / piE.at(env));
        hi = std::max(hi, rate / piE.at(env));
    }
    QVERIFY2(hi / lo <= groupSpreadLimit, qPrintable(QStringLiteral("ratios %1 to %2").arg(lo).arg(hi)));
}

void TestReferenceData::connectorRateFollowsThePrintedBoardPiE()
{
    // Appendix A printed-board connector: the 15.2 model at the ambient
    // temperature of each environment group, so rate / piE (MIL-SPEC row of
    // 15.2) is one constant within each group.
    const auto rates = byEnvironment(QStringLiteral("select envir, GFR from connectors"), {});
    const auto piE = byEnvironment(QStringLiteral("select envir, PE from PSM_inter_MIL"), {});
    QCOMPARE(int(rates.size()), 14);
    const QStringList failures = groupSpreadFailures(QStringLiteral("connectors"), rates, piE);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

void TestReferenceData::transistorKeysSelectAQualityTableAndAModel()
{
    // The parts-count transistor step reads the key as a number: 3 to 5 select
    // tr_345, 6 to 9 TR_6789. Each key is its section 6.3 to 6.9, whose
    // generic rates follow that section's piE within each temperature group.
    const QStringList models = menuKeys().first().keys; // in section order 6.3 ... 6.9
    QStringList failures;
    QSet<int> seen;
    for (const QString &partType : texts(QStringLiteral("select distinct part_type from transistors"))) {
        const auto keys = fetch(QStringLiteral("select distinct key from transistors where part_type = ?"), {partType});
        QCOMPARE(int(keys.size()), 1);
        bool ok = false;
        const int key = keys.first().value(0).toString().toInt(&ok);
        QVERIFY2(ok && key >= 3 && key <= 9, qPrintable(partType));
        seen << key;
        const auto rates = byEnvironment(QStringLiteral("select envir, G_rate from transistors where part_type = ?"),
                                         {partType});
        QCOMPARE(int(rates.size()), 14);
        const auto piE = byEnvironment(QStringLiteral("select envir, pe from tr_PSM_PE where type_tr = ?"),
                                       {models.at(key - 3)});
        failures << groupSpreadFailures(partType, rates, piE);
    }
    QCOMPARE(seen, (QSet<int>{3, 4, 5, 6, 7, 8, 9}));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

void TestReferenceData::sharedQualityTablesAgree()
{
    // TR_6789 serves the parts count (q_tr, qf_tr) and the 6.6 to 6.9 windows
    // (quality, pq) with the same levels and values.
    for (const QVariantList &row : fetch(QStringLiteral("select q_tr, qf_tr, quality, pq from TR_6789"))) {
        QCOMPARE(row.value(0).toString(), row.value(2).toString());
        QCOMPARE(number(row.value(1)), number(row.value(3)));
    }
    // frmr11 lists QR11 and reads the factor of the chosen text from QR10:
    // every QR11 text must be found there.
    for (const QString &q : texts(QStringLiteral("select quality from QR11")))
        QVERIFY2(!fetch(QStringLiteral("select pq from QR10 where quality = ?"), {q}).isEmpty(), qPrintable(q));
    // The hybrid model uses the microcircuit piE of 5.10.
    QCOMPARE(fetch(QStringLiteral("select envir, pe from PE_HYB")),
             fetch(QStringLiteral("select envir, PE from PE_micro where type = ?"), {QStringLiteral("PLA and PAL")}));
}

// ----------------------------------------------------------------- reload

void TestReferenceData::reloadingRefreshesReferenceRowsAndKeepsWorkTable()
{
    auto snapshot = [] {
        QList<QList<QVariantList>> all;
        for (const TableInfo &t : catalogue()) all << fetch(QStringLiteral("select * from %1").arg(t.table));
        return all;
    };
    const auto before = snapshot();

    const QVariantList recorded{QStringLiteral("O'Brien board"), QStringLiteral("Fixed Film"),
                                QStringLiteral("RLR,RL - MIL-R-22684 and MIL-R-39017"), 0.25};
    execSql(QStringLiteral("insert into work_table (wt_name, wt_caption, wt_sub, wt_value) values (?, ?, ?, ?)"),
            recorded);

    for (int pass = 0; pass < 2; ++pass) {
        QString error;
        QVERIFY2(loadDataDirectory(dbConnection(), testDataDir(), &error), qPrintable(error));
        const auto after = snapshot();
        for (int i = 0; i < catalogue().size(); ++i)
            QVERIFY2(after[i] == before[i],
                     qPrintable(QStringLiteral("%1 differs after a reload (%2 rows, %3 before)")
                                    .arg(catalogue()[i].table)
                                    .arg(after[i].size())
                                    .arg(before[i].size())));

        const auto kept = fetch(QStringLiteral("select wt_name, wt_caption, wt_sub, wt_value from work_table"));
        QCOMPARE(int(kept.size()), 1);
        QCOMPARE(kept.first().value(0).toString(), recorded[0].toString());
        QCOMPARE(kept.first().value(1).toString(), recorded[1].toString());
        QCOMPARE(kept.first().value(2).toString(), recorded[2].toString());
        QCOMPARE(number(kept.first().value(3)), std::optional<double>(0.25));
    }
    execSql(QStringLiteral("delete from work_table"));
}

QTEST_MAIN(TestReferenceData)
#include "test_reference_data.moc"
