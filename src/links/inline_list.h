#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

namespace ovelin::links {

// A list that keeps its first N items in place and moves them to the heap only when more
// come. The parts of one link (members, parameters) rarely pass a dozen or two, and a
// subscription parses one link after another: most links then need no allocation for them.
// Slots that were never used stay uninitialised. References to items stay valid until the
// list first grows past N.
template <typename T, std::size_t N> class InlineList {
public:
    T& add(T item) {
        if (m_count < N) {
            m_inline[m_count] = std::move(item);
            return m_inline[m_count++];
        }
        if (m_spilled.empty())
            m_spilled.assign(std::make_move_iterator(m_inline.begin()),
                             std::make_move_iterator(m_inline.end()));
        return m_spilled.emplace_back(std::move(item));
    }

    void clear() {
        m_count = 0;
        m_spilled.clear();
    }

    std::span<T> items() {
        return m_spilled.empty() ? std::span<T>(m_inline.data(), m_count) : std::span<T>(m_spilled);
    }
    std::span<const T> items() const {
        return m_spilled.empty() ? std::span<const T>(m_inline.data(), m_count)
                                 : std::span<const T>(m_spilled);
    }

private:
    std::array<T, N> m_inline;
    std::size_t m_count = 0;
    std::vector<T> m_spilled;
};

} // namespace ovelin::links
