// Speed of opening the part-stress menu and the model windows it opens,
// beside plain Qt doing the same work: the same controls in a plain window
// and the same statements through plain QSqlQuery over the same data source.
//
// The menu is opened as a whole, its lists filled for the environment. All 55
// model windows are opened as the menu's picks open them: each opens in a few
// milliseconds, and they differ in what costs (frames stacked in columns,
// many or few lists, lists filled from tables or fixed, reads by type or by
// environment), so a cost that one family of windows adds would hide in a
// sample.
//
// The baseline of a window is taken from the real window once it has opened:
// its widget tree (frames as QGroupBox with their grid rows, QComboBox,
// QLineEdit, QLabel, QPushButton, with the same texts, nesting and the sizes
// asked of them) and the statements it ran, as SQLite's statement trace
// gives them with their bound values written in. The baseline runs those
// statements, reading every row, builds the controls
// with the lists filled from them, shows the window, centres it once and
// lets it lay out. Each window is timed from its opening (the menu's pick,
// for a model window) until the window has been shown and its events
// handled; closing is not timed.
//
// Exits 1 when opening the menu, or the whole set of model windows, takes
// more than 1.1 times its baseline.
#include "core/partstress/menu.h"
#include "core/runvalues.h"
#include "models/registry.h"
#include "tests/support/sqliteconnection.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"

#include "benchtiming.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSqlQuery>
#include <cstdio>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr double bound = 1.10;

// One control or layout of the real window, as plain Qt declares it.
struct Blueprint;
using Node = std::shared_ptr<Blueprint>;

struct Placed {
    Node node;
    int row = 0, column = 0, rowSpan = 1, columnSpan = 1; // in a grid
    int stretch = 0;                                       // in a box
    Qt::Alignment alignment;
};

struct Blueprint {
    enum Kind { Widget, Frame, List, Box, Label, Button, VBox, HBox, Grid, Spacer } kind = Widget;
    QString name, text;
    QSize minimumSize;
    // A list: its fixed items, then the rows of statement `fillFrom`.
    QStringList items;
    int fillFrom = -1;
    int minimumContents = 0;
    QComboBox::SizeAdjustPolicy adjust = QComboBox::AdjustToContentsOnFirstShow;
    // A label's frame.
    QFrame::Shape shape = QFrame::NoFrame;
    QFrame::Shadow shadow = QFrame::Plain;
    // A widget's layout.
    Node layout;
    // A layout.
    QMargins margins;
    Qt::Alignment alignment;
    QLayout::SizeConstraint constraint = QLayout::SetDefaultConstraint;
    QList<int> columnMinimum, columnStretch, rowMinimum, rowStretch;
    std::vector<Placed> children;
    // A spacer.
    QSize hint;
    QSizePolicy::Policy horizontal = QSizePolicy::Minimum, vertical = QSizePolicy::Minimum;
};

// A statement as the window ran it, its values written into its text.
struct Statement {
    QString sql;
};

struct Plan {
    QString caption;
    Node root; // the window's own layout
    std::vector<Statement> statements;
    std::vector<Statement> closing; // what closing the window runs (untimed)
    int controls = 0;
};

Node recordLayout(QLayout *layout, Plan &plan);

Node recordWidget(QWidget *w, Plan &plan)
{
    auto n = std::make_shared<Blueprint>();
    n->name = w->objectName();
    n->minimumSize = w->minimumSize();
    if (auto *frame = qobject_cast<QGroupBox *>(w)) {
        n->kind = Blueprint::Frame;
        n->text = frame->title();
    } else if (auto *list = qobject_cast<QComboBox *>(w)) {
        n->kind = Blueprint::List;
        for (int i = 0; i < list->count(); ++i) n->items << list->itemText(i);
        n->minimumContents = list->minimumContentsLength();
        n->adjust = list->sizeAdjustPolicy();
    } else if (qobject_cast<QLineEdit *>(w)) {
        n->kind = Blueprint::Box;
    } else if (auto *label = qobject_cast<QLabel *>(w)) {
        n->kind = Blueprint::Label;
        n->text = label->text();
        n->shape = label->frameShape();
        n->shadow = label->frameShadow();
    } else if (auto *button = qobject_cast<QPushButton *>(w)) {
        n->kind = Blueprint::Button;
        n->text = button->text();
    }
    if (n->kind != Blueprint::Widget) ++plan.controls;
    if (w->layout()) n->layout = recordLayout(w->layout(), plan);
    return n;
}

Node recordLayout(QLayout *layout, Plan &plan)
{
    auto n = std::make_shared<Blueprint>();
    n->margins = layout->contentsMargins();
    n->alignment = layout->alignment();
    n->constraint = layout->sizeConstraint();
    auto *grid = qobject_cast<QGridLayout *>(layout);
    if (grid) {
        n->kind = Blueprint::Grid;
        for (int c = 0; c < grid->columnCount(); ++c) {
            n->columnMinimum << grid->columnMinimumWidth(c);
            n->columnStretch << grid->columnStretch(c);
        }
        for (int r = 0; r < grid->rowCount(); ++r) {
            n->rowMinimum << grid->rowMinimumHeight(r);
            n->rowStretch << grid->rowStretch(r);
        }
    } else {
        auto *box = qobject_cast<QBoxLayout *>(layout);
        n->kind = box->direction() == QBoxLayout::TopToBottom ? Blueprint::VBox : Blueprint::HBox;
    }
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        Placed p;
        p.alignment = item->alignment();
        if (grid) grid->getItemPosition(i, &p.row, &p.column, &p.rowSpan, &p.columnSpan);
        else p.stretch = static_cast<QBoxLayout *>(layout)->stretch(i);
        if (item->widget()) {
            p.node = recordWidget(item->widget(), plan);
        } else if (item->layout()) {
            p.node = recordLayout(item->layout(), plan);
        } else if (QSpacerItem *spacer = item->spacerItem()) {
            p.node = std::make_shared<Blueprint>();
            p.node->kind = Blueprint::Spacer;
            p.node->hint = spacer->sizeHint();
            p.node->horizontal = spacer->sizePolicy().horizontalPolicy();
            p.node->vertical = spacer->sizePolicy().verticalPolicy();
        }
        if (p.node) n->children.push_back(p);
    }
    return n;
}

// SQLite's word on each statement the program's connection starts: kept
// with its bound values written into its text.
int traceStatement(unsigned type, void *statements, void *statement, void *)
{
    if (type != SQLITE_TRACE_STMT) return 0;
    char *sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(statement));
    if (sql) static_cast<std::vector<Statement> *>(statements)->push_back({QString::fromUtf8(sql)});
    sqlite3_free(sql);
    return 0;
}

// The rows of the statements as plain Qt reads them: every row, its first
// field as text.
std::vector<QStringList> runStatements(const std::vector<Statement> &statements)
{
    std::vector<QStringList> rows;
    for (const Statement &s : statements) {
        QSqlQuery q(dbConnection());
        q.setForwardOnly(true);
        q.exec(s.sql);
        QStringList texts;
        while (q.next()) texts << q.value(0).toString();
        rows.push_back(texts);
    }
    return rows;
}

// Points each list at the statement whose rows end its items (the rest of its
// items are fixed ones), in the order the lists and the statements come.
void bindLists(const Node &n, const std::vector<QStringList> &rows, std::vector<bool> &used)
{
    if (!n) return;
    if (n->kind == Blueprint::List) {
        for (std::size_t s = 0; s < rows.size(); ++s) {
            const QStringList &r = rows[s];
            if (used[s] || r.isEmpty() || r.size() > n->items.size()) continue;
            if (n->items.mid(n->items.size() - r.size()) != r) continue;
            used[s] = true;
            n->fillFrom = int(s);
            n->items = n->items.mid(0, n->items.size() - r.size());
            break;
        }
    }
    bindLists(n->layout, rows, used);
    for (const Placed &p : n->children) bindLists(p.node, rows, used);
}

QLayout *buildLayout(const Blueprint &n, QWidget *host, const std::vector<QStringList> &rows, bool own);

QWidget *buildWidget(const Blueprint &n, QWidget *parent, const std::vector<QStringList> &rows)
{
    QWidget *w = nullptr;
    switch (n.kind) {
    case Blueprint::Frame:
        w = new QGroupBox(n.text, parent);
        break;
    case Blueprint::List: {
        auto *list = new QComboBox(parent);
        list->setMinimumContentsLength(n.minimumContents);
        list->setSizeAdjustPolicy(n.adjust);
        list->addItems(n.items);
        if (n.fillFrom >= 0) list->addItems(rows[n.fillFrom]);
        list->setCurrentIndex(-1);
        w = list;
        break;
    }
    case Blueprint::Box:
        w = new QLineEdit(parent);
        break;
    case Blueprint::Label: {
        auto *label = new QLabel(n.text, parent);
        label->setFrameShape(n.shape);
        label->setFrameShadow(n.shadow);
        w = label;
        break;
    }
    case Blueprint::Button: {
        auto *button = new QPushButton(n.text, parent);
        button->setAutoDefault(false);
        w = button;
        break;
    }
    default:
        w = new QWidget(parent);
        break;
    }
    w->setObjectName(n.name);
    if (!n.minimumSize.isNull()) w->setMinimumSize(n.minimumSize);
    if (n.layout) buildLayout(*n.layout, w, rows, true);
    return w;
}

QLayout *buildLayout(const Blueprint &n, QWidget *host, const std::vector<QStringList> &rows, bool own)
{
    QLayout *layout = nullptr;
    QGridLayout *grid = nullptr;
    QBoxLayout *box = nullptr;
    if (n.kind == Blueprint::Grid) {
        layout = grid = own ? new QGridLayout(host) : new QGridLayout;
        for (int c = 0; c < n.columnMinimum.size(); ++c) {
            if (n.columnMinimum[c]) grid->setColumnMinimumWidth(c, n.columnMinimum[c]);
            if (n.columnStretch[c]) grid->setColumnStretch(c, n.columnStretch[c]);
        }
        for (int r = 0; r < n.rowMinimum.size(); ++r) {
            if (n.rowMinimum[r]) grid->setRowMinimumHeight(r, n.rowMinimum[r]);
            if (n.rowStretch[r]) grid->setRowStretch(r, n.rowStretch[r]);
        }
    } else {
        const auto direction = n.kind == Blueprint::VBox ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
        layout = box = own ? new QBoxLayout(direction, host) : new QBoxLayout(direction);
    }
    layout->setContentsMargins(n.margins);
    if (n.alignment) layout->setAlignment(n.alignment);
    layout->setSizeConstraint(n.constraint);
    for (const Placed &p : n.children) {
        const Blueprint &c = *p.node;
        if (c.kind == Blueprint::Spacer) {
            auto *spacer = new QSpacerItem(c.hint.width(), c.hint.height(), c.horizontal, c.vertical);
            if (grid) grid->addItem(spacer, p.row, p.column, p.rowSpan, p.columnSpan, p.alignment);
            else box->addItem(spacer);
        } else if (c.kind == Blueprint::VBox || c.kind == Blueprint::HBox || c.kind == Blueprint::Grid) {
            QLayout *inner = buildLayout(c, host, rows, false);
            if (grid) grid->addLayout(inner, p.row, p.column, p.rowSpan, p.columnSpan, p.alignment);
            else box->addLayout(inner, p.stretch);
        } else {
            QWidget *w = buildWidget(c, host, rows);
            if (grid) grid->addWidget(w, p.row, p.column, p.rowSpan, p.columnSpan, p.alignment);
            else box->addWidget(w, p.stretch, p.alignment);
        }
    }
    return layout;
}

// The baseline's opening: the statements, the controls, shown and centred
// once, and its events handled. (Each side's opening is a function of its
// own, so that a profile tells their costs apart.)
[[gnu::noinline]] QWidget *openPlain(const Plan &plan)
{
    const std::vector<QStringList> rows = runStatements(plan.statements);
    auto *window = new QWidget;
    window->setWindowTitle(plan.caption);
    buildLayout(*plan.root, window, rows, true);
    window->adjustSize();
    const QRect area = QGuiApplication::primaryScreen()->geometry();
    const QSize size = window->frameGeometry().size();
    window->move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
    window->show();
    window->raise();
    window->activateWindow();
    if (auto *first = window->findChild<QComboBox *>()) first->setFocus();
    QCoreApplication::processEvents();
    return window;
}

// One window of the menu: the control that opens it and its key.
struct MenuPick {
    const MenuControl *control;
    const ModelWindow *window;
    Form *form;
};

// The real window's opening, as the menu's pick does it, and its events
// handled.
[[gnu::noinline]] void openReal(frmPSM_base &menu, const MenuPick &p)
{
    if (p.control->menuType) *p.control->menuType = QLatin1String(p.window->key);
    p.window->open(&menu);
    QCoreApplication::processEvents();
}

// The menu's opening, as the environment window opens it, and its events
// handled.
[[gnu::noinline]] void openMenu(frmPSM_base &menu)
{
    menu.showForm();
    QCoreApplication::processEvents();
}

void closeReal(Form *form)
{
    form->closeForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The opening of a real window beside the plain window of its controls.
struct Opening {
    QByteArray what; // the window and the number of its statements
    bench::Pair time;
    bool recorded = true; // every control of the window was found in its layouts
};

// Times the opening of the real window `form` by `open` beside the plain
// window that its first opening gives the plan of: its controls and, traced
// on the program's connection, its statements, and those of its closing.
// The plain window's closing runs the statements of the real one's (the menu
// of Tarkesh empties the work table), so that each side opens after the same
// work; closing is not timed.
Opening timeOpening(Form *form, const std::function<void()> &open, sqlite3 *program, int runs)
{
    Opening o;
    Plan plan;
    sqlite3_trace_v2(program, SQLITE_TRACE_STMT, &traceStatement, &plan.statements);
    open();
    sqlite3_trace_v2(program, 0, nullptr, nullptr);
    plan.caption = form->windowTitle();
    plan.root = recordLayout(form->layout(), plan);
    const int controls = int(form->findChildren<QGroupBox *>().size() + form->findChildren<QComboBox *>().size()
                             + form->findChildren<QLineEdit *>().size() + form->findChildren<QLabel *>().size()
                             + form->findChildren<QPushButton *>().size());
    if (controls != plan.controls) {
        std::printf("%s: %d controls, %d of them in layouts\n", qPrintable(form->objectName()), controls,
                    plan.controls);
        o.recorded = false;
    }
    const std::vector<QStringList> rows = runStatements(plan.statements);
    std::vector<bool> used(rows.size(), false);
    bindLists(plan.root, rows, used);
    sqlite3_trace_v2(program, SQLITE_TRACE_STMT, &traceStatement, &plan.closing);
    closeReal(form);
    sqlite3_trace_v2(program, 0, nullptr, nullptr);

    std::unique_ptr<QWidget> plain;
    const auto closePlain = [&] {
        plain.reset();
        runStatements(plan.closing);
    };
    o.time = bench::bestOf(
        runs, open, [&] { plain.reset(openPlain(plan)); }, [form] { closeReal(form); }, closePlain);
    closeReal(form);
    plain.reset();
    o.what = form->objectName().toUtf8() + " (" + QByteArray::number(plan.statements.size()) + " statements)";
    return o;
}

} // namespace

int main(int argc, char **argv)
{
    // A full-HD screen: every window opens at its own size, none scrolls its
    // controls within a smaller screen, as the plain window does not.
    useOffscreenPlatform(QSize(1920, 1080));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    bench::quietRaise();
    // The number of runs may be given (one run under a profiler).
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 11;
    openTestDataSource(true);
    sqlite3 *program = reopenProgramConnection();
    if (!program) {
        std::printf("the program's SQLite connection was not found\n");
        return 1;
    }
    environmentCode = QStringLiteral("GB");
    circuitName = QStringLiteral("bench");
    MessageWatcher watcher;

    frmPSM_base &menu = form<frmPSM_base>();

    // The menu first, closed and opened again as a whole; then the model
    // windows, opened as its picks open them, with the menu shown behind.
    // The menu's figure is one window's, not a sum over 55: it is taken over
    // five times the runs, so that a busy moment of the machine does not
    // decide it.
    const int menuRuns = 5 * runs;
    std::printf("opening the part-stress menu in environment GB; best of %d runs\n", menuRuns);
    const Opening m = timeOpening(&menu, [&menu] { openMenu(menu); }, program, menuRuns);
    bench::report(m.what.constData(), m.time.candidate, m.time.baseline, bound);
    bool recorded = m.recorded;
    menu.showForm();

    std::vector<MenuPick> picks;
    for (const MenuControl &control : partStressMenu())
        for (const ModelWindow &w : modelWindows())
            if (w.place == control.place) picks.push_back({&control, &w, &w.form()});

    std::printf("opening the %d model windows in environment GB; best of %d runs each\n", int(picks.size()),
                runs);
    double candidateTotal = 0, baselineTotal = 0;
    for (const MenuPick &p : picks) {
        const Opening o = timeOpening(p.form, [&menu, p] { openReal(menu, p); }, program, runs);
        bench::report(o.what.constData(), o.time.candidate, o.time.baseline, 0);
        candidateTotal += o.time.candidate;
        baselineTotal += o.time.baseline;
        recorded = recorded && o.recorded;
    }
    bench::report("all model windows", candidateTotal, baselineTotal, bound);
    if (!watcher.messages().isEmpty()) {
        std::printf("unexpected messages: %s\n", qPrintable(watcher.texts().join(QStringLiteral("; "))));
        return 1;
    }
    if (!recorded) return 1;
    return bench::allWithinBounds() ? 0 : 1;
}
