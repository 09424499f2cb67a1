// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lines that today's forms share for putting what they build into the page.

#include <QString>

#include "scripts/Listing.h"

// Puts `element` (a variable of the script) where the script stands in the page's body. A script
// in the HEAD, as a listing opened on its own has it, puts it at the start of the body once there
// is one. `thenCall`, where given, is called once it stands in the page.
void addWhereTheScriptStands(Listing& code, const QString& element, const QString& thenCall = {});
