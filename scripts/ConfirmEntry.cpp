// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Confirm Entry: a question before the page is shown; Cancel goes back.

#include "scripts/JavaCode.h"
#include "scripts/Placing.h"
#include "scripts/Quoting.h"

void GenerateConfirmEntry(const Values& values, Listing& code) {
  const QString question = values["question"];

  code.Add("<!-- ONE STEP TO INSTALL CONFIRM ENTRY:");
  code.Add("");
  code.Add("   1. Copy the coding into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Add this code into the HEAD of your HTML document  -->");
  code.Add("<SCRIPT LANGUAGE=\"JavaScript\">");
  code.Add("");
  code.Add("<!-- Begin");
  code.Add("var agree=confirm(\"" + jsString(question) + "\");");
  code.Add("if (agree)");
  code.Add("document.write(\"\");");
  code.Add("else");
  code.Add("history.go(-1);");
  code.Add("// End -->");
  code.Add("</SCRIPT>");
}

namespace {

void addConfirmEntryToday(const Values& values, Listing& code) {
  code.Add("<!-- ONE STEP TO INSTALL CONFIRM ENTRY:");
  code.Add("");
  code.Add("   1. Copy the coding into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Add this code into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<script>");
  code.Add("// The question comes before the page is shown: OK shows it, Cancel goes back to the");
  code.Add("// page the visitor came from.");
  code.Add("if (!window.confirm(\"" + jsString(values["question"]) + "\")) history.back();");
  code.Add("</script>");
}

}  // namespace

void GenerateConfirmEntryToday(const Values& values, Listing& code) {
  addWithPolicy(code, [&](Listing& form) { addConfirmEntryToday(values, form); });
}
