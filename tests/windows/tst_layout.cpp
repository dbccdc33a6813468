// Every window at every size a player meets: its texts fit the room they are
// given, its controls grow with its letters, and under a dark desktop its
// words stay readable. The screens are offscreen ones of the sizes players
// have, side by side; the board is put on each, at its first size there or
// maximised, and each window opened from it.

#include "engine/board.h"
#include "engine/telek_table.h"
#include "fixture.h"
#include "program/app_setup.h"
#include "table_kit.h"
#include "window_tour.h"
#include "windows/assets/asset_list.h"
#include "windows/assets/frm_advet.h"
#include "windows/assets/frm_csod.h"
#include "windows/assets/frm_play_info.h"
#include "windows/assets/frm_vege.h"
#include "windows/assets/frm_zalog.h"
#include "windows/board/frm_ajanlat.h"
#include "windows/board/frm_borton.h"
#include "windows/board/frm_handplay.h"
#include "windows/board/play_name.h"
#include "windows/board/tabla.h"
#include "windows/common/artwork.h"
#include "windows/common/board_widgets.h"
#include "windows/common/kept_pictures.h"
#include "windows/help/frm_help.h"
#include "windows/network/join_dialog.h"
#include "windows/saves/frm_filebetolt.h"
#include "windows/saves/frm_filement.h"
#include "windows/story/naplo_panel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <cmath>
#include <functional>
#include <map>

using namespace zv;

namespace {

// The screens players have, in device pixels, side by side.
struct ScreenSize {
    const char* name;
    int width, height;
};
// The tests name a screen by its place here: 0 is the small one, 1 the middle one and 2 the 4K
// one. main() lays them side by side in this order, and putBoard takes the same index into
// QGuiApplication::screens().
const ScreenSize Screens[] = {
    {"1366x768", 1366, 768}, {"1920x1080", 1920, 1080}, {"3840x2160", 3840, 2160}};

// "&&" is a written ampersand and must outlive the removal of the single ones, so it is parked as
// \x01 meanwhile: "R && &D" becomes "R \x01 &D", then "R \x01 D", then "R & D".
QString shown(QString text) {
    // The access key's mark is not drawn.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int widestLine(const QFontMetrics& fm, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// Both strings go in with one arg() call and %3 is left open: callers put the control's text there
// with a further .arg(text).
QString where(const QWidget* w) {
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

// What of a window's texts has less room than it needs: one line each.
QStringList cutTexts(QWidget* window) {
    // Goes through the window and its controls, measures by kind of control, and gives back a list
    // that is empty when nothing was found cut. The kinds are tried in turn and the first that
    // matches is used; a control of another kind is not measured.
    QStringList cut;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        // findChildren also goes into windows owned by this one; those have a window() of their
        // own and are not looked at here. Hidden controls, and those at most a pixel wide, show no
        // text that could be cut.
        if (w->window() != window || !w->isVisibleTo(window) || w->width() <= 1) continue;
        const QFontMetrics fm(w->font());
        // A text that just fills its room passes. The numbers are put into the second string
        // before the two are joined, so a percent sign in the control's text cannot take one of
        // them.
        const auto tooNarrow = [&](const QString& text, int need, int room) {
            if (need > room)
                cut << where(w).arg(text) + QStringLiteral(": %1 px in %2").arg(need).arg(room);
        };
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QString text = label->text();
            // Rich text is left out, since its tags would be measured as if they were drawn. With
            // AutoText Qt decides by mightBeRichText, so the same question is asked here.
            if (text.trimmed().isEmpty() || label->textFormat() == Qt::RichText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
                continue;
            const QRect room = label->contentsRect();
            // A wrapped label breaks its lines to the width, so what can run out is height: what
            // the text needs at the present width against what the label has.
            if (label->wordWrap()) {
                tooNarrow(text, label->heightForWidth(label->width()), label->height());
                continue;
            }
            const QString drawn = label->hasSelectedText() ? text : shown(text);
            tooNarrow(drawn, widestLine(fm, drawn), room.width());
            // One line takes fm.height() and each further one lineSpacing(): with 15 and 17, three
            // lines need 15 + 2 * 17 = 49. The 1 added to the room lets a single pixel go.
            const int lines = int(drawn.count(QLatin1Char('\n'))) + 1;
            tooNarrow(drawn + QStringLiteral(" (height)"),
                      fm.height() + (lines - 1) * fm.lineSpacing(), room.height() + 1);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const QString text = shown(button->text());
            if (text.isEmpty()) continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            // Both start equal, which stands for a button without a mark; the check of the mark
            // further down runs just where they differ.
            QStyle::SubElement contents = QStyle::SE_PushButtonContents;
            QStyle::SubElement indicator = QStyle::SE_PushButtonContents;
            if (qobject_cast<QCheckBox*>(button)) {
                contents = QStyle::SE_CheckBoxContents;
                indicator = QStyle::SE_CheckBoxIndicator;
            } else if (qobject_cast<QRadioButton*>(button)) {
                contents = QStyle::SE_RadioButtonContents;
                indicator = QStyle::SE_RadioButtonIndicator;
            } else if (!qobject_cast<QPushButton*>(button)) {
                continue; // a tool button draws its own
            }
            const QRect room = button->style()->subElementRect(contents, &option, button);
            int need = fm.horizontalAdvance(text);
            if (!button->icon().isNull()) need += button->iconSize().width() + 4;
            tooNarrow(text, need, room.width());
            tooNarrow(text + QStringLiteral(" (height)"), fm.height(), button->height());
            // A tick box or a round one is as tall as the letters beside it,
            // near enough, at any size.
            if (indicator != contents) {
                const int box =
                    button->style()->subElementRect(indicator, &option, button).height();
                // Three quarters of the ascent: beside letters 20 px high a mark of 15 px passes
                // and one of 14 is reported.
                if (box < fm.ascent() * 0.75)
                    cut << where(w).arg(text) +
                               QStringLiteral(": its mark %1 px beside letters %2 px high")
                                   .arg(box)
                                   .arg(fm.ascent());
            }
        } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
            const QAbstractItemModel* model = header->model();
            if (!model) continue;
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i)) continue;
                const QString text = model->headerData(i, header->orientation()).toString();
                // sectionSizeHint is asked instead of the font, so the margins the style puts
                // round a heading are counted too.
                tooNarrow(text, header->sectionSizeHint(i), header->sectionSize(i));
            }
        } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            // Room the cell gives its text: the column less the item's margins.
            const int margin =
                2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
            // About the margin above: with a focus margin of 2 it is 2 * (2 + 1) = 6 pixels, so a
            // text 94 wide needs a column of 100.
            const QFontMetrics cells(tree->font());
            for (int r = 0; r < tree->topLevelItemCount(); ++r)
                for (int c = 0; c < tree->columnCount(); ++c) {
                    const QString text = tree->topLevelItem(r)->text(c);
                    if (!text.isEmpty())
                        tooNarrow(text, cells.horizontalAdvance(text) + margin,
                                  tree->columnWidth(c));
                }
            // Columns that each hold their text may still be wider together than the view, which
            // would then have to scroll sideways.
            int columns = 0;
            for (int c = 0; c < tree->columnCount(); ++c)
                columns += tree->columnWidth(c);
            tooNarrow(QStringLiteral("(all columns)"), columns, tree->viewport()->width());
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            const int margin =
                2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
            for (int r = 0; r < list->count(); ++r) {
                const QString text = list->item(r)->text();
                tooNarrow(text, QFontMetrics(list->font()).horizontalAdvance(text) + margin,
                          list->viewport()->width());
            }
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            const QString text = shown(box->title());
            if (text.isEmpty()) continue;
            QFont bold = box->font();
            bold.setBold(true);
            const QFontMetrics title(bold);
            tooNarrow(text, title.horizontalAdvance(text), box->width());
            // The title stands in the margin the box keeps above its contents, so that margin must
            // be as tall as the letters.
            tooNarrow(text + QStringLiteral(" (height)"), title.height(),
                      box->contentsMargins().top());
        }
    }
    return cut;
}

// The contrast of two colours as the accessibility guidelines reckon it.
double luminance(const QColor& c) {
    // Undoes the screen's gamma for one channel: 255 gives 1, 0 gives 0, and the dark values up to
    // 0.03928 go by the straight part of the curve.
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The lighter one goes on top, so the order of the arguments does not matter. White and black give
// (1 + 0.05) / (0 + 0.05) = 21, two equal colours give 1.
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Labels and text views (the help page, the log) whose words stand out from
// what is drawn behind them by less than 4.5 : 1: the text's colour against
// the commonest colour of the control's own picture, as the window is drawn.
QStringList faintLabels(QWidget* window) {
    // Paints the window once into a picture, gathers the controls with text, and judges each by
    // two colours: the palette's for the letters and the picture's commonest for the ground. The
    // list is empty when none is too faint.
    QStringList faint;
    const QImage picture = window->grab().toImage();
    // The picture is in device pixels, while positions and sizes of widgets are logical; the ratio
    // takes one to the other.
    const qreal ratio = picture.devicePixelRatio();
    QList<QWidget*> texts;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (!label->text().trimmed().isEmpty()) texts << label;
    // A text view paints its page on its viewport, so the viewport is what is put on the list.
    // QPlainTextEdit does not derive from QTextEdit and needs a loop of its own.
    for (QTextEdit* view : window->findChildren<QTextEdit*>())
        if (!view->document()->isEmpty()) texts << view->viewport();
    for (QPlainTextEdit* view : window->findChildren<QPlainTextEdit*>())
        if (!view->document()->isEmpty()) texts << view->viewport();
    for (QWidget* label : texts) {
        if (label->window() != window || !label->isVisibleTo(window)) continue;
        // An entry that is not a label is a viewport; its view, whose palette has the colour of
        // the text, is the parent.
        const bool view = !qobject_cast<QLabel*>(label);
        const QColor ink = view ? label->parentWidget()->palette().color(QPalette::Text)
                                : label->palette().color(label->foregroundRole());
        const QRect r(label->mapTo(window, QPoint(0, 0)) * ratio, label->size() * ratio);
        std::map<QRgb, int> counts;
        // Held to the picture's edges, because pixel() must not be asked outside the image and a
        // control can stick out of its window. If nothing of it is inside, counts stays empty and
        // the control is passed over.
        for (int y = std::max(0, r.top()); y <= std::min(picture.height() - 1, r.bottom()); ++y)
            for (int x = std::max(0, r.left()); x <= std::min(picture.width() - 1, r.right()); ++x)
                ++counts[picture.pixel(x, y)];
        if (counts.empty()) continue;
        // Letters cover less of a control than the ground does, so the commonest colour is taken
        // for the ground. On a ground of many shades it is the one with the most pixels.
        const auto common = std::max_element(counts.begin(), counts.end(),
                                             [](auto& a, auto& b) { return a.second < b.second; });
        const QColor ground = QColor::fromRgb(common->first);
        const double c = contrast(ink, ground);
        const QString text =
            view ? QStringLiteral("(its page)") : static_cast<QLabel*>(label)->text();
        // For example #e0e0e0 on #2b2b2b has luminances of about 0.745 and 0.024, which is about
        // 10.7 : 1 and passes.
        if (c < 4.5)
            faint << where(view ? label->parentWidget() : label).arg(text) +
                         QStringLiteral(": %1 on %2, %3 : 1")
                             .arg(ink.name(), ground.name())
                             .arg(c, 0, 'f', 2);
    }
    return faint;
}

// A desktop in a dark theme, as a player's desktop hands it to programs.
QPalette darkDesktop() {
    QPalette p;
    const QColor window(0x2B, 0x2B, 0x2B), base(0x1E, 0x1E, 0x1E), text(0xE0, 0xE0, 0xE0);
    // The three groups are filled alike, so disabled controls and windows without the focus are
    // dark as well.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, window);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, window);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::ToolTipBase, base);
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::PlaceholderText, text.darker(150));
        p.setColor(group, QPalette::Light, window.lighter(150));
        p.setColor(group, QPalette::Midlight, window.lighter(125));
        p.setColor(group, QPalette::Mid, window.darker(120));
        p.setColor(group, QPalette::Dark, window.darker(150));
        p.setColor(group, QPalette::Shadow, Qt::black);
    }
    return p;
}

// The names openWindow knows the windows by; they also go into the row names. A name added here is
// looked at for fit on each screen and at both sizes, and on the dark desktop.
const char* const Windows[] = {
    "board",      "names", "street",      "railway", "utility",  "card",      "mortgage",
    "redeem",     "trade", "player-info", "save",    "load",     "help",      "log",
    "statistics", "offer", "manual-dice", "jail",    "bankrupt", "game-over", "join"};

// The windows whose texts are translated so far, looked at in English too.
const char* const TranslatedWindows[] = {
    "names",    "street",    "railway", "utility", "card", "mortgage",   "redeem",
    "trade",    "save",      "load",    "help",    "log",  "statistics", "manual-dice",
    "bankrupt", "game-over", "board",   "offer",   "jail", "join",       "player-info"};

// The game in another language while it lives, as the program speaks it
// from its start; in its own language again after.
class Speaking {
public:
    // With "hu" nothing is switched, here or in the destructor. Make it before the board, so that
    // the board is built in the language and is gone before the language is switched back, as
    // locals go in reverse order.
    explicit Speaking(const QString& language) : m_other(language != QLatin1String("hu")) {
        if (m_other)
            QVERIFY(useLanguage(language, {QStringLiteral(ZV_PROGRAM_DIR "/translations")}));
    }
    // Being a destructor, it runs too when a QVERIFY leaves the test early, so the next row starts
    // in Hungarian.
    ~Speaking() {
        if (m_other)
            useLanguage(QStringLiteral("hu"), {QStringLiteral(ZV_PROGRAM_DIR "/translations")});
    }
    // With a copy, the first of the two to be destroyed would switch back to Hungarian while the
    // other still counts on its language.
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;

private:
    bool m_other;
};

// Every text a window shows: its caption, its labels, buttons and lists.
QStringList textsOf(QWidget& window) {
    // Takes hidden controls too, and keeps the texts as they were set, with the & of the access
    // key and the spaces at the ends. What a test looks for must be written the same way, such as
    // "&OK" or "Enter the ".
    QStringList texts{window.windowTitle()};
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
        if (auto* list = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
        if (!w->toolTip().isEmpty()) texts << w->toolTip();
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            texts << menu->title();
            for (const QAction* item : menu->actions())
                texts << item->text();
        }
        if (auto* box = qobject_cast<QGroupBox*>(w)) texts << box->title();
        if (auto* tree = qobject_cast<QTreeWidget*>(w))
            for (int i = 0; i < tree->columnCount(); ++i)
                texts << tree->headerItem()->text(i);
        if (auto* menu = qobject_cast<QMenuBar*>(w))
            for (const QAction* action : menu->actions())
                texts << action->text();
        if (auto* tabs = qobject_cast<HelpTabStrip*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->caption(i);
    }
    return texts;
}

// The board on screen `screen`, at the size it first opens there or
// maximised.
void putBoard(Tabla& board, int screen, bool maximised) {
    QScreen* target = QGuiApplication::screens().value(screen);
    QVERIFY(target);
    board.showNormal();
    board.move(target->availableGeometry().topLeft() + QPoint(10, 10));
    // The change of screen may arrive a little later, so this waits for it; both sizes below
    // depend on the screen the board is on.
    QTRY_COMPARE(board.screen(), target);
    if (maximised) {
        board.showMaximized();
    } else {
        board.placeOnScreen({});
    }
    // The layout may still change until the window is exposed and its waiting events are handled,
    // and the callers measure the board or open windows from it right after.
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    QCoreApplication::processEvents();
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void textsFit_data();
    void textsFit();
    void spokenInEnglish_data();
    void spokenInEnglish();
    void readableOnADarkDesktop_data();
    void readableOnADarkDesktop();
    void outlinedWordsByLetters_data();
    void outlinedWordsByLetters();
    void keptPictures_data();
    void keptPictures();
    void keptPicturesOfTheirLanguage();
    void diceShowTheirFaces_data();
    void diceShowTheirFaces();
};

void TestLayout::initTestCase() {
    // Proves that the screens written by main() were taken up, since the tests index into them.
    QCOMPARE(QGuiApplication::screens().size(), int(std::size(Screens)));
}

// In Hungarian 3 screens, 2 sizes and 21 windows give 126 rows. In English screens 1 and 2 with
// the same sizes and as many windows give 84, so there are 210 in all.
void TestLayout::textsFit_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("language");
    for (int screen = 0; screen < int(std::size(Screens)); ++screen)
        for (const bool maximised : {false, true})
            for (const char* window : Windows)
                QTest::addRow("%s %s %s", Screens[screen].name, maximised ? "maximised" : "first",
                              window)
                    << screen << maximised << QString::fromLatin1(window) << QStringLiteral("hu");
    // English words are longer or shorter: the rooms laid out for the
    // Hungarian ones hold them too.
    for (int screen = 1; screen < int(std::size(Screens)); ++screen)
        for (const bool maximised : {false, true})
            for (const char* window : TranslatedWindows)
                QTest::addRow("%s %s %s in English", Screens[screen].name,
                              maximised ? "maximised" : "first", window)
                    << screen << maximised << QString::fromLatin1(window) << QStringLiteral("en");
}

void TestLayout::textsFit() {
    QFETCH(int, screen);
    QFETCH(bool, maximised);
    QFETCH(QString, window);
    QFETCH(QString, language);
    const Speaking speaking(language);
    // A desktop's scale factor makes a small screen smaller still: the
    // board is never shown smaller than its own size, which such a screen
    // cannot hold.
    const QSize room = QGuiApplication::screens().at(screen)->availableGeometry().size();
    if (room.height() < twipsToPixels(BoardHeightTwips) + 60)
        QSKIP("the board at its own size is larger than this screen");
    BoardFixture f;
    f.checkLeftovers = false;
    putBoard(*f.board, screen, maximised);
    QStringList cut;
    // Without it a window that did not open would pass, since nothing would be found cut.
    bool seen = false;
    // openWindow brings the window up and hands it to this function, which must do its measuring
    // here: afterwards the window may be gone.
    openWindow(f, window, [&](QWidget& w) {
        seen = true;
        cut += cutTexts(&w);
        // Nothing of it off the screen it stands on.
        const QRect area = f.board->screen()->availableGeometry();
        // What is shown as part of the board is no window of its own and is passed over. The frame
        // counts too, so a title bar above the screen's edge is reported.
        if (w.isWindow() && !area.contains(w.frameGeometry()))
            cut << QStringLiteral("the window at %1,%2 %3x%4 out of the screen %5,%6 %7x%8")
                       .arg(w.frameGeometry().x())
                       .arg(w.frameGeometry().y())
                       .arg(w.frameGeometry().width())
                       .arg(w.frameGeometry().height())
                       .arg(area.x())
                       .arg(area.y())
                       .arg(area.width())
                       .arg(area.height());
    });
    QVERIFY(seen);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n  "))));
}

// Each text must equal a whole entry of textsOf, not a part of one. The Hungarian list catches a
// word left untranslated in another control than the English ones looked for.
void TestLayout::spokenInEnglish_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("english");   // each shown
    QTest::addColumn<QStringList>("hungarian"); // none shown
    QTest::newRow("names") << "names" << QStringList{"Players",
                                                     "Player 1:",
                                                     "Player 4:",
                                                     "Enter the ",
                                                     "players' names",
                                                     "CPU",
                                                     "&Length:",
                                                     "Unlimited",
                                                     "&OK",
                                                     "The computer plays in this seat"}
                           << QStringList{"Játékosok", "1-es játékos:", "Gép", "&Rendben",
                                          "Korlátlan"};
    QTest::newRow("save") << "save"
                          << QStringList{"Save the game", "&Save", "&Delete", "&Cancel",
                                         "Give the save a name, then press the button of the "
                                         "game slot you want."}
                          << QStringList{"Játék mentése", "M&entés", "&Mégsem", "1. játszma"};
    QTest::newRow("load") << "load"
                          << QStringList{"Load a saved game",
                                         "Choose the game you want to load.",
                                         "Saved:",
                                         "&Load",
                                         "&Cancel",
                                         "Game 1",
                                         "Game 5"}
                          << QStringList{"Mentve:", "&Betöltés"};
    QTest::newRow("log") << "log" << QStringList{"Log"} << QStringList{"Napló"};
    QTest::newRow("statistics") << "statistics"
                                << QStringList{"Game statistics", "Save as &image...", "&Close"}
                                << QStringList{"Játék statisztika", "&Bezár"};
    QTest::newRow("manual dice") << "manual-dice"
                                 << QStringList{"Manual Roll ",
                                                "First die: ", "Second die: ", "&OK", "&Retype"}
                                 << QStringList{"Kézi Dobás ", "&Javítás"};
    QTest::newRow("bankruptcy") << "bankrupt"
                                << QStringList{"Bankruptcy proceedings over...", "DEAR",
                                               "&Understood!",
                                               "There is no way back from here. Press it!  ----->"}
                                << QStringList{"KEDVES", "&Tudomásul vettem !"};
    // The board: its centre, the speed panel, the menus and the sound
    // switch's hint.
    QTest::newRow("board") << "board"
                           << QStringList{"Doubles:",
                                          "Current player:",
                                          "&Mortgage",
                                          "&Trade",
                                          "ROLL",
                                          "Dice ",
                                          "fast <--  --> slow",
                                          "&Hide",
                                          "&File",
                                          "&New game",
                                          "&Quit",
                                          "&Settings",
                                          "&Computer's moves",
                                          "&Easy to follow",
                                          "Computer &offers",
                                          "L&anguage",
                                          "&Network",
                                          "&Join a network game…",
                                          "&Players",
                                          "&4 players",
                                          "&Rules",
                                          "&About",
                                          "Sounds on and off (the F5 key or a click here...)"}
                           << QStringList{"Azonos dobás:", "DOBÁS",  "&Zálog",     "&Fájl",
                                          "SEBESSÉG",      "&Gyors", "&Játékosok", "&Elrejt"};
    // A computer's offer: its strength's name is the language's too.
    QTest::newRow("offer") << "offer"
                           << QStringList{"Offer",
                                          "Béla (computer, Advanced)",
                                          "makes an offer to Anna:",
                                          "Anna gives:",
                                          "Béla gives:",
                                          "&Accept",
                                          "&Decline"}
                           << QStringList{"Ajánlat", "&Elfogadom", "&Nem fogadom el", "Haladó"};
    // The number of rounds is part of the text here, so this row depends on the state in which
    // openWindow opens the jail.
    QTest::newRow("jail") << "jail"
                          << QStringList{"JAIL", "Choose one of the ways below.",
                                         "You move on with a &get-out-of-jail card",
                                         "You &stay out  3  more rounds"}
                          << QStringList{"BÖRTÖN", "Válassz az alábbi lehetőségek közül."};
    QTest::newRow("street") << "street"
                            << QStringList{"Rent:",
                                           "No houses:",
                                           "With 1 house:",
                                           "With 4 houses:",
                                           "With a hotel:",
                                           "Owner of the street:",
                                           "Value of the street:",
                                           "Building cost / house:",
                                           "Built:",
                                           "BUILD",
                                           "&Mortgage",
                                           "&Buy",
                                           "&Close",
                                           "Current player:",
                                           "Cash:"}
                            << QStringList{"Bérleti díj:", "ÉPÍTÉS", "&Megvétel",
                                           "Szállodával:", "1 házzal:"};
    // The railway's name stays Hungarian and just the word after it is translated, so "Déli
    // railway:" is right and "Déli vasút:" is not.
    QTest::newRow("railway") << "railway"
                             << QStringList{"With 1 railway:",       "With 4 railways:",
                                            "Owner of the railway:", "Value of the railway:",
                                            "Déli railway:",         "Keleti railway:"}
                             << QStringList{"Déli vasút:", "A vasút értéke:"};
    QTest::newRow("utility") << "utility" << QStringList{"With 1 utility:",
                                                         "With 2 utilities:",
                                                         "Owner of the works:",
                                                         "Value of the works:",
                                                         "Power works:",
                                                         "Water works:",
                                                         "100 times the roll of the dice"}
                             << QStringList{"Vízművek:", "A gyár értéke:"};
    QTest::newRow("card") << "card" << QStringList{"Lucky card", "&OK"}
                          << QStringList{"Szerencse-kártya"};
    // The player's name is set into the sentence with three spaces after it, and they have to be
    // written here too, or the text would match no entry.
    QTest::newRow("mortgage") << "mortgage"
                              << QStringList{"Mortgage",
                                             "Mortgage a &property",
                                             "&Redeem a property",
                                             "&Mortgage the chosen property",
                                             "Sell a &house on the chosen property",
                                             "Re&deem the mortgage",
                                             "Your cash now: ",
                                             "&Back",
                                             "Anna   may mortgage",
                                             "these properties if they have no buildings.",
                                             "Property",
                                             "Houses"}
                              << QStringList{"Zálog", "&Vissza", "Anna   zálogba teheti",
                                             "Telek neve"};
    QTest::newRow("redeem") << "redeem" << QStringList{"Anna   may redeem", "these properties"}
                            << QStringList{"Anna   kiválhatja", "az alábbi telkeket"};
    QTest::newRow("trade") << "trade"
                           << QStringList{"Trade",
                                          "Seller",
                                          "Buyer",
                                          "Selling price:",
                                          "&Back",
                                          "&Sell the chosen property to the other player",
                                          "Sell to the ban&k at full price",
                                          "The bank buys it back at its face value.",
                                          "Property",
                                          "Value"}
                           << QStringList{"Adás-Vétel", "Eladó", "Vevő", "&Vissza"};
    QTest::newRow("help") << "help" << QStringList{"Help",    "&General", "&Streets", "&Jail",
                                                   "Au&thor", "&Back",    "&Print"}
                          << QStringList{"Vissz&a", "Általá&nos", "&Telkek"};
    QTest::newRow("game over") << "game-over"
                               << QStringList{"Game over.", "Today's game was won by", "&END",
                                              "S&tatistics"}
                               << QStringList{"Játék vége.", "A mai játékot", "&VÉGE"};
    QTest::newRow("join") << "join"
                          << QStringList{"Join a network game",
                                         "&Address:",
                                         "&Code:",
                                         "N&ame:",
                                         "Just &watch the game (spectator)",
                                         "&Join",
                                         "Cance&l"}
                          << QStringList{"Csatlakozás hálózati játékhoz", "&Mégse", "&Kód:"};
}

void TestLayout::spokenInEnglish() {
    QFETCH(QString, window);
    QFETCH(QStringList, english);
    QFETCH(QStringList, hungarian);
    const Speaking speaking(QStringLiteral("en"));
    BoardFixture f;
    f.checkLeftovers = false;
    putBoard(*f.board, 1, false);
    QStringList texts;
    // The texts are copied out while the window is open. If it does not open, the list stays empty
    // and the first English text fails the row.
    openWindow(f, window, [&](QWidget& w) { texts = textsOf(w); });
    for (const QString& text : english)
        QVERIFY2(texts.contains(text), qPrintable(text + QStringLiteral(" not in: ") +
                                                  texts.join(QStringLiteral(" | "))));
    for (const QString& text : hungarian)
        QVERIFY2(!texts.contains(text), qPrintable(text));
}

void TestLayout::readableOnADarkDesktop_data() {
    QTest::addColumn<QString>("window");
    for (const char* window : Windows)
        QTest::addRow("%s", window) << QString::fromLatin1(window);
}

void TestLayout::readableOnADarkDesktop() {
    QFETCH(QString, window);
    const QPalette before = QApplication::palette();
    // As the program starts on a dark desktop.
    QApplication::setPalette(darkDesktop());
    // Run again after the palette is changed, because the run in main() saw the palette from
    // before.
    setUpApplication(*qApp);
    BoardFixture f;
    f.checkLeftovers = false;
    putBoard(*f.board, 1, false);
    QStringList faint;
    openWindow(f, window, [&](QWidget& w) { faint += faintLabels(&w); });
    // Put back before the check, since a failing QVERIFY2 returns at once and would leave the
    // later tests dark.
    QApplication::setPalette(before);
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("\n  "))));
}

// Screens of the sizes the table names, before the application starts.
void TestLayout::outlinedWordsByLetters_data() {
    // Letters with holes, accents standing apart, letters leaning into each
    // other; outlines from the thinnest the centre draws (a pen of a pixel
    // or less is drawn another way) to wider than the gaps between letters.
    QTest::addColumn<QString>("word");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<qreal>("pen");
    // 3 words, 4 scales and 3 pens make 36 rows. The pen is rounded in the row's name, so 1.5
    // appears as "pen 2".
    for (const QString& word :
         {QStringLiteral("ZORVANTA"), QStringLiteral("BÖRTÖN"), QStringLiteral("AVATAR")})
        for (const qreal scale : {0.5, 1.0, 1.7, 3.8})
            for (const qreal pen : {1.5, 4.0, 12.0})
                QTest::newRow(
                    QStringLiteral("%1 x%2 pen %3")
                        .arg(word, QString::number(scale, 'f', 1), QString::number(pen, 'f', 0))
                        .toUtf8()
                        .constData())
                    << word << scale << pen;
}

void TestLayout::outlinedWordsByLetters() {
    // The centre's name is outlined letter by letter: it must give the
    // pixels of the word outlined at once, filled and with a wide pen.
    QFETCH(QString, word);
    QFETCH(qreal, scale);
    QFETCH(qreal, pen);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(40);
    font.setLetterSpacing(QFont::PercentageSpacing, 104);
    QPainterPath path;
    path.addText(0, 0, font, word);
    const QRectF bounds = path.boundingRect();
    // Draws the parts one after the other, each filled and outlined, on a fresh white picture.
    // Whether it is given the whole word as one part or the letters as several, the result must be
    // the same.
    const auto draw = [&](const QList<QPainterPath>& parts) {
        QImage image((bounds.size() * scale + QSizeF(40, 40)).toSize(),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The painter's steps act on the word in reverse: it is centred on the origin, enlarged,
        // tilted by 6 degrees and moved to the middle of the picture. In another order it would
        // turn about another point.
        p.translate(image.width() / 2.0, image.height() / 2.0);
        p.rotate(-6);
        p.scale(scale, scale);
        p.translate(-bounds.center());
        // The painter's scale enlarges the pen as well, so it is divided first: pen 4 at scale 0.5
        // is 8 units wide and comes out 4 pixels wide.
        p.setPen(QPen(QColor(0x0B2E6B), pen / scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0xF5B301));
        for (const QPainterPath& part : parts)
            p.drawPath(part);
        return image;
    };
    // The second argument is how far an outline reaches, in units of the path: half the pen, and
    // one pixel for the soft edge. Pen 4 at scale 0.5 gives 4 / 0.5 / 2 + 1 / 0.5 = 6. Letters
    // whose outlines meet have to be drawn as one part, since a later letter's pen or fill would
    // cover the earlier one's.
    const QList<QPainterPath> letters = art::letterOutlines(path, pen / scale / 2 + 1.0 / scale);
    // Large and thinly outlined, most of the name's letters stand apart
    // (V leans into A, A into T).
    if (word == QLatin1String("ZORVANTA") && scale >= 1.7 && pen <= 4)
        QVERIFY(letters.size() > word.size() / 2);
    // The check above asks for more than 8 / 2 = 4 parts, so a split that gave the whole word
    // back, and would pass here for certain, fails there.
    QCOMPARE(draw(letters), draw({path}));
}

// The dice show the face rolled at every size: as their picture where it
// need not be blown up, as the drawing of that face on a large board (where
// the picture would be) and where the picture cannot be read.
void TestLayout::diceShowTheirFaces_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<bool>("pictures");
    QTest::newRow("own size") << 0 << false << true;
    QTest::newRow("own size, no pictures") << 0 << false << false;
    QTest::newRow("4K maximised") << 2 << true << true;
    QTest::newRow("4K maximised, no pictures") << 2 << true << false;
}

void TestLayout::diceShowTheirFaces() {
    QFETCH(int, screen);
    QFETCH(bool, maximised);
    QFETCH(bool, pictures);
    BoardFixture f;
    f.checkLeftovers = false;
    putBoard(*f.board, screen, maximised);
    QTemporaryDir empty;
    // Pointed at an empty folder before the first showDice, so that no dice picture can be read
    // and the drawing has to take its place.
    if (!pictures) f.platform.folder = empty.path();
    PictureBox* dice[] = {f.board->dobokocka_1, f.board->dobokocka_2};
    QImage shown[7][2];
    for (int face = 1; face <= 6; ++face) {
        // The second die gets 7 - face: while the first goes from 1 to 6, the second goes from 6
        // to 1, so six throws show both dice with each face.
        f.board->showDice(face, 7 - face);
        shown[face][0] = dice[0]->grab().toImage();
        shown[7 - face][1] = dice[1]->grab().toImage();
    }
    for (int k = 0; k < 2; ++k)
        for (int face = 1; face <= 6; ++face)
            for (int other = face + 1; other <= 6; ++other)
                QVERIFY2(
                    shown[face][k] != shown[other][k],
                    qPrintable(
                        QStringLiteral("die %1: %2 looks as %3").arg(k + 1).arg(face).arg(other)));
    // The same face again, the same picture.
    f.board->showDice(2, 5);
    // The last throw left 6 and 1 on the dice, so both have to change and must come back to the
    // pictures taken before.
    QVERIFY(dice[0]->grab().toImage() == shown[2][0]);
    QVERIFY(dice[1]->grab().toImage() == shown[5][1]);
}

// The pictures kept by a game in one language are not the other's: the
// field faces and the centre are drawn in the words of the language.
void TestLayout::keptPicturesOfTheirLanguage() {
    BoardFixture f;
    // The look is given to keptpictures::open beside the file's name, and pictures kept under
    // another look are not used. It holds the words that are drawn, so another language makes
    // another look.
    const QByteArray hungarian = f.board->pictureLook();
    QVERIFY(hungarian.contains("PARKOLÓ") && hungarian.contains("INGATLANJÁTÉK"));
    const Speaking english(QStringLiteral("en"));
    // The same board is asked again, so the look has to follow the language of the moment and not
    // the one the board was built in.
    const QByteArray look = f.board->pictureLook();
    QVERIFY(look != hungarian);
    QVERIFY(look.contains("PARKING") && look.contains("PROPERTY GAME"));
}

// The board's unchanging pictures kept between runs: a start that finds
// them shows the same pixels without drawing them; a file that is short,
// longer, damaged, made for another look or not a file at all is drawn
// afresh, and written whole again where it can be.
void TestLayout::keptPictures_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("found");
    // The surface, the dice frame and its two dice, the forty fields, the
    // roll button's dice and the sound switch.
    constexpr int All = 46;
    // 1 surface, 1 frame, 2 dice, 40 fields, 1 roll button and 1 switch make 46. The other rows
    // expect 0: one wrong byte spoils the whole file, not just the picture it lies in.
    QTest::newRow("as written") << QString() << All;
    QTest::newRow("missing") << QStringLiteral("missing") << 0;
    QTest::newRow("short") << QStringLiteral("short") << 0;
    QTest::newRow("longer") << QStringLiteral("longer") << 0;
    QTest::newRow("a pixel changed") << QStringLiteral("pixel") << 0;
    QTest::newRow("its index changed") << QStringLiteral("index") << 0;
    QTest::newRow("another look") << QStringLiteral("look") << 0;
    QTest::newRow("a folder") << QStringLiteral("folder") << 0;
    QTest::newRow("a link") << QStringLiteral("link") << 0;
}

// Three runs on one file. The first draws and saves, then the file is changed as the row says; the
// second must show the same pixels and find as many pictures as the row expects; the third shows
// that the file is whole again. The rows "folder" and "link" end after the second.
void TestLayout::keptPictures() {
    QFETCH(QString, change);
    QFETCH(int, found);
    // Each board as a program's first: nothing scaled yet in this process.
    const auto newRun = [] { QPixmapCache::clear(); };
    QTemporaryDir cache;
    // The folder "zorvanta" does not exist yet in the fresh temporary one, so the first run has to
    // make it too.
    const QString file = cache.filePath(QStringLiteral("zorvanta/board.pixels"));
    QImage drawn;
    QByteArray look;
    {
        newRun();
        BoardFixture f;
        look = f.board->pictureLook();
        keptpictures::open(file, look);
        drawn = f.board->grab().toImage();
        QCOMPARE(keptpictures::found(), 0);
        QVERIFY(keptpictures::save());
        keptpictures::close();
    }
    QFile kept(file);
    QVERIFY(kept.open(QIODevice::ReadWrite));
    const qint64 length = kept.size();
    // A file that held no raw pixels would be shorter than the board's picture, and the offsets
    // used below would mean nothing.
    QVERIFY(length > drawn.sizeInBytes());
    if (change == QLatin1String("missing")) QVERIFY(kept.remove());
    if (change == QLatin1String("short")) QVERIFY(kept.resize(length - 1));
    if (change == QLatin1String("longer")) QVERIFY(kept.seek(length) && kept.write("x") == 1);
    if (change == QLatin1String("pixel") || change == QLatin1String("index")) {
        // A byte past the middle of the pixels, or in the index's end.
        QVERIFY(kept.seek(change == QLatin1String("pixel") ? length * 3 / 4 : 60));
        char byte = 0;
        QVERIFY(kept.getChar(&byte));
        // getChar has moved on by one, so the position is set back first. Turning over one bit by
        // XOR changes the byte whatever it was: 0x00 becomes 0x10 and 0x10 becomes 0x00.
        QVERIFY(kept.seek(kept.pos() - 1) && kept.putChar(char(byte ^ 0x10)));
    }
    kept.close();
    if (change == QLatin1String("folder")) QVERIFY(kept.remove() && QDir().mkpath(file));
    // A link to a file elsewhere: read through, never written through.
    const QString elsewhere = cache.filePath(QStringLiteral("elsewhere"));
    if (change == QLatin1String("link")) {
        QVERIFY(kept.rename(elsewhere));
        // Cut by a byte, the file behind the link is refused, and it would be written again if the
        // link were followed. Its unchanged size later shows that it was not.
        QVERIFY(QFile(elsewhere).resize(length - 1) && QFile::link(elsewhere, file));
    }
    // A changed look keeps its pictures under itself from then on.
    if (change == QLatin1String("look")) look += "\nanother";
    {
        // Clears Qt's pixmap cache, which outlives the first board, so that pictures in it cannot
        // stand in for those in the file.
        newRun();
        BoardFixture f;
        keptpictures::open(file, look);
        const QImage shown = f.board->grab().toImage();
        QCOMPARE(keptpictures::found(), found);
        QVERIFY(shown == drawn);
        // save() is not called in this run, yet the third run expects a whole file, so the
        // rewriting has to happen by itself between open and close.
        keptpictures::close();
    }
    if (change == QLatin1String("folder")) {
        QVERIFY(QFileInfo(file).isDir());
        return;
    }
    if (change == QLatin1String("link")) {
        QVERIFY(QFileInfo(file).isSymLink());
        QCOMPARE(QFileInfo(elsewhere).size(), length - 1);
        return;
    }
    // Drawn again, the pictures were written again, whole.
    newRun();
    BoardFixture f;
    // For the row "look" this is the changed look, so the 46 below means that the file is now kept
    // under the new one.
    keptpictures::open(file, look);
    QVERIFY(f.board->grab().toImage() == drawn);
    QCOMPARE(keptpictures::found(), 46);
    keptpictures::close();
}

// A main() of its own instead of QTEST_MAIN: the screens have to be named in the environment
// before the QApplication is made, because that is when the platform plugin is loaded.
int main(int argc, char** argv) {
    // Lives until the end of main(), when it is deleted; the plugin reads it by name when the
    // application starts.
    QTemporaryFile config(QDir::tempPath() + QStringLiteral("/zv-screens-XXXXXX.json"));
    if (!config.open()) return 2;
    QByteArray screens;
    // The left edge of the next screen: 0, 1366 and 1366 + 1920 = 3286, so that they neither
    // overlap nor leave a gap.
    int x = 0;
    for (const ScreenSize& s : Screens) {
        if (!screens.isEmpty()) screens += ',';
        // With a dpr of 1 one logical pixel is one device pixel, unless a scale factor is set from
        // outside, so windows are laid out in the sizes given in Screens.
        screens += QStringLiteral("{\"name\":\"%1\",\"x\":%2,\"y\":0,\"width\":%3,\"height\":%4,"
                                  "\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}")
                       .arg(QString::fromLatin1(s.name))
                       .arg(x)
                       .arg(s.width)
                       .arg(s.height)
                       .toUtf8();
        x += s.width;
    }
    config.write("{\"screens\":[" + screens + "]}");
    // Writes out what is buffered. The file stays on disk, as a QTemporaryFile is removed when it
    // is destroyed and not when it is closed.
    config.close();
    // Takes the place of a QT_QPA_PLATFORM set outside, so the tests meet these screens and not
    // the desktop's own.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    QApplication app(argc, argv);
    setUpApplication(app);
    TestLayout test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_layout.moc"
