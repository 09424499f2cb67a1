// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Splash.h"

#include <QApplication>

#include "forms/Main.h"
#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/Jpeg.h"

using namespace platform;

TForm1* Form1 = nullptr;

TForm1::TForm1()
    : Form(Application::title(), 397, 126, Border::None,
           QApplication::palette().color(QPalette::Button), windowFont(11)) {
  Image1 = new Image(this, ":/splash.jpg", 1, 1);
  Timer1 = new Timer(this, 2500, true);
  Image1->OnClick = [this] { Image1Click(); };
  Timer1->OnTimer = [this] { Timer1Timer(); };
}

void TForm1::Image1Click() {
  handOver();
}

void TForm1::Timer1Timer() {
  handOver();
}

void TForm1::handOver() {
  Form2->show();
  hide();
  Timer1->setEnabled(false);
}
