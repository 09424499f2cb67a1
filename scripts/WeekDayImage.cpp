// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Week Day Image: the picture named after the visitor's weekday.

#include "scripts/JavaCode.h"

// Writes a fixed listing, the same on each call, whose script picks one of seven image names by
// the visitor's own clock and writes the img tag where the script stands.
void GenerateWeekDayImage(const Values&, Listing& code) {
  code.Add("<!-- TWO STEPS TO INSTALL WEEK DAY IMAGE:");
  code.Add("");
  code.Add("  1.  Copy the coding into the BODY of your HTML document");
  code.Add("");
  code.Add("STEP ONE: Paste this code into the BODY of your HTML document");
  code.Add("");
  code.Add("STEP TWO: Copy the images from images folder of this program, or");
  code.Add("use your own using the same naming scheme -->");
  code.Add("");
  code.Add("<BODY>");
  code.Add("");
  code.Add("<SCRIPT LANGUAGE=\"JavaScript\">");
  code.Add("");
  code.Add("<!-- Begin");
  code.Add("today = new Date();");
  code.Add("day = today.getDay();");
  // getDay counts from 0 for Sunday to 6 for Saturday, so the names must stay in this order: on a
  // Wednesday it gives 3, hence wednesday.jpg.
  code.Add("arday = new Array(\"sunday.jpg\", \"monday.jpg\", \"tuesday.jpg\",");
  code.Add("\"wednesday.jpg\", \"thursday.jpg\", \"friday.jpg\", \"saturday.jpg\");");
  code.Add("");
  code.Add("document.write(\"<img src='\" + arday[day] + \"'>\");");
  code.Add("//  End -->");
  code.Add("</script>");
}
