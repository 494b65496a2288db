// The text of an INI settings file: looking up a value and changing one value,
// without touching any other line.
//
// How a file is read (the rules of the operating system's profile functions
// where our files leave a choice):
// - A UTF-8 byte-order mark at the start of the text is no part of its first
//   line; it stays where it is when a value is written.
// - Lines end at CR LF, at LF or at a CR alone; blanks at either end of a line
//   are not part of what the line says. Files with LF-only or CR-only line
//   ends, or whose last line has no line end, read the same as CR LF files.
// - A line whose first non-blank character is "[" starts a section; its name is
//   the text between "[" and the first "]" (the rest of the line when there is
//   none) without blanks around it, and anything after that "]" is ignored.
// - Any other line with a "=" is an entry: the key is the text before the first
//   "=" without blanks around it, the value the text after it without blanks
//   around it. A value in matching quotes (" or ') is read without them. At most
//   2047 characters of a value are read.
// - Every other line (blank lines, comments) is kept and skipped; entries before
//   the first section belong to none.
// - Section and key names match without regard to ASCII letter case. Of
//   duplicate sections only the first counts, and in it the first of duplicate
//   keys.
//
// How one value is written:
// - The first entry of the key in the first section of that name becomes
//   "Key=Value" (the key as the file spells it) with CR LF.
// - A missing key is put right after the last entry line of its section (right
//   after the section line when the section has no entries); a missing section
//   is put at the end of the file, without blank lines.
// - Every other line stays byte for byte, LF-only line ends included. Lines this
//   code writes always end in CR LF. Only when something is put after a last
//   line that has no line end does that line get a CR LF, so that it stays a
//   line of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// False for a text that is no 8-bit text at all: one with a NUL byte or one
// that starts with a UTF-16 or UTF-32 byte-order mark. Such a file is no
// settings file this reader understands, and writing into it would spoil it.
bool IniTextLesbar(std::string_view inhalt);

// The bytes as UTF-8 text: each byte that starts no valid UTF-8 sequence (no
// overlong forms, no surrogates, nothing above U+10FFFF) becomes U+FFFD.
std::string AlsUtf8(std::string_view text);

// Longest value text that is read; the rest of a longer value is ignored.
inline constexpr std::size_t IniWertLaengeMax = 2047;

// The value text of the key in the section, as read by the rules above; empty
// optional when the section or the key is missing. The view points into inhalt.
std::optional<std::string_view> IniWertText(std::string_view inhalt, std::string_view abschnitt,
                                            std::string_view schluessel);

// A value text as a whole number: "0x"/"0X" followed by hexadecimal digits (only
// when the text is longer than two characters); otherwise leading blanks, an
// optional "+" or "-", then "$" and hexadecimal digits or decimal digits. The
// number must lie in the signed 32-bit range. Anything else gives vorgabe.
std::int32_t IniZahlAusText(std::string_view text, std::int32_t vorgabe);

// IniZahlAusText of the key's value text; a missing key is an empty text.
std::int32_t IniZahlLesen(std::string_view inhalt, std::string_view abschnitt,
                          std::string_view schluessel, std::int32_t vorgabe);

// The file text with the key of the section set to wert (the rules above).
std::string IniWertEintragen(std::string_view inhalt, std::string_view abschnitt,
                             std::string_view schluessel, std::string_view wert);
