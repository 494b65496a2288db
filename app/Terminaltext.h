// Text from outside (an argument, an environment variable) as the program
// shows it on a terminal.
#pragma once

#include <string>
#include <string_view>

// Valid UTF-8 with every control character as "?": C0, DEL and C1 (U+0080 to
// U+009F; U+009B is a terminal's CSI), which could move the cursor or change
// colours; a byte that is no UTF-8 shows as U+FFFD.
std::string Zeigbar(std::string_view text);
