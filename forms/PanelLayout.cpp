// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/PanelLayout.h"

#include <algorithm>

#include "scripts/JavaCode.h"

namespace {

using L = QLatin1StringView;

// Each script's panel, in the catalogue's order; its texts are translated where the panel is
// built.
const QList<PanelLayout>& layouts() {
  // clang-format off
  static const QList<PanelLayout> table = {
      {L("dynamic-title-bar"),
       QT_TRANSLATE_NOOP("Panels",
       "Displays changing text in a multi-message display in the browser title bar. Upto 4 "
       "messages may be used, and a moving, attention-getting slide box draws there attention. "),
       49,
       {{L("message-1"), {16, 136, 153, 21},
         //: The caption above the four message boxes.
         QT_TRANSLATE_NOOP("Panels", "Messages"), {16, 120}},
        {L("message-2"), {16, 168, 153, 21}, {}, {}},
        {L("message-3"), {192, 136, 153, 21}, {}, {}},
        {L("message-4"), {192, 168, 153, 21}, {}, {}},
        {L("speed"), {192, 92, 57, 22},
         QT_TRANSLATE_NOOP("Panels", "Speed ( higher = slower )"), {64, 96}}},
       {}},
      {L("week-day-image"),
       QT_TRANSLATE_NOOP("Panels",
       "Displays a new image every day of the week. For example, it displays monday.jpg on "
       "Monday, tuesday.jpg on Tuesday, etc. You can also change what image is shown each day. "
       "Easy! "),
       65,
       {},
       {{QT_TRANSLATE_NOOP("Panels",
         "Images MUST be stored in the same folder as the html page. You can find some example "
         "images in the images folder of this program. You can change these to what ever you "
         "like, as long as they are named the same as the exmaple ones"),
         {16, 104, 337, 81}, true}},
       true, true},
      {L("date-and-time-stamp"),
       QT_TRANSLATE_NOOP("Panels",
       "With this script, you can have the date and time the page was loaded 'stamped' to the "
       "page. This would make a wonderful header or footer for any web page"),
       57,
       {{L("date-font"), {104, 104, 129, 21},
         QT_TRANSLATE_NOOP("Panels", "Font for date"), {32, 108}},
        {L("time-font"), {104, 136, 129, 21},
         QT_TRANSLATE_NOOP("Panels", "Font for time"), {32, 140}},
        {L("date-size"), {280, 104, 41, 22},
         //: The caption of a font's size in points, beside the font's name.
         QT_TRANSLATE_NOOP("Panels", "Size"), {248, 108}},
        {L("time-size"), {280, 136, 41, 22}, QT_TRANSLATE_NOOP("Panels", "Size"), {248, 140}}},
       {}},
      {L("no-right-click"),
       QT_TRANSLATE_NOOP("Panels",
       "Ever wanted to prevent users from \"borrowing\" images from your site through "
       "right-clicking them and \"save image as...\" or right-clicking the page and viewing your "
       "page source? This script will disable the right click on your page! However, this script "
       "is NOT fool-proof !! "),
       81,
       {{L("message"), {24, 152, 321, 21},
         QT_TRANSLATE_NOOP("Panels", "Text to display on right click"), {16, 136}}},
       {}, false, false, 272},
      {L("expanding-window"),
       QT_TRANSLATE_NOOP("Panels",
       "Opens a small window then expands it vertically and horizontally to fill the screen with "
       "the new web page. Netscape users will not get any errors, the window simply opens the new "
       "page normally."),
       73,
       {{L("url"), {16, 120, 161, 21}, QT_TRANSLATE_NOOP("Panels", "URL of Link"), {16, 104}},
        {L("link-text"), {192, 120, 161, 21},
         QT_TRANSLATE_NOOP("Panels", "Text for link"), {192, 104}}},
       {}, false, false, 224},
      {L("random-page"),
       QT_TRANSLATE_NOOP("Panels",
       "An easy way to instantly send the visitor to a random HTML page. Just enter the random "
       "pages you want to use, and you're done! When they open the page with this script - they "
       "will get redirected them to a random link"),
       65,
       {{L("addresses"), {24, 104, 321, 65},
         QT_TRANSLATE_NOOP("Panels", "Type each URL on new line"), {112, 176}}},
       {}},
      {L("browser-information"),
       QT_TRANSLATE_NOOP("Panels",
       "If your visitors are not quite sure the details of the browser they are using, you can "
       "show them with this neat little script. The script will produce a table that shows the "
       "browser name, version, platform name, and whether Java is enabled ."),
       89,
       {},
       {}},
      {L("referrer"),
       QT_TRANSLATE_NOOP("Panels",
       "This script will show where the visitor came from. It could then be modifyed to, send you "
       "an email or log it to a txt file on the server for your records. Or just to show the user "
       "where they came from last."),
       65,
       {},
       {{QT_TRANSLATE_NOOP("Panels",
         "The referrer info is only printed out when you follow a link to the page with this "
         "script on it! There for a preview wont work"),
         {16, 144, 209, 39}, false}}},
      {L("write-and-slide"),
       QT_TRANSLATE_NOOP("Panels",
       "This statusbar scroller scrolls the entire out and then quickly slides out left."),
       33,
       {{L("text"), {32, 112, 305, 21}, QT_TRANSLATE_NOOP("Panels", "Text to slide"), {24, 96}}},
       {}},
      {L("confirm-entry"),
       QT_TRANSLATE_NOOP("Panels",
       "This script asks if you want continue. Either you click \"Ok\" and you proceed or you "
       "click \"Cancel\" and you stay on the page you came from. This could also be used for "
       "downloads."),
       65,
       {{L("question"), {32, 136, 305, 21},
         QT_TRANSLATE_NOOP("Panels", "Message box to say?"), {24, 120}}},
       {}},
      {L("welcome-cookie"),
       QT_TRANSLATE_NOOP("Panels",
       "Using this code you can make a cookie display a welcoming message to the user showing the "
       "date and time of their last visit."),
       49,
       {},
       {}},
      {L("marquee"),
       QT_TRANSLATE_NOOP("Panels",
       "This JavaScript scrolls information back and forth across a page - the message appears to "
       "float back and forth! If you don't have Internet Explorer, it'll just show the message on "
       "the screen."),
       73,
       {{L("message"), {24, 128, 273, 21}, QT_TRANSLATE_NOOP("Panels", "Message Text"), {16, 112}},
        {L("font-size"), {312, 128, 41, 22},
         //: The caption of the marquee's font size in points.
         QT_TRANSLATE_NOOP("Panels", "Font Size"), {312, 112}}},
       {}, false, false, 232},
  };
  // clang-format on
  return table;
}

// How high a value's control is.
int controlHeight(ValueKind kind) {
  // These heights match the controls in the table above: 65 for the address list, 22 for numbers,
  // 21 for one-line boxes. A panel built by stacked() therefore has controls of the same size as
  // one laid out by hand, and a height changed here has to be changed in the table's rows as well.
  switch (kind) {
    case ValueKind::Lines:
      return 65;
    case ValueKind::Number:
      return 22;
    // Text, Link and Font end up here, since each is shown in a box one line high. A new kind
    // would silently get 21 too, so one with a taller control needs its own case.
    default:
      return 21;
  }
}

// The values one under the other, each under its caption, from where a description would end.
PanelLayout stacked(const ScriptEntry& entry) {
  // The null description becomes an empty text when the panel is built, and its height of 0 leaves
  // the room to the values. The script id can stay empty because addPanel names the panel from the
  // entry, not from the layout. Members after the notes keep their defaults, as they do in the
  // table's rows that end there.
  PanelLayout layout{L(), nullptr, 0, {}, {}};
  // Counted from the top of the panel, below the heading and the compatibility label, which both
  // start within its first 10 pixels.
  int top = 40;
  for (const ScriptValue& value : entry.values) {
    const int height = controlHeight(value.kind);
    // The null caption together with the final true makes addValues take the caption from the
    // catalogue; with neither, it would create no label and only name the control for screen
    // readers. Places are appended in the order of the entry's values, which also becomes their
    // tab order, and none is skipped, because addValues asserts that every value has a place.
    // Starting at 16 with a width of 337, a control ends at 353 and leaves the same margin of 16
    // on the right of the 369 wide panel.
    layout.values.append({value.id, {16, top + 16, 337, height}, nullptr, {16, top}, true});
    // 16 for the caption, then the control, then a gap of 8. Three text values have their captions
    // at 40, 85 and 130, and the last control ends at 167, above the buttons that start at 200.
    // Nothing here checks for that limit: a fourth text value would reach down to 212.
    top += 16 + height + 8;
  }
  return layout;
}

}  // namespace

// Returns a layout of its own for each call: a copy of the script's row, or a stacked one made
// afresh. A script without a row still gets a working panel, but with no description or notes. The
// main window asks for the layout when it builds a panel and again when a check box click puts the
// compatibility label back in its classic place, so the same entry must give the same layout both
// times.
PanelLayout LayoutOf(const ScriptEntry& entry) {
  const QString id = ScriptId(entry);
  const QList<PanelLayout>& table = layouts();
  // The ids are compared exactly, case included, so a misspelt id in the table raises no error and
  // its script just falls back to the stacked layout. If two rows had the same id, the first would
  // win.
  const auto row = std::find_if(table.begin(), table.end(),
                                [&](const PanelLayout& layout) { return layout.scriptId == id; });
  return row == table.end() ? stacked(entry) : *row;
}
