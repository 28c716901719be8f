// The part-stress menu in both programs: its lists for the environment, the
// windows its picks open, its Activate and its Unload.
#include "core/platform/datasource.h"
#include "core/report/reportwindow.h"
#include "core/environmentwindow.h"
#include "core/partstress/menu.h"
#include "core/runvalues.h"
#include "core/platform/widgets.h"
#include "models/registry.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"

#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// A model window's stand-in: counts its loads, appends a row on "Calculate"
// and returns to the menu with "Back" as a model window does.
template <int N>
class StandIn : public Form {
public:
    StandIn() : Form(QStringLiteral("StandIn%1").arg(N), QStringLiteral("Stand-in %1").arg(N)) {}
    // Tests read this count before a pick and compare against it afterwards, because the same
    // instance is kept across tests and may already have been loaded.
    int loads = 0;

protected:
    void buildControls(QWidget *body) override
    {
        auto *layout = new QVBoxLayout(body);
        // The object names "cmdcalc" and "cmdb" are how the tests find these buttons through
        // control<QPushButton>.
        QPushButton *calc = makeButton(body, "cmdcalc", "Calculate");
        QPushButton *back = makeButton(body, "cmdb", "Back");
        layout->addWidget(calc);
        layout->addWidget(back);
        connect(calc, &QPushButton::clicked, this,
                [this] { appendPartRecord(caption(), 0.5f, std::nullopt, circuitName); });
        // Shows the menu first, which loads it anew if it was closed, and then unloads this
        // window, so that isLoaded() is false afterwards.
        connect(back, &QPushButton::clicked, this, [this] {
            form<frmPSM_base>().showForm();
            closeForm();
        });
    }
    void onLoad() override { ++loads; }
};

// The model windows handed to the menu: the models' table, with openers
// replaced by wire().
std::vector<ModelWindow> wiring;

// Restores the models' own openers and hands them to the menu. Both init and cleanup call it, so
// that wiring from one test never reaches the next.
void unwire()
{
    wiring = modelWindows();
    setMenuWindows(wiring);
}

// Points the row of the window `window` (every row when null) at `open`.
void wire(const char *window, WindowOpener open)
{
    // A null window name replaces every row's opener. Otherwise only rows whose form has that
    // object name change, and a name that matches no row changes nothing.
    for (ModelWindow &w : wiring)
        if (!window || w.form().objectName() == QLatin1String(window)) w.open = open;
    // The edited table is handed to the menu again after every change.
    setMenuWindows(wiring);
}

// The five lists filled from tables, in the same order as the "items" column below. cmbCOILS and
// cmbrel hold fixed items and are checked apart.
const QStringList dataLists{"Cmb_TR1", "cmbcap", "cmbres", "cmbD", "cmbM"};

} // namespace

class TestMenu : public QObject {
    Q_OBJECT
    frmPSM_base &menu = form<frmPSM_base>();

    // Resets the run and closes the menu before setting the edition and the environment, so that
    // showForm loads the menu anew and fills its lists for the new values. The closing activate
    // then runs the menu's Activate, which empties every text.
    void open(Edition e, const QString &environment)
    {
        resetRun();
        menu.closeForm();
        setEdition(e);
        environmentCode = environment;
        circuitName = "board";
        menu.showForm();
        activate(&menu);
    }
    PickList *list(const char *name) { return control<PickList>(&menu, name); }
    // Gives the shown text of all seven lists in a fixed order, so it can be compared with
    // QStringList(7, QString()) when every text is empty.
    QStringList shownTexts()
    {
        QStringList t;
        for (const char *name : {"Cmb_TR1", "cmbcap", "cmbres", "cmbD", "cmbM", "cmbCOILS", "cmbrel"})
            t << textOf(list(name));
        return t;
    }
    QList<QStringList> workTable() { return queryRows("select wt_name, wt_caption from work_table"); }

private slots:
    void initTestCase()
    {
        // Environment AIC gets no component rows at all, and NS gets a single transistor row. The
        // tests rely on this to cover full, partial and empty lists.
        openTestDataSource(false);
        execSql("insert into envir (envir_c) values ('GB'), ('NS'), ('AIC')");
        // Rows out of order; one resistor row whose text differs from its key
        // in case only.
        execSql("insert into tr_PSM_PE values ('Transistors, Unijunction', 'GB', 1),"
                " ('Transistors, High frequency, Si FET', 'GB', 2),"
                " ('Transistors, Low frequency, Bipolar -NPN and PNP', 'GB', 3),"
                " ('Transistors, Unijunction', 'NS', 4)");
        // Mica is inserted before Glass, so the expected order Glass, Mica shows that the list
        // sorts its items rather than keeping insertion order.
        execSql("insert into PSM_CAPACITORS values ('Fixed Mica', 'GB', 1), ('Fixed Glass', 'GB', 1)");
        execSql("insert into PSM_RESISTORS values ('Fixed Film', 'GB', 1), ('Fixed composition', 'GB', 1),"
                " ('Fixed Composition', 'GB', 1)");
        execSql("insert into PSM_D values ('Low Frequency', 'GB', 1), ('High Frequency (Microwave, RF)', 'GB', 2)");
        execSql("insert into PE_micro values ('PLA and PAL', 'GB', 1), ('Microprocessors', 'GB', 1),"
                " ('Bipolar and MOS Devices  Digital and Linear  Gate Logic Arrays', 'GB', 1)");
    }
    // Each test starts from the real openers and a freshly opened menu for the Tarkesh edition and
    // environment GB.
    void init()
    {
        unwire();
        open(Edition::Tarkesh, "GB");
    }
    void cleanup()
    {
        unwire();
        setEdition(Edition::Tarkesh);
    }

    void controlsAndCaption()
    {
        QCOMPARE(menu.objectName(), QString("frmPSM_base"));
        QCOMPARE(menu.windowTitle(), QString("PART STRESS METHOD"));
        const QList<std::pair<const char *, const char *>> labels{
            {"LblTR1", "TRANSISTORS"}, {"Label1", "CAPACITORS"}, {"Label2", "RESISTORS"},
            {"Label3", "DIODES"},      {"Label4", "MICROCIRCUITS"}, {"Label5", "COILS"},
            {"Label6", "RELAYS"}};
        for (const auto &[name, text] : labels) QCOMPARE(textOf(control<QLabel>(&menu, name)), QString(text));
        const QList<std::pair<const char *, const char *>> buttons{
            {"cmdHYBRIDS", "HYBRIDS"}, {"cmdconnec", "CONNECTORS"}, {"cmdconnetions", "CONNECTIONS"},
            {"cmdinterconnection", "INTERCONNECTIONS"}, {"cmdrep", "REPORT"}};
        for (const auto &[name, text] : buttons)
            QCOMPARE(textOf(control<QPushButton>(&menu, name)), QString(text));
    }

    // The menu has the size its lists and buttons ask for; maximised, no
    // control moves or grows: each caption stays above its list.
    void keepsItsShapeWhenMaximised()
    {
        // Passes only when changedByMaximising reports nothing. Anything it reports is joined into
        // the failure message.
        const QStringList changed = changedByMaximising(&menu);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join("; ")));
    }

    // Each list is as wide as its longest item, and the menu is centred at
    // the size it is shown with.
    void listsShowTheirLongestItemInACentredMenu()
    {
        // Handles pending events first, so that widths and the frame geometry are read after the
        // menu has been laid out.
        QApplication::processEvents();
        for (PickList *l : menu.findChildren<PickList *>()) {
            // A scratch combo box holding the same items and adjusting to its contents. Its size
            // hint width is the width needed to show the longest item, and each list must be at
            // least that wide.
            QComboBox whole;
            whole.setSizeAdjustPolicy(QComboBox::AdjustToContents);
            whole.addItems(itemsOf(l));
            QVERIFY2(l->width() >= whole.sizeHint().width(),
                     qPrintable(QString("%1: %2 < %3").arg(l->objectName()).arg(l->width()).arg(whole.sizeHint().width())));
        }
        // Difference between the centre of the menu's frame and the centre of its screen. Up to 3
        // pixels on either axis is accepted.
        const QPoint offset = menu.frameGeometry().center() - menu.screen()->geometry().center();
        QVERIFY2(qAbs(offset.x()) <= 3 && qAbs(offset.y()) <= 3,
                 qPrintable(QString("off centre by %1,%2").arg(offset.x()).arg(offset.y())));
    }

    void listsFollowTheEnvironment_data()
    {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QList<QStringList>>("items"); // Cmb_TR1, cmbcap, cmbres, cmbD, cmbM
        // The expected order is plain character order, where capitals come before lower case.
        // "Fixed Composition" < "Fixed Film" because 'C' < 'F', and "Fixed Film" < "Fixed
        // composition" because 'F' < 'c'. The two rows that differ only in case both stay.
        QTest::newRow("every class, ascending")
            << "GB"
            << QList<QStringList>{
                   {"Transistors, High frequency, Si FET", "Transistors, Low frequency, Bipolar -NPN and PNP",
                    "Transistors, Unijunction"},
                   {"Fixed Glass", "Fixed Mica"},
                   {"Fixed Composition", "Fixed Film", "Fixed composition"},
                   {"High Frequency (Microwave, RF)", "Low Frequency"},
                   {"Bipolar and MOS Devices  Digital and Linear  Gate Logic Arrays", "Microprocessors",
                    "PLA and PAL"}};
        // The NS row with key 4 is the only NS row, so only the transistor list has an item. GB's
        // rows do not leak into NS.
        QTest::newRow("one class") << "NS"
                                   << QList<QStringList>{{"Transistors, Unijunction"}, {}, {}, {}, {}};
        QTest::newRow("no rows") << "AIC" << QList<QStringList>{{}, {}, {}, {}, {}};
    }
    void listsFollowTheEnvironment()
    {
        QFETCH(QString, environment);
        QFETCH(QList<QStringList>, items);
        open(Edition::Tarkesh, environment);
        for (int i = 0; i < dataLists.size(); ++i)
            QCOMPARE(itemsOf(list(qPrintable(dataLists[i]))), items[i]);
        QCOMPARE(itemsOf(list("cmbCOILS")), QStringList{"coils"});
        QCOMPARE(itemsOf(list("cmbrel")), QStringList{"relays"});
        // Although every list is filled, open()'s activate leaves all seven texts empty.
        QCOMPARE(shownTexts(), QStringList(7, QString()));
        // The last fill (cmbD) leaves the shared result set open.
        QVERIFY(sharedRecordset().isOpen());
    }

    // A table that is missing empties its own list only, in both programs.
    void missingTableEmptiesItsListOnly_data()
    {
        QTest::addColumn<Edition>("edition");
        QTest::newRow("Tarkesh") << Edition::Tarkesh;
        QTest::newRow("Olvane") << Edition::Olvane;
    }
    void missingTableEmptiesItsListOnly()
    {
        QFETCH(Edition, edition);
        // The table is renamed away before open, so that only the capacitor fill fails. It is
        // renamed back straight after, so later tests find it again.
        execSql("alter table PSM_CAPACITORS rename to PSM_CAPACITORS_away");
        MessageWatcher watcher;
        open(edition, "GB");
        execSql("alter table PSM_CAPACITORS_away rename to PSM_CAPACITORS");
        // Exactly one message: the other four fills still succeed, as the item checks below
        // confirm.
        QCOMPARE(watcher.messages().size(), 1);
        QVERIFY2(watcher.texts()[0].startsWith("The data source \"vokar\" failed:"), qPrintable(watcher.texts()[0]));
        QCOMPARE(itemsOf(list("cmbcap")).size(), 0);
        QCOMPARE(itemsOf(list("cmbres")), (QStringList{"Fixed Composition", "Fixed Film", "Fixed composition"}));
        QCOMPARE(itemsOf(list("cmbD")), (QStringList{"High Frequency (Microwave, RF)", "Low Frequency"}));
        QCOMPARE(itemsOf(list("Cmb_TR1")).size(), 3);
        QCOMPARE(itemsOf(list("cmbM")).size(), 3);
    }

    void pickStoresTheTypeAndOpensTheWindowOfItsKey()
    {
        wire("frmR1", &showWindow<StandIn<1>>);
        StandIn<1> &model = form<StandIn<1>>();
        // Loads are counted relative to this value, because this instance may already have been
        // loaded by an earlier test.
        const int loads = model.loads;
        pick(list("cmbres"), "Fixed Composition");
        QCOMPARE(resistorType, QString("Fixed Composition"));
        QVERIFY(model.isVisible());
        QCOMPARE(model.loads, loads + 1);
        QTRY_COMPARE(QApplication::activeWindow(), &model);
        QVERIFY(menu.isVisible()); // the menu stays open behind

        // Picked again while the window is open: brought to the front, not loaded again.
        pick(list("cmbres"), "Fixed Composition");
        QTRY_COMPARE(QApplication::activeWindow(), &model);
        QCOMPARE(model.loads, loads + 1);

        // Back to the menu: the texts are empty, the items stay, and the same
        // item opens the window again.
        press(control<QPushButton>(&model, "cmdb"));
        QVERIFY(!model.isLoaded());
        QTRY_COMPARE(QApplication::activeWindow(), &menu);
        QCOMPARE(shownTexts(), QStringList(7, QString()));
        QCOMPARE(itemsOf(list("cmbres")).size(), 3);
        pick(list("cmbres"), "Fixed Composition");
        QCOMPARE(model.loads, loads + 2);
        // Closed here so that the window does not stay open into later tests.
        model.closeForm();
    }

    void textMatchingNoKeyIsOfferedAndOpensNothing()
    {
        wire(nullptr, &showWindow<StandIn<1>>); // every key would open the stand-in
        resistorType = "before";
        pick(list("cmbres"), "Fixed composition");
        QCOMPARE(resistorType, QString("Fixed composition"));
        QVERIFY(!form<StandIn<1>>().isVisible());
        QCOMPARE(textOf(list("cmbres")), QString("Fixed composition"));
        QCOMPARE(QApplication::activeWindow(), &menu);
    }

    void fixedListsAndButtonsOpenTheirWindowsAndSetNoType()
    {
        wire("frmcoils", &showWindow<StandIn<2>>);
        wire("frmrel", &showWindow<StandIn<3>>);
        wire("frmHYB", &showWindow<StandIn<4>>);
        pick(list("cmbCOILS"), "coils");
        pick(list("cmbrel"), "relays");
        press(control<QPushButton>(&menu, "cmdHYBRIDS"));
        QVERIFY(form<StandIn<2>>().isVisible());
        QVERIFY(form<StandIn<3>>().isVisible());
        QVERIFY(form<StandIn<4>>().isVisible());
        // Only the lists filled from tables set these types. Coils, relays and hybrids leave all
        // five empty.
        for (const QString *type : {&transistorType, &capacitorType, &resistorType, &diodeType, &microcircuitType})
            QVERIFY(type->isEmpty());
        press(control<QPushButton>(&menu, "cmdrep"));
        QVERIFY(form<Form1>().isVisible());
        QCOMPARE(form<Form1>().windowTitle(), QString("REPORT"));
    }

    void activateEmptiesEveryTextAndKeepsTheItems()
    {
        // The openers do nothing, so picks never move focus away from the menu. The only change of
        // activation is then the one the test makes itself.
        wire(nullptr, [](Form *) {}); // no pick opens a window
        const QStringList picks{"Transistors, Unijunction", "Fixed Mica", "Fixed Film", "Low Frequency",
                                "PLA and PAL", "coils", "relays"};
        const QStringList names{"Cmb_TR1", "cmbcap", "cmbres", "cmbD", "cmbM", "cmbCOILS", "cmbrel"};
        for (int i = 0; i < names.size(); ++i) pick(list(qPrintable(names[i])), picks[i]);
        QCOMPARE(shownTexts(), picks);
        QCOMPARE(microcircuitType, QString("PLA and PAL"));
        QCOMPARE(transistorType, QString("Transistors, Unijunction"));

        // StandIn<5> is never wired. It serves only as another window to take activation away from
        // the menu and give it back.
        StandIn<5> &other = form<StandIn<5>>();
        other.showForm();
        activate(&other);
        QCOMPARE(shownTexts(), picks); // deactivation alone changes nothing
        activate(&menu);
        QCOMPARE(shownTexts(), QStringList(7, QString()));
        QCOMPARE(itemsOf(list("cmbres")).size(), 3);
        QCOMPARE(itemsOf(list("cmbrel")).size(), 1);
        // The chosen types stay.
        QCOMPARE(capacitorType, QString("Fixed Mica"));
        other.closeForm();
    }

    void closingTheMenu_data()
    {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<int>("rowsLeft");
        // A Tarkesh close deletes every work_table row. Olvane leaves both rows inserted below.
        QTest::newRow("Tarkesh empties work_table") << Edition::Tarkesh << 0;
        QTest::newRow("Olvane keeps it") << Edition::Olvane << 2;
    }
    void closingTheMenu()
    {
        QFETCH(Edition, edition);
        QFETCH(int, rowsLeft);
        open(edition, "GB");
        // The rows are inserted after open(), so that only the close can remove them.
        execSql("insert into work_table (wt_name, wt_caption, wt_value) values ('a', 'x', 1), ('b', 'y', 2)");
        // close() goes through the window's close event as the close box does, rather than
        // closeForm().
        menu.close(); // the close box
        QVERIFY(!menu.isLoaded());
        QCOMPARE(workTable().size(), rowsLeft);
    }

    void modelWindowOpenWhileTheMenuClosesKeepsTheRunGoing()
    {
        wire("frmcoils", &showWindow<StandIn<2>>);
        StandIn<2> &coils = form<StandIn<2>>();
        // Under init's Tarkesh edition this row must be gone once the menu closes, even though a
        // model window is still open.
        execSql("insert into work_table (wt_name, wt_caption, wt_value) values ('old', 'x', 1)");
        pick(list("cmbCOILS"), "coils");
        menu.close();
        QVERIFY(workTable().isEmpty());
        QVERIFY(coils.isVisible());
        press(control<QPushButton>(&coils, "cmdcalc"));
        // After the menu closed, the open model window still appends its row, using circuitName
        // "board" from open().
        QCOMPARE(workTable(), (QList<QStringList>{{"board", "Stand-in 2"}}));
        // Its Back loads the menu anew, lists filled for the environment.
        press(control<QPushButton>(&coils, "cmdb"));
        // The menu was unloaded, so Back loaded it anew and filled its lists again for environment
        // GB: two diodes and the fixed coils item.
        QVERIFY(menu.isVisible());
        QCOMPARE(itemsOf(list("cmbD")).size(), 2);
        QCOMPARE(itemsOf(list("cmbCOILS")).size(), 1);
    }

    void environmentWindowOpensTheMenu_data()
    {
        QTest::addColumn<Edition>("edition");
        QTest::newRow("Tarkesh") << Edition::Tarkesh;
        QTest::newRow("Olvane") << Edition::Olvane;
    }
    void environmentWindowOpensTheMenu()
    {
        QFETCH(Edition, edition);
        resetRun();
        // The menu is closed first, so its appearing afterwards can only come from CmdPSM.
        menu.closeForm();
        setEdition(edition);
        frmEnv &env = form<frmEnv>();
        env.showForm();
        pick(control<PickList>(&env, "cbENV"), "NS");
        typeInto(control<QLineEdit>(&env, "txtName"), "psm");
        press(control<QPushButton>(&env, "CmdPSM"));
        QVERIFY(menu.isVisible());
        QVERIFY(!env.isVisible());
        // NS was picked in the environment window, so the lists hold only NS rows: one transistor
        // and no microcircuits.
        QCOMPARE(itemsOf(list("Cmb_TR1")), QStringList{"Transistors, Unijunction"});
        QCOMPARE(itemsOf(list("cmbM")).size(), 0);
    }
};

VOKAR_TEST_MAIN(TestMenu)
#include "test_menu.moc"
