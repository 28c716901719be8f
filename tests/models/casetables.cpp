/*
 * Gathers the five families' case tables, finds the case row that drives a window by its address,
 * and opens a window by name as a user reaches it. A model window is opened from the shown menu,
 * after its row's key is written into the family's menu type where one exists; other windows are
 * simply shown.
 */
#include "tests/models/casetables.h"

#include "core/runvalues.h"
#include "models/registry.h"
#include "tests/support/uidriver.h"

#include "tests/models/capacitors/capacitorcases.h"
#include "tests/models/interconnect/interconnectcases.h"
#include "tests/models/microcircuits/microcircuitcases.h"
#include "tests/models/resistors/resistorcases.h"
#include "tests/models/semiconductors/semiconductorcases.h"

namespace windowcases {

QList<const CaseTable *> caseTables()
{
    return {&resistorTable, &capacitorTable, &semiconductorTable, &microcircuitTable, &interconnectTable};
}

// Matches by identity, so only the very form objects the tables hold are found.
const WindowCase *caseOf(const Form &window)
{
    for (const CaseTable *t : caseTables())
        for (const WindowCase &c : t->windows())
            if (&c.window() == &window) return &c;
    return nullptr;
}

Form &openWindow(const QString &name)
{
    environmentCode = "GF";
    circuitName = "board";
    Form *window = nullptr;
    for (const ModelWindow &m : modelWindows()) {
        if (m.form().objectName() != name) continue;
        frmPSM_base &menu = form<frmPSM_base>();
        menu.showForm();
        // Must come before m.open; a family with a null menuType is skipped.
        if (const WindowCase *c = caseOf(m.form()); c && c->family->menuType) *c->family->menuType = c->key;
        m.open(&menu);
        window = &m.form();
    }
    for (Form *other : otherWindows())
        if (other->objectName() == name) (window = other)->showForm();
    if (!window) qFatal("no window named %s", qPrintable(name));
    activate(window);
    return *window;
}

} // namespace windowcases
