// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Date and Time Stamp: the date and time the page was loaded, each in its own face and size.

#include "scripts/JavaCode.h"
#include "scripts/Quoting.h"

// The snippet takes one Date when the page loads and writes both lines from it, so date and time
// belong to the same moment.
void GenerateDateTimeStamp(const Values& values, Listing& code) {
  // Each face is an attribute of the markup that a single-quoted JavaScript string writes.
  const QString dateFace = jsString(scriptedAttribute(values["date-font"]), u'\'');
  // The sizes are joined into the markup as they are, relying on their being plain decimal text.
  const QString dateSize = values["date-size"];
  const QString timeFace = jsString(scriptedAttribute(values["time-font"]), u'\'');
  const QString timeSize = values["time-size"];

  code.Add("<!-- ONE STEP TO INSTALL DATE & TIME STAMP:");
  code.Add("");
  code.Add("   1.  Paste the coding into the BODY of your HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Copy this code into the BODY of your HTML document  -->");
  code.Add("");
  code.Add("<BODY>");
  code.Add("");
  code.Add("<CENTER>");
  code.Add("<SCRIPT LANGUAGE=\"JavaScript\">");
  code.Add("<!-- Begin");
  code.Add("Stamp = new Date();");
  code.Add("year = Stamp.getYear();");
  // getYear may count from 1900: 126 becomes 2026, while a browser that already gives 2026 is left
  // alone.
  code.Add("if (year < 2000) year = year + 1900;");
  // getMonth counts from 0, and the brackets make the 1 be added as a number before the text is
  // joined.
  code.Add("document.write('<font size=\"" + dateSize + "\" face=\"" + dateFace +
           "\">' + (Stamp.getMonth() + 1) +\"/\"+Stamp.getDate()+ \"/\"+ year + '</font><BR>');");
  code.Add("var Hours;");
  code.Add("var Mins;");
  code.Add("var Time;");
  code.Add("Hours = Stamp.getHours();");
  code.Add("if (Hours >= 12) {");
  code.Add("Time = \" P.M.\";");
  code.Add("}");
  code.Add("else {");
  code.Add("Time = \" A.M.\";");
  code.Add("}");
  // Runs after the A.M. or P.M. choice, which needs the 24-hour value: 13 becomes 1 P.M., 12 stays
  // 12 P.M., and 0 becomes 12 A.M. below.
  code.Add("if (Hours > 12) {");
  code.Add("Hours -= 12;");
  code.Add("}");
  code.Add("if (Hours == 0) {");
  code.Add("Hours = 12;");
  code.Add("}");
  code.Add("Mins = Stamp.getMinutes();");
  code.Add("if (Mins < 10) {");
  code.Add("Mins = \"0\" + Mins;");
  code.Add("}");
  code.Add("document.write('<font size=\"" + timeSize + "\" face=\"" + timeFace +
           "\">' + Hours + \":\" + Mins + Time + '</font>');");
  code.Add("// End -->");
  code.Add("</SCRIPT>");
  code.Add("</center>");
}
