// Fuzz target for the property table: any bytes are a table file, read
// record by record and whole, and every rule that works on a record runs
// over every record: rents, buying, building, worth, mortgage and
// redemption, the money formats, the house count of the Surprise repair
// cards. What must always hold is checked: no cash leaves what it can hold
// and no money changes hands the wrong way, a format shows its amount, a
// record written back keeps its bytes.

#include "engine/asset_rules.h"
#include "engine/card_rules.h"
#include "engine/cp1250.h"
#include "engine/game_state.h"
#include "engine/money.h"
#include "engine/property_rules.h"
#include "engine/telek_table.h"
#include "fuzz_check.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

using namespace zv;

namespace {

QTemporaryDir* folder = nullptr;
QString tablePath;
QString copyPath;
// Bytes that code page 1250 gives a character and takes back unchanged; a
// name keeps its bytes exactly when it is made of these.
std::array<bool, 256> keptByte{};

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        ZV_FAIL("writing the input");
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) ZV_FAIL("reading back");
    return file.readAll();
}

// The magnitude written by a money format: its digit groups after the
// separators are taken out. Checks that nothing but digits, the
// separators and a leading minus are there, and that the groups have the
// pattern's shape: `groups` groups (the first taking any extra digits), or
// with groups = 0 groups of three with a first one of one to three.
void checkAmount(const QString& text, std::int64_t amount, const QString& suffix, QChar separator,
                 int groups) {
    ZV_CHECK(!text.isEmpty());
    ZV_CHECK(text.endsWith(suffix));
    QString body = text.chopped(suffix.size());
    const bool negative = body.startsWith(QLatin1Char('-'));
    ZV_CHECK(negative == (amount < 0));
    if (negative) body.remove(0, 1);
    const QStringList parts = body.split(separator);
    if (groups > 0) {
        ZV_CHECK(parts.size() == groups);
        for (qsizetype i = 1; i < parts.size(); ++i)
            ZV_CHECK(parts[i].size() <= 3);
        // Only the leading groups may stand empty, for a short amount.
        for (qsizetype i = 1; i < parts.size(); ++i)
            ZV_CHECK(!(parts[i - 1].size() > 0 && parts[i].size() < 3));
    } else {
        ZV_CHECK(!parts.isEmpty() && parts[0].size() >= 1 && parts[0].size() <= 3);
        for (qsizetype i = 1; i < parts.size(); ++i)
            ZV_CHECK(parts[i].size() == 3);
    }
    const QString digits = parts.join(QString());
    std::uint64_t magnitude = 0;
    for (const QChar c : digits) {
        ZV_CHECK(c >= QLatin1Char('0') && c <= QLatin1Char('9'));
        ZV_CHECK(magnitude <= (std::numeric_limits<std::uint64_t>::max() - 9) / 10);
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c.unicode() - '0');
    }
    const std::uint64_t expected =
        amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    ZV_CHECK(magnitude == expected);
    if (groups > 0 && amount == 0) ZV_CHECK(digits.isEmpty()); // "  ,-Ft"
    if (groups == 0 && amount != 0) ZV_CHECK(digits.front() != QLatin1Char('0'));
}

void checkFormats(std::int64_t amount) {
    checkAmount(FormatCash(amount), amount, QStringLiteral(",-Ft"), QLatin1Char(' '), 3);
    checkAmount(FormatCash4(amount), amount, QStringLiteral(",-Ft"), QLatin1Char(' '), 4);
    checkAmount(FormatCashList(amount), amount, QStringLiteral(" Ft."), thousandsSeparator(), 0);
    const QString column = listValue(amount);
    ZV_CHECK(column.size() >= 12);
    ZV_CHECK(column.trimmed() == FormatCashList(amount));
}

// A payment of `amount` (never negative) from one cash to another: the
// payer never gains, the payee never loses, and both stay in range.
void checkPayment(std::int32_t payer, std::int32_t payee, std::int64_t amount) {
    ZV_CHECK(amount >= 0);
    std::int32_t from = payer, to = payee;
    addCash(from, -amount);
    addCash(to, amount);
    ZV_CHECK(from <= payer && to >= payee);
    ZV_CHECK(std::int64_t(from) == std::max<std::int64_t>(CashMin, std::int64_t(payer) - amount));
    ZV_CHECK(std::int64_t(to) == std::min<std::int64_t>(CashMax, std::int64_t(payee) + amount));
}

// The rents a record asks: a street with and without its group, a railway
// by how many its owner holds, a utility by the dice.
std::vector<std::int64_t> rentsOf(const TelekRecord& r) {
    std::vector<std::int64_t> rents;
    for (const bool group : {false, true})
        rents.push_back(streetRent(r, group));
    for (int held = 1; held <= 4; ++held)
        rents.push_back(railwayRent(r, held));
    for (int held = 1; held <= 2; ++held)
        for (int d = 2; d <= 12; d += 5) {
            const std::int64_t rent = utilityRent(d / 2, d - d / 2, held);
            ZV_CHECK(rent >= 200 && rent <= 2400);
            rents.push_back(rent);
        }
    return rents;
}

// What a record shows, whoever looks at it: the rent paid in the payment
// line, its houses, and its amounts in every money format (its price and
// house price, its worth, its redemption, the least and the most rent it
// asks).
void checkShown(const TelekRecord& r) {
    std::int32_t least = CashMax, most = 0;
    for (const std::int64_t rent : rentsOf(r)) {
        const std::int32_t paid = heldRent(rent);
        ZV_CHECK(paid >= 0);
        if (rent >= 0 && rent <= CashMax) ZV_CHECK(paid == rent);
        least = std::min(least, paid);
        most = std::max(most, paid);
    }
    const QString line = paymentLine(QStringLiteral("Anna"), most, QStringLiteral("Béla"));
    ZV_CHECK(line.contains(FormatCash(most)));
    ZV_CHECK(!housesText(r.Houses).isEmpty());
    for (const bool redeem : {false, true})
        ZV_CHECK(!listHouses(r.Houses, redeem).isEmpty());
    const std::int64_t w = worth(r);
    ZV_CHECK(w == std::int64_t(r.Value) + std::int64_t(r.Houses) * r.HousePrice);
    for (const std::int64_t amount : {w, std::int64_t(r.Value), std::int64_t(r.HousePrice),
                                      std::int64_t(roundedCash(redemptionCost(r.Value))),
                                      std::int64_t(least), std::int64_t(most)})
        checkFormats(amount);
}

// Every sum of a record for a player with `cash`, the owner having `other`.
void checkMoney(const TelekRecord& r, std::int32_t cash, std::int32_t other) {
    for (const std::int64_t rent : rentsOf(r))
        checkPayment(cash, other, heldRent(rent));

    // Buying and building leave cash that is still there.
    if (canBuy(r, cash)) {
        ZV_CHECK(r.Owner == 0 && r.Value >= 0);
        std::int32_t after = cash;
        addCash(after, -std::int64_t(r.Value));
        ZV_CHECK(after > 0 && after <= cash);
    }
    if (canPayForHouse(r, cash)) {
        ZV_CHECK(r.HousePrice >= 0);
        std::int32_t after = cash;
        addCash(after, -std::int64_t(r.HousePrice));
        ZV_CHECK(after >= 0 && after <= cash);
    }
    // A house sold back pays its price, held in range.
    {
        std::int32_t after = cash;
        addCash(after, r.HousePrice);
        ZV_CHECK(r.HousePrice >= 0 ? after >= cash : after <= cash);
    }

    // Mortgage pays its share of the price; redemption costs that times the
    // redemption rate, which is more. A property mortgaged and redeemed
    // never leaves its player richer, and a redemption allowed never leaves
    // him in debt.
    const std::int32_t mortgaged = cashAfterMortgage(cash, r.Value);
    ZV_CHECK(r.Value >= 0 ? mortgaged >= cash : mortgaged <= cash);
    const double cost = redemptionCost(r.Value);
    ZV_CHECK(r.Value >= 0 ? cost >= 0 : cost <= 0);
    if (canRedeem(cash, r.Value)) {
        const std::int32_t redeemed = cashAfterRedemption(cash, r.Value);
        ZV_CHECK(redeemed >= 0 || cash < 0);
        ZV_CHECK(r.Value >= 0 ? redeemed <= cash : redeemed >= cash);
    }
    if (r.Value >= 0 && std::int64_t(cash) + r.Value < CashMax && canRedeem(mortgaged, r.Value))
        ZV_CHECK(cashAfterRedemption(mortgaged, r.Value) <= cash);
}

bool sameRecord(const TelekRecord& a, const TelekRecord& b) {
    return a.Name == b.Name && a.Value == b.Value && a.Mortgaged == b.Mortgaged &&
           a.Owner == b.Owner && a.Houses == b.Houses && a.HousePrice == b.HousePrice &&
           a.Rent == b.Rent && a.Spare == b.Spare;
}

// A record past the end of the table.
bool blank(const TelekRecord& r) {
    return r.Name == QString(TelekNameLength, QLatin1Char(' ')) && r.Value == 0 && !r.Mortgaged &&
           r.Owner == 0 && r.Houses == 0 && r.HousePrice == 0 &&
           r.Rent == std::array<std::int32_t, TelekRents>{} && r.Spare == 0;
}

// The bytes of a record as the game writes it back: the numbers exactly,
// the name exactly where code page 1250 keeps each of its bytes.
void checkWrittenBack(const QByteArray& before, const QByteArray& after) {
    ZV_CHECK(after.size() == TelekRecordLength);
    // The mortgage mark comes back as the game's own -1, or 0.
    QByteArray numbers = before.mid(TelekNameLength);
    const bool mortgaged = numbers[4] != 0 || numbers[5] != 0;
    numbers.replace(4, 2, mortgaged ? QByteArray("\xFF\xFF", 2) : QByteArray(2, '\0'));
    ZV_CHECK(after.mid(TelekNameLength) == numbers);
    bool kept = true;
    for (int i = 0; i < TelekNameLength; ++i)
        kept = kept && keptByte[static_cast<unsigned char>(before[i])];
    if (kept) ZV_CHECK(after.left(TelekNameLength) == before.left(TelekNameLength));
}

std::int32_t i32At(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<std::int32_t>(b.constData() + at);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = new QTemporaryDir;
    if (!folder->isValid()) ZV_FAIL("a temporary folder");
    tablePath = folder->filePath(QStringLiteral("SaveTab.dat"));
    copyPath = folder->filePath(QStringLiteral("SaveTab0.dat"));
    for (int b = 0; b < 256; ++b) {
        const QByteArray one(1, static_cast<char>(b));
        keptByte[static_cast<std::size_t>(b)] = toCp1250(fromCp1250(one)) == one;
    }
    return 0;
}

extern "C" void ZorvantaFuzzerFinish() {
    delete folder;
    folder = nullptr;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    writeFile(tablePath, bytes);

    // The readers agree with each other and with the file's length.
    const int whole = static_cast<int>(bytes.size() / TelekRecordLength);
    const int count = TelekTable::count(tablePath);
    ZV_CHECK(count == std::min(whole, TelekRecordCount));
    const std::vector<TelekRecord> table = TelekTable::readAll(tablePath);
    ZV_CHECK(static_cast<int>(table.size()) == count);
    ZV_CHECK(!TelekTable::read(tablePath, 0));
    ZV_CHECK(TelekTable::readable(tablePath));
    // Record by record: the first, the last, the one past the end, and one
    // the input picks.
    const int picked = bytes.isEmpty() ? 1 : 1 + static_cast<unsigned char>(bytes[0]) % (count + 1);
    for (const int n : {1, count, count + 1, picked}) {
        if (n < 1) continue;
        const auto record = TelekTable::read(tablePath, n);
        ZV_CHECK(record.has_value());
        const QByteArray own = bytes.mid(qsizetype(n - 1) * TelekRecordLength, TelekRecordLength);
        ZV_CHECK(sameRecord(*record, decodeTelek(own)));
        if (n <= count) ZV_CHECK(sameRecord(*record, table[static_cast<std::size_t>(n - 1)]));
        if (own.isEmpty()) ZV_CHECK(blank(*record));
    }

    // Cash of the players: the limits, and amounts the table itself holds,
    // so the fuzzer steers them.
    std::vector<std::int32_t> cashes{
        std::numeric_limits<std::int32_t>::min(), -1, 0, 1, StartingCash,
        std::numeric_limits<std::int32_t>::max()};
    if (bytes.size() % TelekRecordLength >= 4) cashes.push_back(i32At(bytes, bytes.size() - 4));

    std::int64_t housesOf[5] = {};
    for (const TelekRecord& r : table)
        if (r.Owner >= 0 && r.Owner <= 4 && r.Houses > 0) housesOf[r.Owner] += r.Houses;
    for (const TelekRecord& r : table) {
        checkShown(r);
        // Its own price, a forint more, its house price: the edges of its
        // rules.
        std::vector<std::int32_t> own = cashes;
        own.push_back(r.Value);
        own.push_back(heldCash(std::int64_t(r.Value) + 1));
        own.push_back(r.HousePrice);
        for (std::size_t i = 0; i < own.size(); ++i)
            checkMoney(r, own[i], own[(i + 1) % own.size()]);
    }

    // The repair cards charge for the houses a player owns.
    for (int p = 0; p <= MaxPlayers; ++p) {
        const int units = houseUnits(tablePath, p);
        ZV_CHECK(units >= 0 && units == housesOf[p]);
        for (const int card : {2, 12}) {
            const CardEffect effect = surpriseEffect(card, 7, units);
            ZV_CHECK(effect.cash <= 0 && effect.cash >= CashMin);
            for (const std::int32_t c : cashes) {
                std::int32_t after = c;
                addCash(after, effect.cash);
                ZV_CHECK(after <= c);
            }
            checkFormats(effect.cash);
        }
    }

    // Every record written back as the game writes one: the file keeps its
    // length and every record its bytes, a torn tail included.
    writeFile(copyPath, bytes);
    for (int n = 1; n <= count; ++n)
        ZV_CHECK(TelekTable::write(copyPath, n, table[static_cast<std::size_t>(n - 1)]));
    const QByteArray written = readFile(copyPath);
    ZV_CHECK(written.size() == bytes.size());
    for (int n = 1; n <= count; ++n) {
        const qsizetype at = qsizetype(n - 1) * TelekRecordLength;
        checkWrittenBack(bytes.mid(at, TelekRecordLength), written.mid(at, TelekRecordLength));
    }
    const qsizetype rewritten = qsizetype(count) * TelekRecordLength;
    ZV_CHECK(written.mid(rewritten) == bytes.mid(rewritten));

    // The reset of a new game clears the game fields and nothing else.
    writeFile(copyPath, bytes);
    ZV_CHECK(TelekTable::clearGameFields(copyPath));
    const QByteArray cleared = readFile(copyPath);
    ZV_CHECK(cleared.size() == bytes.size());
    ZV_CHECK(cleared.mid(rewritten) == bytes.mid(rewritten));
    for (int n = 1; n <= count; ++n) {
        const qsizetype at = qsizetype(n - 1) * TelekRecordLength;
        const QByteArray before = bytes.mid(at, TelekRecordLength);
        const QByteArray after = cleared.mid(at, TelekRecordLength);
        ZV_CHECK(after.left(29) == before.left(29));    // name, price
        ZV_CHECK(after.mid(29, 6) == QByteArray(6, 0)); // mortgage, owner, houses
        ZV_CHECK(after.mid(35, 28) == before.mid(35, 28));
        ZV_CHECK(after.mid(63, 2) == QByteArray(2, 0)); // spare
        const TelekRecord r = decodeTelek(after);
        ZV_CHECK(r.Owner == 0 && !r.Mortgaged && r.Houses == 0 && r.Spare == 0);
    }
    for (int p = 0; p <= 1; ++p)
        ZV_CHECK(houseUnits(copyPath, p) == 0);
    return 0;
}
