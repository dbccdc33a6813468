#pragma once
// One description of a message's fields serves both ways: a Writer puts
// each field into the JSON object, a Reader takes it out with its range
// checked. A kind's fields are written once, as a template over the two.

#include "net/json_fields.h"

#include "engine/game_state.h"

#include <QJsonArray>
#include <QJsonObject>
#include <array>
#include <utility>
#include <variant>
#include <vector>

namespace zv::net {

class Writer {
public:
    explicit Writer(QJsonObject& m) : m(m) {}
    template <typename N> void integer(const char* key, N& n, std::int64_t, std::int64_t) {
        m.insert(QLatin1String(key), static_cast<qint64>(n));
    }
    void number(const char* key, double& d, double, double) { m.insert(QLatin1String(key), d); }
    void flag(const char* key, bool& b) { m.insert(QLatin1String(key), b); }
    void text(const char* key, QString& t, qsizetype limit, TextLines lines = TextLines::One) {
        m.insert(QLatin1String(key), sendableText(t, limit, lines));
    }
    void lines(const char* key, QString& t, qsizetype limit) {
        text(key, t, limit, TextLines::Many);
    }
    template <typename E, std::size_t N>
    void choice(const char* key, E& e, const std::array<Named<E>, N>& names) {
        m.insert(QLatin1String(key), QLatin1String(nameOf(names, e)));
    }
    // A list of values that each name their fields (fields(io)).
    template <typename T>
    void objects(const char* key, std::vector<T>& list, qsizetype, qsizetype) {
        QJsonArray array;
        for (T& item : list) {
            QJsonObject object;
            Writer writer(object);
            item.fields(writer);
            array.append(object);
        }
        m.insert(QLatin1String(key), array);
    }

private:
    QJsonObject& m;
};

class Reader {
public:
    explicit Reader(FieldReader& f) : f(f) {}
    template <typename N> void integer(const char* key, N& n, std::int64_t min, std::int64_t max) {
        n = static_cast<N>(f.integer(key, min, max));
    }
    void number(const char* key, double& d, double min, double max) { d = f.number(key, min, max); }
    void flag(const char* key, bool& b) { b = f.flag(key); }
    void text(const char* key, QString& t, qsizetype limit, TextLines lines = TextLines::One) {
        t = f.text(key, 0, limit, lines);
    }
    void lines(const char* key, QString& t, qsizetype limit) {
        text(key, t, limit, TextLines::Many);
    }
    template <typename E, std::size_t N>
    void choice(const char* key, E& e, const std::array<Named<E>, N>& names) {
        e = f.choice(key, names);
    }
    // minCount..maxCount objects, each read with nothing besides its fields.
    template <typename T>
    void objects(const char* key, std::vector<T>& list, qsizetype minCount, qsizetype maxCount) {
        list.clear();
        for (FieldReader& object : f.objects(key, minCount, maxCount)) {
            Reader reader(object);
            list.emplace_back().fields(reader);
            object.finish();
        }
    }

private:
    FieldReader& f;
};

// The same for a struct whose fields are named as member pointers: one list
// of them writes a value whole or only what changed since an earlier one,
// and reads a value whole or a change onto the value it changes (a field
// left out of a change keeps what it was).
template <typename S> class MemberWriter {
public:
    // Writes every field of `now`, or with `was` those that differ from it.
    MemberWriter(QJsonObject& m, const S& now, const S* was = nullptr) : m(m), now(now), was(was) {}
    template <typename N> void integer(const char* key, N S::*member, std::int64_t, std::int64_t) {
        if (changed(member)) m.insert(QLatin1String(key), static_cast<qint64>(now.*member));
    }
    void number(const char* key, double S::*member, double, double) {
        if (changed(member)) m.insert(QLatin1String(key), now.*member);
    }
    void flag(const char* key, bool S::*member) {
        if (changed(member)) m.insert(QLatin1String(key), now.*member);
    }
    void text(const char* key, QString S::*member, qsizetype limit) {
        if (changed(member)) m.insert(QLatin1String(key), sendableText(now.*member, limit));
    }
    template <typename E, std::size_t N>
    void choice(const char* key, E S::*member, const std::array<Named<E>, N>& names) {
        if (changed(member))
            m.insert(QLatin1String(key), QLatin1String(nameOf(names, now.*member)));
    }

private:
    template <typename T> bool changed(T S::*member) const {
        return !was || !(was->*member == now.*member);
    }

    QJsonObject& m;
    const S& now;
    const S* was;
};

template <typename S> class MemberReader {
public:
    enum Mode { Whole, Change };
    MemberReader(FieldReader& f, S& into, Mode mode = Whole) : f(f), into(into), mode(mode) {}
    template <typename N>
    void integer(const char* key, N S::*member, std::int64_t min, std::int64_t max) {
        if (wanted(key)) into.*member = static_cast<N>(f.integer(key, min, max));
    }
    void number(const char* key, double S::*member, double min, double max) {
        if (wanted(key)) into.*member = f.number(key, min, max);
    }
    void flag(const char* key, bool S::*member) {
        if (wanted(key)) into.*member = f.flag(key);
    }
    void text(const char* key, QString S::*member, qsizetype limit) {
        if (wanted(key)) into.*member = f.text(key, 0, limit);
    }
    template <typename E, std::size_t N>
    void choice(const char* key, E S::*member, const std::array<Named<E>, N>& names) {
        if (wanted(key)) into.*member = f.choice(key, names);
    }

private:
    bool wanted(const char* key) const { return mode == Whole || f.has(key); }

    FieldReader& f;
    S& into;
    Mode mode;
};

// A default value of a variant's alternative at `index`, below its size.
template <typename V, std::size_t... I>
V alternativeAt(std::size_t index, std::index_sequence<I...>) {
    static constexpr V (*make[])() = {[]() -> V { return std::variant_alternative_t<I, V>{}; }...};
    return make[index]();
}
template <typename V> V alternativeAt(std::size_t index) {
    return alternativeAt<V>(index, std::make_index_sequence<std::variant_size_v<V>>{});
}

// The alternative of V a kind's name stands for, `names` in the order of
// V's alternatives (a null name is no kind); a fault and the first
// alternative for a name of none.
template <typename V, std::size_t N>
V kindNamed(FieldReader& f, const char* key, const std::array<const char*, N>& names) {
    static_assert(N == std::variant_size_v<V>);
    const QString name = f.text(key, 1, 40);
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] && name == QLatin1String(names[i])) return alternativeAt<V>(i);
    f.fail(ReadError::OutOfRange, key);
    return V{};
}

} // namespace zv::net
