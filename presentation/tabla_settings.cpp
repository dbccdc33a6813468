// The board's settings: sounds on and off, dice typed by hand, and the speed
// panel with its two sliders.

#include "board_widgets.h"
#include "platform.h"
#include "tabla.h"

#include <QAction>
#include <QGroupBox>
#include <QSlider>

namespace zv {

// Qt has already flipped the check mark when these run.
void Tabla::mnu_Hangok_Click() {
    const bool on = mnu_Hangok->isChecked();
    m_state.SoundOn = logical(on);
    // A picture that cannot be loaded leaves the switch working all the same.
    Image6->load(m_platform.programFolder() +
                 (on ? QStringLiteral("/hbe.bmp") : QStringLiteral("/hki.bmp")));
}

void Tabla::mnu_KeziDobas_Click() {
    m_state.ManualDice = logical(mnu_KeziDobas->isChecked());
}

void Tabla::buildSpeedPanel(QWidget* surface) {
    Frame1 = new QGroupBox(QStringLiteral("SEBESSÉG"), surface);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(1900, 2350, 4600, 2000));
    Slider1 = new QSlider(Qt::Horizontal, Frame1);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setRange(1, 100);
    Slider1->setValue(10);
    Slider2 = new QSlider(Qt::Horizontal, Frame1);
    Slider2->setObjectName(QStringLiteral("Slider2"));
    Slider2->setRange(1, 1000);
    Slider2->setValue(200);
    Slider1->setGeometry(twipsRect(1400, 400, 2400, 330));
    Slider2->setGeometry(twipsRect(1400, 900, 2400, 330));
    Frame1->hide();
}

void Tabla::mnu_set_sebesseg_Click() {
    Frame1->show();
}

} // namespace zv
