// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash window: a borderless picture shown at start, which hands over to the main window
// 2500 ms after it was first painted or at a click on the picture, whichever comes first, and
// never shows again. It hands over only once the program says the main window exists, however
// long the first paint and the building of the other windows take.

#include <chrono>
#include <functional>
#include <optional>

#include "platform/Controls.h"
#include "platform/Form.h"

class TForm1 : public platform::Form {
 public:
  TForm1();

  platform::Image* picture;        // a click on it hands over
  platform::Timer* handOverTimer;  // counts what is left of the 2500 ms

  void PictureClick();
  void ShownLongEnough();

  // From now on the main window exists: a click that came before hands over to it at once, else
  // the timer counts what is left of the 2500 ms since the first paint.
  void allowHandOver(QWidget* mainWindow);

  // The clock the splash counts by, for a test that makes the main window take as long to build
  // as it likes; nullptr brings back the steady clock.
  using Clock = std::chrono::steady_clock;
  static void setClockHook(std::function<Clock::time_point()> now);

 protected:
  bool event(QEvent* event) override;

 private:
  static constexpr int kShownFor = 2500;
  std::optional<Clock::time_point> firstPainted_;
  QWidget* mainWindow_ = nullptr;
  bool clickedEarly_ = false;
  void startTimerForTheRest();
  void handOver();
};

extern TForm1* Form1;
