#pragma once
// A top-level window with a caption, a fixed client size, a border style, a background colour and
// a font, centred on the desktop when first shown. Its controls are placed at pixel positions by
// the subclass; the form never lays them out.

#include <QWidget>

#include "platform/Controls.h"

namespace platform {

class Form : public QWidget {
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

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool centred_ = false;
};

}  // namespace platform
