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

void writeDisplay(QJsonObject& m, const BoardDisplay& d, const BoardDisplay* was) {
    const auto changed = [&](auto BoardDisplay::*member) {
        return !was || !(was->*member == d.*member);
    };
    const auto text = [&](const char* key, QString BoardDisplay::*member) {
        if (changed(member))
            m.insert(QLatin1String(key), sendableText(d.*member, DisplayTextLimit));
    };
    const auto flag = [&](const char* key, bool BoardDisplay::*member) {
        if (changed(member)) m.insert(QLatin1String(key), d.*member);
    };
    if (changed(&BoardDisplay::shownPlayer)) m.insert(QStringLiteral("shownPlayer"), d.shownPlayer);
    if (changed(&BoardDisplay::doubles)) m.insert(QStringLiteral("doubles"), d.doubles);
    text("name", &BoardDisplay::name);
    text("cash", &BoardDisplay::cash);
    text("fieldName", &BoardDisplay::fieldName);
    if (changed(&BoardDisplay::fieldNameColor))
        m.insert(QStringLiteral("fieldNameColor"), static_cast<qint64>(d.fieldNameColor & 0xFFFFFF));
    // A list goes whole when any of it changed.
    if (changed(&BoardDisplay::listName)) m.insert(QStringLiteral("listName"), textList(d.listName));
    if (changed(&BoardDisplay::listCash)) m.insert(QStringLiteral("listCash"), textList(d.listCash));
    if (changed(&BoardDisplay::listShown)) m.insert(QStringLiteral("listShown"), seatList(d.listShown));
    if (changed(&BoardDisplay::ownerMark)) {
        QJsonArray marks;
        for (const std::int16_t mark : d.ownerMark)
            marks.append(mark >= 0 && mark <= MaxPlayers ? mark : 0);
        m.insert(QStringLiteral("ownerMark"), marks);
    }
    flag("rollEnabled", &BoardDisplay::rollEnabled);
    flag("playersMenuEnabled", &BoardDisplay::playersMenuEnabled);
    flag("assetButtonsEnabled", &BoardDisplay::assetButtonsEnabled);
    flag("diceFrameShown", &BoardDisplay::diceFrameShown);
    text("round", &BoardDisplay::round);
}

BoardDisplay readDisplay(FieldReader& f, const BoardDisplay* onto) {
    BoardDisplay d = onto ? *onto : BoardDisplay{};
    // Whole, every field is asked for; a change has those it has.
    const auto wanted = [&](const char* key) { return !onto || f.has(key); };
    if (wanted("shownPlayer"))
        d.shownPlayer = static_cast<int>(f.integer("shownPlayer", 0, MaxPlayers));
    if (wanted("doubles")) d.doubles = static_cast<int>(f.integer("doubles", 0, DoublesBound));
    for (const auto& [key, text] : {std::pair{"name", &d.name}, std::pair{"cash", &d.cash},
                                    std::pair{"fieldName", &d.fieldName}})
        if (wanted(key)) *text = f.text(key, 0, DisplayTextLimit);
    if (wanted("fieldNameColor"))
        d.fieldNameColor = static_cast<Rgb>(f.integer("fieldNameColor", 0, ColorBound));
    for (const auto& [key, list] :
         {std::pair{"listName", &d.listName}, std::pair{"listCash", &d.listCash}}) {
        if (!wanted(key)) continue;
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
    for (const auto& [key, flag] :
         {std::pair{"rollEnabled", &d.rollEnabled},
          std::pair{"playersMenuEnabled", &d.playersMenuEnabled},
          std::pair{"assetButtonsEnabled", &d.assetButtonsEnabled},
          std::pair{"diceFrameShown", &d.diceFrameShown}})
        if (wanted(key)) *flag = f.flag(key);
    if (wanted("round")) d.round = f.text("round", 0, DisplayTextLimit);
    if (!f.ok()) return onto ? *onto : BoardDisplay{};
    return d;
}

} // namespace zv::net
