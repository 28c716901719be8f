/*
 * Shows the first window of each method: frmVokar1 and frmPSM_base.
 */
#include "core/methods.h"

#include "core/partcount/partcountsteps.h"

#include "core/partstress/menu.h"

void openPartCountMethod() { form<frmVokar1>().showForm(); }

void openPartStressMethod() { form<frmPSM_base>().showForm(); }
