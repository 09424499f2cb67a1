// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Week Day Image: the picture named after the visitor's weekday.

#include "scripts/JavaCode.h"
#include "scripts/Placing.h"

// Writes a snippet that shows one of seven pictures, chosen by the weekday of the visitor's own
// clock. Both forms use the number from getDay() as an index into a list that starts with Sunday,
// so the order of that list is what ties day to picture. The classic form lists the file names and
// writes an img tag, while the present one derives file name and alternative text from one day
// name and builds the element.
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
  // getDay() gives 0 for Sunday to 6 for Saturday, so a Wednesday gives 3 and picks wednesday.jpg.
  code.Add("day = today.getDay();");
  code.Add("arday = new Array(\"sunday.jpg\", \"monday.jpg\", \"tuesday.jpg\",");
  code.Add("\"wednesday.jpg\", \"thursday.jpg\", \"friday.jpg\", \"saturday.jpg\");");
  code.Add("");
  code.Add("document.write(\"<img src='\" + arday[day] + \"'>\");");
  code.Add("//  End -->");
  code.Add("</script>");
}

namespace {

void addWeekDayImageToday(Listing& code) {
  code.Add("<!-- TWO STEPS TO INSTALL WEEK DAY IMAGE:");
  code.Add("");
  code.Add("  1.  Copy the coding into the BODY of your HTML document");
  code.Add("  2.  Copy the images from images folder of this program, or use your own");
  code.Add("      using the same naming scheme; pictures of another size than 240 x 90");
  code.Add("      pixels need their width and height below  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Paste this code into the BODY of your HTML document  -->");
  code.Add("");
  code.Add("<script>");
  code.Add("// The picture of the visitor's weekday, where this script stands: sunday.jpg on");
  code.Add("// Sundays, monday.jpg on Mondays and so on, beside the page.");
  code.Add("(function () {");
  code.Add(
      "  var days = [\"Sunday\", \"Monday\", \"Tuesday\", \"Wednesday\", \"Thursday\", "
      "\"Friday\",");
  code.Add("              \"Saturday\"];");
  code.Add("  var day = days[new Date().getDay()];");
  code.Add("  var picture = document.createElement(\"img\");");
  // The names are capitalised for the alternative text, so the file name is lowered: "Tuesday"
  // gives tuesday.jpg, which matters on servers that tell case apart.
  code.Add("  picture.src = day.toLowerCase() + \".jpg\";");
  code.Add("  picture.alt = \"Picture of the day: \" + day;");
  // A fixed size lets the browser keep the room before the picture has loaded.
  code.Add("  picture.width = 240;");
  code.Add("  picture.height = 90;");
  addWhereTheScriptStands(code, "picture");
  code.Add("})();");
  code.Add("</script>");
}

}  // namespace

void GenerateWeekDayImageToday(const Values&, Listing& code) {
  addWithPolicy(code, addWeekDayImageToday);
}
