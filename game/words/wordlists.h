// The three built-in lists of secret words, of five, six and seven letters.
#pragma once

#include <span>
#include <string_view>

namespace plimso {

std::span<const std::string_view> Word5();
std::span<const std::string_view> word6();
std::span<const std::string_view> Word7();

// The list for a word length: seven letters for any length but 5 and 6.
std::span<const std::string_view> wordListFor(int wordLength);

} // namespace plimso
