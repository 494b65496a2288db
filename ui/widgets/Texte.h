// The date core's and the settings' texts (UTF-8 in std::string) as Qt texts.
#pragma once

#include <QString>
#include <string>

inline QString AusUtf8(const std::string& text) { return QString::fromStdString(text); }
