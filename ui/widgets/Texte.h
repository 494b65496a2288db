// The date core's and the settings' texts (UTF-8 in std::string) as Qt texts.
#pragma once

#include <QString>
#include <string>
#include <string_view>

inline QString AusUtf8(const std::string& text) { return QString::fromStdString(text); }
inline QString AusUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
