// The three built-in lists of secret words, of five, six and seven letters.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

namespace plimso {

// A list of words of one length, kept as one block of letters with a NUL after each word. It
// holds no pointer per word, so the lists stay in the program's read-only pages instead of
// being patched by the loader at every start.
class WordList {
public:
    // Walks the letters themselves, so it stays good after the WordList it came from is gone.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        Iterator() = default;
        Iterator(const char *word, std::size_t wordLength)
            : m_word(word)
            , m_wordLength(wordLength) {}
        std::string_view operator*() const { return {m_word, m_wordLength}; }
        Iterator &operator++() {
            m_word += m_wordLength + 1;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator &other) const { return m_word == other.m_word; }

    private:
        const char *m_word = nullptr;
        std::size_t m_wordLength = 0;
    };

    constexpr WordList(const char *letters, std::size_t wordLength, std::size_t count)
        : m_letters(letters)
        , m_wordLength(wordLength)
        , m_count(count) {}

    std::size_t size() const { return m_count; }
    std::size_t wordLength() const { return m_wordLength; }
    // Word `index` (below size()); its data() is NUL-terminated.
    std::string_view operator[](std::size_t index) const {
        return {m_letters + index * (m_wordLength + 1), m_wordLength};
    }
    Iterator begin() const { return {m_letters, m_wordLength}; }
    Iterator end() const { return {m_letters + m_count * (m_wordLength + 1), m_wordLength}; }

private:
    const char *m_letters;
    std::size_t m_wordLength;
    std::size_t m_count;
};

WordList Word5();
WordList word6();
WordList Word7();

// The list of the words of a length; the seven-letter list for any length it has no list of.
WordList wordListFor(int wordLength);

} // namespace plimso
