#include "game/uniforms/uniform_patch_functions.h"

namespace velk::uniform_patch
{
    void report_no_space_to_merge(const uniforms& group, std::string_view value_name)
    {
        VELK_ALERT("No available space to merge uniform values : {} {}", value_name, group.get_source_files_text());
    }
} // namespace velk::uniform_patch
