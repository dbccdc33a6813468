/*
 * Answers a screen reader's questions about pieces that are painted rather than built from
 * standard controls. installBoardAccessibility gives Qt the factory boardInterface, which picks a
 * wrapper by the object's type and, for picture boxes, by its object name. The board wrappers keep
 * no game data: a query goes from the widget to its Tabla window and reads the state and table of
 * that moment, so nothing held here can go stale. Presses travel the other way, from doAction to
 * the widget. Help tabs are not widgets, so their list's wrapper creates, registers and deletes an
 * interface for each tab itself.
 */
#include "windows/board/board_accessible.h"

#include "engine/board.h"
#include "engine/game.h"
#include "engine/property_rules.h"
#include "engine/telek_table.h"
#include "windows/board/tabla.h"
#include "windows/common/board_widgets.h"
#include "windows/help/frm_help.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeySequence>
#include <QPointer>
#include <QWindow>
#include <memory>
#include <vector>

namespace zv {
namespace {

// The texts' context: what the screen reader says of the board's pieces.
class Texts {
    // Gives the free functions and all the wrappers one translation context; translations are
    // looked up under this string, so changing it loses the existing ones.
    Q_DECLARE_TR_FUNCTIONS(zv::BoardAccessible)
};

// Null when the widget is null or its top-level window is not a Tabla, so callers must test the
// result before reading any state.
Tabla* boardOf(QWidget* widget) {
    return widget ? qobject_cast<Tabla*>(widget->window()) : nullptr;
}

// A name of blanks only counts as missing: player 3 with such a name is read as "3. játékos".
QString playerName(const GameState& s, int player) {
    const QString name = s.players[player].name.trimmed();
    //: A player who has no name yet, by his number.
    return name.isEmpty() ? Texts::tr("%1. játékos").arg(player) : name;
}

// The players whose tokens stand on a field.
QStringList tokensOn(const GameState& s, int fieldNo) {
    QStringList names;
    // Player numbers start at 1. The field alone is not enough: onBoard must hold too, or a player
    // without a token on the board would be listed at whatever field he last had.
    for (int p = 1; p <= MaxPlayers; ++p)
        if (s.players[p].onBoard && s.players[p].field == fieldNo) names << playerName(s, p);
    return names;
}

// "3. Török udvar"; START is START, as its face says.
QString fieldLabel(int fieldNo) {
    return fieldNo == StartField ? QStringLiteral("START")
                                 : QStringLiteral("%1. %2").arg(fieldNo).arg(fieldTitle(fieldNo));
}

// The static_casts of widget() in this class hold because the constructor accepts nothing but a
// FieldWidget.
class FieldAccessible : public QAccessibleWidget {
public:
    explicit FieldAccessible(FieldWidget* field) : QAccessibleWidget(field, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        auto* field = static_cast<FieldWidget*>(widget());
        if (t == QAccessible::Name) return fieldLabel(field->fieldNo());
        if (t == QAccessible::Description) return description(field->fieldNo());
        return QAccessibleWidget::text(t);
    }
    // The press comes first and the widget's inherited actions stay available; doAction splits
    // them the same way, so the two must change together.
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<FieldWidget*>(widget())->activate();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    // Owner, houses or hotel, mortgage, and the tokens on the field, as the
    // table says when asked.
    QString description(int fieldNo) const {
        Tabla* board = boardOf(widget());
        if (!board) return {};
        const GameState& s = board->state();
        QStringList parts;
        // Only an ownable field has a record worth reading, and only once the game has a table. A
        // record that can't be read adds nothing, and the tokens are still told below.
        if (field(fieldNo).ownable && s.hasTable()) {
            if (const auto r = board->game().table().read(fieldNo)) {
                // An owner outside 1 to MaxPlayers counts as the Bank, so the price is told
                // instead. For example, owner 2 called Anna with Houses 2 and no mortgage gives
                // "tulajdonosa: Anna; 2 ház".
                if (r->Owner >= 1 && r->Owner <= MaxPlayers)
                    parts << Texts::tr("tulajdonosa: %1").arg(playerName(s, r->Owner));
                else
                    //: A field for sale, and its price.
                    parts << Texts::tr("eladó, ára %1 Ft").arg(r->Value);
                // HotelHouses stands for a hotel, not a number of houses, so it is tested first;
                // zero houses adds no words.
                if (r->Houses == HotelHouses)
                    parts << hotelWord().toLower();
                else if (r->Houses >= 1 && r->Houses < HotelHouses)
                    parts << Texts::tr("%n ház", nullptr, r->Houses);
                if (isTrue(r->Mortgaged)) parts << Texts::tr("jelzálogban");
            }
        }
        // Outside the ownable branch, so that START and other fields nobody can own also tell who
        // stands there.
        const QStringList here = tokensOn(s, fieldNo);
        if (!here.isEmpty()) parts << Texts::tr("itt áll: %1").arg(here.join(QStringLiteral(", ")));
        return parts.join(QStringLiteral("; "));
    }
};

// A token, a die or the sound switch.
class PieceAccessible : public QAccessibleWidget {
public:
    enum class Kind { Token, Die, Speaker };
    // The number is the player for a token and 1 or 2 for a die; the speaker doesn't use it. Only
    // the speaker gets the button role, since it alone can be pressed.
    PieceAccessible(PictureBox* box, Kind kind, int number)
        : QAccessibleWidget(box,
                            kind == Kind::Speaker ? QAccessible::Button : QAccessible::Graphic),
          m_kind(kind), m_number(number) {}

    QString text(QAccessible::Text t) const override {
        // Outside a Tabla window there is no state to read, so Qt's own text is given. Kinds of
        // text that a case below doesn't handle leave the switch and end there too.
        Tabla* board = boardOf(widget());
        if (!board) return QAccessibleWidget::text(t);
        const GameState& s = board->state();
        switch (m_kind) {
        case Kind::Token:
            if (t == QAccessible::Name) return Texts::tr("%1 bábuja").arg(playerName(s, m_number));
            if (t == QAccessible::Description)
                return s.players[m_number].onBoard
                           ? Texts::tr("mezője: %1").arg(fieldLabel(s.players[m_number].field))
                           : Texts::tr("nincs a táblán");
            break;
        case Kind::Die: {
            if (t == QAccessible::Name) return Texts::tr("Kocka");
            // An empty value is described as rolling, so a die that has not been thrown yet is
            // described that way as well.
            const QString value = dieValue(*board);
            if (t == QAccessible::Value) return value;
            if (t == QAccessible::Description)
                return value.isEmpty() ? Texts::tr("gurul") : Texts::tr("értéke: %1").arg(value);
            break;
        }
        case Kind::Speaker:
            if (t == QAccessible::Name) return Texts::tr("Hangok ki-be");
            if (t == QAccessible::Description)
                return board->game().soundOn() ? Texts::tr("a hang be van kapcsolva")
                                               : Texts::tr("a hang ki van kapcsolva");
            break;
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        if (m_kind == Kind::Speaker) return QStringList{pressAction()};
        return QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        // The click is invoked by name, so that the switch runs the same handlers as a mouse
        // click. The compiler doesn't check the name: if "clicked" were renamed in the widget, the
        // press would fail only at run time.
        if (m_kind == Kind::Speaker && action == pressAction())
            QMetaObject::invokeMethod(widget(), "clicked");
        else
            QAccessibleWidget::doAction(action);
    }

private:
    // The face the die stopped on; nothing while it rolls or before a roll.
    QString dieValue(Tabla& board) const {
        const GameState& s = board.state();
        // While the dice timer runs the state may hold a face that is not final, so none is told.
        // Afterwards a number outside 1 to 6 also gives an empty string.
        if (board.game().timers().dice) return {};
        const int face = m_number == 1 ? s.dice1 : s.dice2;
        return face >= 1 && face <= 6 ? QString::number(face) : QString();
    }
    Kind m_kind;
    int m_number;
};

// The help window's tabs: a page tab list of page tabs, each with its
// caption, its access key, whether it is the chosen one, and a press that
// chooses it.
class HelpTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    HelpTabAccessible(HelpTabStrip* strip, QAccessibleInterface* list, int tab)
        : m_strip(strip), m_list(list), m_tab(tab) {}

    // A screen reader may hold this interface after the strip is gone. The QPointer then turns
    // null, and the methods that use the strip test it first.
    bool isValid() const override { return m_strip; }
    // A tab has no QObject of its own, so Qt can't find or delete this interface through one; the
    // list keeps its registered id instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_strip ? m_strip->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return m_list; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (!m_strip) return {};
        const QString caption = m_strip->caption(m_tab);
        // The ampersand marks the access key: a caption "&Tab" is named "Tab" and has the
        // accelerator Alt+T.
        if (t == QAccessible::Name) return QString(caption).remove(QLatin1Char('&'));
        if (t == QAccessible::Accelerator)
            return QKeySequence::mnemonic(caption).toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!m_strip) return {};
        const QRect r = m_strip->tabRect(m_tab);
        // Accessibility works in screen coordinates, while tabRect is relative to the strip; the
        // list's childAt relies on this conversion.
        return QRect(m_strip->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.selectable = true;
        s.selected = m_strip && m_strip->current() == m_tab;
        s.invisible = !m_strip || !m_strip->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast must come before the conversion to void*: the action interface is a second base
        // class, and its address differs from that of the whole object.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (m_strip && action == pressAction()) m_strip->choose(m_tab);
    }
    QStringList keyBindingsForAction(const QString&) const override {
        return {text(QAccessible::Accelerator)};
    }

private:
    QPointer<HelpTabStrip> m_strip;
    // Not owned. It stays valid because the list deletes its tabs in its own destructor.
    QAccessibleInterface* m_list;
    int m_tab;
};

class HelpTabListAccessible : public QAccessibleWidget {
public:
    explicit HelpTabListAccessible(HelpTabStrip* strip)
        : QAccessibleWidget(strip, QAccessible::PageTabList, Texts::tr("A súgó lapjai")) {}
    ~HelpTabListAccessible() override {
        // Registration put the tabs in Qt's cache, which has no object to watch for them, so they
        // would outlive the list if not deleted here.
        for (const QAccessible::Id id : m_ids)
            QAccessible::deleteAccessibleInterface(id);
    }
    int childCount() const override { return strip()->count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        // Tabs are made on first request and in order, so that position i in m_ids is tab i.
        // Asking first for child 2 creates 0, 1 and 2; later requests return the same interfaces.
        while (int(m_ids.size()) <= index) {
            auto* tab = new HelpTabAccessible(strip(), const_cast<HelpTabListAccessible*>(this),
                                              int(m_ids.size()));
            m_ids.push_back(QAccessible::registerAccessibleInterface(tab));
        }
        return QAccessible::accessibleInterface(m_ids[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Searches only the tabs already made, which is enough because a child can't have been
        // handed out before child() created it.
        for (std::size_t i = 0; i < m_ids.size(); ++i)
            if (QAccessible::accessibleInterface(m_ids[i]) == child) return int(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* c = child(i); c->rect().contains(x, y)) return c;
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        // Keyboard focus belongs to the whole strip, so its current tab is reported as the focused
        // one.
        return strip()->hasFocus() ? child(strip()->current()) : nullptr;
    }

private:
    HelpTabStrip* strip() const { return static_cast<HelpTabStrip*>(widget()); }
    // Mutable because the const child() fills it on demand.
    mutable std::vector<QAccessible::Id> m_ids;
};

// Qt takes ownership of the returned wrapper. Null means the object is not one of ours, and Qt
// goes on to its other factories and built-in wrappers.
QAccessibleInterface* boardInterface(const QString&, QObject* object) {
    if (auto* field = qobject_cast<FieldWidget*>(object)) return new FieldAccessible(field);
    if (auto* strip = qobject_cast<HelpTabStrip*>(object)) return new HelpTabListAccessible(strip);
    auto* box = qobject_cast<PictureBox*>(object);
    if (!box) return nullptr;
    const QString name = box->objectName();
    // "Player(" has 7 characters and the closing bracket one more: for "Player(3)", 9 long, mid(7,
    // 1) gives "3". The object names compared here must match those the board gives its boxes.
    if (name.startsWith(QLatin1String("Player(")))
        return new PieceAccessible(box, PieceAccessible::Kind::Token,
                                   name.mid(7, name.size() - 8).toInt());
    if (name == QLatin1String("dobokocka_1"))
        return new PieceAccessible(box, PieceAccessible::Kind::Die, 1);
    if (name == QLatin1String("dobokocka_2"))
        return new PieceAccessible(box, PieceAccessible::Kind::Die, 2);
    if (name == QLatin1String("Image6"))
        return new PieceAccessible(box, PieceAccessible::Kind::Speaker, 0);
    return nullptr;
}

} // namespace

void installBoardAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(boardInterface);
}

} // namespace zv
