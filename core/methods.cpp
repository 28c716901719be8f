#include "core/methods.h"

#include "core/partcountsteps.h"

#include "core/frmpsmbase.h"

void openPartCountMethod() { form<frmVokar1>().showForm(); }

void openPartStressMethod() { form<frmPSM_base>().showForm(); }
