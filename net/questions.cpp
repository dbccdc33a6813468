/*
 * Writes questions, answers and deal sales into a message's JSON object and reads them back. The
 * name of the alternative a variant holds goes under "ask" or "reply", with that alternative's
 * fields beside it, written and read through the same fields() of the alternative. A refusal while
 * reading is kept by the FieldReader, so what a read function returns counts only once the reader
 * has been checked.
 */
#include "net/questions.h"

#include "net/field_io.h"
#include "net/limits.h"

#include <limits>

namespace zv::net {

namespace {

static_assert(DealSalesLimit == TelekRecordCount, "a request's deal is a question's");

// Held in 64 bits so that a received number is compared before the cast narrows it: 4294967295 is
// taken, 4294967296 is out of range instead of becoming 0.
constexpr std::int64_t IdMax = std::numeric_limits<std::uint32_t>::max();

// The kinds' names in the order of a variant's alternatives, as each names
// itself.
template <typename V, std::size_t... I>
constexpr std::array<const char*, sizeof...(I)> wireNames(std::index_sequence<I...>) {
    return {std::variant_alternative_t<I, V>::wireName...};
}
template <typename V>
constexpr auto KindNames = wireNames<V>(std::make_index_sequence<std::variant_size_v<V>>{});

// The fields of whichever alternative a question or a reply holds; a kind
// that carries nothing has none.
template <typename IO> struct Fields {
    IO& io;
    template <typename Kind> void operator()(Kind& kind) {
        if constexpr (requires { kind.fields(io); }) kind.fields(io);
    }
};

// The value is a copy, so the visit hands Fields a non-const alternative; with a const one, a
// non-const fields() would fail the requires test and be left out silently.
template <typename V> void writeKind(QJsonObject& m, const char* key, V value) {
    m.insert(QLatin1String(key), QLatin1String(KindNames<V>[value.index()]));
    Writer writer(m);
    std::visit(Fields<Writer>{writer}, value);
}

template <typename V> V readKind(FieldReader& f, const char* key) {
    V value = kindNamed<V>(f, key, KindNames<V>);
    Reader reader(f);
    std::visit(Fields<Reader>{reader}, value);
    return value;
}

} // namespace

// The ids are not compared here; RemoteSeat::answer matches them first.
bool fits(const Question& question, const Answer& answer) {
    return replyFits(question.asked, answer.reply);
}

void writeQuestion(QJsonObject& m, const Question& question) {
    m.insert(QStringLiteral("id"), static_cast<qint64>(question.id));
    writeKind(m, "ask", question.asked);
}

Question readQuestion(FieldReader& f) {
    Question q;
    q.id = static_cast<std::uint32_t>(f.integer("id", 1, IdMax));
    q.asked = readKind<Asked>(f, "ask");
    return q;
}

void writeAnswer(QJsonObject& m, const Answer& answer) {
    m.insert(QStringLiteral("id"), static_cast<qint64>(answer.id));
    writeKind(m, "reply", answer.reply);
}

Answer readAnswer(FieldReader& f) {
    Answer a;
    a.id = static_cast<std::uint32_t>(f.integer("id", 1, IdMax));
    a.reply = readKind<Reply>(f, "reply");
    return a;
}

void writeSales(QJsonObject& m, const std::vector<SaleTerms>& sales) {
    std::vector<SaleTerms> list = sales;
    Writer(m).objects("sales", list, 1, DealSalesLimit);
}

std::vector<SaleTerms> readSales(FieldReader& f) {
    std::vector<SaleTerms> sales;
    Reader(f).objects("sales", sales, 1, DealSalesLimit);
    return sales;
}

} // namespace zv::net
