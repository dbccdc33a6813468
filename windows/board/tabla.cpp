/*
 * Builds the board window and ties it to the game, its story and the application's events. The
 * constructor makes the controls in stacking order, then the menus and timers, and after that
 * registers as the game's listener, records the layout and installs an application-wide event
 * filter, since those steps count on the controls being there. Clicks, menu choices and timer
 * ticks run handlers, while changes in the game come back through the listener to be drawn. The
 * filter sees stage resizes, dialogs being shown and key presses before their receivers do. The
 * destructor cuts these ties before the members go.
 */
#include "windows/board/tabla.h"

#include "engine/board.h"
#include "engine/money.h"
#include "engine/telek_table.h"
#include "platform/platform.h"
#include "windows/assets/frm_advet.h"
#include "windows/assets/frm_zalog.h"
#include "windows/board/board_accessible.h"
#include "windows/board/play_name.h"
#include "windows/cards/frm_elektro.h"
#include "windows/cards/frm_telek.h"
#include "windows/cards/frm_vasut.h"
#include "windows/common/artwork.h"
#include "windows/common/board_widgets.h"
#include "windows/common/kept_pictures.h"
#include "windows/common/languages.h"
#include "windows/common/palette.h"
#include "windows/network/network_hosting.h"
#include "windows/story/naplo_panel.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QIconEngine>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>

namespace zv {
namespace {

// The soft white of the centre's panels, over the board's picture.
constexpr QRgb CentrePanelFill = qRgba(255, 255, 255, 185);

// The roll button's dice, drawn when Qt first asks for them at a size (the
// screen's density decides it), not at every density there is.
class RollIconEngine : public QIconEngine {
public:
    // The coordinates the dice are drawn in, and the icon size set on the button; other sizes are
    // reached by scaling the painter.
    static constexpr QSize Logical{76, 60};

    // Looks in three places, the cheapest first: this engine's own table, the pictures kept from
    // earlier runs, then a fresh drawing. Whichever of the last two supplies it, the result goes
    // into the table, so the next request for that size and mode ends at the first look.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        // Size and mode make the key, for example "152x120:0" for a normal icon at double density.
        // The on/off state is left out because it does not change the drawing.
        const QString key =
            QStringLiteral("%1x%2:%3").arg(size.width()).arg(size.height()).arg(mode);
        if (const auto kept = m_drawn.constFind(key); kept != m_drawn.cend()) return *kept;
        // Kept from the last run, as the board's other pictures are.
        const QString name = QStringLiteral("Command1 icon %1").arg(mode);
        if (QPixmap found = keptpictures::find(name, {}, size, 1.0); !found.isNull()) {
            m_drawn.insert(key, found);
            return found;
        }
        QPixmap drawn(size);
        // A new QPixmap holds undefined pixels, so it is cleared before the dice are drawn over
        // it.
        drawn.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is read again: the greying and
            // the copies below need a picture nobody is still painting on.
            QPainter p(&drawn);
            p.setRenderHint(QPainter::Antialiasing);
            // Maps the 76 by 60 drawing onto the wanted pixels: 152 by 120 gives a factor of 2
            // both ways. The axes are scaled separately, so a size of other proportions stretches
            // the dice.
            p.scale(qreal(size.width()) / Logical.width(), qreal(size.height()) / Logical.height());
            art::drawRollDice(p, QRectF(QPointF(0, 0), QSizeF(Logical)));
        }
        if (mode == QIcon::Disabled) {
            // Greyed as the style greys any icon.
            QStyleOption option;
            // The style takes the greying colours from the option, so it is given the
            // application's palette.
            option.palette = QApplication::palette();
            drawn = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
        }
        m_drawn.insert(key, drawn);
        // Handed over after the greying, under a name that includes the mode, so a disabled
        // picture found in a later run needs no further work.
        keptpictures::drawn(name, {}, drawn);
        return drawn;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal dpr = painter->device()->devicePixelRatioF();
        // The rectangle is in logical units and the pixmap in real pixels: 76 by 60 on a screen of
        // density 1.5 asks for 114 by 90, which keeps the edges sharp.
        QPixmap drawn = pixmap((QSizeF(rect.size()) * dpr).toSize(), mode, state);
        // The ratio is set on this local copy, which detaches from the shared data; the picture in
        // the table keeps its ratio of 1.
        drawn.setDevicePixelRatio(dpr);
        painter->drawPixmap(rect, drawn);
    }
    // QIcon clones its engine when a shared icon has to be changed. The copied table shares its
    // pixmaps' data, so nothing is drawn again.
    QIconEngine* clone() const override { return new RollIconEngine(*this); }

private:
    QHash<QString, QPixmap> m_drawn;
};

} // namespace

// The game, its state, the story and the platform are kept as references, so they must outlive the
// window. The order of the steps below matters: a listener or filter call that came before the
// controls exist would meet null pointers.
Tabla::Tabla(Game& game, GameStory& story, Platform& platform, QWidget* parent)
    : QMainWindow(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_game(game),
      m_state(game.state()), m_story(story), m_platform(platform) {
    setObjectName(QStringLiteral("Tabla"));
    // The board may be resized and maximised; it has no close box, as the
    // game is ended from its menu.
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    m_stage = new QWidget(this);
    m_stage->setObjectName(QStringLiteral("boardStage"));
    // The stage paints its own background, which shows wherever the window's proportions leave
    // room beside the board.
    m_stage->setAutoFillBackground(true);
    QPalette stagePalette = m_stage->palette();
    stagePalette.setColor(QPalette::Window, QColor(colours::Ink));
    m_stage->setPalette(stagePalette);
    // As the central widget's minimum this also limits the window: the player cannot shrink it
    // below the board's own size.
    m_stage->setMinimumSize(twipsToPixels(BoardWidthTwips), twipsToPixels(BoardHeightTwips));
    // The board itself holds the focus until the player moves it with Tab:
    // no field wears the keyboard's ring unasked, and Enter rolls.
    m_stage->setFocusPolicy(Qt::ClickFocus);
    m_stage->setFocus();
    auto* surface = new BoardSurface(m_stage);
    m_surface = surface;
    // No layout manages the surface; it is placed by hand at its own size, the measure that later
    // scaling starts from.
    surface->setGeometry(0, 0, twipsToPixels(BoardWidthTwips), twipsToPixels(BoardHeightTwips));
    setCentralWidget(m_stage);
    buildBoard(surface);
    buildCentre(surface);
    // What of the board never changes is kept for the next start.
    keptpictures::keep(surface, QStringLiteral("surface"));
    for (QWidget* w : {static_cast<QWidget*>(dk_keret), static_cast<QWidget*>(dobokocka_1),
                       static_cast<QWidget*>(dobokocka_2), static_cast<QWidget*>(Image6)})
        keptpictures::keep(w, w->objectName());
    keptpictures::keep(START, START->objectName());
    for (FieldWidget* f : telek_mezo)
        keptpictures::keep(f, f->objectName());
    buildMenus();
    buildEditorAccess();

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(100);
    lepes_timer.setObjectName(QStringLiteral("lepes_timer"));
    lepes_timer.setInterval(500);
    connect(&Timer1, &QTimer::timeout, this, &Tabla::Timer1_Timer);
    connect(&lepes_timer, &QTimer::timeout, this, &Tabla::lepes_timer_Timer);
    computerTimer.setObjectName(QStringLiteral("computerTimer"));
    // One tick for each start: the pause has to be started again for the next computer turn, so a
    // single pause cannot press the button twice.
    computerTimer.setSingleShot(true);
    connect(&computerTimer, &QTimer::timeout, this, &Tabla::computerTimer_Timer);

    networkPort = NetworkHosting::defaultPort();
    // The story of the game, told to the log as it grows.
    m_story.changed = [this] {
        // The log may not exist yet, and then there is nothing to bring up to date. The callback
        // holds this board's address, which is why the destructor clears it.
        if (m_naplo) m_naplo->catchUp();
    };
    // From here on the board draws what the game reports.
    m_game.addListener(this);
    wireBoardInformation();
    // Must follow the building of the controls and come before any scaling, since it records the
    // sizes and fonts they were built with. A control added after this call would be missing from
    // that record.
    captureLayout();
    installBoardAccessibility();
    // Installed on the application, not on the window, so that dialogs opened over the board and
    // keys meant for any focused control pass through eventFilter too.
    qApp->installEventFilter(this);
    Form_Load();
}

// The child widgets are deleted by the base class, after this class's own members are gone.
// Whatever could still call back into the board has to be disconnected here, while the members
// exist.
Tabla::~Tabla() {
    qApp->removeEventFilter(this);
    m_game.removeListener(this);
    m_story.changed = nullptr;
    // The windows it scaled outlive the record of them (its cards go after
    // it): they tell it no more.
    for (const auto& [window, kept] : m_windows)
        QObject::disconnect(window, &QObject::destroyed, this, nullptr);
    m_windows.clear();
}

// Every kind other than railway and utility gets the street card. The board owns the card
// returned: it is built at the first visit and reused afterwards, so callers must not delete it.
QDialog& Tabla::propertyCard(const PropertyVisit& visit) {
    const FieldKind kind = field(visit.field).kind;
    if (kind == FieldKind::Railway) return openCard(m_railwayCard, visit);
    if (kind == FieldKind::Utility) return openCard(m_utilityCard, visit);
    return openCard(m_streetCard, visit);
}

// Joins the parts into one text, one to a line, to be compared as a whole: a difference in any
// part makes another look.
QByteArray Tabla::pictureLook() const {
    QByteArray look = "drawing " + QByteArray::number(art::DrawingVersion) + "\nQt " + qVersion() +
                      "\nfont " + QApplication::font().key().toUtf8() + "\nstyle " +
                      QApplication::style()->name().toUtf8();
    // The program itself: a new build may draw differently even where the
    // drawings' version was left as it was.
    const QFileInfo program(QCoreApplication::applicationFilePath());
    // Size and modification time stand for the program's content, which spares reading the whole
    // file. A file merely copied with a new time therefore counts as another program.
    look += "\nprogram " + QByteArray::number(program.size()) + ' ' +
            QByteArray::number(program.lastModified().toMSecsSinceEpoch());
    // The words as drawn, in the language in use.
    for (int n = 0; n < FieldCount; ++n)
        look += "\n" + faceText(n).toUtf8();
    look += "\n" + art::centreSubtitle().toUtf8();
    // When the table cannot be read its names are left out and the look is still made, so the
    // board can be drawn without it.
    if (const auto table = TelekTable::tryReadAll(NewGameTable))
        for (const TelekRecord& r : *table)
            look += "\n" + r.Name.toUtf8();
    return look;
}

void Tabla::buildBoard(BoardSurface* surface) {
    START = new FieldWidget(0, surface);
    for (int k = 1; k < FieldCount; ++k) {
        // Field 1 goes to index 0 and field 39 to index 38, the last of the array's 39 places, so
        // FieldCount must not pass 40 unless the arrays grow with it.
        telek_mezo[k - 1] = new FieldWidget(k, surface);
        // A field that cannot be owned gets no mark: its lb_Birtokos entry stays null, and code
        // that walks the array has to allow for that.
        if (!field(k).ownable) continue;
        const TwipRect r = ownerMarkRect(k);
        auto* mark = makeLabel(surface, QStringLiteral("lb_Birtokos(%1)").arg(k),
                               twipsRect(r.x, r.y, r.w, r.h), {}, 9, true, Qt::AlignCenter);
        const QColor yellow(colours::Yellow), black(Qt::black);
        // The field's data chooses between yellow and black; that colour is passed first below and
        // the other one second.
        const bool isYellow = field(k).yellowOwnerMark;
        // Against the light top of the field's sheen, where the mark stands.
        setTextColor(mark, readableOn(QColor::fromRgb(field(k).color).lighter(FieldSheen),
                                      isYellow ? yellow : black, isYellow ? black : yellow));
        lb_Birtokos[k] = mark;
    }
}

// Positions are in twips at the board's own size. Widgets made later stand above earlier ones of
// the same parent, so each panel comes before its labels and the tokens come last; a new control
// has to be inserted with that in mind.
void Tabla::buildCentre(BoardSurface* surface) {
    // The player list, with the mortgage and trade buttons and the sound
    // switch at its right.
    auto* listPanel = new RoundedPanel(QColor::fromRgba(CentrePanelFill), surface);
    listPanel->setGeometry(twipsRect(1050, 1000, 4000, 1320));
    for (int k = 1; k <= MaxPlayers; ++k) {
        // Rows are 300 twips apart: player 1 starts at 1070 and player 4 at 1970, ending at 2255,
        // just inside the panel's lower edge at 2320.
        const double top = 1070 + (k - 1) * 300;
        lb_vagyon[k][0] = makeLabel(surface, QStringLiteral("lb_vagyon%1(0)").arg(k),
                                    twipsRect(1150, top, 2300, 285), {}, 9, false,
                                    Qt::AlignRight | Qt::AlignVCenter);
        lb_vagyon[k][1] = makeLabel(surface, QStringLiteral("lb_vagyon%1(1)").arg(k),
                                    twipsRect(3500, top, 1450, 285), FormatCash(StartingCash), 9,
                                    true, Qt::AlignRight | Qt::AlignVCenter);
        lb_vagyon[k][0]->hide();
        lb_vagyon[k][1]->hide();
    }
    cmd_Zalog = new QPushButton(tr("&Zálog"), surface);
    cmd_Zalog->setObjectName(QStringLiteral("cmd_Zalog"));
    cmd_Zalog->setGeometry(twipsRect(5250, 1040, 1320, 400));
    cmd_advet = new QPushButton(tr("&Adás-Vétel"), surface);
    cmd_advet->setObjectName(QStringLiteral("cmd_advet"));
    cmd_advet->setGeometry(twipsRect(5250, 1520, 1320, 400));
    for (QPushButton* b : {cmd_Zalog, cmd_advet}) {
        b->setEnabled(false);
        // A mouse click on these buttons does not take the keyboard's focus; Tab still reaches
        // them.
        b->setFocusPolicy(Qt::TabFocus);
    }
    connect(cmd_Zalog, &QPushButton::clicked, this, &Tabla::cmd_Zalog_Click);
    connect(cmd_advet, &QPushButton::clicked, this, &Tabla::cmd_advet_Click);
    Image6 = new PictureBox(
        [](QPainter& p, const QRectF& r) { art::drawSpeaker(p, r, art::Speaker::Board); }, surface);
    Image6->setObjectName(QStringLiteral("Image6"));
    Image6->setGeometry(twipsRect(6700, 1100, 510, 510));
    Image6->setToolTip(tr("Hangok ki-be kapcsolása (F5 bill. vagy egér klikk itt...)"));
    Image6->setCursor(Qt::PointingHandCursor);
    connect(Image6, &PictureBox::clicked, this, [this] {
        // A change made by setChecked does not emit triggered, so the handler is called by hand.
        // The mark is flipped first because a choice from the menu also reaches the handler with
        // the mark already changed. The action is made later, in buildMenus, and is looked up when
        // the click comes.
        mnu_Hangok->setChecked(!mnu_Hangok->isChecked());
        mnu_Hangok_Click();
    });

    // The dice and the doubles count, right of the centre.
    dk_keret = new DiceFrame(surface);
    dk_keret->setObjectName(QStringLiteral("dk_keret"));
    dk_keret->setGeometry(twipsRect(4330, 2620, 2700, 1260));
    // Makes one die with both a drawing and the picture file of the same face. The face drawn is
    // written to `drawn`, so that the board's record agrees with the box from the start.
    const auto die = [this, surface](const QString& name, double left, int face, int& drawn) {
        auto* box = new PictureBox(dieDrawing(face), surface);
        drawn = face;
        box->setObjectName(name);
        box->setGeometry(twipsRect(left, 2875, 750, 750));
        box->load(dicePath(face));
        return box;
    };
    dobokocka_1 = die(QStringLiteral("dobokocka_1"), 4640, 3, m_dieDrawn[0]);
    dobokocka_2 = die(QStringLiteral("dobokocka_2"), 5930, 4, m_dieDrawn[1]);
    makeLabel(surface, QStringLiteral("lb_AzonosDobas"), twipsRect(4330, 3960, 1950, 300),
              tr("Azonos dobás:"), 9, false, Qt::AlignRight | Qt::AlignVCenter);
    // The two entries of lb_akt_player show different things: this one the doubles count, entry 0
    // the current player's number.
    lb_akt_player[1] = makeLabel(surface, QStringLiteral("lb_akt_player(1)"),
                                 twipsRect(6330, 3960, 500, 300), QStringLiteral("0"), 11, true);

    // The status area, lower left.
    auto* statusPanel = new RoundedPanel(QColor::fromRgba(CentrePanelFill), surface);
    statusPanel->setGeometry(twipsRect(1050, 4560, 3700, 2330));
    makeLabel(surface, QStringLiteral("lb_AktualisJatekos"), twipsRect(1170, 4660, 2000, 360),
              tr("Aktuális játékos:"), 9);
    lb_akt_player[0] = makeLabel(surface, QStringLiteral("lb_akt_player(0)"),
                                 twipsRect(3200, 4620, 600, 420), QStringLiteral("1"), 14, true);
    lb_PlayNeve = makeLabel(surface, QStringLiteral("lb_PlayNeve"),
                            twipsRect(1170, 5080, 3500, 420), {}, 13, true);
    lb_Vagyon = makeLabel(surface, QStringLiteral("lb_Vagyon"), twipsRect(1170, 5560, 3500, 420),
                          {}, 13, true);
    lb_TelekNeve = makeLabel(surface, QStringLiteral("lb_TelekNeve"),
                             twipsRect(1170, 6100, 3500, 660), {}, 11, true);
    lb_TelekNeve->setWordWrap(true);
    // While there is no game, where one starts.
    lb_Tipp =
        makeLabel(surface, QStringLiteral("lb_Tipp"), twipsRect(1170, 5080, 3500, 1000),
                  tr("Új játék: a „Játékosok” menüben válaszd ki, hányan játszotok."), 11, true);
    // The tip covers 5080 to 6080, the same place as the name and wealth labels at 5080 and 5560,
    // so it must be hidden when those are shown.
    lb_Tipp->setWordWrap(true);
    for (QLabel* l : {lb_PlayNeve, lb_Vagyon, lb_Tipp})
        setTextColor(l, QColor(colours::PanelText));

    // The status line, under the status area and the roll button.
    lb_Uzenet = makeLabel(surface, QStringLiteral("lb_Uzenet"), twipsRect(1050, 6930, 6050, 300),
                          {}, 9, true, Qt::AlignCenter);
    setTextColor(lb_Uzenet, QColor(colours::PanelText));
    // Single shot: it clears the line once, and each new note has to start it again.
    m_noteTimer.setSingleShot(true);
    connect(&m_noteTimer, &QTimer::timeout, lb_Uzenet, &QLabel::clear);

    // The round of a game of set length, under the trade button.
    lb_Kor = makeLabel(surface, QStringLiteral("lb_Kor"), twipsRect(5020, 2060, 1780, 360), {}, 10,
                       true, Qt::AlignCenter);
    setTextColor(lb_Kor, QColor(colours::PanelText));
    lb_Kor->hide();

    // The roll button, lower right.
    Command1 = new QToolButton(surface);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setText(tr("DOBÁS"));
    Command1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Drawn for the density of the screen the board is on, when first shown.
    Command1->setIcon(QIcon(new RollIconEngine));
    Command1->setIconSize(RollIconEngine::Logical);
    Command1->setGeometry(twipsRect(5150, 4560, 1950, 2330));
    QFont rollFont = Command1->font();
    rollFont.setPointSize(14);
    rollFont.setBold(true);
    rollFont.setLetterSpacing(QFont::PercentageSpacing, 110);
    Command1->setFont(rollFont);
    Command1->setEnabled(false);
    connect(Command1, &QToolButton::clicked, this, &Tabla::Command1_Click);

    // The speed panel, hidden until it is asked for.
    buildSpeedPanel(surface);

    // The tokens stand above everything.
    for (int k = 1; k <= MaxPlayers; ++k) {
        // The player's number is captured by value, because the drawing is called long after this
        // loop has ended.
        Player[k] =
            new PictureBox([k](QPainter& p, const QRectF& r) { art::drawToken(p, r, k); }, surface);
        Player[k]->setObjectName(QStringLiteral("Player(%1)").arg(k));
        Player[k]->resize(twipsToPixels(TokenWidthTwips), twipsToPixels(TokenHeightTwips));
        Player[k]->hide();
    }
}

void Tabla::buildMenus() {
    QMenuBar* bar = menuBar();
    // Keeps the menu bar inside the window even on desktops that would move it to a bar of their
    // own.
    bar->setNativeMenuBar(false);
    const auto item = [this](QMenu* menu, const QString& name, const QString& caption,
                             const QKeySequence& key = {}) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(key);
        // The shortcut is not tied to the board being the active window, so a key such as F6 also
        // works from another of the program's non-modal windows.
        action->setShortcutContext(Qt::ApplicationShortcut);
        return action;
    };
    const auto menu = [bar](const QString& name, const QString& caption) {
        QMenu* m = bar->addMenu(caption);
        m->setObjectName(name);
        return m;
    };

    mnu_file = menu(QStringLiteral("mnu_file"), tr("&Fájl"));
    mnu_UjParti = item(mnu_file, QStringLiteral("mnu_UjParti"), tr("Új já&ték"), Qt::Key_F2);
    mnu_ment = item(mnu_file, QStringLiteral("mnu_ment"), tr("&Mentés"), Qt::Key_F3);
    mnu_betolt = item(mnu_file, QStringLiteral("mnu_betolt"), tr("&Betöltés"), Qt::Key_F4);
    mnu_file->addSeparator();
    mnu_end =
        item(mnu_file, QStringLiteral("mnu_end"), tr("&Kilép"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(mnu_UjParti, &QAction::triggered, this, &Tabla::mnu_UjParti_Click);
    connect(mnu_ment, &QAction::triggered, this, &Tabla::mnu_ment_Click);
    connect(mnu_betolt, &QAction::triggered, this, &Tabla::mnu_betolt_Click);
    connect(mnu_end, &QAction::triggered, this, &Tabla::mnu_end_Click);

    mnu_stup = menu(QStringLiteral("mnu_stup"), tr("&Beállítások"));
    mnu_set_sebesseg = item(mnu_stup, QStringLiteral("mnu_set_sebesseg"), tr("&Sebesség"));
    mnu_Hangok = item(mnu_stup, QStringLiteral("mnu_Hangok"), tr("&Hangok ki-be"), Qt::Key_F5);
    mnu_Hangok->setCheckable(true);
    // Sounds start switched on. Ticking the item in code emits no triggered signal, so the handler
    // does not run here.
    mnu_Hangok->setChecked(true);
    mnu_KeziDobas = item(mnu_stup, QStringLiteral("mnu_KeziDobas"), tr("&Kézi dobás ki-be"));
    mnu_KeziDobas->setCheckable(true);
    connect(mnu_set_sebesseg, &QAction::triggered, this, &Tabla::mnu_set_sebesseg_Click);
    connect(mnu_Hangok, &QAction::triggered, this, &Tabla::mnu_Hangok_Click);
    connect(mnu_KeziDobas, &QAction::triggered, this, &Tabla::mnu_KeziDobas_Click);
    buildComputerSettings();
    mnu_stup->addSeparator();
    mnu_Naplo = item(mnu_stup, QStringLiteral("mnu_Naplo"), tr("&Napló"), Qt::Key_F6);
    mnu_Naplo->setCheckable(true);
    mnu_Statisztika =
        item(mnu_stup, QStringLiteral("mnu_Statisztika"), tr("S&tatisztika"), Qt::Key_F7);
    connect(mnu_Naplo, &QAction::triggered, this, &Tabla::mnu_Naplo_Click);
    connect(mnu_Statisztika, &QAction::triggered, this, &Tabla::mnu_Statisztika_Click);
    mnu_TeljesKepernyo =
        item(mnu_stup, QStringLiteral("mnu_TeljesKepernyo"), tr("Teljes ké&pernyő"), Qt::Key_F11);
    mnu_TeljesKepernyo->setCheckable(true);
    connect(mnu_TeljesKepernyo, &QAction::triggered, this, &Tabla::mnu_TeljesKepernyo_Click);
    mnu_Nyelv = mnu_stup->addMenu(tr("N&yelv"));
    mnu_Nyelv->setObjectName(QStringLiteral("mnu_Nyelv"));
    // A QActionGroup is exclusive unless told otherwise: ticking one language clears the one
    // before.
    auto* spoken = new QActionGroup(mnu_Nyelv);
    for (const LanguageRow& row : languages()) {
        const QString code = QString::fromLatin1(row.code);
        QAction* language = mnu_Nyelv->addAction(QString::fromUtf8(row.ownName));
        language->setObjectName(QStringLiteral("mnu_Nyelv_") + code);
        // The code is stored with the action, so an entry can be matched to its language without
        // reading its caption.
        language->setData(code);
        language->setCheckable(true);
        spoken->addAction(language);
        connect(language, &QAction::triggered, this, [this, code] { chooseLanguage(code); });
    }

    mnu_halozat = menu(QStringLiteral("mnu_halozat"), tr("Há&lózat"));
    mnu_HalozatiJatek =
        item(mnu_halozat, QStringLiteral("mnu_HalozatiJatek"), tr("Játék &indítása hálózaton…"));
    mnu_Csatlakozas =
        item(mnu_halozat, QStringLiteral("mnu_Csatlakozas"), tr("&Csatlakozás hálózati játékhoz…"));
    connect(mnu_HalozatiJatek, &QAction::triggered, this, &Tabla::mnu_HalozatiJatek_Click);
    connect(mnu_Csatlakozas, &QAction::triggered, this, &Tabla::mnu_Csatlakozas_Click);

    mnu_player_num = menu(QStringLiteral("mnu_player_num"), tr("&Játékosok"));
    mnu_2jatekos = item(mnu_player_num, QStringLiteral("mnu_2jatekos"), tr("&2 játékos"));
    mnu_3jatekos = item(mnu_player_num, QStringLiteral("mnu_3jatekos"), tr("&3 játékos"));
    mnu_4jatekos = item(mnu_player_num, QStringLiteral("mnu_4jatekos"), tr("&4 játékos"));
    // Runs each time just before the menu opens, not when one of its items is chosen.
    connect(mnu_player_num, &QMenu::aboutToShow, this, &Tabla::mnu_player_num_Click);
    connect(mnu_2jatekos, &QAction::triggered, this, [this] { mnu_jatekos_Click(2); });
    connect(mnu_3jatekos, &QAction::triggered, this, [this] { mnu_jatekos_Click(3); });
    connect(mnu_4jatekos, &QAction::triggered, this, [this] { mnu_jatekos_Click(4); });

    mnu_adatbazis = menu(QStringLiteral("mnu_adatbazis"), tr("&Adatbázis"));
    mnu_adatbazis->menuAction()->setVisible(false);

    mnu_help = menu(QStringLiteral("mnu_help"), tr("&Help"));
    mnu_HelpLeiras = item(mnu_help, QStringLiteral("mnu_HelpLeiras"), tr("&Leírás"), Qt::Key_F1);
    connect(mnu_HelpLeiras, &QAction::triggered, this, &Tabla::mnu_HelpLeiras_Click);
    mnu_Nevjegy = item(mnu_help, QStringLiteral("mnu_Nevjegy"), tr("&Névjegy"));
    connect(mnu_Nevjegy, &QAction::triggered, this, &Tabla::mnu_Nevjegy_Click);
    // This menu has no items, so the action behind its title is what gets connected; its title
    // stays hidden in the bar.
    connect(mnu_adatbazis->menuAction(), &QAction::triggered, this, &Tabla::mnu_adatbazis_Click);
}

// Field 0 is the start and the others sit one place lower in the array: field 12 is
// telek_mezo[11]. A number outside the board makes at() throw instead of reading past the array.
FieldWidget* Tabla::fieldWidget(int fieldNo) const {
    return fieldNo == 0 ? START : telek_mezo.at(fieldNo - 1);
}

QColor Tabla::fieldColor(int fieldNo) const {
    return fieldWidget(fieldNo)->color();
}

void Tabla::setFieldColor(int fieldNo, const QColor& color) {
    fieldWidget(fieldNo)->setColor(color);
}

// Face 3 gives "dobokocka3.bmp" in the program's folder. The path is only put together: neither
// the face's range nor the file's existence is checked.
QString Tabla::dicePath(int face) const {
    return m_platform.programFolder() + QStringLiteral("/dobokocka%1.bmp").arg(face);
}

// Called for every object of the application. Resizes and dialogs are only observed and go on to
// their receivers; a key press is held back, by returning true, when the board has used it.
bool Tabla::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_stage && event->type() == QEvent::Resize) rescale();
    // A window grows with the board it was opened from: a joined game's
    // board and the program's own may both be there, one of them hidden.
    if (event->type() == QEvent::Show)
        if (auto* window = qobject_cast<QDialog*>(watched); window && window->isWindow()) {
            // The dialog's parent is followed up to its top-level window. A dialog without a
            // parent counts as this board's while this board is visible, so a hidden second board
            // leaves it alone.
            const QWidget* from =
                window->parentWidget() ? window->parentWidget()->window() : nullptr;
            if (from == this || (!from && isVisible())) scaleWindow(window);
        }
    // The board sees keys before the control that has the focus.
    if (event->type() == QEvent::KeyPress) {
        // A key press passes here first for the native window object, which is no QWidget. The
        // null check below skips that delivery, so the key is not handled twice.
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        // Keypad Enter counts as Enter.
        const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
        // Keys with Ctrl, Alt or Shift, and keys typed in other windows, are left to their usual
        // receivers.
        if (widget && widget->window() == this && modifiers == Qt::NoModifier) {
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            // Enter on a street is the street's own (its card); on a name of
            // the player list it opens that player's information.
            if (auto* field = qobject_cast<FieldWidget*>(widget);
                enter && field && isStreet(field->fieldNo()))
                return QMainWindow::eventFilter(watched, event);
            // Asked before Form_KeyDown, so that Enter on a name in the player list opens the
            // information and does not also count as the board's own Enter.
            if (enter && boardKey(widget)) return true;
            if (Form_KeyDown(key->key())) return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Tabla::closeEvent(QCloseEvent* event) {
    // The window has no close box; a close asked for by the desktop goes the
    // way of "Kilép".
    if (m_exiting) {
        event->accept();
        return;
    }
    // Refused before the exit handler runs, so the board stays open if the player decides to go
    // on. Once m_exiting is set, the branch above lets the close through.
    event->ignore();
    mnu_end_Click();
}

} // namespace zv
