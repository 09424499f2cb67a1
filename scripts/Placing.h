// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lines that today's forms share: putting what they build into the page, stopping while the page
// is hidden, and the comment that tells a site the policy its scripts run under.

#include <QString>
#include <QStringList>
#include <functional>

#include "scripts/Listing.h"

// Puts `element` (a variable of the script) where the script stands in the page's body. A script
// in the HEAD, as a listing opened on its own has it, puts it at the start of the body once there
// is one. `thenCall`, where given, is called once it stands in the page.
void addWhereTheScriptStands(Listing& code, const QString& element, const QString& thenCall = {});

// Calls `stop` (a function of the script) when the page is hidden and `resume` when it is shown
// again, so that nothing runs for a page nobody sees.
void addWhileHidden(Listing& code, const QString& stop, const QString& resume);

// The CSS size of what <font size=N> shows: a number with a sign is relative to size 3; sizes
// are kept between 1 and 7.
QString cssFontSize(const QString& size);

// The source expression of an inline script whose element holds these lines, its opening tag and
// its closing tag each on a line of their own: 'sha256-' and the base64 of the SHA-256 of the
// element's text as the browser parses it, each line ending in LF (a saved listing's CR LF is
// read as LF).
QString scriptHash(const QStringList& scriptLines);

// The comment that names each script's hash and the script-src line for a policy of hashes only.
void addPolicy(Listing& code, const QStringList& hashes);

// Writes today's form that `form` gives, with the policy comment for its script elements (each
// from a line "<script>" to a line "</script>") ahead of its first step.
void addWithPolicy(Listing& code, const std::function<void(Listing&)>& form);
