// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripts/Placing.h"

void addWhereTheScriptStands(Listing& code, const QString& element, const QString& thenCall) {
  code.Add(
      "  // It stands where this script does in the page's body; from the HEAD, at the body's");
  code.Add("  // start.");
  // Read now, because currentScript is null by the time a DOMContentLoaded listener runs put().
  code.Add("  var place = document.currentScript;");
  code.Add("  function put() {");
  code.Add("    if (place && document.body.contains(place)) place.before(" + element + ");");
  code.Add("    else document.body.prepend(" + element + ");");
  if (!thenCall.isEmpty()) code.Add("    " + thenCall + ";");
  code.Add("  }");
  // While the HEAD is being parsed there is no body yet, so the placing waits until the document
  // has been read.
  code.Add("  if (document.body) put();");
  code.Add("  else document.addEventListener(\"DOMContentLoaded\", put);");
}
