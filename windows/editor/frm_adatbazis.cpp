#include "windows/editor/frm_adatbazis.h"

#include "engine/game.h"
#include "engine/game_state.h"
#include "engine/grammar.h"
#include "engine/record_file.h"
#include "engine/telek_table.h"
#include "platform/platform.h"
#include "windows/common/board_view.h"
#include "windows/common/file_messages.h"

#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <limits>

namespace zv {
namespace {

enum class Reading { Whole, Empty, NotWhole, TooLarge };

// A box read as a whole number of forints the record can keep: digits with
// an optional sign, spaces around them allowed.
Reading readWhole(const QString& text, std::int32_t& value) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return Reading::Empty;
    const qsizetype digitsFrom = (t.front() == u'+' || t.front() == u'-') ? 1 : 0;
    if (digitsFrom == t.size()) return Reading::NotWhole;
    for (qsizetype i = digitsFrom; i < t.size(); ++i)
        if (t[i] < u'0' || t[i] > u'9') return Reading::NotWhole;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok, 10);
    if (!ok || v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        return Reading::TooLarge;
    value = static_cast<std::int32_t>(v);
    return Reading::Whole;
}

QFont listFont(const QFont& base) {
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(base.pointSize() > 0 ? base.pointSize() : 9);
    return mono;
}

} // namespace

frm_adatbazis::frm_adatbazis(BoardView& board, int selectedRecord)
    : QDialog(board.boardWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowCloseButtonHint),
      SelectedRecord(selectedRecord), m_board(board) {
    setObjectName(QStringLiteral("frm_adatbazis"));
    setWindowTitle(tr("Telek Adatbázis"));
    setModal(true);

    // The list at the left, in a fixed-width font so the 25-character names
    // line up; the boxes and the buttons at the right.
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(listFont(font()));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setUniformItemSizes(true);
    const QFontMetrics listMetrics(List1->font());
    // Room for the longest entry a table of usual prices gives.
    const QString widest = entryText(39, QString(25, u'M'), 99999, 9999);
    List1->setMinimumWidth(listMetrics.horizontalAdvance(widest) + 2 * List1->frameWidth() +
                           List1->verticalScrollBar()->sizeHint().width() + 8);
    List1->setMinimumHeight(listMetrics.lineSpacing() * 20);

    const QStringList captions = {tr("Neve:"),
                                  tr("Értéke:"),
                                  tr("Ház ára:"),
                                  tr("Üres telek"),
                                  tr("Felépítve 1 ház:"),
                                  tr("Felépítve 2 ház:"),
                                  tr("Felépítve 3 ház:"),
                                  tr("Felépítve 4 ház:"),
                                  tr("Felépítve Hotel:")};
    const auto box = [this](const QString& name) {
        auto* b = new QLineEdit(this);
        b->setObjectName(name);
        return b;
    };
    Text1 = box(QStringLiteral("Text1"));
    Text1->setFont(List1->font());
    // The whole 25 characters of a name, and a little room to type past them.
    Text1->setMinimumWidth(QFontMetrics(Text1->font()).horizontalAdvance(QString(27, u'M')) + 12);
    Text2 = box(QStringLiteral("Text2"));
    Text3 = box(QStringLiteral("Text3"));
    for (int k = 0; k < 6; ++k) {
        Text4[k] = box(QStringLiteral("Text4(%1)").arg(k));
        Text4[k]->setText(QStringLiteral("Text4"));
    }
    const std::array<QLineEdit*, 9> boxes = {Text1,    Text2,    Text3,    Text4[0], Text4[1],
                                             Text4[2], Text4[3], Text4[4], Text4[5]};

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(10);
    fields->setVerticalSpacing(6);
    fields->setColumnStretch(1, 1);
    int row = 0;
    for (int i = 0; i < 9; ++i) {
        if (i == 3) {
            // The rents below the prices, set apart by a thin line.
            auto* line = new QFrame(this);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            fields->addWidget(line, row++, 0, 1, 2);
        }
        m_captions[i] = new QLabel(captions[i], this);
        m_captions[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        m_captions[i]->setBuddy(boxes[i]);
        if (i > 0) boxes[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        fields->addWidget(m_captions[i], row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        fields->addWidget(boxes[i], row, 1);
        ++row;
    }

    Command3 = new QPushButton(tr("Módosít"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setDefault(true);
    Command1 = new QPushButton(tr("&Nulláz"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Enter in a box means "Módosít", never the reset.
    Command1->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command3);
    buttons->addWidget(Command1);

    auto* right = new QVBoxLayout;
    right->addLayout(fields);
    right->addStretch(1);
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(14);
    layout->addWidget(List1, 1);
    layout->addLayout(right);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // A click or the arrow keys select; the list taking the focus does not.
    connect(List1, &QListWidget::itemSelectionChanged, this, &frm_adatbazis::List1_Click);
    connect(Command3, &QPushButton::clicked, this, &frm_adatbazis::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &frm_adatbazis::Command1_Click);

    TelekLista();
    List1->setFocus();
}

QLabel* frm_adatbazis::caption(const QLineEdit* box) const {
    for (QLabel* label : m_captions)
        if (label->buddy() == box) return label;
    return nullptr;
}

void frm_adatbazis::TelekLista() {
    // Refilling would select nothing; the selected record stays as it is.
    {
        const QSignalBlocker quiet(List1);
        List1->clear();
        const auto records = TelekTable::tryReadAll(NewGameTable);
        if (!records) tellReadFailed(m_board.platform(), this, NewGameTable);
        for (std::size_t i = 0; records && i < records->size(); ++i) {
            const TelekRecord& r = (*records)[i];
            List1->addItem(entryText(int(i) + 1, r.Name, r.Value, r.HousePrice));
        }
    }
    Text1->clear();
    Text2->clear();
    Text3->clear();
    m_shownName.clear();
    // The maintainer keeps his place in the list.
    const int selected = SelectedRecord;
    if (selected >= 1 && selected <= List1->count())
        List1->scrollToItem(List1->item(selected - 1), QAbstractItemView::PositionAtCenter);
}

void frm_adatbazis::List1_Click() {
    const QList<QListWidgetItem*> chosen = List1->selectedItems();
    if (chosen.isEmpty()) return;
    const QListWidgetItem* item = chosen.front();
    // The record number is the entry's first two characters.
    SelectedRecord = item->text().left(2).remove(u' ').toInt();
    if (SelectedRecord == 0) return;

    const std::optional<TelekRecord> r = TelekTable::read(NewGameTable, SelectedRecord);
    if (!r) {
        tellReadFailed(m_board.platform(), this, NewGameTable);
        // Nothing to edit: no box may keep another record's values for it.
        SelectedRecord = 0;
        for (QLineEdit* b : {Text1, Text2, Text3})
            b->clear();
        for (QLineEdit* b : Text4)
            b->clear();
        m_shownName.clear();
        return;
    }
    Text1->setText(r->Name);
    m_shownName = Text1->text();
    // The cursor behind the name, before the spaces that fill the field.
    qsizetype end = r->Name.size();
    while (end > 0 && r->Name[end - 1] == u' ')
        --end;
    Text1->setCursorPosition(static_cast<int>(end));
    Text2->setText(QString::number(r->Value));
    Text3->setText(QString::number(r->HousePrice));
    for (int k = 0; k < 6; ++k)
        Text4[k]->setText(QString::number(r->Rent[k]));
}

QString frm_adatbazis::entryText(int record, const QString& name, std::int32_t value,
                                 std::int32_t housePrice) {
    //: A line of the list: the record's number (it must stay first), its
    //: name (padded to 25 characters), its value and its house price.
    return tr("%1  %2 érték: %3 házár: %4")
        .arg(QString::number(record), name, QString::number(value), QString::number(housePrice));
}

void frm_adatbazis::refuse(QLineEdit* box, const QString& problem) {
    QString name = caption(box)->text();
    if (name.endsWith(u':')) name.chop(1);
    // The article the box's name takes, before the quotation mark.
    const QString articled = grammar().articled(name, true);
    //: A box's name quoted in a sentence.
    const QString quoted = tr("„%1”").arg(name);
    const QString what = articled.left(articled.size() - name.size()) + quoted;
    m_board.platform().messageBox(this, tr(" Telek Adatbázis "),
                                  tr("%1\n\nA tábla nem változott.").arg(problem.arg(what)),
                                  Buttons::Ok, Icon::Exclamation);
    box->setFocus();
    box->selectAll();
}

void frm_adatbazis::Command3_Click() {
    const int n = SelectedRecord;
    if (n < 1 || n > TelekRecordCount) return;

    // Every box first: a record is written whole or not at all.
    if (Text1->text().trimmed().isEmpty()) {
        //: %1 is the box's quoted name, with its article where the language has one.
        refuse(Text1, tr("%1 rovat üres.\n\nA telek nevét nem lehet üresen hagyni."));
        return;
    }
    const std::array<QLineEdit*, 8> numberBoxes = {Text2,    Text3,    Text4[0], Text4[1],
                                                   Text4[2], Text4[3], Text4[4], Text4[5]};
    std::array<std::int32_t, 8> numbers{};
    for (std::size_t i = 0; i < numberBoxes.size(); ++i) {
        switch (readWhole(numberBoxes[i]->text(), numbers[i])) {
        case Reading::Whole:
            continue;
        case Reading::Empty:
            refuse(numberBoxes[i],
                   tr("%1 rovat üres.\n\nIde egy egész számot kell írni, forintban."));
            return;
        case Reading::NotWhole:
            refuse(numberBoxes[i], tr("%1 rovatban nem egész szám áll.\n\n"
                                      "Ide egy egész számot kell írni, forintban, "
                                      "tizedesek és betűk nélkül."));
            return;
        case Reading::TooLarge:
            refuse(numberBoxes[i], tr("%1 rovatban álló szám nem fér el a táblában.\n\n"
                                      "A tábla -2 147 483 648 és 2 147 483 647 közötti "
                                      "egész számot tud tárolni."));
            return;
        }
    }

    // The record as it stands now, so the game fields go back as the game
    // (or "Nulláz") left them, and only the fixed data changes.
    const std::optional<QByteArray> stored = RecordFile::read(NewGameTable, TelekRecordLength, n);
    if (!stored) {
        tellReadFailed(m_board.platform(), this, NewGameTable);
        return;
    }
    TelekRecord r = decodeTelek(*stored);
    r.Name = Text1->text();
    r.Value = numbers[0];
    r.HousePrice = numbers[1];
    for (int k = 0; k < 6; ++k)
        r.Rent[k] = numbers[2 + k];
    QByteArray bytes = encodeTelek(r);
    // A name left as it was is not re-coded: bytes code page 1250 has no
    // character for would come back as "?".
    if (!m_shownName.isNull() && Text1->text() == m_shownName)
        bytes.replace(0, TelekNameLength,
                      stored->left(TelekNameLength).leftJustified(TelekNameLength, ' '));
    if (!RecordFile::write(NewGameTable, TelekRecordLength, n, bytes)) {
        tellWriteFailed(m_board.platform(), this, NewGameTable);
        return;
    }
    TelekLista();
}

void frm_adatbazis::Command1_Click() {
    if (!TelekTable::clearGameFields(NewGameTable)) {
        if (TelekTable::readable(NewGameTable))
            tellWriteFailed(m_board.platform(), this, NewGameTable);
        else
            tellReadFailed(m_board.platform(), this, NewGameTable);
        return;
    }
    // A game playing on this table has just lost its owners: the board
    // shows none either.
    if (m_board.state().tablePath == NewGameTable) m_board.game().showOwnerMarks();
}

} // namespace zv
