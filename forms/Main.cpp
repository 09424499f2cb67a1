// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Main.h"

#include <QDir>
#include <QFileInfo>

#include "forms/PanelLayout.h"
#include "forms/source.h"
#include "platform/Application.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Fonts.h"
#include "platform/Jpeg.h"
#include "platform/Shell.h"
#include "scripts/JavaCode.h"
#include "scripts/Listing.h"
#include "scripts/TypedValues.h"

using namespace platform;

// The main window, null until main() creates it. Its constructor builds one panel for each of the
// twelve scripts in the catalogue, and the combo box at the top chooses which is shown. Generate
// Code and Preview both read the panel's inputs in the catalogue's order and run the script's
// generator into the listing of Form3, so neither may run before Form3 exists. Generate Code then
// shows that window; Preview writes the listing to a file and opens it in a browser.
TForm2* Form2 = nullptr;

namespace {

// A title, compatibility label or caption of the catalogue, in the user's language.
QString shown(const QString& catalogueText) {
  return QCoreApplication::translate("Catalogue", catalogueText.toUtf8().constData());
}

// A description, note or caption of a panel's layout, in the user's language.
QString shownOnPanel(const char* layoutText) {
  return layoutText ? QCoreApplication::translate("Panels", layoutText) : QString();
}

// A function rather than a plain global: the font is made on the first call, when the application
// object exists, and shared from then on.
const QFont& normalFont() {
  static const QFont font = windowFont(11);
  return font;
}

// Puts a generator's lines into the Source Code window's listing.
class IntoListing final : public Listing {
 public:
  // Keeps a reference, so the Strings must outlive this object; generate() uses it as a local for
  // one run.
  explicit IntoListing(Strings& lines) : lines_(lines) {}

 protected:
  void addLine(QStringView line) override { lines_.Add(line); }
  void addUtf8Line(QByteArrayView line) override { lines_.AddUtf8(line); }
  void addAsciiLine(std::initializer_list<QByteArrayView> pieces) override {
    lines_.AddAscii(pieces);
  }

 private:
  Strings& lines_;
};

// Where each panel's check box stands: centred between Preview and Generate Code.
constexpr Bounds checkBoxBounds = {123, 204, 126, 17};

// A panel's check box for today's forms. Screen readers read its one sentence; the tooltip tells
// the rest to whoever points at it.
CheckBox* todayBox(Panel* panel) {
  auto* box = new CheckBox(panel, QCoreApplication::translate("TForm2", "For today's browsers"),
                           checkBoxBounds);
  box->setObjectName(QStringLiteral("todaysBrowsers"));
  nameControl(box, box->text());
  box->setAccessibleDescription(QCoreApplication::translate(
      "TForm2", "Generate Code and Preview give the form that today's browsers run."));
  box->setToolTip(QCoreApplication::translate(
      "TForm2",
      "Generate Code and Preview give every script in a form that today's browsers run as its "
      "panel describes, also on a site whose policy runs only the scripts it names by their "
      "hashes."));
  return box;
}

// The compatibility label of every panel while today's forms are chosen.
constexpr struct {
  const char* source;
  const char* comment;
} todaysBrowsersText = QT_TRANSLATE_NOOP3("TForm2", "Today's browsers",
                                          "where the scripts work, in place of \"All Browsers\"");

QString todaysBrowsersLabel() {
  return QCoreApplication::translate("TForm2", todaysBrowsersText.source,
                                     todaysBrowsersText.comment);
}

// Where the compatibility label starts while today's forms are chosen, and its top on every
// panel.
constexpr int todaysBrowsersLeft = 262;
constexpr int compatibilityTop = 10;

// Copies the files of the folder (but no preview of the name) into the private folder, each
// where the copy is missing or differs, so a preview there finds what it finds beside the
// program.
void copyNeighbours(const QString& source, const PrivateFolder& folder, const QString& preview) {
  for (const QFileInfo& file : QDir(source).entryInfoList(QDir::Files)) {
    if (PreviewFiles::isPreview(file.fileName(), preview)) continue;
    QFile original(file.filePath());
    if (!original.open(QIODevice::ReadOnly)) continue;  // what cannot be read is not copied
    const QByteArray bytes = original.readAll();
    if (folder.readFile(file.fileName()) != bytes) folder.writeFile(file.fileName(), bytes);
  }
}

// Where an installed program's files are shared data: share/snippetron-ii/ beside the lib/ folder
// that holds the program; empty for a program run where it was built, whose files lie beside it.
QString installedDataFolder() {
  // programFolder() ends in a slash. From /usr/lib/snippetron-ii/ the two steps up lead to /usr,
  // and cleanPath() reduces the result to /usr/share/snippetron-ii, without a slash at its end;
  // previewFolder() adds one.
  const QString shared = QDir::cleanPath(programFolder() + QStringLiteral("../../share/") +
                                         QLatin1String(PACKAGE_NAME));
  return QFileInfo(shared + QStringLiteral("/images")).isDir() ? shared : QString();
}

}  // namespace

const TForm2::ScriptControls& TForm2::controlsOf(const ScriptEntry& entry) const {
  return controls_[entry.position];
}

TForm2::TForm2(std::span<const ScriptEntry> catalogue)
    : Form(Application::title(), 386, 290, Border::Single, QColor(192, 192, 192), normalFont()),
      catalogue_(catalogue) {
  panelFrame = new Bevel(this, Bevel::Shape::Box, Bevel::Style::Lowered, {0, 40, 385, 249});
  banner = new Image(this, ":/banner.jpg", 0, 0);
  bannerLine = new Bevel(this, Bevel::Shape::TopLine, Bevel::Style::Raised, {8, 33, 369, 7});
  // The chooser comes second in the tab order, after the first panel.
  for (const ScriptEntry& entry : catalogue_) {
    controls_.append(addPanel(entry, LayoutOf(entry)));
    if (entry.position == 0) addChooser();
  }
  for (const ScriptControls& controls : controls_)
    controls.panel->setVisible(controls.panel == controls_.first().panel);
  bindButtons();
  scaleToFont();
  Scripts->OnChange = [this] { ScriptsChange(); };
  OnActivate = [this] { FormActivate(); };
  OnClose = [this] { FormClose(); };
}

void TForm2::addChooser() {
  Scripts = new ComboBox(this, shown(catalogue_.front().title), {248, 8, 137, 21});
  Scripts->setObjectName(QStringLiteral("scripts"));
  QStringList titles;
  for (const ScriptEntry& entry : catalogue_) titles << shown(entry.title);
  Scripts->setItems(titles);
  Scripts->setMaxVisibleItems(titles.size());
  nameControl(Scripts, tr("Script", "what a screen reader calls the chooser of scripts"));
}

TForm2::ScriptControls TForm2::addPanel(const ScriptEntry& entry, const PanelLayout& layout) {
  Panel* panel = new Panel(this, {8, 48, 369, 233});
  panel->setObjectName(ScriptId(entry));
  const QString title = shown(entry.title);
  nameControl(panel, title);
  const QString heading = layout.headingEndsInBlank ? title + ' ' : title;
  ScriptControls controls{panel,
                          new Label(panel, heading, 8, 8, windowFont(13, true)),
                          new Label(panel, shown(entry.compatibility), layout.compatibilityLeft,
                                    compatibilityTop, windowFont(11, false, true)),
                          new Label(panel, shownOnPanel(layout.description),
                                    {16, 32, 337, layout.descriptionHeight}, windowFont(13)),
                          nullptr,
                          nullptr,
                          nullptr,
                          {}};

  // A translation of the compatibility label ends where the English text does.
  moveTo(controls.compatibilityLabel, {layout.compatibilityLeft, compatibilityTop},
         entry.compatibility);

  // The check box stands between the two buttons, on the screen and in the tab order.
  auto addPreview = [&] {
    controls.previewButton = new Button(panel, tr("Preview"), {16, 200, 83, 25});
    controls.previewButton->setObjectName(QStringLiteral("preview"));
  };
  auto addGenerate = [&] {
    controls.generateButton = new Button(panel, tr("Generate Code"), {272, 200, 83, 25});
    controls.generateButton->setObjectName(QStringLiteral("generateCode"));
  };
  layout.generateFirst ? addGenerate() : addPreview();
  controls.todayBox = todayBox(panel);
  layout.generateFirst ? addPreview() : addGenerate();

  controls.inputs = addValues(panel, entry, layout);
  for (const PanelNote& note : layout.notes)
    new Label(panel, shownOnPanel(note.text), note.bounds,
              note.descriptionFont ? windowFont(13) : normalFont());
  return controls;
}

QList<QWidget*> TForm2::addValues(Panel* panel, const ScriptEntry& entry,
                                  const PanelLayout& layout) {
  // The inputs first, in their tab order, then their captions.
  QHash<QLatin1StringView, QWidget*> inputs;
  for (const ValuePlace& place : layout.values) {
    const ScriptValue* value = ValueNamed(entry, place.valueId);
    Q_ASSERT(value);
    inputs.insert(value->id, addInput(panel, *value, place.bounds));
  }
  for (const ValuePlace& place : layout.values) {
    const ScriptValue& value = *ValueNamed(entry, place.valueId);
    if (!place.caption && !place.catalogueCaption) {
      nameControl(inputs[value.id], shown(value.caption));
      continue;
    }
    const QString text =
        place.catalogueCaption ? shown(value.caption) : shownOnPanel(place.caption);
    auto* caption = new Label(panel, text, place.captionAt.x(), place.captionAt.y(), normalFont());
    caption->setObjectName(value.id + QLatin1String("-caption"));
    caption->setFocusControl(inputs[value.id], shown(value.caption));
  }
  QList<QWidget*> inOrder;
  for (const ScriptValue& value : entry.values) {
    Q_ASSERT(inputs.contains(value.id));  // every value has its place
    inOrder << inputs[value.id];
  }
  return inOrder;
}

QWidget* TForm2::addInput(Panel* panel, const ScriptValue& value, Bounds bounds) {
  QWidget* input = nullptr;
  switch (value.kind) {
    case ValueKind::Text:
    case ValueKind::Link:
      input = new Edit(panel, value.defaultText, bounds);
      break;
    case ValueKind::Number:
      input = new SpinEdit(panel, value.defaultText.toInt(), value.minimum, value.maximum, bounds);
      break;
    case ValueKind::Font:
      input = new ComboBox(panel, value.defaultText, bounds);
      break;
    case ValueKind::Lines: {
      auto* memo = new Memo(panel, Memo::Wrap::Words, bounds);
      memo->setText(value.defaultText);
      memo->SendScintilla(
          QsciScintillaBase::SCI_EMPTYUNDOBUFFER);  // the default is no step to undo
      input = memo;
      break;
    }
  }
  input->setObjectName(value.id);
  // Addresses, links and font names read left to right whatever the language of the window.
  if (value.kind == ValueKind::Link || value.kind == ValueKind::Font ||
      value.kind == ValueKind::Lines)
    input->setLayoutDirection(Qt::LeftToRight);
  return input;
}

void TForm2::bindButtons() {
  for (const ScriptEntry& entry : catalogue_) {
    const ScriptControls& controls = controlsOf(entry);
    controls.generateButton->OnClick = [this, &entry] { GenerateCodeClick(entry); };
    CheckBox* box = controls.todayBox;
    box->OnClick = [this, box] { TodayBoxClick(box); };
    controls.previewButton->setEnabled(entry.previewEnabled);
    controls.previewButton->OnClick = [this, &entry] { PreviewClick(entry); };
  }
}

void TForm2::ScriptsChange() {
  HideAllPanels();
  ShowSelectedPanel();
}

void TForm2::HideAllPanels() {
  for (const ScriptControls& controls : controls_) controls.panel->setVisible(false);
}

void TForm2::ShowSelectedPanel() {
  const QString selected = Scripts->selectedItemText();
  for (const ScriptEntry& entry : catalogue_)
    if (selected == shown(entry.title)) controlsOf(entry).panel->setVisible(true);
}

void TForm2::TodayBoxClick(CheckBox* clicked) {
  const bool today = clicked->Checked();
  for (const ScriptEntry& entry : catalogue_) {
    const ScriptControls& controls = controlsOf(entry);
    controls.todayBox->setChecked(today);
    Label* label = controls.compatibilityLabel;
    label->setText(today ? todaysBrowsersLabel() : shown(entry.compatibility));
    if (today)
      moveTo(label, {todaysBrowsersLeft, compatibilityTop}, todaysBrowsersText.source);
    else
      moveTo(label, {LayoutOf(entry).compatibilityLeft, compatibilityTop}, entry.compatibility);
  }
}

bool TForm2::todaysBrowsers() const {
  return controls_.first().todayBox->Checked();  // all the boxes are in step
}

namespace {

// A value that no page can carry, as the error box says it.
[[noreturn]] void refuse(const ScriptValue& value) {
  //: %1 is the caption of the value's control.
  throw Error(QCoreApplication::translate("TForm2",
                                          "\"%1\" holds a NUL character, which no page can "
                                          "carry. Remove it and try again.")
                  .arg(shown(value.caption)));
}

QString typed(const ScriptValue& value, const QString& text) {
  const std::optional<QString> typed = TypedText(value.kind, text);
  if (!typed) refuse(value);
  return *typed;
}

}  // namespace

Values TForm2::panelValues(const ScriptEntry& entry) const {
  Values values;
  const QList<QWidget*>& inputs = controlsOf(entry).inputs;
  Q_ASSERT(inputs.size() == entry.values.size());
  for (qsizetype i = 0; i < inputs.size(); ++i) {
    const ScriptValue& value = entry.values[i];
    switch (value.kind) {
      case ValueKind::Text:
      case ValueKind::Link:
        values.set(value.id, typed(value, static_cast<Edit*>(inputs[i])->Text()));
        break;
      case ValueKind::Font:
        values.set(value.id, typed(value, static_cast<ComboBox*>(inputs[i])->Text()));
        break;
      case ValueKind::Number:
        values.set(value.id, QString::number(static_cast<SpinEdit*>(inputs[i])->Value()));
        break;
      case ValueKind::Lines: {
        // Read where the list holds it, or from its changed copy where it needs a change: the
        // generator reads it a line at a time.
        const std::optional<QByteArrayView> list =
            TypedList(static_cast<Memo*>(inputs[i])->Lines.Utf8InPlace(), typedList_);
        if (!list) refuse(value);
        values.setUtf8InPlace(value.id, *list);
        break;
      }
    }
  }
  return values;
}

void TForm2::generate(const ScriptEntry& entry, bool todaysBrowsers) {
  {
    const Values values = panelValues(entry);
    Strings& lines = Form3->listing->Lines;
    lines.Clear();
    IntoListing listing(lines);
    GeneratorFor(entry, todaysBrowsers)(values, listing);
  }
  // The listing has copied every line it was given: a changed copy of an address list, as long
  // as the list, is of no more use.
  typedList_.clear();
}

void TForm2::FormActivate() {
  const QStringList fonts = screenFonts();
  for (const ScriptEntry& entry : catalogue_)
    for (qsizetype i = 0; i < entry.values.size(); ++i)
      if (entry.values[i].kind == ValueKind::Font)
        static_cast<ComboBox*>(controlsOf(entry).inputs[i])->setItems(fonts);
}

void TForm2::FormClose() {
  Application::terminate();
}

void TForm2::GenerateCodeClick(const ScriptEntry& entry) {
  generate(entry, todaysBrowsers());
  Form3->ShowWindow();
}

PrivateFolder TForm2::previewFolder(const ScriptEntry& entry) {
  const QString program = programFolder();
  const QString installed = installedDataFolder();
  const QString inside = QFileInfo(entry.previewFile).path();  // "." or "images"
  using Missing = PrivateFolder::Missing;
  // An installed program never writes into its prefix, root's included.
  if (installed.isEmpty() && canWriteFolder(program))
    if (std::optional<PrivateFolder> own = PrivateFolder::ifUsable(program))
      return inside == QLatin1String(".") ? std::move(*own) : own->subfolder(inside, Missing::Fail);
  PrivateFolder cache(userCacheFolder(QStringLiteral(PACKAGE_NAME)), Missing::Create);
  if (inside == QLatin1String(".")) return cache;
  PrivateFolder copies = cache.subfolder(inside, Missing::Create);
  copyNeighbours((installed.isEmpty() ? program : installed + QLatin1Char('/')) + inside, copies,
                 QFileInfo(entry.previewFile).fileName());
  return copies;
}

void TForm2::PreviewClick(const ScriptEntry& entry) {
  generate(entry, todaysBrowsers());
  const QString path = previews.write(previewFolder(entry), QFileInfo(entry.previewFile).fileName(),
                                      Form3->listing->Lines.BytesInParts());
  // The listing is emptied only once a browser has started on the file; without one it stays to
  // be saved.
  openInBrowser(path);
  Form3->listing->Lines.Clear();
}
