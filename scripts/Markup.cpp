// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripts/Markup.h"

#include <QHash>
#include <QList>

#include <initializer_list>

namespace {

using Names = std::initializer_list<QLatin1StringView>;
using namespace Qt::Literals::StringLiterals;

bool isOneOf(QStringView name, Names names) {
  for (QLatin1StringView candidate : names)
    if (name == candidate) return true;
  return false;
}

// What the tokenizer takes for white space between the parts of a tag (CR is read as LF).
bool isSpace(QChar c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r';
}

bool isAsciiLetter(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

QChar asciiLower(QChar c) {
  return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c;
}

// Whether what follows a tag name at `at` ends it: white space, "/" or ">".
bool endsName(QStringView text, qsizetype at) {
  return at < text.size() && (isSpace(text[at]) || text[at] == u'/' || text[at] == u'>');
}

// Just after the first `what` at or after `from`, or -1 where there is none.
qsizetype after(QStringView text, qsizetype from, QStringView what) {
  const qsizetype found = text.indexOf(what, from);
  return found < 0 ? -1 : found + what.size();
}

struct Attribute {
  QString name;  // in lower case
  QStringView value;
};

// A tag as the tokenizer reads it, from the first letter of its name.
struct Tag {
  qsizetype end = -1;  // just after its ">"; -1 where the text ends inside it
  QString name;        // in ASCII lower case, as the parser compares names
  QStringView typedName;
  bool selfClosing = false;
  QList<Attribute> attributes;

  QStringView value(QLatin1StringView attribute) const {
    for (const Attribute& a : attributes)
      if (a.name == attribute) return a.value;
    return {};
  }
  bool has(QLatin1StringView attribute) const {
    for (const Attribute& a : attributes)
      if (a.name == attribute) return true;
    return false;
  }
};

// The tag name, attribute and self-closing states of the tokenizer.
Tag readTag(QStringView text, qsizetype nameStart) {
  enum State {
    Name,
    BeforeAttribute,
    AttributeName,
    AfterAttributeName,
    BeforeValue,
    DoubleQuoted,
    SingleQuoted,
    Unquoted,
    AfterQuoted,
    SelfClosing
  };
  Tag tag;
  State state = Name;
  qsizetype valueStart = 0;
  const auto startAttribute = [&](QChar c) {
    tag.attributes.append({QString(asciiLower(c)), {}});
    state = AttributeName;
  };
  const auto endValue = [&](qsizetype end) {
    tag.attributes.last().value = text.sliced(valueStart, end - valueStart);
  };
  for (qsizetype i = nameStart; i < text.size(); ++i) {
    const QChar c = text[i];
    const bool closes = c == u'>';
    switch (state) {
      case Name:
        if (isSpace(c) || c == u'/' || closes)
          tag.typedName = text.sliced(nameStart, i - nameStart);
        if (isSpace(c))
          state = BeforeAttribute;
        else if (c == u'/')
          state = SelfClosing;
        else if (!closes)
          tag.name += asciiLower(c);
        break;
      case BeforeAttribute:
        if (c == u'/' || closes)
          state = c == u'/' ? SelfClosing : state;
        else if (!isSpace(c))
          startAttribute(c);
        break;
      case AttributeName:
        if (c == u'=')
          state = BeforeValue;
        else if (c == u'/')
          state = SelfClosing;
        else if (isSpace(c))
          state = AfterAttributeName;
        else if (!closes)
          tag.attributes.last().name += asciiLower(c);
        break;
      case AfterAttributeName:
        if (c == u'=')
          state = BeforeValue;
        else if (c == u'/')
          state = SelfClosing;
        else if (!isSpace(c) && !closes)
          startAttribute(c);
        break;
      case BeforeValue:
        valueStart = i + 1;
        if (c == u'"')
          state = DoubleQuoted;
        else if (c == u'\'')
          state = SingleQuoted;
        else if (!isSpace(c) && !closes) {
          valueStart = i;
          state = Unquoted;
        }
        break;
      case DoubleQuoted:
      case SingleQuoted:
        if (c == (state == DoubleQuoted ? u'"' : u'\'')) {
          endValue(i);
          state = AfterQuoted;
        }
        break;
      case Unquoted:
        if (isSpace(c) || closes) endValue(i);
        if (isSpace(c)) state = BeforeAttribute;
        break;
      case AfterQuoted:
        if (c == u'/')
          state = SelfClosing;
        else if (!closes) {
          state = BeforeAttribute;
          if (!isSpace(c)) startAttribute(c);
        }
        break;
      case SelfClosing:
        if (closes)
          tag.selfClosing = true;
        else if (c != u'/') {
          state = BeforeAttribute;
          if (!isSpace(c)) startAttribute(c);
        }
        break;
    }
    // A ">" in a quoted value is part of the value; anywhere else it ends the tag.
    if (closes && state != DoubleQuoted && state != SingleQuoted) {
      tag.end = i + 1;
      return tag;
    }
  }
  return tag;
}

// The comment states, from just after "<!--": just after the comment's end, or -1.
qsizetype commentEnd(QStringView text, qsizetype from) {
  enum State { Start, StartDash, Comment, EndDash, End, EndBang };
  State state = Start;
  for (qsizetype i = from; i < text.size(); ++i) {
    const QChar c = text[i];
    switch (state) {
      case Start:
      case StartDash:
        if (c == u'>') return i + 1;  // "<!-->" and "<!--->" are whole comments
        state = c == u'-' ? (state == Start ? StartDash : End) : Comment;
        break;
      case Comment:
        if (c == u'-') state = EndDash;
        break;
      case EndDash:
        state = c == u'-' ? End : Comment;
        break;
      case End:
        if (c == u'>') return i + 1;
        if (c == u'!')
          state = EndBang;
        else if (c != u'-')
          state = Comment;
        break;
      case EndBang:
        if (c == u'>') return i + 1;
        state = c == u'-' ? EndDash : Comment;
        break;
    }
  }
  return -1;
}

// Where a script element's text ends, as the script data states read it from `from`.
struct ScriptText {
  qsizetype endTag = -1;        // the "<" of the "</script" that ends it; -1 where none does
  qsizetype doubleEscape = -1;  // where none does, and the text ends inside "<!--<script":
                                // the "<" of that "<script", which an end tag would not end
};

ScriptText readScriptText(QStringView text, qsizetype from) {
  enum State {
    Data,
    LessThan,
    EndTagOpen,
    EndTagName,
    EscapeStart,
    EscapeStartDash,
    Escaped,
    EscapedDash,
    EscapedDashDash,
    EscapedLessThan,
    EscapedEndTagOpen,
    EscapedEndTagName,
    DoubleEscapeStart,
    DoubleEscaped,
    DoubleEscapedDash,
    DoubleEscapedDashDash,
    DoubleEscapedLessThan,
    DoubleEscapeEnd
  };
  State state = Data;
  QString buffer;
  qsizetype lessThan = 0, doubleStart = -1;
  const auto isScript = [&] { return buffer == u"script"; };
  // "--i" reads the character again in the new state: the tokenizer's "reconsume".
  for (qsizetype i = from; i < text.size(); ++i) {
    const QChar c = text[i];
    const bool letter = isAsciiLetter(c);
    const bool ender = isSpace(c) || c == u'/' || c == u'>';
    switch (state) {
      case Data:
        if (c == u'<') state = LessThan, lessThan = i;
        break;
      case LessThan:
        if (c == u'/')
          state = EndTagOpen, buffer.clear();
        else if (c == u'!')
          state = EscapeStart;
        else
          state = Data, --i;
        break;
      case EndTagOpen:
      case EscapedEndTagOpen:
        state = letter ? State(state + 1) : (state == EndTagOpen ? Data : Escaped);
        --i;
        break;
      case EndTagName:
      case EscapedEndTagName:
        if (ender && isScript()) return {lessThan, -1};
        if (letter)
          buffer += asciiLower(c);
        else
          state = state == EndTagName ? Data : Escaped, --i;
        break;
      case EscapeStart:
        state = c == u'-' ? EscapeStartDash : Data;
        if (state == Data) --i;
        break;
      case EscapeStartDash:
        state = c == u'-' ? EscapedDashDash : Data;
        if (state == Data) --i;
        break;
      case Escaped:
      case EscapedDash:
      case EscapedDashDash:
        if (c == u'<')
          state = EscapedLessThan, lessThan = i;
        else if (c == u'-')
          state = state == Escaped ? EscapedDash : EscapedDashDash;
        else
          state = c == u'>' && state == EscapedDashDash ? Data : Escaped;
        break;
      case EscapedLessThan:
        if (c == u'/')
          state = EscapedEndTagOpen, buffer.clear();
        else if (letter)
          state = DoubleEscapeStart, buffer.clear(), doubleStart = lessThan, --i;
        else
          state = Escaped, --i;
        break;
      case DoubleEscapeStart:
      case DoubleEscapeEnd:
        if (ender)
          state = (state == DoubleEscapeStart) == isScript() ? DoubleEscaped : Escaped;
        else if (letter)
          buffer += asciiLower(c);
        else
          state = state == DoubleEscapeStart ? Escaped : DoubleEscaped, --i;
        break;
      case DoubleEscaped:
      case DoubleEscapedDash:
      case DoubleEscapedDashDash:
        if (c == u'<')
          state = DoubleEscapedLessThan;
        else if (c == u'-')
          state = state == DoubleEscaped ? DoubleEscapedDash : DoubleEscapedDashDash;
        else
          state = c == u'>' && state == DoubleEscapedDashDash ? Data : DoubleEscaped;
        break;
      case DoubleEscapedLessThan:
        if (c == u'/')
          state = DoubleEscapeEnd, buffer.clear();
        else
          state = DoubleEscaped, --i;
        break;
    }
  }
  const bool inDoubleEscape = state >= DoubleEscaped;
  return {-1, inDoubleEscape ? doubleStart : -1};
}

enum class Space { Html, Svg, MathMl };

// An element the text opened and has not closed.
struct Open {
  QString name;
  QStringView typedName;
  Space space = Space::Html;
  bool htmlInside = false;  // an HTML integration point: what it holds is HTML
  bool textInside = false;  // a MathML text integration point: its start tags are HTML
};

// The elements the tree builder reads as HTML although they stand in SVG or MathML.
bool isHtmlIntegrationPoint(const Tag& tag, Space space) {
  if (space == Space::Svg) return isOneOf(tag.name, {"foreignobject"_L1, "desc"_L1, "title"_L1});
  if (space != Space::MathMl || tag.name != u"annotation-xml") return false;
  const QStringView encoding = tag.value("encoding"_L1);
  return encoding.compare("text/html"_L1, Qt::CaseInsensitive) == 0 ||
         encoding.compare("application/xhtml+xml"_L1, Qt::CaseInsensitive) == 0;
}

// The start tags that leave SVG and MathML for HTML wherever they stand.
bool breaksOutOfForeignContent(const Tag& tag) {
  if (tag.name == u"font") return tag.has("color"_L1) || tag.has("face"_L1) || tag.has("size"_L1);
  return isOneOf(
      tag.name,
      {"b"_L1,      "big"_L1,    "blockquote"_L1, "body"_L1,    "br"_L1,    "center"_L1, "code"_L1,
       "dd"_L1,     "div"_L1,    "dl"_L1,         "dt"_L1,      "em"_L1,    "embed"_L1,  "h1"_L1,
       "h2"_L1,     "h3"_L1,     "h4"_L1,         "h5"_L1,      "h6"_L1,    "head"_L1,   "hr"_L1,
       "i"_L1,      "img"_L1,    "li"_L1,         "listing"_L1, "menu"_L1,  "meta"_L1,   "nobr"_L1,
       "ol"_L1,     "p"_L1,      "pre"_L1,        "ruby"_L1,    "s"_L1,     "small"_L1,  "span"_L1,
       "strong"_L1, "strike"_L1, "sub"_L1,        "sup"_L1,     "table"_L1, "tt"_L1,     "u"_L1,
       "ul"_L1,     "var"_L1});
}

bool isVoid(QStringView name) {
  return isOneOf(name,
                 {"area"_L1, "base"_L1, "basefont"_L1, "bgsound"_L1, "br"_L1, "col"_L1, "embed"_L1,
                  "frame"_L1, "hr"_L1, "image"_L1, "img"_L1, "input"_L1, "keygen"_L1, "link"_L1,
                  "meta"_L1, "param"_L1, "source"_L1, "track"_L1, "wbr"_L1});
}

// The elements whose text the tokenizer reads as text up to their own end tag.
enum class Content { Markup, RawText, ScriptData };

Content contentOf(QStringView name) {
  if (name == u"script") return Content::ScriptData;
  if (isOneOf(name, {"style"_L1, "xmp"_L1, "iframe"_L1, "noembed"_L1, "noframes"_L1, "title"_L1,
                     "textarea"_L1}))
    return Content::RawText;
  return Content::Markup;
}

// Elements that some browsers read as text up to their end tag, wherever it stands.
bool isReadAsText(QLatin1StringView element) {
  return element == "noscript"_L1 || contentOf(QString(element)) != Content::Markup;
}

// Start tags whose meaning reaches beyond the text wherever it stands.
bool reachesBeyond(QStringView name) {
  return isOneOf(name, {"html"_L1, "body"_L1, "frameset"_L1, "plaintext"_L1, "noscript"_L1});
}

// Start tags that end an open element of their own name (a link in a link ends the first).
bool endsItsOwnKind(QStringView name) {
  return isOneOf(name, {"a"_L1, "button"_L1, "dd"_L1, "dt"_L1, "form"_L1, "li"_L1, "nobr"_L1,
                        "option"_L1, "optgroup"_L1, "p"_L1, "select"_L1});
}

// Every "<" of `text` as "&lt;".
void appendAsText(QString& out, QStringView text) {
  for (QChar c : text) {
    if (c == u'<')
      out += "&lt;"_L1;
    else
      out += c;
  }
}

class Balancer {
 public:
  Balancer(QStringView text, QLatin1StringView enclosing) : text_(text), enclosing_(enclosing) {}

  QString run() {
    out_.reserve(text_.size() + 16);
    while (at_ < text_.size()) {
      const qsizetype lessThan = text_.indexOf(u'<', at_);
      if (lessThan < 0) {
        out_ += text_.sliced(at_);
        break;
      }
      out_ += text_.sliced(at_, lessThan - at_);
      at_ = lessThan;
      readMarkup();
    }
    while (!open_.isEmpty()) closeInnermost();
    return out_;
  }

 private:
  // The markup at the "<" at `at_`, from the data state.
  void readMarkup() {
    const qsizetype next = at_ + 1;
    if (next == text_.size()) return unfinished();
    const QChar c = text_[next];
    if (c == u'!') return readDeclaration();
    if (c == u'/') return readEndTag();
    if (isAsciiLetter(c)) return readStartTag();
    if (c == u'?') return keepOrUnfinished(after(text_, next, u">"));  // a bogus comment
    out_ += u'<';  // a "<" that starts nothing is text
    at_ = next;
  }

  void readDeclaration() {
    const QStringView rest = text_.sliced(at_ + 2);
    if (rest.startsWith(u"--")) return keepOrUnfinished(commentEnd(text_, at_ + 4));
    if (rest.startsWith(u"[CDATA[") && inForeignContent())
      return keepOrUnfinished(after(text_, at_ + 9, u"]]>"));
    // A doctype ends at its first ">" whatever it holds, and so does a bogus comment.
    keepOrUnfinished(after(text_, at_ + 2, u">"));
  }

  void readEndTag() {
    const qsizetype name = at_ + 2;
    if (name == text_.size()) return unfinished();
    if (text_[name] == u'>') return keep(name + 1);  // "</>", which the parser drops
    if (!isAsciiLetter(text_[name])) return keepOrUnfinished(after(text_, name, u">"));
    const Tag tag = readTag(text_, name);
    if (tag.end < 0) return unfinished();
    if (!openCount_.value(tag.name)) return writeAsText(tag.end);
    while (open_.last().name != tag.name) closeInnermost();
    keep(tag.end);
    pop();
  }

  void readStartTag() {
    const Tag tag = readTag(text_, at_ + 1);
    if (tag.end < 0) return unfinished();
    // A "<" in a tag's name is no name anyone means, and the escape of an enclosing end tag
    // inside it would rename the element, so that its end tag closed it no more.
    if (tag.name.contains(u'<')) return writeAsText(tag.end);
    // Inside an element read as text up to its end tag, no element of its name can be closed.
    if (tag.name == enclosing_ && isReadAsText(enclosing_)) return writeAsText(tag.end);
    // The parser closes what stands between such a tag and HTML; the text closes it itself.
    if (!isReadAsHtml(tag) && breaksOutOfForeignContent(tag))
      while (!isReadAsHtml(tag)) closeInnermost();
    if (isReadAsHtml(tag))
      readHtmlStartTag(tag);
    else
      readForeignStartTag(tag);
  }

  void readHtmlStartTag(const Tag& tag) {
    if (reachesBeyond(tag.name) || (tag.name == enclosing_ && endsItsOwnKind(tag.name)))
      return writeAsText(tag.end);
    keep(tag.end);
    if (isVoid(tag.name)) return;
    if (tag.name == u"svg" || tag.name == u"math") {
      if (!tag.selfClosing) push(tag, tag.name == u"svg" ? Space::Svg : Space::MathMl);
      return;
    }
    push(tag, Space::Html);
    const Content content = contentOf(tag.name);
    if (content == Content::RawText) readRawText();
    if (content == Content::ScriptData) readScriptData();
  }

  // In SVG and MathML a tag may close itself, and no element holds raw text.
  void readForeignStartTag(const Tag& tag) {
    const Space space = open_.last().space;
    keep(tag.end);
    if (!tag.selfClosing) push(tag, space);
  }

  // The text of a raw text element up to its own end tag, which closes it.
  void readRawText() {
    const QString& name = open_.last().name;
    for (qsizetype from = at_;;) {
      const qsizetype end = text_.indexOf(u"</", from);
      if (end < 0) break;
      from = end + 2;
      if (!text_.sliced(from).startsWith(name, Qt::CaseInsensitive)) continue;
      if (from + name.size() == text_.size()) break;  // the name at the very end of the text
      if (endsName(text_, from + name.size())) return closeRawText(end);
    }
    out_ += text_.sliced(at_);
    at_ = text_.size();
  }

  void readScriptData() {
    const ScriptText script = readScriptText(text_, at_);
    if (script.endTag >= 0) return closeRawText(script.endTag);
    const qsizetype textEnd = script.doubleEscape >= 0 ? script.doubleEscape : text_.size();
    out_ += text_.sliced(at_, textEnd - at_);
    at_ = textEnd;
    if (at_ < text_.size()) unfinished();
  }

  void closeRawText(qsizetype endTag) {
    out_ += text_.sliced(at_, endTag - at_);
    at_ = endTag;
    const Tag tag = readTag(text_, endTag + 2);
    if (tag.end < 0) return unfinished();
    keep(tag.end);
    pop();
  }

  // Whether the tree builder reads a start tag as HTML where the text stands now.
  bool isReadAsHtml(const Tag& tag) const {
    if (open_.isEmpty()) return true;
    const Open& current = open_.last();
    if (current.space == Space::Html || current.htmlInside) return true;
    if (current.textInside) return tag.name != u"mglyph" && tag.name != u"malignmark";
    return current.name == u"annotation-xml" && tag.name == u"svg";
  }

  bool inForeignContent() const { return !open_.isEmpty() && open_.last().space != Space::Html; }

  void push(const Tag& tag, Space space) {
    Open element{tag.name, tag.typedName, space};
    element.htmlInside = isHtmlIntegrationPoint(tag, space);
    element.textInside = space == Space::MathMl &&
                         isOneOf(tag.name, {"mi"_L1, "mo"_L1, "mn"_L1, "ms"_L1, "mtext"_L1});
    ++openCount_[tag.name];
    open_.append(element);
  }

  void pop() {
    --openCount_[open_.last().name];
    open_.removeLast();
  }

  void closeInnermost() {
    ((out_ += "</"_L1) += open_.last().typedName) += u'>';
    pop();
  }

  void keep(qsizetype end) {
    out_ += text_.sliced(at_, end - at_);
    at_ = end;
  }

  void writeAsText(qsizetype end) {
    appendAsText(out_, text_.sliced(at_, end - at_));
    at_ = end;
  }

  // What is unfinished at the end runs to the end, as the tokenizer reads it.
  void unfinished() { writeAsText(text_.size()); }

  void keepOrUnfinished(qsizetype end) { end < 0 ? unfinished() : keep(end); }

  QStringView text_;
  QLatin1StringView enclosing_;
  QString out_;
  qsizetype at_ = 0;
  QList<Open> open_;
  QHash<QString, int> openCount_;
};

// Every end tag of `element` as text, in attribute values and comments too.
QString withEndTagsAsText(const QString& markup, QLatin1StringView element) {
  QString out;
  out.reserve(markup.size());
  qsizetype from = 0;
  for (qsizetype at = markup.indexOf(u"</"); at >= 0; at = markup.indexOf(u"</", at + 1)) {
    const qsizetype afterName = at + 2 + element.size();
    if (!QStringView(markup).sliced(at + 2).startsWith(element, Qt::CaseInsensitive)) continue;
    if (afterName < markup.size() && !endsName(markup, afterName)) continue;
    out += QStringView(markup).sliced(from, at - from);
    out += "&lt;"_L1;
    from = at + 1;
  }
  out += QStringView(markup).sliced(from);
  return out;
}

}  // namespace

QString balancedMarkup(QStringView text, QLatin1StringView enclosing) {
  if (!text.contains(u'<')) return text.toString();
  const QString balanced = Balancer(text, enclosing).run();
  return isReadAsText(enclosing) ? withEndTagsAsText(balanced, enclosing) : balanced;
}
