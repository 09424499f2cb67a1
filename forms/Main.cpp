// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Main.h"

#include <QDir>
#include <QFileInfo>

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

TForm2* Form2 = nullptr;

namespace {

const QFont& normalFont() {
  static const QFont font = windowFont(11);
  return font;
}

using PanelControls = TForm2::ScriptControls;

// What each script has on the main window, in the catalogue's order.
const std::array<PanelControls, 12>& panelControls() {
  using F = TForm2;
  static const std::array<PanelControls, 12> panels = {{
      {&F::Panel1, &F::Label2, &F::Button2, &F::Button1, &F::CheckBox1},
      {&F::Panel2, &F::Label7, &F::Button3, &F::Button4, &F::CheckBox2},
      {&F::Panel3, &F::Label11, &F::Button6, &F::Button5, &F::CheckBox3},
      {&F::Panel4, &F::Label18, &F::Button8, &F::Button7, &F::CheckBox4},
      {&F::Panel5, &F::Label22, &F::Button10, &F::Button9, &F::CheckBox5},
      {&F::Panel6, &F::Label27, &F::Button12, &F::Button11, &F::CheckBox6},
      {&F::Panel7, &F::Label31, &F::Button14, &F::Button13, &F::CheckBox7},
      {&F::Panel8, &F::Label34, &F::Button16, &F::Button15, &F::CheckBox8},
      {&F::Panel9, &F::Label38, &F::Button18, &F::Button17, &F::CheckBox9},
      {&F::Panel10, &F::Label42, &F::Button20, &F::Button19, &F::CheckBox10},
      {&F::Panel11, &F::Label46, &F::Button22, &F::Button21, &F::CheckBox11},
      {&F::Panel12, &F::Label49, &F::Button24, &F::Button23, &F::CheckBox12},
  }};
  return panels;
}

// The catalogue's description of one of a script's values.
const ScriptValue& catalogueValue(int position, const char* id) {
  const ScriptValue* value = ValueNamed(Catalogue()[position], QLatin1StringView(id));
  Q_ASSERT(value);
  return *value;
}

Edit* editFor(Panel* panel, int position, const char* id, Bounds bounds) {
  return new Edit(panel, catalogueValue(position, id).defaultText, bounds);
}

SpinEdit* spinEditFor(Panel* panel, int position, const char* id, Bounds bounds) {
  const ScriptValue& value = catalogueValue(position, id);
  return new SpinEdit(panel, value.defaultText.toInt(), value.minimum, value.maximum, bounds);
}

ComboBox* comboBoxFor(Panel* panel, int position, const char* id, Bounds bounds) {
  return new ComboBox(panel, catalogueValue(position, id).defaultText, bounds);
}

// Puts a generator's lines into the Source Code window's listing.
class IntoListing final : public Listing {
 public:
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
  auto* box = new CheckBox(panel, "For today's browsers", checkBoxBounds);
  nameControl(box, box->text());
  box->setAccessibleDescription(
      "Generate Code and Preview give the form that today's browsers run.");
  box->setToolTip(
      "Generate Code and Preview give every script in a form that today's browsers run as its "
      "panel describes, also on a site whose policy runs only the scripts it names by their "
      "hashes.");
  return box;
}

// The compatibility label of every panel while today's forms are chosen.
const QString todaysBrowsersLabel = QStringLiteral("Today's browsers");

// Where the compatibility label starts, so that it ends near the panel's right edge.
int compatibilityLeft(const QString& text) {
  if (text == todaysBrowsersLabel) return 262;
  if (text == "Internet Explorer") return 272;
  if (text == "Best With Internet Explorer") return 224;
  if (text == "Best in Internet Explorer") return 232;
  return 288;  // "All Browsers"
}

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
  const QString shared = QDir::cleanPath(programFolder() + QStringLiteral("../../share/") +
                                         QLatin1String(PACKAGE_NAME));
  return QFileInfo(shared + QStringLiteral("/images")).isDir() ? shared : QString();
}

}  // namespace

const TForm2::ScriptControls& TForm2::controlsOf(const ScriptEntry& entry) {
  return panelControls()[entry.position];
}

TForm2::TForm2()
    : Form(Application::title(), 386, 290, Border::Single, QColor(192, 192, 192), normalFont()) {
  Bevel1 = new Bevel(this, Bevel::Shape::Box, Bevel::Style::Lowered, {0, 40, 385, 249});
  Image1 = new Image(this, ":/banner.jpg", 0, 0);
  Bevel2 = new Bevel(this, Bevel::Shape::TopLine, Bevel::Style::Raised, {8, 33, 369, 7});

  std::tie(Label1, Label2, Label3) = addPanel(
      0,
      "Displays changing text in a multi-message display in the browser title bar. Upto 4 "
      "messages may be used, and a moving, attention-getting slide box draws there attention. ",
      49);
  Edit1 = editFor(Panel1, 0, "message-1", {16, 136, 153, 21});
  Edit2 = editFor(Panel1, 0, "message-2", {16, 168, 153, 21});
  Edit3 = editFor(Panel1, 0, "message-3", {192, 136, 153, 21});
  Edit4 = editFor(Panel1, 0, "message-4", {192, 168, 153, 21});
  SpinEdit1 = spinEditFor(Panel1, 0, "speed", {192, 92, 57, 22});
  Label5 = new Label(Panel1, "Speed ( higher = slower )", 64, 96, normalFont());
  Label4 = new Label(Panel1, "Messages", 16, 120, normalFont());
  Label5->setFocusControl(SpinEdit1, catalogueValue(0, "speed").caption);
  Label4->setFocusControl(Edit1, catalogueValue(0, "message-1").caption);
  nameControl(Edit2, catalogueValue(0, "message-2").caption);
  nameControl(Edit3, catalogueValue(0, "message-3").caption);
  nameControl(Edit4, catalogueValue(0, "message-4").caption);

  Scripts = new ComboBox(this, Catalogue()[0].title, {248, 8, 137, 21});
  QStringList titles;
  for (const ScriptEntry& entry : Catalogue()) titles << entry.title;
  Scripts->setItems(titles);
  Scripts->setMaxVisibleItems(titles.size());
  nameControl(Scripts, "Script");

  std::tie(Label6, Label7, Label8) = addPanel(
      1,
      "Displays a new image every day of the week. For example, it displays monday.jpg on "
      "Monday, tuesday.jpg on Tuesday, etc. You can also change what image is shown each day. "
      "Easy! ",
      65);
  Label6->setText(Label6->text() + " ");  // this heading alone ends in a blank
  Label9 =
      new Label(Panel2,
                "Images MUST be stored in the same folder as the html page. You can find some "
                "example images in the images folder of this program. You can change these "
                "to what ever you like, as long as they are named the same as the exmaple ones",
                {16, 104, 337, 81}, Label8->font());

  std::tie(Label10, Label11, Label12) = addPanel(
      2,
      "With this script, you can have the date and time the page was loaded 'stamped' to the "
      "page. This would make a wonderful header or footer for any web page",
      57);
  ComboBox1 = comboBoxFor(Panel3, 2, "date-font", {104, 104, 129, 21});
  ComboBox2 = comboBoxFor(Panel3, 2, "time-font", {104, 136, 129, 21});
  SpinEdit2 = spinEditFor(Panel3, 2, "date-size", {280, 104, 41, 22});
  SpinEdit3 = spinEditFor(Panel3, 2, "time-size", {280, 136, 41, 22});
  Label14 = new Label(Panel3, "Font for date", 32, 108, normalFont());
  Label15 = new Label(Panel3, "Size", 248, 108, normalFont());
  Label13 = new Label(Panel3, "Font for time", 32, 140, normalFont());
  Label16 = new Label(Panel3, "Size", 248, 140, normalFont());
  Label14->setFocusControl(ComboBox1);
  Label15->setFocusControl(SpinEdit2, catalogueValue(2, "date-size").caption);
  Label13->setFocusControl(ComboBox2);
  Label16->setFocusControl(SpinEdit3, catalogueValue(2, "time-size").caption);

  std::tie(Label17, Label18, Label19) = addPanel(
      3,
      "Ever wanted to prevent users from \"borrowing\" images from your site through "
      "right-clicking them and \"save image as...\" or right-clicking the page and viewing your "
      "page source? This script will disable the right click on your page! However, this script "
      "is NOT fool-proof !! ",
      81);
  Edit5 = editFor(Panel4, 3, "message", {24, 152, 321, 21});
  Label20 = new Label(Panel4, "Text to display on right click", 16, 136, normalFont());
  Label20->setFocusControl(Edit5);

  std::tie(Label21, Label22, Label23) = addPanel(
      4,
      "Opens a small window then expands it vertically and horizontally to fill the screen with "
      "the new web page. Netscape users will not get any errors, the window simply opens the new "
      "page normally.",
      73);
  Edit6 = editFor(Panel5, 4, "url", {16, 120, 161, 21});
  Edit7 = editFor(Panel5, 4, "link-text", {192, 120, 161, 21});
  Label24 = new Label(Panel5, "URL of Link", 16, 104, normalFont());
  Label25 = new Label(Panel5, "Text for link", 192, 104, normalFont());
  Label24->setFocusControl(Edit6, catalogueValue(4, "url").caption);
  Label25->setFocusControl(Edit7);

  std::tie(Label26, Label27, Label28) = addPanel(
      5,
      "An easy way to instantly send the visitor to a random HTML page. Just enter the random "
      "pages you want to use, and you're done! When they open the page with this script - they "
      "will get redirected them to a random link",
      65);
  Memo1 = new Memo(Panel6, Memo::Wrap::Words, {24, 104, 321, 65});
  Memo1->setText(catalogueValue(5, "addresses").defaultText);
  Memo1->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);  // the default is no step to undo
  Label29 = new Label(Panel6, "Type each URL on new line", 112, 176, normalFont());
  Label29->setFocusControl(Memo1, catalogueValue(5, "addresses").caption);

  std::tie(Label30, Label31, Label32) = addPanel(
      6,
      "If your visitors are not quite sure the details of the browser they are using, you can "
      "show them with this neat little script. The script will produce a table that shows the "
      "browser name, version, platform name, and whether Java is enabled .",
      89);

  std::tie(Label33, Label34, Label35) = addPanel(
      7,
      "This script will show where the visitor came from. It could then be modifyed to, send you "
      "an email or log it to a txt file on the server for your records. Or just to show the user "
      "where they came from last.",
      65);
  Label36 = new Label(Panel8,
                      "The referrer info is only printed out when you follow a link to the page "
                      "with this script on it! There for a preview wont work",
                      {16, 144, 209, 39}, normalFont());

  std::tie(Label37, Label38, Label39) = addPanel(
      8, "This statusbar scroller scrolls the entire out and then quickly slides out left.", 33);
  Edit8 = editFor(Panel9, 8, "text", {32, 112, 305, 21});
  Label40 = new Label(Panel9, "Text to slide", 24, 96, normalFont());
  Label40->setFocusControl(Edit8);

  std::tie(Label41, Label42, Label43) = addPanel(
      9,
      "This script asks if you want continue. Either you click \"Ok\" and you proceed or you "
      "click \"Cancel\" and you stay on the page you came from. This could also be used for "
      "downloads.",
      65);
  Edit9 = editFor(Panel10, 9, "question", {32, 136, 305, 21});
  Label44 = new Label(Panel10, "Message box to say?", 24, 120, normalFont());
  Label44->setFocusControl(Edit9);

  std::tie(Label45, Label46, Label47) = addPanel(
      10,
      "Using this code you can make a cookie display a welcoming message to the user showing the "
      "date and time of their last visit.",
      49);

  std::tie(Label48, Label49, Label50) = addPanel(
      11,
      "This JavaScript scrolls information back and forth across a page - the message appears to "
      "float back and forth! If you don't have Internet Explorer, it'll just show the message on "
      "the screen.",
      73);
  Edit10 = editFor(Panel12, 11, "message", {24, 128, 273, 21});
  SpinEdit4 = spinEditFor(Panel12, 11, "font-size", {312, 128, 41, 22});
  Label51 = new Label(Panel12, "Message Text", 16, 112, normalFont());
  Label53 = new Label(Panel12, "Font Size", 312, 112, normalFont());
  Label51->setFocusControl(Edit10);
  Label53->setFocusControl(SpinEdit4);

  for (const PanelControls& controls : panelControls())
    (this->*controls.panel)->setVisible(controls.panel == &TForm2::Panel1);
  bindButtons();
  scaleToFont();
  Scripts->OnChange = [this] { ScriptsChange(); };
  OnActivate = [this] { FormActivate(); };
  OnClose = [this] { FormClose(); };
}

TForm2::SharedLabels TForm2::addPanel(int position, const QString& description,
                                      int descriptionHeight) {
  const ScriptEntry& entry = Catalogue()[position];
  const PanelControls& controls = panelControls()[position];
  Panel* panel = new Panel(this, {8, 48, 369, 233});
  nameControl(panel, entry.title);
  this->*controls.panel = panel;

  const SharedLabels labels = {
      new Label(panel, entry.title, 8, 8, windowFont(13, true)),
      new Label(panel, entry.compatibility, compatibilityLeft(entry.compatibility), 10,
                windowFont(11, false, true)),
      new Label(panel, description, {16, 32, 337, descriptionHeight}, windowFont(13))};

  // The Week Day Image panel has Generate Code first in its tab order, the others Preview; the
  // check box stands between the two, on the screen and in the tab order.
  auto addPreview = [&] {
    this->*controls.previewButton = new Button(panel, "Preview", {16, 200, 83, 25});
  };
  auto addGenerate = [&] {
    this->*controls.generateButton = new Button(panel, "Generate Code", {272, 200, 83, 25});
  };
  const bool previewFirst = controls.generateButton != &TForm2::Button3;
  previewFirst ? addPreview() : addGenerate();
  this->*controls.todayBox = todayBox(panel);
  previewFirst ? addGenerate() : addPreview();
  return labels;
}

void TForm2::bindButtons() {
  for (const ScriptEntry& entry : Catalogue()) {
    const PanelControls& controls = panelControls()[entry.position];
    Button* generate = this->*controls.generateButton;
    Button* preview = this->*controls.previewButton;
    generate->OnClick = [this, &entry] { GenerateCodeClick(entry); };
    CheckBox* box = this->*controls.todayBox;
    box->OnClick = [this, box] { TodayBoxClick(box); };
    preview->setEnabled(entry.previewEnabled);
    preview->OnClick = [this, &entry] { PreviewClick(entry); };
  }
}

void TForm2::ScriptsChange() {
  HideAllPanels();
  ShowSelectedPanel();
}

void TForm2::HideAllPanels() {
  for (const PanelControls& controls : panelControls()) (this->*controls.panel)->setVisible(false);
}

void TForm2::ShowSelectedPanel() {
  const QString selected = Scripts->selectedItemText();
  for (const ScriptEntry& entry : Catalogue())
    if (selected == entry.title) (this->*panelControls()[entry.position].panel)->setVisible(true);
}

void TForm2::TodayBoxClick(CheckBox* clicked) {
  const bool today = clicked->Checked();
  for (const ScriptEntry& entry : Catalogue()) {
    const PanelControls& controls = panelControls()[entry.position];
    (this->*controls.todayBox)->setChecked(today);
    Label* label = this->*controls.compatibilityLabel;
    const QString& text = today ? todaysBrowsersLabel : entry.compatibility;
    label->setText(text);
    label->adjustSize();
    label->move(scaled(compatibilityLeft(text)), label->y());
  }
}

QList<QWidget*> TForm2::inputsOf(int position) const {
  switch (position) {
    case 0:
      return {Edit1, Edit2, Edit3, Edit4, SpinEdit1};
    case 2:
      return {ComboBox1, SpinEdit2, ComboBox2, SpinEdit3};
    case 3:
      return {Edit5};
    case 4:
      return {Edit6, Edit7};
    case 5:
      return {Memo1};
    case 8:
      return {Edit8};
    case 9:
      return {Edit9};
    case 11:
      return {Edit10, SpinEdit4};
    default:
      return {};
  }
}

namespace {

// A value that no page can carry, as the error box says it.
[[noreturn]] void refuse(const ScriptValue& value) {
  throw Error(QStringLiteral("\"%1\" holds a NUL character, which no page can carry. Remove it "
                             "and try again.")
                  .arg(value.caption));
}

QString typed(const ScriptValue& value, const QString& text) {
  const std::optional<QString> typed = TypedText(value.kind, text);
  if (!typed) refuse(value);
  return *typed;
}

}  // namespace

Values TForm2::panelValues(const ScriptEntry& entry) const {
  Values values;
  const QList<QWidget*> inputs = inputsOf(entry.position);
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
  const Values values = panelValues(entry);
  Strings& lines = Form3->Memo1->Lines;
  lines.Clear();
  IntoListing listing(lines);
  GeneratorFor(entry, todaysBrowsers)(values, listing);
}

void TForm2::FormActivate() {
  const QStringList fonts = screenFonts();
  ComboBox1->setItems(fonts);
  ComboBox2->setItems(fonts);
}

void TForm2::FormClose() {
  Application::terminate();
}

void TForm2::GenerateCodeClick(const ScriptEntry& entry) {
  generate(entry, CheckBox1->Checked());  // all the boxes are in step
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
  generate(entry, CheckBox1->Checked());  // all the boxes are in step
  const QString path = previews.write(previewFolder(entry), QFileInfo(entry.previewFile).fileName(),
                                      Form3->Memo1->Lines.BytesInParts());
  // The listing is emptied only once a browser has started on the file; without one it stays to
  // be saved.
  openInBrowser(path);
  Form3->Memo1->Lines.Clear();
}
