// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CodeView.h"

#include <Qsci/qscilexerhtml.h>

#include "platform/Contrast.h"

namespace platform {

CodeView::CodeView(QWidget* parent, Bounds bounds, const QFont& font) : TextView(parent, bounds) {
  // Code reads left to right in every language: the view is laid out so (its scroll bar on the
  // right) even where the application runs right to left.
  setLayoutDirection(Qt::LeftToRight);
  setWrapMode(WrapNone);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The horizontal scroll bar reaches as far as the longest line shown so far.
  SendScintilla(SCI_SETSCROLLWIDTH, 1UL);
  SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1UL);
  // Scintilla takes one family and sizes in points: the window's font as Qt resolved it, the
  // family it found installed and, for the pixels it was given, the points that make them.
  const QFontInfo resolved(font);
  QFont text(resolved.family());
  text.setPointSizeF(resolved.pointSizeF());
  setFont(text);
  lexer_ = new QsciLexerHTML(this);
  lexer_->setDefaultFont(text);
  lexer_->setFont(text, -1);
  setLexer(lexer_);
  colour();
}

void CodeView::documentReplaced() {
  // The lexer is set for the document.
  setLexer(lexer_);
  colour();
}

void CodeView::colour() {
  if (!lexer_) return TextView::colour();  // a palette that changes while the view is made
  const QColor paper = palette().color(QPalette::Base);
  const QColor ink = palette().color(QPalette::Text);
  lexer_->setDefaultPaper(paper);
  lexer_->setDefaultColor(ink);
  lexer_->setPaper(paper, -1);
  for (int style = 0; style <= QsciScintillaBase::STYLE_MAX; ++style)
    if (!lexer_->description(style).isEmpty())
      lexer_->setColor(readableOn(lexer_->defaultColor(style), paper), style);
  TextView::colour();
}

}  // namespace platform
