// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Welcome Cookie: a greeting with the time of the visitor's last visit, kept in a cookie.

#include "scripts/JavaCode.h"
#include "scripts/Placing.h"

// Writes a snippet that greets the visitor with the time of the last visit, read from the cookie
// nfti_date, and then stores the present time for the next one. In both forms the old value is
// read before the new one replaces it, and a missing cookie means a first visit. The classic form
// works on document.cookie alone and rearranges the date as text. The present form prefers the
// asynchronous cookieStore, falls back to document.cookie, and handles the moment as a Date.
void GenerateWelcomeCookie(const Values&, Listing& code) {
  code.Add("<!-- ONE STEP TO INSTALL WELCOME COOKIE:");
  code.Add("");
  code.Add("   1. Copy the coding into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<script language=\"javascript\">");
  code.Add("<!--");
  // The call may stand before the functions because a script's function declarations are hoisted.
  code.Add("readCookie();");
  code.Add("");
  code.Add("function readCookie() {");
  code.Add("     if (document.cookie == \"\") {");
  code.Add("        writeCookie();");
  code.Add("        alertMessage();");
  code.Add("     } else {");
  code.Add("        var the_cookie = document.cookie;");
  code.Add("        the_cookie = unescape(the_cookie);");
  code.Add("        the_cookie_split = the_cookie.split(\";\");");
  code.Add("        for (loop = 0; loop < the_cookie_split.length; loop++) {");
  code.Add("                var part_of_split = the_cookie_split[loop];");
  // Pieces after the first start with a blank, so the name is looked for anywhere in the piece.
  // The break leaves part_of_split and find_name at the match, and both are read after the loop,
  // since var belongs to the whole function.
  code.Add("                var find_name = part_of_split.indexOf(\"nfti_date\");");
  code.Add("                if (find_name != -1) {");
  code.Add("                        break;");
  code.Add("                } // Close if");
  code.Add("        } // Close for");
  code.Add("        if (find_name == -1) {");
  code.Add("                writeCookie();");
  code.Add("        } else {");
  code.Add("                var date_split = part_of_split.split(\"=\");");
  code.Add("                var last = date_split[1];");
  code.Add("                last = fixTheDate(last);");
  code.Add("                alert(\"Welcome, Your last visit was on: \" + last);");
  code.Add("                writeCookie();");
  code.Add("        } // Close if (find_name==-1)");
  code.Add("      }");
  code.Add("} // Close function readCookie()");
  code.Add("");
  code.Add("function writeCookie() {");
  code.Add("     var today = new Date();");
  // The cookie lives a year from each visit, so returning visitors are recognised.
  code.Add("     var the_date = new Date(today.getTime() + 365 * 24 * 60 * 60 * 1000);");
  code.Add("     var the_cookie_date = the_date.toGMTString();");
  // escape turns the date into text and encodes its blanks and colons, which readCookie undoes
  // with unescape.
  code.Add("     var the_cookie = \"nfti_date=\" + escape(today);");
  code.Add("     var the_cookie = the_cookie + \";expires=\" + the_cookie_date;");
  code.Add("     document.cookie = the_cookie;");
  code.Add("}");
  code.Add("");
  code.Add("function alertMessage(){");
  code.Add("     alert(\"Welcome, This is your first visit here.\");");
  code.Add("}");
  code.Add("");
  code.Add("function fixTheDate(date) {");
  // Today's browsers write the year as the fourth field ("Tue Dec 22 2026 03:22:40 GMT+0000
  // (...)"); it moves behind the time zone, where older browsers wrote it, so both read alike.
  code.Add(
      "     var split = date.replace(/^(\\S+ \\S+ \\S+) (\\d+) (\\S+) (\\S+).*$/, \"$1 $3 $4 "
      "$2\").split(\" \");");
  // After the move the fields of the example are Tue, Dec, 22, 03:22:40, GMT+0000 and 2026, so
  // field 3 is the time and field 5 the year.
  code.Add("     var fix_the_time = split[3].split(\":\");");
  code.Add("     var hours = fix_the_time[0];");
  code.Add("     if (hours >= 12) {");
  code.Add("        var ampm = \"PM\";");
  code.Add("     } else {");
  code.Add("        var ampm = \"AM\";");
  code.Add("     }");
  // The comparison and the subtraction turn the text into a number: "15" becomes 3 PM, while "12"
  // stays 12 PM.
  code.Add("     if (hours > 12) {");
  code.Add("        hours = hours - 12;");
  code.Add("     }");
  code.Add("     var new_time = hours + \":\" + fix_the_time[1] + \" \" + ampm;");
  // The example comes out as "Tue Dec, 22 at 03:22 AM, 2026".
  code.Add(
      "     var new_date = split[0] + \" \" + split[1] + \", \" + split[2] + \" at \" + "
      "new_time + \", \" + split[5];");
  code.Add("     return new_date;");
  code.Add("}");
  code.Add("//-->");
  code.Add("</script>");
}

namespace {

void addWelcomeCookieToday(Listing& code) {
  code.Add("<!-- ONE STEP TO INSTALL WELCOME COOKIE:");
  code.Add("");
  code.Add("   1. Copy the coding into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Paste this code into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<script>");
  code.Add("// A greeting with the date and time of the visitor's last visit, kept in the cookie");
  code.Add("// nfti_date for a year from each visit; the first visit is greeted as such. The");
  code.Add("// cookie is kept by cookieStore where the browser has it, else by document.cookie.");
  code.Add("(function () {");
  code.Add("  var name = \"nfti_date\";");
  code.Add("  var now = new Date();");
  code.Add("  var expires = new Date(now.getTime() + 365 * 24 * 60 * 60 * 1000);");
  // The ISO form is in UTC, so the moment stays right if the visitor's time zone changes before
  // the next visit.
  code.Add("  var value = encodeURIComponent(now.toISOString());");
  code.Add("  function fromDocument() {");
  code.Add("    var found = document.cookie.split(\"; \").filter(function (cookie) {");
  // The match must be at the start and include "=", so a cookie whose name merely contains this
  // one is passed over. With no match, [0] is undefined and so is the result.
  code.Add("      return cookie.indexOf(name + \"=\") === 0;");
  code.Add("    })[0];");
  code.Add("    return found && found.slice(name.length + 1);");
  code.Add("  }");
  code.Add("  function toDocument() {");
  code.Add("    document.cookie = name + \"=\" + value + \"; expires=\" + expires.toUTCString() +");
  code.Add("      \"; path=/; SameSite=Lax\";");
  code.Add("  }");
  code.Add("  function toStore() {");
  // set returns a promise, so a refusal arrives later, and catch then writes the same value
  // through document.cookie. The store takes the expiry in milliseconds, where document.cookie
  // takes a date's text.
  code.Add("    window.cookieStore.set({ name: name, value: value, expires: expires.getTime(),");
  code.Add("                             sameSite: \"lax\" }).catch(toDocument);");
  code.Add("  }");
  code.Add("  // \"Tue Dec 22 2026 at 3:22 AM\"");
  code.Add("  function shown(date) {");
  code.Add("    var hours = date.getHours();");
  code.Add("    var minutes = (date.getMinutes() < 10 ? \"0\" : \"\") + date.getMinutes();");
  // The first four fields of the date's text are weekday, month, day and year.
  code.Add("    return date.toString().split(\" \").slice(0, 4).join(\" \") + \" at \" +");
  // Hour 0 gives 12 AM, 12 gives 12 PM and 15 gives 3 PM, as a remainder of 0 falls through to 12.
  code.Add("      (hours % 12 || 12) + \":\" + minutes + (hours < 12 ? \" AM\" : \" PM\");");
  code.Add("  }");
  code.Add("  // The last visit's moment, also as the classic form kept it (escape of its date).");
  code.Add("  function greet(kept, write) {");
  code.Add("    var last = null;");
  code.Add("    try {");
  // decodeURIComponent throws on a malformed escape, which the catch handles; text that is no date
  // gives an invalid Date instead, which the isNaN test below handles.
  code.Add("      last = kept ? new Date(decodeURIComponent(kept)) : null;");
  code.Add("    } catch {");
  code.Add("      last = null;  // not a moment this script or the classic form wrote");
  code.Add("    }");
  // The new cookie is written before the alert, which holds the script until it is closed; last
  // already has the old moment.
  code.Add("    write();");
  code.Add("    if (last && !isNaN(last.getTime()))");
  code.Add("      window.alert(\"Welcome, Your last visit was on: \" + shown(last));");
  code.Add("    else window.alert(\"Welcome, This is your first visit here.\");");
  code.Add("  }");
  code.Add("  if (window.cookieStore) {");
  // get yields null where the cookie is missing, so greet sees a first visit. The second function
  // runs only if get itself fails, not if greet throws, so the visitor is not greeted twice.
  code.Add("    window.cookieStore.get(name).then(function (cookie) {");
  code.Add("      greet(cookie && cookie.value, toStore);");
  code.Add("    }, function () {");
  code.Add("      greet(fromDocument(), toDocument);");
  code.Add("    });");
  code.Add("  } else {");
  code.Add("    greet(fromDocument(), toDocument);");
  code.Add("  }");
  code.Add("})();");
  code.Add("</script>");
}

}  // namespace

void GenerateWelcomeCookieToday(const Values&, Listing& code) {
  addWithPolicy(code, addWelcomeCookieToday);
}
