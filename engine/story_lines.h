#pragma once
// The lines of a game's story, oldest first, kept in a ring: once it holds
// its limit, each new line takes the place of the oldest, so a line costs
// the same in the thousandth round as in the first. Every line ever added
// has a running number, which a log showing the story follows.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace zv {

struct StoryLine {
    int round = 0;
    // The line in no language: its sentence in the game's own words with
    // the sentence's context and its arguments (names, sums, field
    // numbers...), as GameStory writes it (see game_story.h); empty for a
    // line kept as it was said, `said`: an older file's line, a note from
    // outside the game's texts.
    QByteArray sentence;
    QString said;
    // The line in the language in use (defined in game_story.cpp).
    QString text() const;
};

class StoryLines {
public:
    explicit StoryLines(std::size_t limit) : m_limit(limit == 0 ? 1 : limit) {}

    std::size_t size() const { return m_lines.size(); }
    bool empty() const { return m_lines.empty(); }
    std::size_t limit() const { return m_limit; }
    // The i-th line kept, 0 the oldest.
    const StoryLine& operator[](std::size_t i) const {
        const std::size_t at = m_oldest + i;
        return m_lines[at < m_lines.size() ? at : at - m_lines.size()];
    }
    const StoryLine& front() const { return (*this)[0]; }
    const StoryLine& back() const { return (*this)[size() - 1]; }

    // The running numbers: of the story's first line (it changes when the
    // story starts anew), of the oldest line kept, and the one the next
    // line will take. They never go back, so a reader that remembers the
    // next number it has not shown never misses a line or shows one twice.
    std::uint64_t begun() const { return m_begun; }
    std::uint64_t first() const { return m_next - m_lines.size(); }
    std::uint64_t next() const { return m_next; }
    // The line of running number n, first() <= n < next().
    const StoryLine& numbered(std::uint64_t n) const {
        return (*this)[static_cast<std::size_t>(n - first())];
    }

    void push_back(StoryLine line) {
        if (m_lines.size() < m_limit) {
            m_lines.push_back(std::move(line));
        } else {
            m_lines[m_oldest] = std::move(line);
            if (++m_oldest == m_lines.size()) m_oldest = 0;
        }
        ++m_next;
    }
    // An empty story, its numbers going on from where the last one ended.
    void clear() {
        m_lines.clear();
        m_lines.shrink_to_fit();
        m_oldest = 0;
        m_begun = m_next;
    }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = StoryLine;
        using difference_type = std::ptrdiff_t;
        using pointer = const StoryLine*;
        using reference = const StoryLine&;
        const_iterator() = default;
        const_iterator(const StoryLines* lines, std::size_t i) : m_owner(lines), m_i(i) {}
        reference operator*() const { return (*m_owner)[m_i]; }
        pointer operator->() const { return &(*m_owner)[m_i]; }
        const_iterator& operator++() {
            ++m_i;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++m_i;
            return was;
        }
        bool operator==(const const_iterator& o) const { return m_i == o.m_i; }
        bool operator!=(const const_iterator& o) const { return m_i != o.m_i; }

    private:
        const StoryLines* m_owner = nullptr;
        std::size_t m_i = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    std::vector<StoryLine> m_lines;
    std::size_t m_limit;
    std::size_t m_oldest = 0; // where the ring starts once it is full
    std::uint64_t m_begun = 0;
    std::uint64_t m_next = 0;
};

} // namespace zv
