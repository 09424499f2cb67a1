// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Generation: every generator with the whole text of its listing, and the Random Page script at
// 10^3 to 10^6 addresses (generate, whole text, save) against one plain write() of the same
// bytes; Generate Code until the Source Code window has painted, at 10^5 addresses; Generate
// Code, Select All and Copy of 10^6 addresses against a synced write of the listing; and pasting
// one long line into the address list.
// Runs on Qt's offscreen platform.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <Qsci/qsciscintilla.h>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "Ratios.h"
#include "forms/Main.h"
#include "forms/Splash.h"
#include "forms/source.h"
#include "plain_generator.h"
#include "platform/Application.h"
#include "platform/CodePage.h"
#include "platform/CodeView.h"
#include "platform/SavedListing.h"
#include "scripts/JavaCode.h"

namespace {

using Clock = std::chrono::steady_clock;
double seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

QTemporaryDir& scratch() {
  static QTemporaryDir dir;
  return dir;
}

void fillAddressList(int count) {
  QString text;
  for (int i = 0; i < count; ++i) text += QString("https://www.example.com/pages/%1.html\n").arg(i);
  Form2->panelControl<platform::Memo>("random-page", "addresses")->setText(text);
}

// One write() of bytes already in memory; synced, also flushed to the disk, as every save is.
void plainWrite(const QByteArray& path, const QByteArray& bytes, bool synced) {
  const int fd = open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  benchmark::DoNotOptimize(write(fd, bytes.constData(), static_cast<size_t>(bytes.size())));
  if (synced) fsync(fd);
  close(fd);
}

void BM_Generate(benchmark::State& state, int position) {
  const ScriptEntry& entry = Catalogue()[position];
  for (auto _ : state) {
    Form2->generate(entry, false);
    benchmark::DoNotOptimize(Form3->listing->Lines.Text());
  }
}

void BM_RandomPage(benchmark::State& state) {
  fillAddressList(static_cast<int>(state.range(0)));
  const QString path = scratch().filePath("random.html");
  const QByteArray plainPath = scratch().filePath("plain.html").toLocal8Bit();
  // One untimed round first: the steady state, with the memory of a listing of this size
  // already in the process, as after the user's first generation.
  Form2->generate(Catalogue()[5], false);
  Form3->listing->Lines.SaveToFile(path);
  const QByteArray bytes = platform::toWindows1252(Form3->listing->Lines.Text());
  double plain = 0, synced = 0, ours = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    Form2->generate(Catalogue()[5], false);
    Form3->listing->Lines.SaveToFile(path);
    const auto saved = Clock::now();
    plainWrite(plainPath, bytes, false);
    const auto written = Clock::now();
    plainWrite(plainPath, bytes, true);
    plain += seconds(written - saved);
    synced += seconds(Clock::now() - written);
    ours += seconds(saved - start);
    state.SetIterationTime(seconds(saved - start));
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
  state.counters["plain_write_ms"] = plain / iterations * 1000;
  state.counters["ratio"] = ours / plain;
  state.counters["synced_write_ms"] = synced / iterations * 1000;
  state.counters["ratio_synced"] = ours / synced;
  state.SetComplexityN(state.range(0));
}

// Counts the paints of a widget.
class PaintWatch : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};

void BM_GenerateCodeUntilPainted(benchmark::State& state) {
  fillAddressList(static_cast<int>(state.range(0)));
  PaintWatch watch;
  Form3->listing->viewport()->installEventFilter(&watch);
  for (auto _ : state) {
    Form3->hide();
    QCoreApplication::processEvents();
    watch.painted = false;
    const auto start = Clock::now();
    Form2->panelControl<platform::Button>("random-page", "generateCode")->click();
    while (!watch.painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    state.SetIterationTime(seconds(Clock::now() - start));
  }
  Form3->listing->viewport()->removeEventFilter(&watch);
  state.counters["goal_ms"] = 100;
}

// One keystroke in the listing of 10^6 addresses, typed at the top, in the middle or at the end,
// from the key press until the listing has painted it, as a user sees it; with a screen reader
// listening (accessibility active) or none. The median and the slowest of the keys.
void BM_Typing(benchmark::State& state) {
  static bool generated = false;
  if (!generated) {
    fillAddressList(1000000);
    Form2->generate(Catalogue()[5], false);
    generated = true;
  }
  QAccessible::setActive(state.range(1) != 0);
  platform::CodeView* listing = Form3->listing;
  Form3->show();
  listing->setFocus();
  const long lines = listing->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
  const long line = state.range(0) == 0 ? 0 : state.range(0) == 1 ? lines / 2 : lines - 2;
  listing->SendScintilla(QsciScintillaBase::SCI_GOTOLINE, static_cast<unsigned long>(line));
  PaintWatch watch;
  listing->viewport()->installEventFilter(&watch);
  const auto key = [&](int code, const QString& text) {
    watch.painted = false;
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(listing, &press);
    QApplication::sendEvent(listing, &release);
    while (!watch.painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  };
  QCoreApplication::processEvents();
  std::vector<double> keys;
  for (auto _ : state) {
    const auto start = Clock::now();
    key(Qt::Key_X, QStringLiteral("x"));
    const double took = seconds(Clock::now() - start);
    keys.push_back(took);
    state.SetIterationTime(took);
    key(Qt::Key_Backspace, QString());
  }
  listing->viewport()->removeEventFilter(&watch);
  QAccessible::setActive(false);
  std::sort(keys.begin(), keys.end());
  state.counters["median_ms"] = keys[keys.size() / 2] * 1000;
  state.counters["max_ms"] = keys.back() * 1000;
  state.counters["goal_ms"] = 16;
}

// Pasting one line of n characters without a blank (say a data: address) into the address
// list, until the list has laid it out and painted.
void BM_PasteOneLine(benchmark::State& state) {
  const qsizetype length = state.range(0);
  QString line(length, Qt::Uninitialized);
  for (qsizetype i = 0; i < length; ++i)
    line[i] = QLatin1Char("ABCDEFGHIJKLMNOPQRSTUVWXYZ"[i % 26]);
  QApplication::clipboard()->setText(line);
  platform::Memo* list = Form2->panelControl<platform::Memo>("random-page", "addresses");
  Form2->show();
  Form2->Scripts->setCurrentIndex(5);
  emit Form2->Scripts->activated(5);
  for (auto _ : state) {
    list->clear();
    list->setFocus();
    QCoreApplication::processEvents();
    const auto start = Clock::now();
    list->paste();
    QCoreApplication::processEvents();
    list->viewport()->repaint();
    state.SetIterationTime(seconds(Clock::now() - start));
  }
  Form2->hide();
}

// The leanest way for QScintilla to show a listing and hand it to the clipboard: the listing's
// UTF-8 set as the text of a view whose room is made first, with no undo and no change notices,
// all of it selected, and its copy with CR LF made once as the clipboard's text.
class LeanScintilla {
 public:
  explicit LeanScintilla(QByteArray utf8) : utf8_(std::move(utf8)) {
    view_.resize(514, 412);
    view_.setUtf8(true);
    view_.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, 0UL);
    view_.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0UL);
    view_.show();
  }
  void empty() { view_.SendScintilla(QsciScintillaBase::SCI_CLEARALL); }
  // Until the clipboard has served the text; returns its size.
  qsizetype showAndCopy() {
    view_.SendScintilla(QsciScintillaBase::SCI_ALLOCATE,
                        static_cast<unsigned long>(utf8_.size() + 1));
    view_.SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0UL, utf8_.constData());
    const long length = view_.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    view_.SendScintilla(QsciScintillaBase::SCI_SETSELECTION, static_cast<unsigned long>(length),
                        0L);
    const auto* text = reinterpret_cast<const char*>(
        view_.SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    auto* data = new QMimeData;
    data->setData("text/plain", platform::withCrLf(QByteArrayView(text, length)));
    QApplication::clipboard()->setMimeData(data);
    return QApplication::clipboard()->mimeData()->data("text/plain").size();
  }

 private:
  QByteArray utf8_;
  QsciScintilla view_;
};

// Generate Code, Select All and Copy of n addresses, until the clipboard's text is whole (read
// as a program asking for it would), against the lean QScintilla of the same listing, in turns.
void BM_GenerateSelectAllCopy(benchmark::State& state) {
  fillAddressList(static_cast<int>(state.range(0)));
  Form2->generate(Catalogue()[5], false);
  const QByteArray utf8 = Form3->listing->Lines.Utf8InPlace().toByteArray();
  const qsizetype crLf = utf8.size() + utf8.count('\n');
  LeanScintilla lean(utf8);
  std::vector<double> ours, yardstick;
  for (auto _ : state) {
    const auto start = Clock::now();
    Form2->panelControl<platform::Button>("random-page", "generateCode")->click();
    Form3->selectAllButton->click();
    Form3->copyButton->click();
    const qsizetype copied = QApplication::clipboard()->mimeData()->data("text/plain").size();
    ours.push_back(seconds(Clock::now() - start));
    state.SetIterationTime(ours.back());
    if (copied != crLf) state.SkipWithError("the copy is not the whole listing");
    Form3->hide();
    QApplication::clipboard()->clear();
    lean.empty();
    const auto leanStart = Clock::now();
    if (lean.showAndCopy() != crLf) state.SkipWithError("the lean copy is not the whole listing");
    yardstick.push_back(seconds(Clock::now() - leanStart));
    QApplication::clipboard()->clear();
  }
  reportRatios(state, std::move(ours), std::move(yardstick), "yardstick");
  state.counters["goal_ratio"] = 1.15;
}

// Generation alone: Random Page's values to the listing's bytes as Save to File writes them, a
// MiB at a time, no file; against plain C making the same bytes from the same list, in turns.
void BM_GenerationAlone(benchmark::State& state) {
  QByteArray list;
  for (int i = 0; i < state.range(0); ++i)
    list += "https://www.example.com/pages/" + QByteArray::number(i).rightJustified(7, '0') +
            "/index.html\n";
  Values values;
  values.setUtf8InPlace(QLatin1StringView("addresses"), list);
  const auto generate = [&](QByteArray* kept) {
    qsizetype size = 0;
    platform::SavedListing listing([&](QByteArray part) {
      size += part.size();
      if (kept) *kept += part;
      return part;
    });
    GenerateRandomPage(values, listing);
    listing.finish();
    return size;
  };
  const auto plain = [&](QByteArray* kept) {
    struct Sum {
      QByteArray* kept;
    } sum{kept};
    return qsizetype(plain_random_page(
        list.constData(), size_t(list.size()),
        [](void* context, const char* bytes, size_t size) {
          auto* into = static_cast<Sum*>(context);
          benchmark::DoNotOptimize(bytes[size - 1]);
          if (into->kept) into->kept->append(bytes, qsizetype(size));
        },
        &sum));
  };
  QByteArray ourBytes, plainBytes;
  generate(&ourBytes);
  plain(&plainBytes);
  if (ourBytes != plainBytes) state.SkipWithError("the plain generator's bytes differ");
  std::vector<double> ours, yardstick;
  for (auto _ : state) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(generate(nullptr));
    ours.push_back(seconds(Clock::now() - start));
    state.SetIterationTime(ours.back());
    const auto plainStart = Clock::now();
    benchmark::DoNotOptimize(plain(nullptr));
    yardstick.push_back(seconds(Clock::now() - plainStart));
  }
  reportRatios(state, std::move(ours), std::move(yardstick), "yardstick");
  state.counters["MB"] = double(ourBytes.size()) / 1e6;
  state.counters["goal_ratio"] = 2;
}

}  // namespace

int main(int argc, char** argv) {
  platform::Application application(argc, argv);
  Form1 = new TForm1;
  Form2 = new TForm2;
  Form3 = new TForm3;
  for (const ScriptEntry& entry : Catalogue())
    benchmark::RegisterBenchmark(("BM_Generate/" + entry.title.toStdString()).c_str(), BM_Generate,
                                 entry.position)
        ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_RandomPage", BM_RandomPage)
      ->RangeMultiplier(10)
      ->Range(1000, 1000000)
      ->UseManualTime()
      ->Complexity(benchmark::oN)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_GenerateCodeUntilPainted", BM_GenerateCodeUntilPainted)
      ->Arg(100000)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_GenerateSelectAllCopy", BM_GenerateSelectAllCopy)
      ->Arg(1000000)
      ->UseManualTime()
      ->Iterations(9)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_GenerationAlone", BM_GenerationAlone)
      ->Arg(1000000)
      ->UseManualTime()
      ->Iterations(9)
      ->Unit(benchmark::kMillisecond);
  // Where: 0 the top, 1 the middle, 2 the end; then 0 without, 1 with a screen reader.
  benchmark::RegisterBenchmark("BM_Typing", BM_Typing)
      ->ArgsProduct({{0, 1, 2}, {0, 1}})
      ->UseManualTime()
      ->Iterations(30)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_PasteOneLine", BM_PasteOneLine)
      ->Arg(100000)
      ->Arg(1000000)
      ->UseManualTime()
      ->Iterations(3)
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
