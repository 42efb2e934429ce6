// Text from a program or a recording as XML and messages can hold it (the
// JSON is nlohmann::json's, which escapes for itself). Such text is any
// bytes: each byte that does not belong to a well-formed UTF-8 sequence
// becomes U+FFFD, the replacement character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace timeline {

// Character data for an XML text or attribute: markup characters as entities,
// and U+FFFD for what XML 1.0 cannot hold (controls but tab, line feed and
// carriage return; U+FFFE and U+FFFF).
std::string xml_escaped(std::string_view text);

// At most `most` bytes of text for a message on one line, quotes included,
// with controls and stray bytes as \xNN and "..." when cut short.
std::string excerpt(std::string_view text, size_t most = 60);

// The length of the well-formed UTF-8 sequence at the front of text, 0 if
// there is none (an empty text, a stray byte, an overlong form, a surrogate,
// beyond U+10FFFF, or a sequence cut short).
size_t utf8_length(std::string_view text);

}  // namespace timeline
