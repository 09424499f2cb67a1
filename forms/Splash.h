// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash window: a borderless picture shown at start, which hands over to the main window
// after 2500 ms or at a click on the picture, whichever comes first, and never shows again.

#include "platform/Controls.h"
#include "platform/Form.h"

class TForm1 : public platform::Form {
 public:
  TForm1();

  platform::Image* Image1;
  platform::Timer* Timer1;

  void Image1Click();
  void Timer1Timer();

 private:
  void handOver();
};

extern TForm1* Form1;
