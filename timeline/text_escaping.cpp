/*
 * Makes arbitrary bytes fit for XML and for one-line messages. Both xml_escaped and excerpt walk
 * the text with utf8_length, which gives the length of a well-formed sequence or 0; on 0 they
 * replace or escape one byte and try again at the next, so a bad byte never swallows the good text
 * after it.
 */
#include "text_escaping.h"

#include <cstdio>

namespace timeline {
namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// Plain char may be signed, which would make bytes from 0x80 up negative and break the range
// tests.
unsigned char byte_at(std::string_view text, size_t i) { return static_cast<unsigned char>(text[i]); }

bool continuation(std::string_view text, size_t i) { return i < text.size() && (byte_at(text, i) & 0xC0) == 0x80; }

std::string hex_escape(const char* pattern, unsigned value) {
    char escape[8];
    std::snprintf(escape, sizeof escape, pattern, value);
    return escape;
}

// The code point of a well-formed sequence of the given length.
char32_t code_point(std::string_view sequence) {
    if (sequence.size() == 1) return byte_at(sequence, 0);
    // The shift leaves the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t value = byte_at(sequence, 0) & (0x7F >> sequence.size());
    for (size_t i = 1; i < sequence.size(); ++i) value = value << 6 | (byte_at(sequence, i) & 0x3F);
    return value;
}

// A sequence's length by its first byte, and the range of its second byte,
// which rules out overlong forms, surrogates and what lies past U+10FFFF.
struct Lead {
    // 0 for a byte that cannot start a sequence of several bytes.
    size_t length;
    unsigned char low, high;
};

Lead lead_of(unsigned char first) {
    if (first >= 0xC2 && first <= 0xDF) return {2, 0x80, 0xBF};
    if (first == 0xE0) return {3, 0xA0, 0xBF};
    // Must come before the E1 to EF range, which includes ED and would let surrogates through.
    if (first == 0xED) return {3, 0x80, 0x9F};
    if (first >= 0xE1 && first <= 0xEF) return {3, 0x80, 0xBF};
    if (first == 0xF0) return {4, 0x90, 0xBF};
    if (first == 0xF4) return {4, 0x80, 0x8F};
    if (first >= 0xF1 && first <= 0xF3) return {4, 0x80, 0xBF};
    return {0, 0, 0};
}

}  // namespace

size_t utf8_length(std::string_view text) {
    if (text.empty()) return 0;
    if (byte_at(text, 0) < 0x80) return 1;
    const Lead lead = lead_of(byte_at(text, 0));
    // The size test also guards the reads of the second byte below.
    if (lead.length == 0 || text.size() < lead.length) return 0;
    if (byte_at(text, 1) < lead.low || byte_at(text, 1) > lead.high) return 0;
    for (size_t i = 2; i < lead.length; ++i)
        if (!continuation(text, i)) return 0;
    return lead.length;
}

std::string xml_escaped(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const size_t length = utf8_length(text.substr(i));
        const char32_t point = length ? code_point(text.substr(i, length)) : 0xFFFD;
        if (point == '<')
            out += "&lt;";
        else if (point == '>')
            out += "&gt;";
        else if (point == '&')
            out += "&amp;";
        else if (point == '"')
            out += "&quot;";
        else if ((point < 0x20 && point != '\t' && point != '\n' && point != '\r') || point == 0xFFFE ||
                 point == 0xFFFF || length == 0)
            out += kReplacement;
        else
            out += text.substr(i, length);
        i += length ? length : 1;
    }
    return out;
}

// The limit counts bytes of text, not of output, where an escaped byte takes up to four
// characters. "abcdef" with most = 3 gives "abc"... with the dots outside the quotes.
std::string excerpt(std::string_view text, size_t most) {
    std::string out = "\"";
    size_t i = 0;
    while (i < text.size() && i < most) {
        const size_t length = utf8_length(text.substr(i));
        const char c = text[i];
        if (length == 0 || byte_at(text, i) < 0x20 || c == 0x7F)
            out += hex_escape("\\x%02x", byte_at(text, i));
        else if (c == '"' || c == '\\')
            out += {'\\', c};
        else
            out += text.substr(i, length);
        i += length ? length : 1;
    }
    return out + (i < text.size() ? "\"..." : "\"");
}

}  // namespace timeline
