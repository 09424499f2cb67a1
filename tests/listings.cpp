// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes what the program's generators produce, as Save to File would, for the browser tests:
// every script at its panel's defaults as "<title in lower case, blanks as hyphens>.html", and
// the Random Page script with an empty address list as "random-page-empty.html"; each script's
// form for today's browsers, where it has one, as "<title ...>.today.html". With a cases file,
// each case also sets the controls of its script's panel that hold the values of those ids, as
// typed, generates the script (today's form with "today": true) into "<name>.html" and puts the
// controls back:
//   [{"name": "...", "script": "Marquee", "today": true, "values": {"message": "..."}}, ...]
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
  Form3->listing->Lines.SaveToFile(QDir(folder).filePath(name + ".html"));
}

// The text of the control that holds a value of that kind, as typed.
QString textOf(QWidget* input, ValueKind kind) {
  switch (kind) {
    case ValueKind::Font:
      return static_cast<platform::ComboBox*>(input)->Text();
    case ValueKind::Number:
      return static_cast<platform::SpinEdit*>(input)->text();
    case ValueKind::Lines:
      return static_cast<platform::Memo*>(input)->Lines.PlainText();
    default:
      return static_cast<platform::Edit*>(input)->Text();
  }
}

void setTextOf(QWidget* input, ValueKind kind, const QString& text) {
  switch (kind) {
    case ValueKind::Font:
      return static_cast<platform::ComboBox*>(input)->setText(text);
    case ValueKind::Number:
      return static_cast<platform::SpinEdit*>(input)->setText(text);
    case ValueKind::Lines:
      return static_cast<platform::Memo*>(input)->setText(text);
    default:
      return static_cast<platform::Edit*>(input)->setText(text);
  }
}

int writeCases(const QString& folder, const QString& casesFile) {
  QFile file(casesFile);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(casesFile));
    return 1;
  }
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
    QMap<qsizetype, QString> defaults;  // by the value's place in the catalogue
    for (const QString& id : values.keys()) {
      const ScriptValue* named = ValueNamed(*entry, id);
      if (!named) {
        std::fprintf(stderr, "%s takes no value %s\n", qPrintable(entry->title), qPrintable(id));
        return 1;
      }
      const qsizetype index = named - entry->values.data();
      QWidget* input = Form2->controlsOf(*entry).inputs[index];
      defaults[index] = textOf(input, named->kind);
      setTextOf(input, named->kind, values[id].toString());
    }
    Form2->generate(*entry, testCase["today"].toBool());
    save(folder, testCase["name"].toString());
    for (const qsizetype index : defaults.keys())
      setTextOf(Form2->controlsOf(*entry).inputs[index], entry->values[index].kind,
                defaults[index]);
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
