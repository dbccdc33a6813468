// Nothing the game shows escapes translation: under a translation that
// wraps every text in brackets, every window is opened and a few turns are
// played through the real windows (a card, the jail, a trade, a save, a
// bankruptcy), and every text shown must be bracketed, apart from what is a
// player's data (names typed, sums, street names, file names).

#include "engine/board.h"
#include "fixture.h"
#include "platform/qt_platform.h"
#include "program/app_setup.h"
#include "table_kit.h"
#include "window_tour.h"
#include "windows/assets/asset_list.h"
#include "windows/assets/frm_advet.h"
#include "windows/assets/frm_csod.h"
#include "windows/board/tabla.h"
#include "windows/common/languages.h"
#include "windows/network/host_lobby.h"

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSeries>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTemporaryFile>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTranslator>

using namespace zv;

namespace {

// Every text asked for comes back in brackets, a plural's too (Qt fills
// its %n after the translator has answered).
class BracketingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        if (!source || !*source) return {};
        return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
    }
};

// Texts still shown untranslated while the wrapping of their files is under
// way, as "window: text". Each merge that wraps one shrinks this list; once
// it is empty, the test is strict: any text that escapes fails it.
const QStringList KnownEscapes = {
#include "translation_escapes.inc"
};

const QStringList PlayerNames{QStringLiteral("Anna"), QStringLiteral("Béla"),
                              QStringLiteral("Cili"), QStringLiteral("Dóra")};

// What is data, not the game's own text: the names the players typed (as
// typed and in capitals), the names of the saves, the property table's
// street names (of the table in the working directory), the program's name
// and each language's name in its own words.
QStringList dataWords() {
    QStringList words;
    for (const QString& name : PlayerNames)
        words << name << name.toUpper();
    words << QStringLiteral("Vasárnapi parti") << QStringLiteral("Nagy csata")
          << QStringLiteral("Próbajáték") << QStringLiteral("Zorvanta")
          << QStringLiteral("ZORVANTA");
    for (const LanguageRow& language : languages())
        words << QString::fromUtf8(language.ownName);
    for (int n = 1; n <= 39; ++n) {
        const FieldKind kind = field(n).kind;
        const QString name = record(n).trimmedName();
        if (!name.isEmpty() &&
            (kind == FieldKind::Street || kind == FieldKind::Railway || kind == FieldKind::Utility))
            words << name;
    }
    // The longest first, so that no shorter name eats part of a longer one.
    std::sort(words.begin(), words.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return words;
}

// Widgets that show data in the language in use, translated as files: a
// card's text comes from the deck of the language.
const QStringList DataWidgets{QStringLiteral("frmTip/lblTipText")};

// What is left of a text outside its brackets once its data is taken out:
// empty (or nothing but figures and signs) when it was translated.
QString untranslatedPart(QString text, const QStringList& data) {
    if (Qt::mightBeRichText(text)) text = QTextDocumentFragment::fromHtml(text).toPlainText();
    QString outside;
    int depth = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('[')) {
            ++depth;
        } else if (c == QLatin1Char(']') && depth > 0) {
            --depth;
        } else if (c == QLatin1Char(']')) {
            // A sentence split around its argument into labels: this one
            // holds the end of a bracketed text.
            outside.clear();
        } else if (depth == 0) {
            outside += c;
        }
    }
    for (const QString& word : data)
        outside.replace(word, QStringLiteral(" "));
    // File names, and money, which stays forint in every language.
    static const QRegularExpression fileName(QStringLiteral("[\\w./-]+\\.[A-Za-z]{2,4}\\b"));
    static const QRegularExpression forint(QStringLiteral("(?<![\\w])Ft\\b"));
    outside.remove(fileName).remove(forint);
    for (const QChar c : outside)
        if (c.isLetter()) return outside.simplified();
    return {};
}

// A text as a C++ string literal, as translation_escapes.inc holds it.
QString cLiteral(QString text) {
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\\\""))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
        .replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

struct Shown {
    QString where, text;
};

void addText(QList<Shown>& shown, const QString& where, const QString& text) {
    if (!text.trimmed().isEmpty()) shown.append({where, text});
}

void addMenu(QList<Shown>& shown, const QString& where, const QList<QAction*>& actions) {
    for (QAction* action : actions) {
        const QString name =
            where + QLatin1Char('/') +
            (action->objectName().isEmpty() ? action->text() : action->objectName());
        addText(shown, name, action->text());
        if (action->toolTip() != QString(action->text()).remove(QLatin1Char('&')))
            addText(shown, name + QStringLiteral(" (tooltip)"), action->toolTip());
        addText(shown, name + QStringLiteral(" (status)"), action->statusTip());
        if (QMenu* menu = action->menu()) {
            addText(shown, name, menu->title());
            addMenu(shown, name, menu->actions());
        }
    }
}

// Every text a window shows: its caption, labels, buttons, boxes' titles,
// menus, lists and their headers, tabs, tooltips and accessible names.
QList<Shown> textsShown(QWidget& window) {
    QList<Shown> shown;
    const QString windowName = window.objectName();
    addText(shown, windowName + QStringLiteral(" (title)"), window.windowTitle());
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* w : widgets) {
        if (w != &window && !w->isVisibleTo(&window) && !qobject_cast<QMenuBar*>(w)) continue;
        const QString name =
            windowName + QLatin1Char('/') +
            (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                       : w->objectName());
        if (auto* label = qobject_cast<QLabel*>(w)) addText(shown, name, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) addText(shown, name, button->text());
        if (auto* box = qobject_cast<QGroupBox*>(w)) addText(shown, name, box->title());
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            addText(shown, name, edit->text());
            addText(shown, name + QStringLiteral(" (placeholder)"), edit->placeholderText());
        }
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                addText(shown, name, combo->itemText(i));
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i) {
                addText(shown, name, tabs->tabText(i));
                addText(shown, name + QStringLiteral(" (tooltip)"), tabs->tabToolTip(i));
            }
        if (auto* bar = qobject_cast<QMenuBar*>(w)) addMenu(shown, name, bar->actions());
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
            const QAbstractItemModel& model = *view->model();
            for (int c = 0; c < model.columnCount(); ++c)
                addText(shown, name + QStringLiteral(" (header)"),
                        model.headerData(c, Qt::Horizontal).toString());
            for (int r = 0; r < std::min(model.rowCount(), 200); ++r)
                for (int c = 0; c < model.columnCount(); ++c) {
                    const QModelIndex cell = model.index(r, c);
                    addText(shown, name, model.data(cell).toString());
                    addText(shown, name + QStringLiteral(" (tooltip)"),
                            model.data(cell, Qt::ToolTipRole).toString());
                }
        }
        addText(shown, name + QStringLiteral(" (tooltip)"), w->toolTip());
        addText(shown, name + QStringLiteral(" (accessible)"), w->accessibleName());
    }
    return shown;
}

// The game's windows, each opened as the window tour opens it; and the
// host's lobby of a network game, which it does not.
const char* const Windows[] = {
    "board",      "names", "street",      "railway", "utility",  "card",      "mortgage",
    "redeem",     "trade", "player-info", "save",    "load",     "help",      "log",
    "statistics", "offer", "manual-dice", "jail",    "bankrupt", "game-over", "join"};

// The board where it first opens on the screen, as a player sees it.
void showBoard(Tabla& board) {
    board.showNormal();
    board.placeOnScreen({});
    QVERIFY(QTest::qWaitForWindowExposed(&board));
}

} // namespace

class TestTranslation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void everyWindowTranslated_data();
    void everyWindowTranslated();
    void hostLobbyTranslated();
    void playedTurnsTranslated();
    void platformTranslated();
    void allEscapesSeen();

private:
    // Looks at every text of `window` as `context` shows it.
    void look(const QString& context, QWidget& window);
    // And at every box and question the seam was given.
    void lookAtBoxes(const QString& context, const ScriptedPlatform& platform);
    // A text seen in `context`: an escape unless translated, data or known.
    void seen(const QString& context, const Shown& s);
    // Fails on the texts seen since init() that escaped and are not known
    // to.
    void judge();

    BracketingTranslator m_translator;
    QStringList m_data;
    QStringList m_escapes;
    QSet<QString> m_knownSeen;
};

void TestTranslation::initTestCase() {
    QVERIFY(setUpApplication(*qApp));
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
}

void TestTranslation::cleanupTestCase() {
    QCoreApplication::removeTranslator(&m_translator);
}

void TestTranslation::init() {
    m_escapes.clear();
}

void TestTranslation::cleanup() {
    m_escapes.clear();
}

void TestTranslation::look(const QString& context, QWidget& window) {
    for (const Shown& s : textsShown(window))
        seen(context, s);
}

void TestTranslation::lookAtBoxes(const QString& context, const ScriptedPlatform& platform) {
    for (const auto& m : platform.messages) {
        seen(context, {QStringLiteral("message box (title)"), m.title});
        seen(context, {QStringLiteral("message box"), m.text});
    }
    for (const auto& i : platform.inputs) {
        seen(context, {QStringLiteral("input box (title)"), i.title});
        seen(context, {QStringLiteral("input box"), i.prompt});
    }
}

void TestTranslation::seen(const QString& context, const Shown& s) {
    if (m_data.isEmpty()) m_data = dataWords();
    if (s.text.trimmed().isEmpty() || DataWidgets.contains(s.where) ||
        untranslatedPart(s.text, m_data).isEmpty())
        return;
    const QString escape = context + QStringLiteral(": ") + s.text;
    if (KnownEscapes.contains(escape)) {
        m_knownSeen.insert(escape);
    } else if (!m_escapes.contains(escape)) {
        m_escapes << escape;
        // As a line of translation_escapes.inc would hold it.
        qInfo().noquote() << QStringLiteral("escapes\t%1\t%2,").arg(s.where, cLiteral(escape));
    }
}

void TestTranslation::judge() {
    m_escapes.removeDuplicates();
    // Each is told above as it was seen, with the widget that showed it.
    QVERIFY2(m_escapes.isEmpty(),
             qPrintable(QStringLiteral("%1 texts shown untranslated").arg(m_escapes.size())));
}

void TestTranslation::everyWindowTranslated_data() {
    QTest::addColumn<QString>("window");
    for (const char* window : Windows)
        QTest::addRow("%s", window) << QString::fromLatin1(window);
}

void TestTranslation::everyWindowTranslated() {
    QFETCH(QString, window);
    BoardFixture f;
    f.checkLeftovers = false;
    showBoard(*f.board);
    openWindow(f, window, [&](QWidget& w) { look(window, w); });
    lookAtBoxes(window, f.platform);
    judge();
}

void TestTranslation::hostLobbyTranslated() {
    BoardFixture f;
    f.checkLeftovers = false;
    HostLobby lobby(f.board);
    lobby.setSeats(3, {QString(), PlayerNames[0], PlayerNames[1], PlayerNames[2]},
                   {false, false, true, true});
    lobby.setListening({QStringLiteral("192.168.1.20")}, 4660, QStringLiteral("7319"));
    lobby.seatTaken(2, PlayerNames[1], QStringLiteral("192.168.1.21"));
    lobby.setWatchers(1);
    lobby.show();
    look(QStringLiteral("host-lobby"), lobby);
    judge();
}

void TestTranslation::playedTurnsTranslated() {
    BoardFixture f;
    f.checkLeftovers = false;
    showBoard(*f.board);
    const QString context = QStringLiteral("played");
    const auto watch = [&](const QString& name) {
        f.platform.scripts.standing(name) = [&, name](QDialog& d) { look(context, d); };
    };
    for (const char* name : {"frm_Telek", "frm_vasut", "frm_elektro", "frmTip", "frm_borton",
                             "frm_Zalog", "frm_AdVet", "frm_csod", "frm_vege"})
        watch(QString::fromLatin1(name));
    f.startGame({PlayerNames[0], PlayerNames[1]});
    look(context, *f.board);
    // A card, a street bought, the jail.
    f.moveTo(1, 7, 3, 4, 5);
    f.platform.answerer = [](const ScriptedPlatform::Message&) { return Answer::Yes; };
    f.moveTo(2, 3, 1, 2);
    f.moveTo(1, 30, 6, 4);
    look(context, *f.board);
    // A street sold from one player to the other through the trade window.
    own(3, 2);
    {
        frm_AdVet window(*f.board);
        window.show();
        window.Op_PlayerElado[2]->click();
        window.Op_PlayerVevo[1]->click();
        window.ListView1->clickRow(1);
        window.tx_ar->setText(QStringLiteral("700"));
        look(context, window);
        window.cmd_Eladas->click();
        look(context, window);
        window.close();
    }
    QCOMPARE(record(3).Owner, 1);
    // A save under a name typed.
    f.saveInto(1, QStringLiteral("Próbajáték"));
    // In debt at the roll: the mortgage and trade windows, then bankruptcy,
    // and the other player wins.
    f.platform.scripts.standing(QStringLiteral("frm_csod")) = [&](QDialog& d) {
        look(context, d);
        static_cast<frm_csod&>(d).cmd_csod->click();
    };
    f.state.currentPlayer = 1;
    f.state.players[1].cash = -900000;
    f.board->Command1_Click();
    QVERIFY(!f.state.players[1].active);
    QVERIFY(f.platform.modalsRun.contains(QStringLiteral("frm_vege")));
    look(context, *f.board);
    lookAtBoxes(context, f.platform);
    judge();
}

void TestTranslation::platformTranslated() {
    BoardFixture f;
    f.checkLeftovers = false;
    WealthChart chart;
    WealthSeries anna;
    anna.name = PlayerNames[0];
    anna.worth = {QPointF(0, 15000), QPointF(1, 16000)};
    anna.cash = {QPointF(0, 15000), QPointF(1, 12000)};
    anna.bankrupt = QPointF(2, 0);
    chart.players << anna;
    QWidget owner;
    // The chart's axes and legend, as the program's own module draws them.
    QtPlatform real;
    real.setModuleFolders({QStringLiteral(ZV_PROGRAM_DIR)});
    auto* view = qobject_cast<QChartView*>(real.wealthChart(chart, &owner));
    QVERIFY(view);
    for (const QAbstractAxis* axis : view->chart()->axes())
        seen(QStringLiteral("chart"), {QStringLiteral("axis"), axis->titleText()});
    for (const QAbstractSeries* series : view->chart()->series())
        seen(QStringLiteral("chart"), {QStringLiteral("series"), series->name()});
    // And the words in its place without the module, in English too.
    QtPlatform none;
    none.setModuleFolders({f.workDir()});
    auto* missing = qobject_cast<QLabel*>(none.wealthChart(chart, &owner));
    QVERIFY(missing);
    seen(QStringLiteral("chart"), {QStringLiteral("missing"), missing->text()});
    judge();
    QCoreApplication::removeTranslator(&m_translator);
    QVERIFY(useLanguage(QStringLiteral("en"), {QStringLiteral(ZV_PROGRAM_DIR "/translations")}));
    const QString english = qobject_cast<QLabel*>(none.wealthChart(chart, &owner))->text();
    useLanguage(QStringLiteral("hu"), {QStringLiteral(ZV_PROGRAM_DIR "/translations")});
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
    QCOMPARE(english,
             QStringLiteral("The chart cannot be drawn: libzorvanta_chart.so was not found."));
}

void TestTranslation::allEscapesSeen() {
    // Run last: a known escape no longer seen has been translated, and its
    // line can go.
    QStringList gone;
    for (const QString& escape : KnownEscapes)
        if (!m_knownSeen.contains(escape)) gone << escape;
    if (!gone.isEmpty())
        qInfo().noquote() << "Translated since, to be taken out of translation_escapes.inc:\n "
                          << gone.join(QStringLiteral("\n  "));
}

int main(int argc, char** argv) {
    // A screen of 1920x1080, as players have: the windows stand where they
    // do for them (the log beside the board, not over it).
    QTemporaryFile config(QDir::tempPath() + QStringLiteral("/zv-screen-XXXXXX.json"));
    if (!config.open()) return 2;
    config.write(R"({"screens":[{"name":"1920x1080","x":0,"y":0,"width":1920,"height":1080,)"
                 R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    QApplication app(argc, argv);
    TestTranslation test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_translation.moc"
