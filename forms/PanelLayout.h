// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each script's panel shows besides what every panel has: its description, where each of
// its values stands and with which caption, and its fixed notes. The catalogue (scripts/JavaCode)
// holds the titles, the values and their kinds; this table only places them, keyed by the
// script's id and the values' ids. A script that has no row here gets its values stacked one
// under the other, each under its caption. The table's texts are English, marked for translation
// in the context "Panels"; the panel shows them translated.

#include <QLatin1StringView>
#include <QList>
#include <QPoint>

#include "platform/Controls.h"

struct ScriptEntry;

// Where one value's control stands on the panel, and the label that tells what it holds. A
// value without a caption is named by the catalogue's caption alone.
struct ValuePlace {
  QLatin1StringView valueId;
  platform::Bounds bounds;
  const char* caption;  // null for none
  QPoint captionAt;
  // The label shows the catalogue's caption of the value instead (a script with no row).
  bool catalogueCaption = false;
};

// Fixed text on a panel that belongs to no value.
struct PanelNote {
  const char* text;
  platform::Bounds bounds;
  bool descriptionFont;  // the description's larger font, else the window's
};

struct PanelLayout {
  QLatin1StringView scriptId;
  const char* description;  // null for none
  int descriptionHeight;
  // The values' controls in their tab order, which may differ from the catalogue's order.
  QList<ValuePlace> values;
  QList<PanelNote> notes;
  // Generate Code before Preview in the tab order.
  bool generateFirst = false;
  // The heading shows the title followed by a blank.
  bool headingEndsInBlank = false;
  // Where the classic form's compatibility label starts, so that it ends near the panel's right
  // edge.
  int compatibilityLeft = 288;
};

// The script's panel: its row of the table, or values stacked one under the other.
PanelLayout LayoutOf(const ScriptEntry& entry);
