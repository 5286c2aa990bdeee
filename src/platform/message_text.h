#pragma once
// Text from outside (command-line arguments, environment variables) shown inside a
// one-line message. Plain C++.
#include <cstddef>
#include <string>
#include <string_view>

namespace koldrix {

// The longest part of an outside text that a message shows, in characters.
inline constexpr size_t kShownCharacters = 64;

// `text` in single quotes, safe on one line of a terminal: control characters (C0,
// DEL, C1), backslash and the quote are escaped (\n, \t, \r, \\, \', \xHH, \u0085),
// bytes that are no valid UTF-8 show as \xHH, and a text of more than `limit`
// characters is cut there, the ellipsis and the whole length in bytes following
// the closing quote: '12121212'... (500 bytes).
std::string QuotedForMessage(std::string_view text, size_t limit = kShownCharacters);

// The number of bytes of the valid UTF-8 character that starts at text[at], or 0
// where the bytes there are no valid UTF-8. `at` is below text.size().
size_t Utf8CharacterLength(std::string_view text, size_t at);

}  // namespace koldrix
