/*
 * Carries a BoardDisplay into JSON members and back. One template lists the single-value members
 * with their keys and bounds, and both the writer and the reader run it; the lists are handled by
 * hand on each side. Writing compares against a display as sent and puts in what differs, while
 * reading works on a copy and gives it up at a fault. A caller that wants small changes passes
 * displays through sendableDisplay first, since the comparisons see the values before they are
 * cleaned.
 */
#include "net/board_display.h"

#include "engine/board.h"
#include "net/field_io.h"

#include <QJsonArray>

namespace zv::net {

namespace {

// The most doubles a turn shows before the third sends to jail.
constexpr int DoublesBound = 3;
constexpr std::int64_t ColorBound = 0xFFFFFF;

// JSON arrays count from 0 and seats from 1: seat p lands at index p - 1, slot 0 is not sent, and
// readDisplay shifts back by the same one.
template <typename T> QJsonArray seatList(const PerPlayer<T>& values) {
    QJsonArray list;
    for (int p = 1; p <= MaxPlayers; ++p)
        list.append(values[p]);
    return list;
}

QJsonArray textList(const PerPlayer<QString>& texts) {
    QJsonArray list;
    for (int p = 1; p <= MaxPlayers; ++p)
        list.append(sendableText(texts[p], DisplayTextLimit));
    return list;
}

} // namespace

BoardDisplay sendableDisplay(const BoardDisplay& d) {
    BoardDisplay out = d;
    for (QString* text : {&out.name, &out.cash, &out.fieldName, &out.round})
        *text = sendableText(*text, DisplayTextLimit);
    for (int p = 0; p <= MaxPlayers; ++p) {
        out.listName[p] = p == 0 ? QString() : sendableText(d.listName[p], DisplayTextLimit);
        out.listCash[p] = p == 0 ? QString() : sendableText(d.listCash[p], DisplayTextLimit);
    }
    // Slot 0 is blanked in all three lists because writeDisplay compares lists whole: a difference
    // in a slot that is not sent would otherwise send the list again.
    out.listShown[0] = false;
    for (std::int16_t& mark : out.ownerMark)
        if (mark < 0 || mark > MaxPlayers) mark = 0;
    // Keeps the low 24 bits, so 0x01FFFFFF becomes 0xFFFFFF, within the ColorBound the reader
    // accepts.
    out.fieldNameColor &= 0xFFFFFF;
    // A field's name goes in the game's words, whichever language the host
    // speaks: the joiner says it in its own.
    if (const int f = fieldOfStatusName(out.fieldName); f >= 0)
        out.fieldName = QString::fromUtf8(field(f).statusName);
    return out;
}

namespace {

// The display's fields of one value each; the lists are written apart.
template <typename IO> void displayFields(IO& io) {
    // A key or bound changed here changes for writing and reading together, so both ends of a
    // connection must have the same list.
    io.integer("shownPlayer", &BoardDisplay::shownPlayer, 0, MaxPlayers);
    io.integer("doubles", &BoardDisplay::doubles, 0, DoublesBound);
    io.text("name", &BoardDisplay::name, DisplayTextLimit);
    io.text("cash", &BoardDisplay::cash, DisplayTextLimit);
    io.text("fieldName", &BoardDisplay::fieldName, DisplayTextLimit);
    io.integer("fieldNameColor", &BoardDisplay::fieldNameColor, 0, ColorBound);
    io.flag("rollEnabled", &BoardDisplay::rollEnabled);
    io.flag("playersMenuEnabled", &BoardDisplay::playersMenuEnabled);
    io.flag("assetButtonsEnabled", &BoardDisplay::assetButtonsEnabled);
    io.flag("diceFrameShown", &BoardDisplay::diceFrameShown);
    io.text("round", &BoardDisplay::round, DisplayTextLimit);
}

} // namespace

void writeDisplay(QJsonObject& m, const BoardDisplay& display, const BoardDisplay* was) {
    BoardDisplay d = display;
    d.fieldNameColor &= 0xFFFFFF;
    MemberWriter<BoardDisplay> fields(m, d, was);
    displayFields(fields);
    // A list goes whole when any of it changed.
    if (!was || was->listName != d.listName)
        m.insert(QStringLiteral("listName"), textList(d.listName));
    if (!was || was->listCash != d.listCash)
        m.insert(QStringLiteral("listCash"), textList(d.listCash));
    if (!was || was->listShown != d.listShown)
        m.insert(QStringLiteral("listShown"), seatList(d.listShown));
    // Marks go by field from index 0, with no shift as for seats; one out of range, such as -1,
    // goes as 0.
    if (!was || was->ownerMark != d.ownerMark) {
        QJsonArray marks;
        for (const std::int16_t mark : d.ownerMark)
            marks.append(mark >= 0 && mark <= MaxPlayers ? mark : 0);
        m.insert(QStringLiteral("ownerMark"), marks);
    }
}

BoardDisplay readDisplay(FieldReader& f, const BoardDisplay* onto) {
    BoardDisplay d = onto ? *onto : BoardDisplay{};
    // Whole, every field is asked for; a change has those it has.
    MemberReader<BoardDisplay> fields(
        f, d, onto ? MemberReader<BoardDisplay>::Change : MemberReader<BoardDisplay>::Whole);
    displayFields(fields);
    // In a change, an absent list keeps what `onto` had; in a whole display it is asked for
    // regardless, so its absence reaches the reader.
    const auto wanted = [&](const char* key) { return !onto || f.has(key); };
    for (const auto& [key, list] :
         {std::pair{"listName", &d.listName}, std::pair{"listCash", &d.listCash}}) {
        if (!wanted(key)) continue;
        // The loop below needs MaxPlayers entries even after a fault, as f.ok() is asked only at
        // the end.
        const auto texts = f.texts(key, MaxPlayers, DisplayTextLimit);
        for (int p = 1; p <= MaxPlayers; ++p)
            (*list)[p] = texts[static_cast<std::size_t>(p - 1)];
    }
    if (wanted("listShown")) {
        const auto shown = f.flags("listShown", MaxPlayers);
        for (int p = 1; p <= MaxPlayers; ++p)
            d.listShown[p] = shown[static_cast<std::size_t>(p - 1)];
    }
    if (wanted("ownerMark")) {
        const auto marks = f.integers("ownerMark", FieldCount, 0, MaxPlayers);
        for (int i = 0; i < FieldCount; ++i)
            d.ownerMark[static_cast<std::size_t>(i)] =
                static_cast<std::int16_t>(marks[static_cast<std::size_t>(i)]);
    }
    // All or nothing: fields already read into `d` are dropped with it, so callers must ask the
    // reader whether the result counts.
    if (!f.ok()) return onto ? *onto : BoardDisplay{};
    return d;
}

bool putDisplayChange(const QJsonObject& change, BoardDisplay& display, ReadFailure& failure) {
    FieldReader fields(change, failure);
    const BoardDisplay changed = readDisplay(fields, &display);
    // `display` is assigned only after finish() agrees, which leaves it untouched on false.
    if (!fields.finish()) return false;
    display = changed;
    return true;
}

} // namespace zv::net
