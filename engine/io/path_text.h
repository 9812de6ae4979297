#pragma once

#include <string_view>

namespace velk
{
    // Paths and ids that come from data are written with "\" (the game's own
    // data) or "/" between their parts; both count as separators here.

    // The text after the last separator; a drive prefix such as "C:" never
    // belongs to it.
    std::string_view get_last_path_part(std::string_view path_text);

    // Whether the text could name something outside the folder it is joined
    // to: a rooted path ("/x", "\x", "C:\x", "C:x") or one with a ".." part.
    bool can_path_text_leave_folder(std::string_view path_text);
} // namespace velk
