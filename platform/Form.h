// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A top-level window with a caption, a fixed client size, a border style, a background colour and
// a font, centred on the desktop when first shown. Its controls are placed at pixel positions by
// the subclass. In a sizeable form a control may be anchored: it then follows the form's edges
// as the form is resized; others keep their places. In a right-to-left application (or form) every
// control stands at the mirror of its place within its parent, its anchors swapped.

#include <QHash>
#include <QWidget>

#include "platform/Accessibility.h"
#include "platform/Controls.h"

namespace platform {

class Form : public QWidget, public AccessibleControl {
 public:
  enum class Border {
    None,      // no caption bar, frame or border icons
    Single,    // fixed size, system menu and minimize, no maximize
    Sizeable,  // resizable, system menu, minimize and maximize
  };

  Form(const QString& caption, int clientWidth, int clientHeight, Border border,
       const QColor& background, const QFont& font);

  Event OnActivate;
  Event OnClose;

  // Shows the window and returns once it is on the screen and painted, or after a second at
  // most; meanwhile the user's input waits. For a window that must appear before the program
  // goes on with slower work.
  void showPainted();

  // The edges of the form that a control keeps its distance to. Anchored to both edges of an
  // axis it stretches with the form; to neither, it stays centred on that axis.
  enum Anchor { Left = 1, Top = 2, Right = 4, Bottom = 8 };
  // Anchors the control as it stands now, at the form's designed size.
  void anchor(QWidget* control, int anchors);

  // Classic form scaling, once its controls are placed: the form, its controls and those of its
  // panels grow by the layout scale (the font's measure against the one the layout was drawn
  // for), keeping their proportions, and further where a text (a longer translation, a wider
  // word) would still be cut. Nothing moves where every text fits at the font drawn for.
  void scaleToFont();
  // A length or position of the design, as it stands in the scaled form.
  int scaled(int designed) const;
  // Moves a placed control to another place of the design: a label sized to its text that was
  // given another text takes that text's size there (mirrored, its right edge there instead).
  // Given the text it stands for (the English one of a translation), a label sized to its text
  // ends where that text would end from there, whatever its own text's length.
  void moveTo(QWidget* control, QPoint designed, const QString& standsFor = {});

  // A window, which Qt's default for a widget without a parent does not say.
  QAccessibleInterface* describeToScreenReaders() override;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // A control the form places: where the design puts it, and the edges it follows.
  struct Placed {
    QWidget* control;
    QRect designed;
    int anchors;
    QString standsFor;
  };
  QSize designedSize_;
  double scale_ = 1;
  bool sizeable_ = false;
  QHash<QWidget*, int> anchors_;
  QHash<QWidget*, QString> standsFor_;
  QList<Placed> placed_;
  bool relayoutPosted_ = false;
  void placeAll(QSize growth, bool mirroring);
  void place(const Placed& placed, QSize growth, bool mirroring);
  void postRelayout();
  bool centred_ = false;
  QColor background_;
  void applyBackground();
};

// The controls a form places: its own and those of its panels; controls made of parts lay out
// their parts themselves.
QWidgetList placedControls(QWidget* form);

}  // namespace platform
