#include "engine/gui/reflect_box/reflected_value_text_colors.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_color.h"

namespace velk
{
    void serialize_reflected_value_text_colors(serializer& s, std::string_view key, reflected_value_text_colors& colors)
    {
        static constexpr std::array<std::string_view, 6> names{"white",        "red",        "green",
                                                               "dimmed_white", "dimmed_red", "dimmed_green"};
        begin_object(s, key);
        for (std::size_t i = 0; i < names.size(); ++i)
        {
            serialize_color(s, names[i], colors[i]);
        }
        end_object(s);
    }
} // namespace velk
