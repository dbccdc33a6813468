// The board's settings: sounds on and off, dice typed by hand, the speed
// panel with its two sliders, and how the computer players play with the
// people: at what pace, and whether they make them offers.

#include "platform/platform.h"
#include "windows/board/tabla.h"
#include "windows/common/board_widgets.h"
#include "windows/common/palette.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace zv {
namespace {

const QColor Blue(0x0000C0);

// The speed panel: a soft rounded panel over the centre picture, like the
// board's other centre panels, with its caption in blue at the top.
class SpeedPanel : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    // Measured only where it is seen: the panel is hidden until asked for,
    // and its bold caption's font would otherwise be set up at start, at
    // every size the board takes.
    void changeEvent(QEvent* e) override {
        QGroupBox::changeEvent(e);
        if ((e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) && isVisible())
            keepCaptionRoom();
    }
    void showEvent(QShowEvent* e) override {
        keepCaptionRoom();
        QGroupBox::showEvent(e);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(QColor(colours::PanelEdge), 1));
        p.setBrush(QColor(colours::PanelFill));
        const double f = scale();
        p.drawRoundedRect(r, 8 * f, 8 * f);
        const QRectF caption = captionBox();
        p.setFont(captionFont());
        p.setPen(Blue);
        p.drawText(caption.translated(r.topLeft()), Qt::AlignCenter, title());
        // A thin rule under the caption.
        p.setPen(QPen(QColor(colours::PanelEdge).lighter(150), 1));
        const qreal y = r.top() + caption.bottom() + 1.5 * f;
        p.drawLine(QPointF(r.left() + 12 * f, y), QPointF(r.right() - 12 * f, y));
    }

private:
    double scale() const { return std::max(1.0, windowScale(window())); }
    QFont captionFont() const {
        QFont f = font();
        f.setBold(true);
        f.setLetterSpacing(QFont::PercentageSpacing, 115);
        return f;
    }
    // The caption's box, as tall as its letters (the accent of its É
    // included) at any size.
    QRectF captionBox() const {
        const double f = scale();
        const qreal h = std::max<qreal>(18 * f, QFontMetricsF(captionFont()).height());
        return {0, 3 * f, qreal(width()), h};
    }
    // The room the caption takes at the top, as a group box's caption's:
    // what the panel's controls stand under.
    void keepCaptionRoom() {
        const int top = int(std::ceil(captionBox().bottom() + 2 * scale()));
        if (contentsMargins().top() != top) setContentsMargins(0, top, 0, 0);
    }
};

QSlider* speedSlider(QSlider* slider, int maximum, int value) {
    slider->setRange(1, maximum);
    slider->setValue(value);
    slider->setSingleStep(1);
    slider->setPageStep(10);
    slider->setTickInterval(10);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTracking(true);
    return slider;
}

} // namespace

// Qt has already flipped the check mark when these run.
void Tabla::mnu_Hangok_Click() {
    const bool on = mnu_Hangok->isChecked();
    m_game.setSoundOn(on);
    // A picture that cannot be loaded leaves the switch working all the same.
    Image6->load(m_platform.programFolder() +
                 (on ? QStringLiteral("/hbe.bmp") : QStringLiteral("/hki.bmp")));
}

void Tabla::mnu_KeziDobas_Click() {
    m_game.setManualDice(mnu_KeziDobas->isChecked());
}

void Tabla::buildComputerSettings() {
    mnu_GepiLepesek = mnu_stup->addMenu(tr("&Gépi lépések"));
    mnu_GepiLepesek->setObjectName(QStringLiteral("mnu_GepiLepesek"));
    auto* pace = new QActionGroup(this);
    const auto choice = [&](const QString& name, const QString& caption) {
        QAction* action = mnu_GepiLepesek->addAction(caption);
        action->setObjectName(name);
        action->setCheckable(true);
        pace->addAction(action);
        connect(action, &QAction::triggered, this, &Tabla::mnu_GepiLepesek_Click);
        return action;
    };
    mnu_Kovetheto = choice(QStringLiteral("mnu_Kovetheto"), tr("&Követhető"));
    mnu_Gyors = choice(QStringLiteral("mnu_Gyors"), tr("&Gyors"));
    mnu_Kovetheto->setChecked(true);
    mnu_GepiAjanlatok = mnu_stup->addAction(tr("Gépi &ajánlatok"));
    mnu_GepiAjanlatok->setObjectName(QStringLiteral("mnu_GepiAjanlatok"));
    mnu_GepiAjanlatok->setCheckable(true);
    mnu_GepiAjanlatok->setChecked(true);
    connect(mnu_GepiAjanlatok, &QAction::triggered, this, &Tabla::mnu_GepiAjanlatok_Click);
}

void Tabla::mnu_GepiLepesek_Click() {
    m_game.setQuickComputers(mnu_Gyors->isChecked());
}

void Tabla::mnu_GepiAjanlatok_Click() {
    m_game.setComputerOffers(mnu_GepiAjanlatok->isChecked());
}

bool Tabla::quickComputers() const {
    return m_game.quickComputers();
}

void Tabla::setQuickComputers(bool quick) {
    (quick ? mnu_Gyors : mnu_Kovetheto)->setChecked(true);
    mnu_GepiLepesek_Click();
}

bool Tabla::computerOffers() const {
    return m_game.computerOffers();
}

void Tabla::setComputerOffers(bool on) {
    mnu_GepiAjanlatok->setChecked(on);
    mnu_GepiAjanlatok_Click();
}

void Tabla::buildSpeedPanel(QWidget* surface) {
    // In the band between the player list and the status area, over the
    // game's name, so that the dice stay in sight while the speeds are tried.
    Frame1 = new SpeedPanel(tr("SEBESSÉG"), surface);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(1050, 2400, 3200, 2080));

    //: The speed panel's sliders: how fast the dice roll and the token steps.
    const QString captions[] = {tr("Dobókocka "), tr("Lépés ")};
    Slider1 = speedSlider(new QSlider(Qt::Horizontal, Frame1), 100, 10);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider2 = speedSlider(new QSlider(Qt::Horizontal, Frame1), 1000, 200);
    Slider2->setObjectName(QStringLiteral("Slider2"));
    const std::array<QSlider*, 2> sliders{Slider1, Slider2};
    for (int i = 0; i < 2; ++i) {
        const int top = 30 + i * 30;
        Label6[i] = makeLabel(Frame1, QStringLiteral("Label6(%1)").arg(i), QRect(4, top, 76, 24),
                              captions[i], 8, true, Qt::AlignRight | Qt::AlignVCenter);
        setTextColor(Label6[i], Blue);
        sliders[i]->setGeometry(82, top, 92, 24);
        sliders[i]->setAccessibleName(QString(captions[i]).remove(QLatin1Char(':')).trimmed());
        lb_seb1[i] =
            makeLabel(Frame1, QStringLiteral("lb_seb1(%1)").arg(i), QRect(176, top, 33, 24), {}, 8,
                      true, Qt::AlignLeft | Qt::AlignVCenter);
    }
    Label10 = makeLabel(Frame1, QStringLiteral("Label10"), QRect(49, 88, 158, 16),
                        tr("gyors <--  --> lassú"), 8, false, Qt::AlignCenter);
    setTextColor(Label10, QColor(colours::QuietText));
    Command2 = new QPushButton(tr("&Elrejt"), Frame1);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(87, 108, 82, 24);
    Command2->setFocusPolicy(Qt::TabFocus);

    connect(Slider1, &QSlider::valueChanged, this, &Tabla::Slider1_Scroll);
    connect(Slider2, &QSlider::valueChanged, this, &Tabla::Slider2_Scroll);
    connect(Command2, &QPushButton::clicked, this, &Tabla::Command2_Click);
    Frame1->hide();
}

void Tabla::mnu_set_sebesseg_Click() {
    Frame1->show();
    lb_seb1[0]->setText(QString::number(Slider1->value()));
    lb_seb1[1]->setText(QString::number(Slider2->value()));
}

// Every change of value, by mouse, keys or wheel, while the slider moves.
void Tabla::Slider1_Scroll() {
    lb_seb1[0]->setText(QString::number(Slider1->value()));
    m_game.setDiceSpeed(Slider1->value());
}

void Tabla::Slider2_Scroll() {
    lb_seb1[1]->setText(QString::number(Slider2->value()));
    m_game.setStepSpeed(Slider2->value());
}

void Tabla::Command2_Click() {
    Frame1->hide();
    // The sliders keep their values; the keys go back to the roll.
    if (Command1->isEnabled()) Command1->setFocus();
}

} // namespace zv
