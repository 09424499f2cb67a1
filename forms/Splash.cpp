// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Splash.h"

#include <QApplication>
#include <algorithm>

#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/Jpeg.h"

using namespace platform;

// Passes the screen from the splash to the main window. The first paint and allowHandOver may come
// in either order; each calls startTimerForTheRest, which does nothing until both have happened.
// The timer or a click then leads to handOver.
TForm1* Form1 = nullptr;

namespace {

std::function<TForm1::Clock::time_point()> clockHook;

TForm1::Clock::time_point now() {
  return clockHook ? clockHook() : TForm1::Clock::now();
}

}  // namespace

void TForm1::setClockHook(std::function<Clock::time_point()> hook) {
  clockHook = std::move(hook);
}

TForm1::TForm1()
    : Form(Application::title(), 397, 126, Border::None,
           QApplication::palette().color(QPalette::Button), windowFont(11)) {
  picture = new Image(this, ":/splash.jpg", 1, 1);
  // The timer waits for the main window: started now, it could fire inside the wait for the
  // first paint, before there is a window to hand over to.
  handOverTimer = new Timer(this, kShownFor, false);
  picture->OnClick = [this] { PictureClick(); };
  handOverTimer->OnTimer = [this] { ShownLongEnough(); };
}

// A click before the main window exists is only remembered; allowHandOver acts on it.
void TForm1::PictureClick() {
  if (mainWindow_)
    handOver();
  else
    clickedEarly_ = true;
}

void TForm1::ShownLongEnough() {
  handOver();
}

void TForm1::allowHandOver(QWidget* mainWindow) {
  mainWindow_ = mainWindow;
  if (clickedEarly_)
    handOver();
  else
    startTimerForTheRest();
}

bool TForm1::event(QEvent* e) {
  if (e->type() == QEvent::Paint && !firstPainted_) {
    firstPainted_ = now();
    startTimerForTheRest();
  }
  return Form::event(e);
}

void TForm1::startTimerForTheRest() {
  if (!mainWindow_ || !firstPainted_ || !isVisible()) return;
  const auto shown = std::chrono::duration_cast<std::chrono::milliseconds>(now() - *firstPainted_);
  // After 900 ms on screen the timer gets 1600; after 3000 ms it gets 0, not -500.
  handOverTimer->setInterval(int(std::max<qint64>(0, kShownFor - shown.count())));
  handOverTimer->setEnabled(true);
}

// Needs mainWindow_ set: PictureClick tests it first, and startTimerForTheRest enables no timer
// without it. Stopping the timer keeps a click from being followed by a second hand-over.
void TForm1::handOver() {
  mainWindow_->show();
  hide();
  handOverTimer->setEnabled(false);
}
