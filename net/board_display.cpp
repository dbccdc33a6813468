#include "net/board_display.h"

#include "engine/board.h"

#include <QJsonArray>

namespace zv::net {

namespace {

// The most doubles a turn shows before the third sends to jail.
constexpr int DoublesBound = 3;
constexpr std::int64_t ColorBound = 0xFFFFFF;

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
    out.listShown[0] = false;
    for (std::int16_t& mark : out.ownerMark)
        if (mark < 0 || mark > MaxPlayers) mark = 0;
    out.fieldNameColor &= 0xFFFFFF;
    return out;
}

void writeDisplay(QJsonObject& m, const BoardDisplay& d) {
    m.insert(QStringLiteral("shownPlayer"), d.shownPlayer);
    m.insert(QStringLiteral("doubles"), d.doubles);
    m.insert(QStringLiteral("name"), sendableText(d.name, DisplayTextLimit));
    m.insert(QStringLiteral("cash"), sendableText(d.cash, DisplayTextLimit));
    m.insert(QStringLiteral("fieldName"), sendableText(d.fieldName, DisplayTextLimit));
    m.insert(QStringLiteral("fieldNameColor"), static_cast<qint64>(d.fieldNameColor & 0xFFFFFF));
    m.insert(QStringLiteral("listName"), textList(d.listName));
    m.insert(QStringLiteral("listCash"), textList(d.listCash));
    m.insert(QStringLiteral("listShown"), seatList(d.listShown));
    QJsonArray marks;
    for (const std::int16_t mark : d.ownerMark)
        marks.append(mark >= 0 && mark <= MaxPlayers ? mark : 0);
    m.insert(QStringLiteral("ownerMark"), marks);
    m.insert(QStringLiteral("rollEnabled"), d.rollEnabled);
    m.insert(QStringLiteral("playersMenuEnabled"), d.playersMenuEnabled);
    m.insert(QStringLiteral("assetButtonsEnabled"), d.assetButtonsEnabled);
    m.insert(QStringLiteral("diceFrameShown"), d.diceFrameShown);
    m.insert(QStringLiteral("round"), sendableText(d.round, DisplayTextLimit));
}

BoardDisplay readDisplay(FieldReader& f) {
    BoardDisplay d;
    d.shownPlayer = static_cast<int>(f.integer("shownPlayer", 0, MaxPlayers));
    d.doubles = static_cast<int>(f.integer("doubles", 0, DoublesBound));
    d.name = f.text("name", 0, DisplayTextLimit);
    d.cash = f.text("cash", 0, DisplayTextLimit);
    d.fieldName = f.text("fieldName", 0, DisplayTextLimit);
    d.fieldNameColor = static_cast<Rgb>(f.integer("fieldNameColor", 0, ColorBound));
    for (const auto& [key, list] :
         {std::pair{"listName", &d.listName}, std::pair{"listCash", &d.listCash}}) {
        const auto texts = f.texts(key, MaxPlayers, DisplayTextLimit);
        for (int p = 1; p <= MaxPlayers; ++p)
            (*list)[p] = texts[static_cast<std::size_t>(p - 1)];
    }
    const auto shown = f.flags("listShown", MaxPlayers);
    for (int p = 1; p <= MaxPlayers; ++p)
        d.listShown[p] = shown[static_cast<std::size_t>(p - 1)];
    const auto marks = f.integers("ownerMark", FieldCount, 0, MaxPlayers);
    for (int i = 0; i < FieldCount; ++i)
        d.ownerMark[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(marks[static_cast<std::size_t>(i)]);
    d.rollEnabled = f.flag("rollEnabled");
    d.playersMenuEnabled = f.flag("playersMenuEnabled");
    d.assetButtonsEnabled = f.flag("assetButtonsEnabled");
    d.diceFrameShown = f.flag("diceFrameShown");
    d.round = f.text("round", 0, DisplayTextLimit);
    if (!f.ok()) return {};
    return d;
}

} // namespace zv::net
