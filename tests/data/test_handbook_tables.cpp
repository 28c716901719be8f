// Every reference table that ships in data/, loaded through ODBC into a fresh
// SQLite file, compared cell for cell with the MIL-HDBK-217F handbook tables
// it is filled from (the CSV files of the handbook folder beside the
// source tree). Each table names its files and how a CSV row becomes its
// rows: which columns form the key text, which column holds the value, and
// the key texts that differ from the handbook's by design. A key that two
// files give must have the same value in both.
#include "core/platform/datasource.h"
#include "tests/support/testdatasource.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

namespace {

// The path is fixed when the test is built. csv() resolves every file name against it, and
// initTestCase skips the whole test when the folder does not exist.
QString handbookDir() { return QStringLiteral(VOKAR_HANDBOOK_DIR); }

// ----------------------------------------------------------------- CSV files

// One handbook table: its header and its rows, cells as written.
struct Csv {
    // The name relative to the handbook folder. It is also the cache key in csv() and the prefix
    // of its error messages.
    QString file;
    // The cells of the first non-empty line. Row::operator[] finds columns by exact,
    // case-sensitive match against these.
    QStringList header;
    // Only the lines with as many cells as the header. A line with another count is left out and
    // noted in error.
    QList<QStringList> rows;
    // Empty when the file was read without trouble. Each bad line overwrites it, so only the last
    // bad line is reported; any text here makes expectedCells skip the whole file.
    QString error;
};

// Splits one line at commas outside double quotes, and reads a doubled quote inside quotes as one
// quote. Example: a,"b,""c""",d gives the three cells a, b,"c" and d. Quoted cells cannot span
// lines, because csv() splits the file at line breaks first.
QStringList splitCsvLine(const QString &line)
{
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            // A quote followed by another quote stays inside the quoted cell; the bounds check
            // keeps a closing quote at the very end of the line from reading past it.
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            cells << cell;
            cell.clear();
        } else {
            cell += c;
        }
    }
    // The last cell is always added, so n commas outside quotes give n + 1 cells, and a trailing
    // comma gives an empty last cell.
    cells << cell;
    return cells;
}

// Parses each file once and keeps it for the rest of the run, failures included. The returned
// reference stays valid because std::map never moves its nodes on insertion, and Row objects rely
// on that.
const Csv &csv(const QString &file)
{
    static std::map<QString, Csv> cache;
    auto found = cache.find(file);
    if (found != cache.end()) return found->second;
    Csv table{file, {}, {}, {}};
    QFile f(QDir(handbookDir()).filePath(file));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        table.error = QStringLiteral("cannot read ") + f.fileName();
    } else {
        // Text mode turns CRLF into \n. Empty lines are dropped, but a line of spaces survives
        // and, once trimmed, counts as a one-cell row.
        const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Only the ends of the whole line are trimmed; spaces next to a comma stay part of the
            // cell, and the mappings' key texts must match them.
            const QStringList cells = splitCsvLine(lines[i].trimmed());
            // The first kept line is the header. Every later line must have the same cell count;
            // otherwise it is dropped and error is overwritten.
            if (i == 0)
                table.header = cells;
            else if (cells.size() != table.header.size())
                table.error = QStringLiteral("%1 line %2: %3 cells, %4 in the header")
                                  .arg(file).arg(i + 1).arg(cells.size()).arg(table.header.size());
            else
                table.rows << cells;
        }
    }
    // The find above missed, so emplace always inserts here; a copy of the parsed table goes into
    // the cache.
    return cache.emplace(file, table).first->second;
}

// A CSV row with its header, read by column name.
struct Row {
    // Refers to a cached Csv from csv(), never to a temporary.
    const Csv &table;
    // Index into table.rows, not a file line number, because dropped and header lines are not
    // counted.
    int index;
    QString operator[](const QString &column) const
    {
        // A column name missing from the header aborts the whole run through qFatal, so a mapping
        // that names a wrong column can never silently compare the wrong cell.
        const qsizetype at = table.header.indexOf(column);
        if (at < 0) qFatal("%s has no column %s", qPrintable(table.file), qPrintable(column));
        return table.rows[index][at];
    }
    // Reads the first cell whatever its header says; most handbook lists hold their key text
    // there.
    QString first() const { return table.rows[index].first(); }
};

// ----------------------------------------------------------------- mappings

const QStringList environments = {
    QStringLiteral("GB"),  QStringLiteral("GF"),  QStringLiteral("GM"),  QStringLiteral("NS"),
    QStringLiteral("NU"),  QStringLiteral("AIC"), QStringLiteral("AIF"), QStringLiteral("AUC"),
    QStringLiteral("AUF"), QStringLiteral("ARW"), QStringLiteral("SF"),  QStringLiteral("MF"),
    QStringLiteral("ML"),  QStringLiteral("CL")};

// One cell of a data-source table: key text (empty for tables keyed by
// environment alone), environment (empty for lists) and the value as the
// handbook writes it.
struct Cell {
    // Compared exactly with the stored key column, after the KeyOf function has produced it.
    QString key;
    QString env;
    QString value;
};

using KeyOf = std::function<QString(const Row &)>; // empty text: the row is not stored
using CellsOf = std::function<QList<Cell>(const Row &)>;

// One CSV file and the function that turns each of its rows into zero or more expected cells.
struct Source {
    QString file;
    CellsOf cells;
};

// One value column of a table and the CSV rows that fill it.
struct Mapping {
    // Several mappings may name the same table with different value columns, as transistors and
    // TR_6789 do. Each one compares only its own column.
    QString table;
    QString keyColumn; // empty: keyed by environment alone
    QString envColumn; // empty: a list without environments
    QString valueColumn;
    QList<Source> sources;
};

// Key texts.
KeyOf column(const char *name)
{
    // Captures the column name once. Reading goes through Row::operator[], so an unknown column is
    // fatal.
    return [c = QString::fromLatin1(name)](const Row &r) { return r[c]; };
}
KeyOf firstColumn()
{
    // The first cell of the row, whatever its header says.
    return [](const Row &r) { return r.first(); };
}
// Joins the named cells and appends the suffix. Example: cells A and B, separator " " and suffix "
// gates" give "A B gates".
KeyOf joined(QStringList columns, QString separator, QString suffix = QString())
{
    return [=](const Row &r) {
        QStringList parts;
        for (const QString &c : columns) parts << r[c];
        return parts.join(separator) + suffix;
    };
}
// Every row of the file gets this one key. A file that yields several rows under it must agree on
// every value, or expectedCells reports the clash.
KeyOf fixed(const char *text)
{
    return [t = QString::fromUtf8(text)](const Row &) { return t; };
}
// The handbook text of the first column, where the data source stores another
// text by design: `renamed` maps the handbook text to the stored one.
KeyOf renamed(std::map<QString, QString> renames, KeyOf key = firstColumn())
{
    // Text not in the map passes through unchanged. Example: in CPQ_56 the 10.5 row S becomes "S
    // (CFR)", while its other levels keep their handbook text.
    return [=](const Row &r) {
        const QString text = key(r);
        const auto found = renames.find(text);
        return found == renames.end() ? text : found->second;
    };
}
// Only the rows whose column holds the text; the key is the other column.
KeyOf where(const char *filterColumn, const char *text, KeyOf key)
{
    // The filter cell must equal the whole text, not just contain it. Rows that fail get an empty
    // key, which list and perEnvironment drop.
    return [c = QString::fromLatin1(filterColumn), t = QString::fromUtf8(text), key](const Row &r) {
        return r[c] == t ? key(r) : QString();
    };
}
// Only the rows whose key is listed, stored under the listed text.
KeyOf only(std::map<QString, QString> picked, KeyOf key = firstColumn())
{
    // Unlike renamed, a key that is not in the map gives empty text, so that row yields no cell at
    // all.
    return [=](const Row &r) {
        const auto found = picked.find(key(r));
        return found == picked.end() ? QString() : found->second;
    };
}

// Rows of a list: one cell per CSV row.
Source list(const char *file, KeyOf key, const char *valueColumn)
{
    // The environment stays empty, to match the '' that storedCells selects for a table without an
    // environment column. The value is kept as the handbook writes it.
    return {QString::fromLatin1(file), [key, v = QString::fromLatin1(valueColumn)](const Row &r) {
                const QString k = key(r);
                return k.isEmpty() ? QList<Cell>{} : QList<Cell>{{k, QString(), r[v]}};
            }};
}
// Rows of a per-environment table: one cell per environment column of the
// CSV row; an NA cell has no row.
Source perEnvironment(const char *file, KeyOf key)
{
    // Reads all fourteen environment columns of the row, so every file used this way must have
    // each of them, or Row::operator[] aborts.
    return {QString::fromLatin1(file), [key](const Row &r) {
                QList<Cell> cells;
                const QString k = key(r);
                if (k.isEmpty()) return cells;
                for (const QString &env : environments)
                    if (r[env] != QStringLiteral("NA")) cells << Cell{k, env, r[env]};
                return cells;
            }};
}
// A table keyed by environment alone, from the one selected CSV row.
Source byEnvironment(const char *file, KeyOf select = fixed("row"))
{
    // Builds the cells as perEnvironment does, then clears the key. The map key becomes ('', env),
    // which matches the '' that storedCells selects for a table with no key column.
    const Source s = perEnvironment(file, select);
    return {s.file, [cells = s.cells](const Row &r) {
                QList<Cell> out = cells(r);
                for (Cell &c : out) c.key.clear();
                return out;
            }};
}

// A list has no environment column: storedCells selects '' in its place.
Mapping listTable(const char *table, const char *keyColumn, const char *valueColumn, QList<Source> sources)
{
    return {QString::fromLatin1(table), QString::fromLatin1(keyColumn), QString(),
            QString::fromLatin1(valueColumn), sources};
}
// Keyed by both a text and an environment, so several sources may fill different keys of the same
// table.
Mapping typeTable(const char *table, const char *keyColumn, const char *envColumn, const char *valueColumn,
                  QList<Source> sources)
{
    return {QString::fromLatin1(table), QString::fromLatin1(keyColumn), QString::fromLatin1(envColumn),
            QString::fromLatin1(valueColumn), sources};
}
// Keyed by environment alone. The single source must yield at most one value per environment, or
// the rows clash in expectedCells.
Mapping envTable(const char *table, const char *envColumn, const char *valueColumn, Source source)
{
    return {QString::fromLatin1(table), QString(), QString::fromLatin1(envColumn),
            QString::fromLatin1(valueColumn), {source}};
}
// A quality, range or factor list filled from the first and the named column
// of one file.
Mapping simpleList(const char *table, const char *keyColumn, const char *valueColumn, const char *file,
                   const char *csvValue)
{
    // The key is the first CSV cell and the value the named CSV column.
    return listTable(table, keyColumn, valueColumn, {list(file, firstColumn(), csvValue)});
}

// Section 6.3 ... 6.9 of a semiconductor row: the number the parts-count
// transistor step reads as its key.
QString sectionMinor(const Row &r) { return r[QStringLiteral("section")].section(u'.', 1, 1); }
// The section must start with "6." and have a minor number from 3 to 9. Example: "6.4" passes;
// "6.10" gives 10 and fails; "5.3" has minor 3 but fails the prefix; a minor that is not a number
// reads as 0 and fails.
bool isTransistorSection(const Row &r)
{
    const int minor = sectionMinor(r).toInt();
    return r[QStringLiteral("section")].startsWith(QStringLiteral("6.")) && minor >= 3 && minor <= 9;
}

// C1 of gate and logic arrays: technology, function and range; the handbook
// prints the unit (gates, transistors) with the first range of each list only.
QString gateArrayKey(const Row &r)
{
    // Adds the unit only where the range lacks it. Example: range "R" with function Digital
    // becomes "R gates"; any other function gives "R transistors". The key is then technology,
    // function and range joined by single spaces.
    QString range = r[QStringLiteral("complexity_range")];
    if (!range.endsWith(QStringLiteral("gates")) && !range.endsWith(QStringLiteral("transistors")))
        range += r[QStringLiteral("function")] == QStringLiteral("Digital") ? QStringLiteral(" gates")
                                                                            : QStringLiteral(" transistors");
    return QStringList{r[QStringLiteral("technology")], r[QStringLiteral("function")], range}.join(u' ');
}

// Built once on first use. tableEqualsItsHandbookTables_data refers to mappings by index, so that
// order must be the same on every call.
const QList<Mapping> &mappings()
{
    // The immediately called lambda fills the list inside the static's one-time initialisation.
    static const QList<Mapping> all = [] {
        QList<Mapping> m;
        // ---- environments and the part-stress menu's environment factors
        m << listTable("envir", "envir_c", "envir_c", {list("3_environments.csv", column("symbol"), "symbol")});
        // Each file supplies one fixed type text for all its rows, across the environments that
        // are not NA.
        m << typeTable("PSM_RESISTORS", "type", "envir", "PE",
                       {perEnvironment("9.1_resistor_RC_piE.csv", fixed("Fixed Composition")),
                        perEnvironment("9.2_resistor_film_RL_RN_piE.csv", fixed("Fixed Film")),
                        perEnvironment("9.3_resistor_RD_piE.csv", fixed("Fixed Film Power")),
                        perEnvironment("9.4_resistor_RZ_piE.csv", fixed("Network Fixed Film")),
                        perEnvironment("9.5_resistor_RB_piE.csv", fixed("Fixed Wirewound")),
                        perEnvironment("9.8_resistor_RTH_piE.csv", fixed("Thermistor")),
                        perEnvironment("9.9_resistor_RT_piE.csv", fixed("Variable Wirewound")),
                        perEnvironment("9.10_resistor_RR_piE.csv", fixed("Variable Wirewound Precision")),
                        perEnvironment("9.11_resistor_RA_RK_piE.csv", fixed("Variable Wirewound Semiprecision")),
                        perEnvironment("9.12_resistor_RP_piE.csv", fixed("Variable Wirewound Power")),
                        perEnvironment("9.13_resistor_RJ_piE.csv", fixed("Variable Nonwirewound")),
                        perEnvironment("9.14_resistor_RV_piE.csv", fixed("Variable Composition")),
                        perEnvironment("9.15_resistor_RQ_RVC_piE.csv",
                                       fixed("Variable Nonwirewound Film and Precision"))});
        // Same shape as the resistor factors: one file per capacitor style, each under one fixed
        // type text.
        m << typeTable(
            "PSM_CAPACITORS", "type", "envir", "PE",
            {perEnvironment("10.1_capacitor_CP_piE.csv", fixed("Fixed Paper By-Pass")),
             perEnvironment("10.2_capacitor_CZ_piE.csv", fixed("Fixed Paper Feed-Through")),
             perEnvironment("10.3_capacitor_CQ_piE.csv", fixed("Fixed Paper and Plastic Film")),
             perEnvironment("10.4_capacitor_CH_piE.csv", fixed("Fixed Metallized Paper-Plastic and Plastic")),
             perEnvironment("10.5_capacitor_CFR_piE.csv", fixed("Fixed Plastic and Metallized Plastic")),
             perEnvironment("10.6_capacitor_CRH_piE.csv", fixed("Fixed Super-Metallized Plastic")),
             perEnvironment("10.7_capacitor_CM_piE.csv", fixed("Fixed Mica")),
             perEnvironment("10.8_capacitor_CB_piE.csv", fixed("Fixed Mica Button")),
             perEnvironment("10.9_capacitor_CY_piE.csv", fixed("Fixed Glass")),
             perEnvironment("10.10_capacitor_CK_piE.csv", fixed("Fixed Ceramic General Purpose")),
             perEnvironment("10.11_capacitor_CC_CDR_piE.csv",
                            fixed("Fixed Ceramic Temperature Compensating and Chip")),
             perEnvironment("10.12_capacitor_CSR_piE.csv", fixed("Fixed Electrolytic Tantalum Solid")),
             perEnvironment("10.13_capacitor_CL_piE.csv", fixed("Fixed Electrolytic Tantalum Non-Solid")),
             perEnvironment("10.14_capacitor_CU_piE.csv", fixed("Fixed Electrolytic Aluminum")),
             perEnvironment("10.15_capacitor_CE_piE.csv", fixed("Fixed Electrolytic (Dry) Aluminum")),
             perEnvironment("10.16_capacitor_CV_piE.csv", fixed("Variable Ceramic")),
             perEnvironment("10.17_capacitor_PC_piE.csv", fixed("Variable Piston Type")),
             perEnvironment("10.18_capacitor_CT_piE.csv", fixed("Variable Air Trimmer")),
             perEnvironment("10.19_capacitor_CG_piE.csv", fixed("Variable and Fixed Gas or Vacuum"))});
        // Two files, one type text each. The order of the sources does not matter, because cells
        // are collected in a map.
        m << typeTable("PSM_D", "type", "envir", "PE",
                       {perEnvironment("6.2_diode_HF_piE.csv", fixed("High Frequency (Microwave, RF)")),
                        perEnvironment("6.1_diode_LF_piE.csv", fixed("Low Frequency"))});
        // The type texts must equal the stored type_tr texts character for character.
        m << typeTable(
            "tr_PSM_PE", "type_tr", "envir", "pe",
            {perEnvironment("6.3_transistor_LF_bipolar_piE.csv",
                            fixed("Transistors, Low frequency, Bipolar -NPN and PNP")),
             perEnvironment("6.4_transistor_LF_SiFET_piE.csv",
                            fixed("Transistors, Low Frequency, SI FET -MOSFET/JFET")),
             perEnvironment("6.5_transistor_unijunction_piE.csv", fixed("Transistors, Unijunction")),
             perEnvironment("6.6_transistor_HF_LN_bipolar_piE.csv",
                            fixed("Transistors, Low Noise, High Frequene, Bipolar")),
             perEnvironment("6.7_transistor_HF_HP_bipolar_piE.csv",
                            fixed("Transistors, High Power, High Frequency, Bipolar")),
             perEnvironment("6.8_transistor_GaAsFET_piE.csv", fixed("Transistors, High Frequency, GaAs FET")),
             perEnvironment("6.9_transistor_HF_SiFET_piE.csv", fixed("Transistors, High frequency, Si FET"))});
        {
            // The same 5.10 row for every microcircuit model.
            QList<Source> micro;
            // The same file is listed once per model text. csv() parses it only once, and each
            // text gets the same environment values.
            for (const char *type : {"Bipolar and MOS Devices  Digital and Linear  Gate Logic Arrays",
                                     "PLA and PAL", "Microprocessors", "GaAs MMIC and Digital Devices",
                                     "VHSIC/VHSIC-LIKE and VLSI CMOS", "Flash, NMOS and EEPROM-FLOTOX",
                                     "Flash, NMOS and EEPROM-Textured Polysilicon type",
                                     "ROM, PROM, UVEPROM, SRAM and DRAM"})
                micro << perEnvironment("5.10_microcircuit_piE.csv", fixed(type));
            // Eight sources give eight type keys, each with up to fourteen environment cells.
            m << typeTable("PE_micro", "type", "envir", "PE", micro);
        }
        // The same 5.10 file again, this time keyed by environment alone.
        m << envTable("PE_HYB", "envir", "pe", byEnvironment("5.10_microcircuit_piE.csv"));

        // ---- parts count (Appendix A) and connections
        m << typeTable("resistors", "res_pts", "res_envir", "res_rate",
                       {perEnvironment("A_resistors_lambda_g.csv",
                                       joined({QStringLiteral("styles"), QStringLiteral("description")},
                                              QStringLiteral(" ")))});
        // The quality key is the first CSV cell, and the value comes from the piQ column.
        m << simpleList("res_pq", "qual", "pq", "A_resistors_piQ.csv", "piQ");
        // As for resistors: the key is the styles and description cells joined by a space.
        m << typeTable("capacitors", "cap_PTS", "cap_ENVIR", "cap_RATE",
                       {perEnvironment("A_capacitors_lambda_g.csv",
                                       joined({QStringLiteral("styles"), QStringLiteral("description")},
                                              QStringLiteral(" ")))});
        // The first cell against the piQ column.
        m << simpleList("Cap_pQ", "quality", "pQ", "A_capacitors_piQ.csv", "piQ");
        {
            // Transistor rows only (6.3 to 6.9); the key is the section's minor number.
            const KeyOf partType = [](const Row &r) {
                // Rows outside sections 6.3 to 6.9 get an empty key and are left out. Example:
                // device D, type T in section 6.5 gives the key "D, T".
                return isTransistorSection(r) ? r[QStringLiteral("device")] + QStringLiteral(", ") +
                                                    r[QStringLiteral("type")]
                                              : QString();
            };
            // The failure rates for each transistor key and environment.
            m << typeTable("transistors", "part_type", "envir", "G_rate",
                           {perEnvironment("A_semiconductors_lambda_g.csv", partType)});
            // A second pass over the same rows, checking the table's key column instead of its
            // rate.
            const Source rates = perEnvironment("A_semiconductors_lambda_g.csv", partType);
            // Every environment cell of a row expects the same key value: the section's minor
            // number, for example "4" for section 6.4. NA cells are still skipped.
            m << typeTable("transistors", "part_type", "envir", "key",
                           {{rates.file, [cells = rates.cells](const Row &r) {
                                 QList<Cell> out = cells(r);
                                 for (Cell &c : out) c.value = sectionMinor(r);
                                 return out;
                             }}});
        }
        // Only the piQ rows whose applies_to_sections cell is exactly this text are kept, keyed by
        // their quality.
        m << listTable("tr_345", "q_tr", "qf_tr",
                       {list("A_semiconductors_piQ.csv",
                             where("applies_to_sections", "6.1, 6.3, 6.4, 6.5, 6.10, 6.11, 6.12", column("quality")),
                             "piQ")});
        // The same file filtered on another section list, compared with TR_6789's qf_tr column.
        m << listTable("TR_6789", "q_tr", "qf_tr",
                       {list("A_semiconductors_piQ.csv",
                             where("applies_to_sections", "6.6, 6.7, 6.8, 6.9", column("quality")), "piQ")});
        // Four files fill one list. A quality that several of them give must carry the same number
        // in each, or expectedCells reports it.
        m << listTable("TR_6789", "quality", "pq",
                       {list("6.6_transistor_HF_LN_bipolar_piQ.csv", firstColumn(), "piQ"),
                        list("6.7_transistor_HF_HP_bipolar_piQ.csv", firstColumn(), "piQ"),
                        list("6.8_transistor_GaAsFET_piQ.csv", firstColumn(), "piQ"),
                        list("6.9_transistor_HF_SiFET_piQ.csv", firstColumn(), "piQ")});
        // The printed-board connector row of Appendix A.
        m << envTable("connectors", "envir", "GFR",
                      byEnvironment("A_connectors_lambda_g.csv", where("section", "15.2", fixed("row"))));
        // The default fixed("row") gives every row of the file the same empty key, so the file is
        // expected to hold one row of environment values.
        m << envTable("interconnection", "in_envir", "GFR", byEnvironment("A_interconnection_PTH_lambda_g.csv"));
        // Two files share one key list. The rename makes the 16.1 text the short stored one, so
        // where both files give a key their numbers must agree.
        m << listTable("Con_inter_pq", "qual", "pQ",
                       {list("A_connectors_interconnection_piQ.csv", firstColumn(), "piQ"),
                        list("16.1_interconnection_PTH_piQ.csv",
                             renamed({{QStringLiteral("MIL-SPEC or comparable IPC standards"),
                                       QStringLiteral("MIL-SPEC")}}),
                             "piQ")});
        // One environment row from the connection file.
        m << envTable("con_envirF", "con_envir", "con_envirF", byEnvironment("17.1_connection_piE.csv"));
        // The first cell against lambda_b.
        m << simpleList("con_BFR", "con_type", "bfr", "17.1_connection_lambda_b.csv", "lambda_b");
        // The first cell against piQ.
        m << simpleList("con_qf", "qgrade", "qf", "17.1_connection_piQ.csv", "piQ");

        // ---- resistor windows
        m << simpleList("QR1", "quality", "pq", "9.1_resistor_RC_piQ.csv", "piQ");
        // The 9.1 and 9.2 ranges share one table. A range text that both files give must carry the
        // same number.
        m << listTable("RR1_2", "resrange", "pR",
                       {list("9.1_resistor_RC_piR.csv", firstColumn(), "piR"),
                        list("9.2_resistor_film_RL_RN_piR.csv", firstColumn(), "piR")});
        // The first cell against piQ.
        m << simpleList("QR2", "quality", "pq", "9.2_resistor_film_RL_RN_piQ.csv", "piQ");
        // The 9.3 and 9.4 qualities share one list.
        m << listTable("QR3_4", "quality", "pq",
                       {list("9.3_resistor_RD_piQ.csv", firstColumn(), "piQ"),
                        list("9.4_resistor_RZ_piQ.csv", firstColumn(), "piQ")});
        // The first cell against piR.
        m << simpleList("RR3", "resrange", "pR", "9.3_resistor_RD_piR.csv", "piR");
        // The first cell against piQ.
        m << simpleList("QR5", "quality", "pq", "9.5_resistor_RB_piQ.csv", "piQ");
        // The first cell against piR.
        m << simpleList("RR5", "resrange", "pR", "9.5_resistor_RB_piR.csv", "piR");
        // The first cell against piQ.
        m << simpleList("QR8", "quality", "pq", "9.8_resistor_RTH_piQ.csv", "piQ");
        // The first cell against lambda_b.
        m << simpleList("bfr8", "type", "fb", "9.8_resistor_RTH_lambda_b.csv", "lambda_b");
        // The first cell against piQ.
        m << simpleList("QR9", "quality", "pq", "9.9_resistor_RT_piQ.csv", "piQ");
        // The first cell against piR.
        m << simpleList("RR9", "resrange", "pR", "9.9_resistor_RT_piR.csv", "piR");
        // Reads the same file as pv10 below. Both tables must hold the same values under their own
        // key column names.
        m << simpleList("pv9", "ar", "pv", "9.9_9.12_resistor_variable_wirewound_piV.csv", "piV");
        // The same file as pv9, checked against the a_r column.
        m << simpleList("pv10", "a_r", "pv", "9.9_9.12_resistor_variable_wirewound_piV.csv", "piV");
        // The first cell against piQ.
        m << simpleList("QR10", "quality", "pq", "9.10_resistor_RR_piQ.csv", "piQ");
        // The first cell against piR.
        m << simpleList("RR10", "resrange", "pR", "9.10_resistor_RR_piR.csv", "piR");
        // The first cell against piC.
        m << simpleList("CR10", "conclass", "pc", "9.10_resistor_RR_piC.csv", "piC");
        // The first cell against piQ.
        m << simpleList("QR11", "quality", "pq", "9.11_resistor_RA_RK_piQ.csv", "piQ");
        // The first cell against piR.
        m << simpleList("RR11", "resrange", "pR", "9.11_resistor_RA_RK_piR.csv", "piR");
        // The first cell against piQ.
        m << simpleList("QR12", "quality", "pq", "9.12_resistor_RP_piQ.csv", "piQ");
        // The first cell against piR.
        m << simpleList("RR12", "resrange", "pR", "9.12_resistor_RP_piR.csv", "piR");
        // The first cell against piC.
        m << simpleList("CR12", "conclass", "pc", "9.12_resistor_RP_piC.csv", "piC");
        // The first cell against piQ.
        m << simpleList("QR13", "quality", "pq", "9.13_resistor_RJ_piQ.csv", "piQ");
        // The first cell against piR.
        m << simpleList("RR13", "resrange", "pR", "9.13_resistor_RJ_piR.csv", "piR");
        // The first cell against piQ.
        m << simpleList("QR14", "quality", "pq", "9.14_resistor_RV_piQ.csv", "piQ");
        // The first cell against piQ.
        m << simpleList("QR15", "quality", "pq", "9.15_resistor_RQ_RVC_piQ.csv", "piQ");
        // 9.14 and 9.15 share the five factors on different range bounds: each
        // key names the RV range and the RQ,RVC range of the same row.
        m << listTable("RR14_15", "resrange", "pR",
                       {list("9.14_resistor_RV_piR.csv",
                             [](const Row &r) {
                                 // Pairs this row with the 9.15 row of the same index, found
                                 // through the shared cache. Example: first cells A and B give "RV
                                 // A; RQ,RVC B". Both sources build that same key, so each index's
                                 // two piR values must be equal.
                                 const Row other{csv(QStringLiteral("9.15_resistor_RQ_RVC_piR.csv")), r.index};
                                 return QStringLiteral("RV %1; RQ,RVC %2").arg(r.first(), other.first());
                             },
                             "piR"),
                        list("9.15_resistor_RQ_RVC_piR.csv",
                             [](const Row &r) {
                                 // The mirror of the lambda above: the 9.14 row of the same index
                                 // supplies the RV part, so both files produce identical keys.
                                 const Row other{csv(QStringLiteral("9.14_resistor_RV_piR.csv")), r.index};
                                 return QStringLiteral("RV %1; RQ,RVC %2").arg(other.first(), r.first());
                             },
                             "piR")});
        // The first cell against piV.
        m << simpleList("pv13", "a_r", "pv", "9.13_9.15_resistor_variable_nonwirewound_piV.csv", "piV");

        // ---- capacitor windows
        m << simpleList("CPQ_1", "quality", "pq", "10.1_capacitor_CP_piQ.csv", "piQ");
        // The first cell against piQ.
        m << simpleList("CPQ_2", "quality", "pq", "10.2_capacitor_CZ_piQ.csv", "piQ");
        // The first cell against piQ.
        m << simpleList("CPQ_3", "quality", "pq", "10.3_capacitor_CQ_piQ.csv", "piQ");
        // The first cell against piQ.
        m << simpleList("CPQ_4", "quality", "pq", "10.4_capacitor_CH_piQ.csv", "piQ");
        // 10.5 and 10.6 differ in level S only: one S row per style.
        m << listTable("CPQ_56", "quality", "pq",
                       {list("10.5_capacitor_CFR_piQ.csv", renamed({{QStringLiteral("S"), QStringLiteral("S (CFR)")}}),
                             "piQ"),
                        list("10.6_capacitor_CRH_piQ.csv", renamed({{QStringLiteral("S"), QStringLiteral("S (CRH)")}}),
                             "piQ")});
        // The first cell against piQ.
        m << simpleList("CPQ_7", "quality", "pq", "10.7_capacitor_CM_piQ.csv", "piQ");
        // The first cell against piQ.
        m << simpleList("CPQ_8", "quality", "pq", "10.8_capacitor_CB_piQ.csv", "piQ");
        // 10.9 and 10.10 differ only in the MIL standard they name.
        m << listTable("CPQ_910", "quality", "pq",
                       {list("10.9_capacitor_CY_piQ.csv",
                             renamed({{QStringLiteral("MIL-SPEC (MIL-C-11272, non-ER)"),
                                       QStringLiteral("MIL-SPEC (non-ER)")}}),
                             "piQ"),
                        list("10.10_capacitor_CK_piQ.csv",
                             renamed({{QStringLiteral("MIL-SPEC (MIL-C-11015, non-ER)"),
                                       QStringLiteral("MIL-SPEC (non-ER)")}}),
                             "piQ")});
        // Only the 10.11 file fills this list.
        m << simpleList("CPQ_11_13", "quality", "pq", "10.11_capacitor_CC_CDR_piQ.csv", "piQ");
        // The first cell against piQ.
        m << simpleList("CPQ_12", "quality", "pq", "10.12_capacitor_CSR_piQ.csv", "piQ");
        // The first cell against piQ.
        m << simpleList("CPQ_13", "quality", "pq", "10.13_capacitor_CL_piQ.csv", "piQ");
        // The first cell against piQ.
        m << simpleList("CPQ_14", "quality", "pq", "10.14_capacitor_CU_piQ.csv", "piQ");
        // The 10.15 and 10.17 qualities share one list; a level that both give must match.
        m << listTable("CPQ_15_17", "quality", "pq",
                       {list("10.15_capacitor_CE_piQ.csv", firstColumn(), "piQ"),
                        list("10.17_capacitor_PC_piQ.csv", firstColumn(), "piQ")});
        // The first cell against piQ.
        m << simpleList("CPQ_16", "quality", "pq", "10.16_capacitor_CV_piQ.csv", "piQ");
        // The first cell against piQ.
        m << simpleList("CPQ_18", "quality", "pq", "10.18_capacitor_CT_piQ.csv", "piQ");
        // The first cell against piQ.
        m << simpleList("CPQ_19", "quality", "pq", "10.19_capacitor_CG_piQ.csv", "piQ");
        // The first cell against piSR.
        m << simpleList("cirres", "cres", "pSR", "10.12_capacitor_CSR_piSR.csv", "piSR");
        // The first cell against piC.
        m << simpleList("confact", "ctype", "pc", "10.13_capacitor_CL_piC.csv", "piC");
        // The first cell against piCF.
        m << simpleList("conffact", "conf", "pcf", "10.19_capacitor_CG_piCF.csv", "piCF");

        // ---- discrete semiconductor windows
        m << listTable("TR_pq_PSM1234", "quality", "pq",
                       {list("6.3_transistor_LF_bipolar_piQ.csv", firstColumn(), "piQ"),
                        list("6.4_transistor_LF_SiFET_piQ.csv", firstColumn(), "piQ"),
                        list("6.5_transistor_unijunction_piQ.csv", firstColumn(), "piQ")});
        // The first cell against piA.
        m << simpleList("TR23_PA_PSM", "Appl", "pa", "6.4_transistor_LF_SiFET_piA.csv", "piA");
        // One list for every HF diode: Schottky barrier and point contact
        // diodes have their own JAN and Lower (JANTXV and JANTX are equal).
        m << listTable("QD1", "quality", "pq",
                       {list("6.2_diode_HF_piQ.csv", firstColumn(), "piQ"),
                        list("6.2_diode_HF_Schottky_piQ.csv",
                             renamed({{QStringLiteral("JAN"), QStringLiteral("JAN (Schottky, point contact)")},
                                      {QStringLiteral("Lower"), QStringLiteral("Lower (Schottky, point contact)")}}),
                             "piQ")});
        // The windows compare these texts with their own (typos included).
        m << listTable("D_bfr", "d_type", "fr",
                       {list("6.2_diode_HF_lambda_b.csv",
                             renamed({{QStringLiteral("Si IMPATT (<35 GHz)"), QStringLiteral("Si IMPATT (<=35GHz)")}}),
                             "lambda_b")});
        // The first cell against piR.
        m << simpleList("PowRate", "R_P", "pr", "6.2_diode_HF_piR.csv", "piR");
        // The first cell against piA.
        m << simpleList("D_appl", "d_a", "pa", "6.2_diode_HF_piA.csv", "piA");
        // The first cell against piQ.
        m << simpleList("QD3", "quality", "pq", "6.1_diode_LF_piQ.csv", "piQ");
        // Two handbook texts are replaced by the exact stored texts. Every other type keeps its
        // handbook text.
        m << listTable(
            "D_bfr1", "type", "bfr",
            {list("6.1_diode_LF_lambda_b.csv",
                  renamed({{QStringLiteral("Current regulator"), QStringLiteral("Current Reguiator")},
                           {QStringLiteral("Voltage regulator and voltage reference (avalanche and zener)"),
                            QStringLiteral("Voltage Regulator and VoltageReference (Avaianche and Zener)")}}),
                  "lambda_b")});
        // The first cell against piS.
        m << simpleList("D_ps", "stress", "ps", "6.1_diode_LF_piS.csv", "piS");
        // The first cell against piC.
        m << simpleList("D_constf", "cont", "pc", "6.1_diode_LF_piC.csv", "piC");

        // ---- microcircuit windows
        m << simpleList("Qmicro", "quality", "pq", "5.10_microcircuit_piQ.csv", "piQ");
        // The key is built by gateArrayKey, which adds the missing unit to each range.
        m << listTable("C1_1", "t", "c1", {list("5.1_microcircuit_C1_gate_logic_arrays.csv", gateArrayKey, "C1")});
        // Example: technology T and gates N give "T N gates".
        m << listTable("C1_2", "t", "c1",
                       {list("5.1_microcircuit_C1_PLA_PAL.csv",
                             joined({QStringLiteral("technology"), QStringLiteral("gates")}, QStringLiteral(" "),
                                    QStringLiteral(" gates")),
                             "C1")});
        // Example: technology T and bits N give "T N bits".
        m << listTable("C1_4", "t", "c1",
                       {list("5.1_microcircuit_C1_microprocessors.csv",
                             joined({QStringLiteral("technology"), QStringLiteral("bits")}, QStringLiteral(" "),
                                    QStringLiteral(" bits")),
                             "C1")});
        {
            // Every column of the memory table, by size: column text + size.
            const std::pair<const char *, const char *> columns[] = {
                {"MOS_ROM", "MOS ROM"},
                {"MOS_PROM_UVEPROM_EEPROM_EAPROM", "MOS PROM, UVEPROM, EEPROM, EAPROM"},
                {"MOS_DRAM", "MOS DRAM"},
                {"MOS_BiMOS_SRAM", "MOS and BiMOS SRAM"},
                {"Bipolar_ROM_PROM", "Bipolar ROM, PROM"},
                {"Bipolar_SRAM", "Bipolar SRAM"}};
            // Six sources over one file. Each reads a different value column, and every key starts
            // with that column's text.
            QList<Source> memories;
            // Each source captures its own text. Example: column MOS_DRAM and a first cell S give
            // the key "MOS DRAM S", with the value from MOS_DRAM.
            for (const auto &[csvColumn, text] : columns)
                memories << list("5.2_microcircuit_C1_memories.csv",
                                 [t = QString::fromLatin1(text)](const Row &r) {
                                     return t + u' ' + r.first();
                                 },
                                 csvColumn);
            // One table holds all six memory kinds, keyed in tip.
            m << listTable("C1_ROM", "tip", "c1", memories);
        }
        // The same file again: only one column, keyed by the size alone.
        m << simpleList("C1_EEPROM", "mem_size", "c1", "5.2_microcircuit_C1_memories.csv",
                        "MOS_PROM_UVEPROM_EEPROM_EAPROM");
        // The device and active_elements cells plus " active elements".
        m << listTable("C1_5", "t", "c1",
                       {list("5.4_microcircuit_GaAs_C1.csv",
                             joined({QStringLiteral("device"), QStringLiteral("active_elements")}, QStringLiteral(" "),
                                    QStringLiteral(" active elements")),
                             "C1")});
        // The first cell against piA.
        m << simpleList("Ga_pa", "appl", "pa", "5.4_microcircuit_GaAs_piA.csv", "piA");
        // The first cell against piECC.
        m << simpleList("ECC_EEPROM", "ecc", "pECC", "5.2_microcircuit_EEPROM_piECC.csv", "piECC");
        // The first cell against A1_textured_poly.
        m << simpleList("A1_EEPROM_P", "text", "hcyc", "5.2_microcircuit_EEPROM_A1.csv", "A1_textured_poly");
        // The first cell against A2_textured_poly.
        m << simpleList("A2_EEPROM_P", "TEXTP", "a2", "5.2_microcircuit_EEPROM_A2.csv", "A2_textured_poly");
        // Only the two listed rows of the factors file are kept, renamed to the stored texts.
        // Every other row yields no cell.
        m << listTable("M6_BD", "ptype", "hbd",
                       {list("5.3_microcircuit_VHSIC_factors.csv",
                             only({{QStringLiteral("lambda_BD logic and custom"), QStringLiteral("Logic and custom")},
                                   {QStringLiteral("lambda_BD gate array"), QStringLiteral("Gate array")}}),
                             "value")});
        // Two more rows of the same cached file, read from its value column.
        m << listTable("M6_MFG", "mpro", "mfg",
                       {list("5.3_microcircuit_VHSIC_factors.csv",
                             only({{QStringLiteral("piMFG QML or QPL"), QStringLiteral("QML or QPL")},
                                   {QStringLiteral("piMFG non-QML or non-QPL"), QStringLiteral("Non-QML or non-QPL")}}),
                             "value")});
        // The same file twice: each row yields a hermetic key and a nonhermetic key, each read
        // from its own column.
        m << listTable("M6_PT", "packt", "pt",
                       {list("5.3_microcircuit_VHSIC_piPT.csv",
                             [](const Row &r) { return r.first() + QStringLiteral(", hermetic"); }, "hermetic"),
                        list("5.3_microcircuit_VHSIC_piPT.csv",
                             [](const Row &r) { return r.first() + QStringLiteral(", nonhermetic"); },
                             "nonhermetic")});
        // The first cell against lambda_EOS.
        m << simpleList("M6_EOS", "Vth", "eos", "5.3_microcircuit_VHSIC_lambda_EOS.csv", "lambda_EOS");
        // The first cell against piF.
        m << simpleList("CFF", "ct", "pf", "5.5_microcircuit_hybrid_piF.csv", "piF");

        // ---- coils, relays, connectors, interconnection assemblies
        m << envTable("PSM_Coil", "envir", "pe", byEnvironment("11.2_coil_piE.csv"));
        // The first cell against piQ.
        m << simpleList("Q_coil", "quality", "pq", "11.2_coil_piQ.csv", "piQ");
        // The first cell against piC.
        m << simpleList("con_coil", "con", "CF", "11.2_coil_piC.csv", "piC");
        // The whole file forms one row of environment factors.
        m << envTable("PSM_rel", "envir", "pe", byEnvironment("13.2_relay_solid_state_piE.csv"));
        // The first cell against piQ.
        m << simpleList("QRel", "quality", "pq", "13.2_relay_solid_state_piQ.csv", "piQ");
        // The first cell against lambda_b.
        m << simpleList("t_rel", "type", "fb", "13.2_relay_solid_state_lambda_b.csv", "lambda_b");
        // The first cell against piK.
        m << simpleList("INTER_pk", "per", "pk", "15_connector_piK.csv", "piK");
        // Only the MIL-SPEC row of the file supplies the environment values; PSML below takes the
        // Lower row.
        m << envTable("PSM_inter_MIL", "envir", "PE",
                      byEnvironment("15.2_connector_PCB_piE.csv", where("quality", "MIL-SPEC", fixed("row"))));
        // The Lower row of the same file.
        m << envTable("PSML", "envir", "pe",
                      byEnvironment("15.2_connector_PCB_piE.csv", where("quality", "Lower", fixed("row"))));
        // The first cell against lambda_b.
        m << simpleList("INTER_hb", "T", "hb", "16.1_interconnection_PTH_lambda_b.csv", "lambda_b");
        // The first cell against piC.
        m << simpleList("INTER_pC", "p", "pc", "16.1_interconnection_PTH_piC.csv", "piC");
        // The whole file forms one row of environment factors.
        m << envTable("Envir_Inter", "envir", "pe", byEnvironment("16.1_interconnection_PTH_piE.csv"));
        // The order here is the order of the test rows.
        return m;
    }();
    // Every call returns the same list, built once.
    return all;
}

// The cells a mapping expects, by (key, environment); a key that two files
// give with different values is an error of its own.
using CellMap = std::map<std::pair<QString, QString>, QString>;

// Collects each source's cells under (key, environment). An unreadable or malformed file is
// reported and skipped whole, and the first value given for a key is kept.
CellMap expectedCells(const Mapping &m, QStringList *errors)
{
    CellMap cells;
    for (const Source &s : m.sources) {
        const Csv &file = csv(s.file);
        if (!file.error.isEmpty()) {
            *errors << file.error;
            continue;
        }
        for (int i = 0; i < file.rows.size(); ++i)
            for (const Cell &c : s.cells(Row{file, i})) {
                // A repeated key keeps its first value. The new value only counts as a conflict
                // when it differs as a number, so "0.5" and "0.50" pass silently.
                const auto [at, added] = cells.emplace(std::pair{c.key, c.env}, c.value);
                if (!added && at->second.toDouble() != c.value.toDouble())
                    *errors << QStringLiteral("%1 gives '%2' %3 as %4, another file as %5")
                                   .arg(s.file, c.key, c.env, c.value, at->second);
            }
    }
    return cells;
}

// Reads the mapping's three columns in that order. An absent key or environment column becomes the
// SQL literal '', which yields an empty string. Example: PE_HYB runs "select '', envir, pe from
// PE_HYB".
CellMap storedCells(const Mapping &m, QStringList *errors)
{
    QStringList columns;
    columns << (m.keyColumn.isEmpty() ? QStringLiteral("''") : m.keyColumn)
            << (m.envColumn.isEmpty() ? QStringLiteral("''") : m.envColumn)
            << (m.valueColumn.isEmpty() ? QStringLiteral("''") : m.valueColumn);
    // Runs on the connection returned by dbConnection(), which initTestCase opens.
    QSqlQuery q(dbConnection());
    CellMap cells;
    // A failing select, for example on a missing table or column, is reported and leaves the map
    // empty. The caller then also reports every expected cell as missing.
    if (!q.exec(QStringLiteral("select %1 from %2").arg(columns.join(QStringLiteral(", ")), m.table))) {
        *errors << m.table + QStringLiteral(": ") + q.lastError().text();
        return cells;
    }
    // Values are read as text, so the numeric comparison happens later, in sameNumber.
    while (q.next()) {
        const auto [at, added] =
            cells.emplace(std::pair{q.value(0).toString(), q.value(1).toString()}, q.value(2).toString());
        // The first row with a key is kept, and each further one is reported.
        if (!added) *errors << QStringLiteral("'%1' %2 is stored twice").arg(at->first.first, at->first.second);
    }
    return cells;
}

// Numbers match within a relative 1e-12. Example: 1 and 1.0000000000001 differ by 1e-13, which is
// within 1e-12 × 1.0000000000001, so they pass. Two zeros pass too (0 ≤ 0). If either side is not
// a number, the texts must be identical.
bool sameNumber(const QString &a, const QString &b)
{
    bool okA = false, okB = false;
    const double x = a.toDouble(&okA), y = b.toDouble(&okB);
    if (!okA || !okB) return a == b;
    return std::abs(x - y) <= 1e-12 * std::max(std::abs(x), std::abs(y));
}

// Example: key X with environment GB gives "'X' GB". A keyed-by-environment cell shows as "'' GB",
// and a list cell as "'X'".
QString cellName(const std::pair<QString, QString> &key)
{
    return key.second.isEmpty() ? QStringLiteral("'%1'").arg(key.first)
                                : QStringLiteral("'%1' %2").arg(key.first, key.second);
}

} // namespace

// Compares every table of the test data source with the handbook CSV files.
class TestHandbookTables : public QObject {
    Q_OBJECT

private slots:
    // A QSKIP here skips every test of the class, not just this function.
    void initTestCase()
    {
        if (!QDir(handbookDir()).exists())
            QSKIP(qPrintable(QStringLiteral("no handbook tables at %1: the data is not compared with them")
                                 .arg(handbookDir())));
        // Every later test reads the tables through dbConnection().
        openTestDataSource(true);
    }

    // Checks one direction only: each table in the data source needs a mapping. Names are compared
    // in lower case, and work_table is exempt. A mapped table that does not exist shows up later
    // as a failing select.
    void everyTableHasItsHandbookSource()
    {
        QSet<QString> mapped;
        for (const Mapping &m : mappings()) mapped << m.table.toLower();
        QStringList unmapped;
        for (const QString &table : dbConnection().tables(QSql::Tables))
            if (!mapped.contains(table.toLower()) && table.toLower() != QStringLiteral("work_table"))
                unmapped << table;
        QVERIFY2(unmapped.isEmpty(), qPrintable(unmapped.join(QStringLiteral(", "))));
    }

    // One test row per mapping, named after its table and value column, and carrying the mapping's
    // index into mappings().
    void tableEqualsItsHandbookTables_data()
    {
        QTest::addColumn<int>("mapping");
        for (int i = 0; i < mappings().size(); ++i) {
            const Mapping &m = mappings()[i];
            QTest::addRow("%s %s", qPrintable(m.table), qPrintable(m.valueColumn)) << i;
        }
    }
    // Compares in both directions: each expected cell must be stored with the same number, and
    // each stored cell must come from the handbook. File and duplicate errors are added to the
    // same list.
    void tableEqualsItsHandbookTables()
    {
        QFETCH(int, mapping);
        const Mapping &m = mappings()[mapping];
        QStringList errors;
        const CellMap expected = expectedCells(m, &errors);
        const CellMap stored = storedCells(m, &errors);
        // A mapping whose files yield no cell, because they are unreadable or their filters match
        // nothing, stops the test here, before any warnings are printed.
        QVERIFY(!expected.empty());
        // An expected key with no stored row, or with a different number, adds one error.
        for (const auto &[key, value] : expected) {
            const auto found = stored.find(key);
            if (found == stored.end())
                errors << QStringLiteral("missing: %1 = %2").arg(cellName(key), value);
            else if (!sameNumber(found->second, value))
                errors << QStringLiteral("%1 is %2, the handbook gives %3").arg(cellName(key), found->second, value);
        }
        // Stored rows that no source produced, including those for NA cells, are reported.
        for (const auto &[key, value] : stored)
            if (!expected.count(key))
                errors << QStringLiteral("not in the handbook: %1 = %2").arg(cellName(key), value);
        // One line per differing cell (a long failure message would be cut).
        for (const QString &e : errors) qWarning("%s: %s", qPrintable(m.table), qPrintable(e));
        // The message holds only the count; the details are in the warnings printed just before.
        QVERIFY2(errors.isEmpty(), qPrintable(QStringLiteral("%1 cells differ").arg(errors.size())));
    }
};

// Creates the application object and runs the test class's slots.
QTEST_MAIN(TestHandbookTables)
#include "test_handbook_tables.moc"
