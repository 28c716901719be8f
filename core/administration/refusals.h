#pragma once
// Why a work on the shared "vokar" may not run, from what the server's
// catalogue says (catalogue.h); each reason says what to run instead.
#include "core/administration/catalogue.h"

// Why the work may not run: a load where `desk` is empty, else the setup of
// the desk `desk` (with `bind`, also the binding of its schema to the login
// of its name where its mark names no login of this server that holds its
// rights); empty when it may.
QString refusal(const Server &server, const QString &desk, bool bind);
