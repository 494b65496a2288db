#include "app/Terminaltext.h"

#include "settings/IniText.h"

std::string Zeigbar(std::string_view text) {
    const std::string utf8 = AlsUtf8(text);
    std::string aus;
    aus.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const bool c1 =
            b == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) <= 0x9F;
        if (b < 0x20 || b == 0x7F || c1) {
            aus += '?';
            if (c1) ++i;
        } else {
            aus += utf8[i];
        }
    }
    return aus;
}
