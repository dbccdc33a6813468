// Information on the board: hover texts of the fields and tokens, a street's
// card for information, a player's summary.

#include "engine/board.h"
#include "engine/property_rules.h"
#include "engine/telek_table.h"
#include "platform/platform.h"
#include "windows/assets/frm_play_info.h"
#include "windows/board/tabla.h"
#include "windows/cards/frm_telek.h"
#include "windows/common/board_widgets.h"

#include <QCoreApplication>
#include <QLabel>

namespace zv {
namespace {

// A field's hover text: "3 - Török udvar  Ház(ak): 2 db.",
// "39 - Dunakorzó  Szálloda ZÁLOGBAN", "5 - Déli Pu. ZÁLOGBAN".
QString fieldHoverText(int fieldNo, const TelekRecord& r) {
    const QString number = QString::number(fieldNo);
    QString text;
    if (r.Houses >= 1 && r.Houses < HotelHouses)
        //: A field's hover text: its number, its name and its houses.
        text =
            QCoreApplication::translate("zv::Tabla", "%1 - %2  Ház(ak): %n db.", nullptr, r.Houses)
                .arg(number, r.trimmedName());
    else if (r.Houses == HotelHouses)
        //: A field's hover text: its number, its name and the word of the hotel.
        text = QCoreApplication::translate("zv::Tabla", "%1 - %2  %3")
                   .arg(number, r.trimmedName(), hotelWord());
    else
        text = QStringLiteral("%1 - %2").arg(number, r.trimmedName());
    //: A field's hover text, of a field mortgaged.
    if (r.Mortgaged) text = QCoreApplication::translate("zv::Tabla", "%1 ZÁLOGBAN").arg(text);
    return text;
}

} // namespace

void Tabla::wireBoardInformation() {
    // The hover texts are built as the mouse moves, so the fields and tokens
    // hear the mouse without a button pressed. A token stands above the
    // field under it and takes the mouse there; an owner mark is part of its
    // field and lets the mouse through.
    for (QLabel* mark : lb_Birtokos)
        if (mark) mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int i = 0; i < static_cast<int>(telek_mezo.size()); ++i) {
        FieldWidget* f = telek_mezo[i];
        f->setMouseTracking(true);
        if (isStreet(i + 1)) f->setCursor(Qt::PointingHandCursor);
        connect(f, &FieldWidget::mouseMoved, this, [this, i] { telek_mezo_MouseMove(i); });
        connect(f, &FieldWidget::clicked, this, [this, i] { telek_mezo_Click(i); });
    }
    for (int k = 1; k <= MaxPlayers; ++k) {
        PictureBox* token = Player[k];
        token->setMouseTracking(true);
        token->setCursor(Qt::PointingHandCursor);
        connect(token, &PictureBox::mouseMoved, this, [this, k] { Player_MouseMove(k); });
        connect(token, &PictureBox::clicked, this, [this, k] { Player_Click(k); });
    }
    // The player list's names are reached by Tab; Enter opens that player's
    // information (Tabla::eventFilter), as a click on his token does.
    for (int k = 1; k <= MaxPlayers; ++k) {
        QLabel* row = lb_vagyon[k][0];
        row->setFocusPolicy(Qt::TabFocus);
        row->setAccessibleDescription(tr("Enter: a játékos adatai"));
        row->setStyleSheet(QStringLiteral("QLabel:focus { border: 2px solid #1A3F8F; "
                                          "border-radius: 3px; background: #FFFFFF; }"));
    }
}

bool Tabla::boardKey(QWidget* widget) {
    for (int k = 1; k <= MaxPlayers; ++k)
        if (widget == lb_vagyon[k][0]) {
            Player_Click(k);
            return true;
        }
    return false;
}

void Tabla::telek_mezo_MouseMove(int index) {
    if (index < 0 || index >= static_cast<int>(telek_mezo.size())) return;
    // Read afresh at every move: the text shows the table as it is now.
    if (!m_state.hasTable()) return;
    const int fieldNo = index + 1;
    const auto record = m_game.table().read(fieldNo);
    if (!record) return;
    telek_mezo[index]->setToolTip(plainToolTip(fieldHoverText(fieldNo, *record)));
}

void Tabla::telek_mezo_Click(int index) {
    if (m_state.currentPlayer == 0) return;
    const int fieldNo = index + 1;
    if (fieldNo < 1 || fieldNo >= FieldCount || !isStreet(fieldNo)) return;
    // Without a table in use the card would have nothing to show.
    if (!m_state.hasTable()) return;
    MovePause pause(*this);
    m_platform.runModal(streetInformation(fieldNo));
}

void Tabla::Player_MouseMove(int player) {
    if (!isPlayer(player)) return;
    Player[player]->setToolTip(
        plainToolTip(tr("%1. számú játékos - %2 ")
                         .arg(QString::number(player), m_state.players[player].name.trimmed())));
}

void Tabla::Player_Click(int player) {
    if (!isPlayer(player)) return;
    MovePause pause(*this);
    frm_play_info info(*this, player);
    if (info.loaded()) m_platform.runModal(info);
}

} // namespace zv
