/*
 * Turns the story's round-by-round history into a wealth chart and shows it in a dialog with a
 * legend and a button that saves it as a picture. The constructor reads the story once, through
 * chartOf, and hands the result to the platform, which supplies the chart widget. cmd_Kep_Click
 * later renders that same widget, so the picture holds the chart without the legend or the
 * buttons.
 */
#include "windows/story/frm_statisztika.h"

#include "engine/file_io.h"
#include "engine/game_story.h"
#include "platform/platform.h"
#include "windows/common/board_view.h"
#include "windows/common/palette.h"

#include <QBuffer>
#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv {

// Players are numbered from 1, in the story's lists and in the token colours alike. A
// bankruptRound of 0 means the player never went bankrupt. With 3, the points of rounds 0 to 2 are
// drawn and both lines then end at (3, 0).
WealthChart frm_Statisztika::chartOf(const GameStory& story) {
    WealthChart chart;
    for (int p = 1; p <= story.playerCount(); ++p) {
        WealthSeries series;
        series.name = story.names()[p];
        series.colour = QColor(colours::TokenColours[p]);
        const int out = story.bankruptRound()[p];
        for (const WealthPoint& w : story.history()) {
            // Counts on the history being in round order. The record of the bankruptcy round
            // itself is left out too, so that round has the zero point alone.
            if (out > 0 && w.round >= out) break;
            // The round 0 record is kept whatever its inGame flag says; later rounds count only
            // while the player is in the game.
            if (!w.inGame[p] && w.round > 0) continue;
            series.cash << QPointF(w.round, double(w.cash[p]));
            series.worth << QPointF(w.round, double(w.worth[p]));
        }
        if (out > 0) {
            series.cash << QPointF(out, 0.0);
            series.worth << QPointF(out, 0.0);
            series.bankrupt = QPointF(out, 0.0);
        }
        chart.players << series;
    }
    return chart;
}

// The chart alone has a stretch factor, so it takes the extra height when the dialog grows. The
// legend is chosen once, here: one record is a single point and makes no line yet, so the
// longer-lived wording starts at two.
frm_Statisztika::frm_Statisztika(BoardView& board, const GameStory& story, QWidget* owner)
    : QDialog(owner), m_board(board) {
    setObjectName(QStringLiteral("frm_Statisztika"));
    setWindowTitle(tr("Játék statisztika"));
    auto* layout = new QVBoxLayout(this);
    chart = board.platform().wealthChart(chartOf(story), this);
    chart->setAccessibleName(tr("A játékosok vagyona körönként"));
    layout->addWidget(chart, 1);
    lb_Jelmagyarazat =
        new QLabel(story.history().size() < 2
                       ? tr("Az első kör végén jelenik meg az első szakasz. Folytonos vonal: "
                            "teljes vagyon (készpénz, telkek, házak); szaggatott: készpénz.")
                       : tr("Folytonos vonal: teljes vagyon (készpénz, telkek, házak); "
                            "szaggatott: készpénz; csillag: csőd."),
                   this);
    lb_Jelmagyarazat->setObjectName(QStringLiteral("lb_Jelmagyarazat"));
    lb_Jelmagyarazat->setWordWrap(true);
    layout->addWidget(lb_Jelmagyarazat);
    auto* buttons = new QHBoxLayout;
    cmd_Kep = new QPushButton(tr("Mentés &képként..."), this);
    cmd_Kep->setObjectName(QStringLiteral("cmd_Kep"));
    cmd_Bezar = new QPushButton(tr("&Bezár"), this);
    cmd_Bezar->setObjectName(QStringLiteral("cmd_Bezar"));
    cmd_Bezar->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(cmd_Kep);
    buttons->addWidget(cmd_Bezar);
    layout->addLayout(buttons);
    connect(cmd_Kep, &QPushButton::clicked, this, &frm_Statisztika::cmd_Kep_Click);
    connect(cmd_Bezar, &QPushButton::clicked, this, &QDialog::accept);
    resize(800, 560);
}

void frm_Statisztika::cmd_Kep_Click() {
    Platform& platform = m_board.platform();
    QString path = platform.saveFileName(this, tr("A statisztika mentése képként"),
                                         QDir::home().filePath(QStringLiteral("statisztika.png")));
    if (path.isEmpty()) return;
    // "a.PNG" is kept as it is, "a" becomes "a.png" and "a.jpg" becomes "a.jpg.png", so the name
    // agrees with the format written.
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) path += QStringLiteral(".png");
    // Renders the widget at its present size, so a larger dialog gives a larger picture.
    const QImage picture = chart->grab().toImage();
    // Written where the player chose as the game writes its own files: a
    // new file beside it renamed over it, so a link at that name is
    // replaced and whatever it names is never written.
    QByteArray png;
    QBuffer buffer(&png);
    // The order matters: the buffer must be open before the picture is encoded into it, and the
    // whole PNG is in memory before replace() touches the path. The first step to fail skips the
    // rest and leads to the message below.
    const bool saved = !picture.isNull() && buffer.open(QIODevice::WriteOnly) &&
                       picture.save(&buffer, "PNG") && fileio::replace(path, png);
    if (!saved)
        platform.messageBox(this, tr("Játék statisztika"),
                            tr("A kép nem menthető ide:\n\n%1\n\nNézd meg, hogy a "
                               "mappa írható-e, és van-e még hely a lemezen.")
                                .arg(QDir::toNativeSeparators(path)),
                            Buttons::Ok, Icon::Stop);
}

} // namespace zv
