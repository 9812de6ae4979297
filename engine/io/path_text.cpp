#include "engine/io/path_text.h"

namespace velk
{
    namespace
    {
        bool is_separator(char c)
        {
            return c == '\\' || c == '/';
        }

        bool has_drive_prefix(std::string_view text)
        {
            return text.size() >= 2 && text[1] == ':' &&
                   ((text[0] >= 'a' && text[0] <= 'z') || (text[0] >= 'A' && text[0] <= 'Z'));
        }
    } // namespace

    std::string_view get_last_path_part(std::string_view path_text)
    {
        if (has_drive_prefix(path_text))
        {
            path_text.remove_prefix(2);
        }
        const std::size_t last_separator = path_text.find_last_of("\\/");
        return last_separator == std::string_view::npos ? path_text : path_text.substr(last_separator + 1);
    }

    bool can_path_text_leave_folder(std::string_view path_text)
    {
        if (has_drive_prefix(path_text) || (!path_text.empty() && is_separator(path_text.front())))
        {
            return true;
        }
        std::size_t part_begin = 0;
        for (std::size_t i = 0; i <= path_text.size(); ++i)
        {
            if (i == path_text.size() || is_separator(path_text[i]))
            {
                if (path_text.substr(part_begin, i - part_begin) == "..")
                {
                    return true;
                }
                part_begin = i + 1;
            }
        }
        return false;
    }
} // namespace velk
