// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An editable view of HTML with embedded JavaScript, in colour: no wrapping, both scroll bars.

#include "platform/TextView.h"

class QsciLexerHTML;

namespace platform {

class CodeView : public TextView {
 public:
  CodeView(QWidget* parent, Bounds bounds, const QFont& font);

 protected:
  // The lexer's colours, of good contrast on the paper, in the window's palette.
  void colour() override;
  void documentReplaced() override;

 private:
  QsciLexerHTML* lexer_ = nullptr;
};

}  // namespace platform
