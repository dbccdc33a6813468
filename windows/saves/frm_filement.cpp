/*
 * Runs the save dialog over its own copy of the slot directory, m_slots. The constructor fills the
 * name boxes, locks the slots taken by other games and preselects the loaded game's own; after
 * that, Option1_Click and Text1_Change tie the save button to the name in the chosen row. Saving
 * writes nothing here: cmd_ment_Click leaves SavePlayPath, SaveRow and SaveName for the caller and
 * closes. Deleting takes effect at once through deleteSavedGame, so slotRecord() carries a
 * deletion even when the dialog is cancelled afterwards.
 */
#include "windows/saves/frm_filement.h"

#include "engine/board.h"
#include "engine/grammar.h"
#include "engine/save_store.h"
#include "platform/platform.h"
#include "windows/common/board_view.h"
#include "windows/common/board_widgets.h"
#include "windows/common/file_messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace zv {
namespace {

QFont buttonFont(const QWidget* w) {
    QFont f = w->font();
    f.setPointSize(10);
    return f;
}

} // namespace

// Reads from the left and stops at the first character that does not fit, so "  -2,5x" gives -2.5,
// "3." gives 3 and "abc" gives 0. cmd_Delete_Click relies on that 0 falling outside the slot
// numbers.
double leadingNumber(const QString& answer) {
    qsizetype i = 0;
    while (i < answer.size() && answer[i].isSpace())
        ++i;
    double sign = 1;
    if (i < answer.size() && (answer[i] == QLatin1Char('+') || answer[i] == QLatin1Char('-'))) {
        if (answer[i] == QLatin1Char('-')) sign = -1;
        ++i;
    }
    // Far past any slot number the value stops growing; it stays out of range.
    double value = 0;
    // isDigit() also accepts the digits of other scripts; the limit of 128 keeps the subtraction
    // of '0' within 0 to 9.
    while (i < answer.size() && answer[i].isDigit() && answer[i].unicode() < 128) {
        value = std::min(value * 10 + (answer[i].unicode() - '0'), 1e9);
        ++i;
    }
    if (i < answer.size() && (answer[i] == QLatin1Char('.') || answer[i] == QLatin1Char(','))) {
        double place = 0.1;
        // Starts by stepping over the separator. Each digit weighs a tenth of the one before:
        // "2,5" is 2 + 5 * 0.1.
        for (++i; i < answer.size() && answer[i].isDigit() && answer[i].unicode() < 128; ++i) {
            value += (answer[i].unicode() - '0') * place;
            place /= 10;
        }
    }
    return sign * value;
}

// The signals are connected before the names are filled in, so setText already runs Text1_Change;
// it does nothing for a row that is not the selected one.
frm_FileMent::frm_FileMent(BoardView& board, const SaveSlotRecord& saved)
    : QDialog(board.boardWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowCloseButtonHint),
      m_board(board), m_slots(saved) {
    setObjectName(QStringLiteral("frm_FileMent"));
    setWindowTitle(tr("Játék mentése"));
    setModal(true);
    setFixedSize(430, 300);

    Label1 = makeLabel(this, QStringLiteral("Label1"), QRect(14, 10, 402, 40),
                       tr("Adj egy nevet a mentésnek, majd nyomd meg a megfelelő játszma gombot."),
                       9, false, Qt::AlignLeft | Qt::AlignVCenter);
    Label1->setWordWrap(true);

    // Rows stand 38 pixels apart: row 0 starts at 58 and row 4 at 210, ending at 242, clear of the
    // buttons at 254.
    for (int i = 0; i < SlotCount; ++i) {
        const int top = 58 + i * 38;
        auto* option = new QPushButton(slotCaption(i), this);
        option->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        option->setCheckable(true);
        // The slot buttons share this dialog as parent, so checking one unchecks the others;
        // selectedRow() depends on at most one being checked.
        option->setAutoExclusive(true);
        // In a dialog a focused push button would otherwise become the default one; with this off,
        // Enter stays with cmd_ment.
        option->setAutoDefault(false);
        option->setFont(buttonFont(option));
        option->setGeometry(14, top, 116, 32);
        Option1[i] = option;
        auto* name = new QLineEdit(this);
        name->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        name->setMaxLength(SlotTextLength);
        //: The name box of a save slot, as a screen reader says it.
        name->setAccessibleName(tr("A(z) %1. hely neve").arg(i + 1));
        name->setGeometry(140, top + 2, 276, 28);
        Text1[i] = name;
        connect(option, &QPushButton::clicked, this, [this, i] { Option1_Click(i); });
        connect(name, &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
    }

    const auto button = [this](const QString& name, const QString& caption, int left) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setFont(buttonFont(b));
        b->setAutoDefault(false);
        b->setGeometry(left, 254, 124, 32);
        return b;
    };
    cmd_ment = button(QStringLiteral("cmd_ment"), tr("M&entés"), 14);
    cmd_ment->setToolTip(tr("A kijelölt játszma mentése."));
    cmd_ment->setDefault(true);
    cmd_ment->setEnabled(false);
    cmd_Delete = button(QStringLiteral("cmd_Delete"), tr("&Törlés"), 153);
    cmd_Delete->setToolTip(tr("Elmentett játszma törlése."));
    cmd_vissza = button(QStringLiteral("cmd_vissza"), tr("&Mégsem"), 292);
    connect(cmd_ment, &QPushButton::clicked, this, &frm_FileMent::cmd_ment_Click);
    connect(cmd_Delete, &QPushButton::clicked, this, &frm_FileMent::cmd_Delete_Click);
    connect(cmd_vissza, &QPushButton::clicked, this, &frm_FileMent::cmd_vissza_Click);

    move(board.boardWindow()->frameGeometry().topLeft() +
         QPoint(twipsToPixels(1000), twipsToPixels(1530)));

    // Load: the slots' names; a slot that holds another saved game is locked,
    // the loaded game's own slot is chosen.
    const int loadedRow = m_board.state().saveSlot - 1;
    // saveSlot counts from 1 and rows from 0: slot 3 is row 2, and a saveSlot of 0 gives -1, which
    // matches no row. A slot with a blank name stays open, even the loaded game's own, and is then
    // not preselected.
    for (int i = 0; i < SlotCount; ++i) {
        Text1[i]->setText(m_slots.slot[i].SlotName.trimmed());
        const bool named = !Text1[i]->text().trimmed().isEmpty();
        if (i != loadedRow && named) {
            Option1[i]->setEnabled(false);
            Text1[i]->setEnabled(false);
        } else if (i == loadedRow && named) {
            select(i);
        }
    }
}

int frm_FileMent::selectedRow() const {
    for (int i = 0; i < SlotCount; ++i)
        if (Option1[i]->isChecked()) return i;
    return -1;
}

// setChecked() does not emit clicked, so the handler is called by hand to set the buttons. The
// row's name must be in its box first, or the handler reports it missing.
void frm_FileMent::select(int row) {
    Option1[row]->setChecked(true);
    Option1_Click(row);
}

// A row without a name stays checked after the message, which is what lets Text1_Change enable the
// save at the first letter typed there.
void frm_FileMent::Option1_Click(int row) {
    if (Text1[row]->text().trimmed().isEmpty()) {
        // A save needs a name: without one the slot would read as free and
        // the game in it as lost. The name typed next enables the save.
        cmd_ment->setEnabled(false);
        m_board.platform().messageBox(this, tr("Hiba"), tr("Nincs beírva mentés neve..."),
                                      Buttons::Ok, Icon::None);
        Text1[row]->setFocus();
        return;
    }
    cmd_ment->setEnabled(true);
    cmd_Delete->setEnabled(true);
}

// Typing in a row that is not selected leaves the save button alone. A name of blanks counts as
// none.
void frm_FileMent::Text1_Change(int row) {
    if (row == selectedRow()) cmd_ment->setEnabled(!Text1[row]->text().trimmed().isEmpty());
}

// With no row selected or a blank name the dialog stays open and the result untouched. close()
// ends the dialog as rejected, just as cancelling does, so the caller must tell the two apart by
// SavePlayPath and not by the dialog's return code.
void frm_FileMent::cmd_ment_Click() {
    const int row = selectedRow();
    if (row < 0 || Text1[row]->text().trimmed().isEmpty()) return;
    SavePlayPath = savePlayPath(row);
    SaveRow = row;
    SaveName = Text1[row]->text();
    close();
}

// Asks for a number instead of using the selection, since the buttons of locked slots cannot be
// pressed.
void frm_FileMent::cmd_Delete_Click() {
    Platform& platform = m_board.platform();
    const QString answer = platform.inputBox(this, tr("Játszma Törlése"),
                                             tr("Add meg, hogy melyik játszmát "
                                                "töröljem 1-5 ig."),
                                             QString());
    if (answer.isEmpty()) return;
    // A slot is named by a whole number: 2.5 names none, and is refused
    // like 6 is.
    const double value = leadingNumber(answer);
    // The floor test lets "2,0" through as 2 and makes the cast to int below exact.
    if (value < 1 || value > SlotCount || value != std::floor(value)) {
        platform.messageBox(this, tr(" Hiba !"), tr("A játszma száma 1 - 5 ig adható meg ."),
                            Buttons::Ok, Icon::Stop);
        return;
    }
    if (platform.messageBox(this, QStringLiteral(" Törlés "),
                            //: %1 is the number the player typed.
                            tr("Biztos hogy Törölhető\n%1. jéték mentése?\n").arg(answer),
                            Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;

    const int k = static_cast<int>(value) - 1;
    // The entry is blanked in a copy, so that m_slots still matches the directory on disk if
    // writing it fails.
    SaveSlotRecord changed = m_slots;
    changed.slot[k] = SaveSlotEntry{};
    const SaveOutcome outcome = deleteSavedGame(k, encodeSaveSlots(changed));
    if (!outcome.ok() && outcome.file == SlotDirectory) {
        // The directory still names the game: nothing was deleted.
        tellWriteFailed(platform, this, SlotDirectory);
        return;
    }
    // From here the slot counts as free, even if another file could not be removed; that failure
    // is only reported, at the end.
    m_slots = changed;
    cmd_ment->setEnabled(false);
    Option1[k]->setEnabled(true);
    Text1[k]->setEnabled(true);
    Text1[k]->clear();
    if (!outcome.ok())
        platform.messageBox(
            this, QStringLiteral(" Törlés "),
            tr("%1 fájlt nem sikerült törölni.\n\n%2")
                .arg(
                    grammar().articled(outcome.file, true),
                    grammar().articled(tr("%1. játszma helye ettől még szabad.").arg(k + 1), true)),
            Buttons::Ok, Icon::Exclamation);
}

// SavePlayPath stays empty, which tells the caller that nothing is to be saved.
void frm_FileMent::cmd_vissza_Click() {
    close();
}

} // namespace zv
