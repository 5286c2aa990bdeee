#pragma once
// Names are stored in Latin-1, one byte a character, so a name can never break the
// record layout. The window hands over UTF-16 or UTF-8; a character that Latin-1 does
// not have (and any malformed sequence) becomes "?".
#include <string>
#include <string_view>

namespace koldrix {

std::string Latin1FromUtf16(std::u16string_view text);
std::string Latin1FromUtf8(std::string_view text);

std::u16string Utf16FromLatin1(std::string_view latin1);
std::string Utf8FromLatin1(std::string_view latin1);

}  // namespace koldrix
