#include "tests/models/casetables.h"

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

const WindowCase *caseOf(const Form &window)
{
    for (const CaseTable *t : caseTables())
        for (const WindowCase &c : t->windows())
            if (&c.window() == &window) return &c;
    return nullptr;
}

} // namespace windowcases
