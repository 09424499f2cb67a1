// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes what the program's generators produce, as Save to File would, for the browser tests:
// every script at its panel's defaults as "<title in lower case, blanks as hyphens>.html", and
// the Random Page script with an empty address list as "random-page-empty.html"; each script's
// form for today's browsers, where it has one, as "<title ...>.today.html". With a cases file,
// each case also sets the named controls of its script's panel, as typed, generates the script
// (today's form with "today": true) into "<name>.html" and puts the controls back:
//   [{"name": "...", "script": "Marquee", "today": true, "values": {"Edit10": "..."}}, ...]
//   listings OUTPUT_FOLDER [CASES.json]

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "forms/Main.h"
#include "forms/Splash.h"
#include "forms/source.h"
#include "platform/Application.h"
#include "scripts/JavaCode.h"

namespace {

void save(const QString& folder, const QString& name) {
  Form3->Memo1->Lines.SaveToFile(QDir(folder).filePath(name + ".html"));
}

// The text controls of the panels by name, each as a way to read and set its text.
struct TextControl {
  std::function<QString()> text;
  std::function<void(const QString&)> setText;
};

QMap<QString, TextControl> textControls() {
  QMap<QString, TextControl> controls;
  const QList<std::pair<const char*, platform::Edit*>> edits = {
      {"Edit1", Form2->panelControl<platform::Edit>("dynamic-title-bar", "message-1")},
      {"Edit2", Form2->panelControl<platform::Edit>("dynamic-title-bar", "message-2")},
      {"Edit3", Form2->panelControl<platform::Edit>("dynamic-title-bar", "message-3")},
      {"Edit4", Form2->panelControl<platform::Edit>("dynamic-title-bar", "message-4")},
      {"Edit5", Form2->panelControl<platform::Edit>("no-right-click", "message")},
      {"Edit6", Form2->panelControl<platform::Edit>("expanding-window", "url")},
      {"Edit7", Form2->panelControl<platform::Edit>("expanding-window", "link-text")},
      {"Edit8", Form2->panelControl<platform::Edit>("write-and-slide", "text")},
      {"Edit9", Form2->panelControl<platform::Edit>("confirm-entry", "question")},
      {"Edit10", Form2->panelControl<platform::Edit>("marquee", "message")}};
  // Each control is captured by its own name, not as a structured binding, which lambdas of
  // clang 14 (the sanitized build's) cannot capture.
  for (const auto& named : edits) {
    platform::Edit* edit = named.second;
    controls[named.first] = {[edit] { return edit->Text(); },
                             [edit](const QString& text) { edit->setText(text); }};
  }
  for (const auto& named : {std::pair{"ComboBox1", Form2->panelControl<platform::ComboBox>(
                                                       "date-and-time-stamp", "date-font")},
                            {"ComboBox2", Form2->panelControl<platform::ComboBox>(
                                              "date-and-time-stamp", "time-font")}}) {
    auto* combo = named.second;
    controls[named.first] = {[combo] { return combo->Text(); },
                             [combo](const QString& text) { combo->setText(text); }};
  }
  for (const auto& named :
       {std::pair{"SpinEdit1",
                  Form2->panelControl<platform::SpinEdit>("dynamic-title-bar", "speed")},
        {"SpinEdit2", Form2->panelControl<platform::SpinEdit>("date-and-time-stamp", "date-size")},
        {"SpinEdit3", Form2->panelControl<platform::SpinEdit>("date-and-time-stamp", "time-size")},
        {"SpinEdit4", Form2->panelControl<platform::SpinEdit>("marquee", "font-size")}}) {
    auto* spin = named.second;
    controls[named.first] = {[spin] { return spin->text(); },
                             [spin](const QString& text) { spin->setText(text); }};
  }
  controls["Memo1"] = {
      [] {
        return Form2->panelControl<platform::Memo>("random-page", "addresses")->Lines.PlainText();
      },
      [](const QString& text) {
        Form2->panelControl<platform::Memo>("random-page", "addresses")->setText(text);
      }};
  return controls;
}

int writeCases(const QString& folder, const QString& casesFile) {
  QFile file(casesFile);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(casesFile));
    return 1;
  }
  const QMap<QString, TextControl> controls = textControls();
  for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll()).array()) {
    const QJsonObject testCase = value.toObject();
    const ScriptEntry* entry = nullptr;
    for (const ScriptEntry& candidate : Catalogue())
      if (candidate.title == testCase["script"].toString()) entry = &candidate;
    if (!entry) {
      std::fprintf(stderr, "no script %s\n", qPrintable(testCase["script"].toString()));
      return 1;
    }
    const QJsonObject values = testCase["values"].toObject();
    QMap<QString, QString> defaults;
    for (const QString& name : values.keys()) {
      if (!controls.contains(name)) {
        std::fprintf(stderr, "no control %s\n", qPrintable(name));
        return 1;
      }
      defaults[name] = controls[name].text();
      controls[name].setText(values[name].toString());
    }
    Form2->generate(*entry, testCase["today"].toBool());
    save(folder, testCase["name"].toString());
    for (const QString& name : defaults.keys()) controls[name].setText(defaults[name]);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  platform::Application application(argc, argv);
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: listings OUTPUT_FOLDER [CASES.json]\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  Form1 = new TForm1;
  Form2 = new TForm2;
  Form3 = new TForm3;
  for (const ScriptEntry& entry : Catalogue()) {
    const QString name = ScriptId(entry);
    Form2->generate(entry, false);
    save(folder, name);
    if (!entry.todaysGenerator) continue;
    Form2->generate(entry, true);
    save(folder, name + ".today");
  }
  Form2->panelControl<platform::Memo>("random-page", "addresses")->setText("");
  Form2->generate(Catalogue()[5], false);
  save(folder, "random-page-empty");
  return argc == 3 ? writeCases(folder, QString::fromLocal8Bit(argv[2])) : 0;
}
