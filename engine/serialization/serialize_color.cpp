#include "engine/serialization/serialize_color.h"

#include "engine/serialization/serialize.h"

#include <fmt/format.h>

namespace velk
{
    namespace
    {
        // Reads the text with read_text and stores the colour when the text
        // arrived and parses; a text that arrived and does not parse gets the
        // error that make_error makes of it.
        template <typename ReadText, typename MakeError>
        void read_color(reader& r, color& value, ReadText&& read_text, MakeError&& make_error)
        {
            const u64 error_count = r.get_error_count();
            std::string text;
            read_text(text);
            if (r.get_error_count() != error_count)
            {
                return;
            }
            if (const std::optional<color> parsed = color::parse_hex_string(text))
            {
                value = *parsed;
            }
            else
            {
                r.add_error(make_error(text));
            }
        }
    } // namespace

    void serialize_color(serializer& s, std::string_view key, color& value)
    {
        if (s.is_reading())
        {
            reader& r = s.get_reader();
            read_color(
                r, value, [&](std::string& text) { r.read_string(key, text); },
                [&](const std::string& text) { return fmt::format("failed to parse \"{}\". key={}", text, key); });
        }
        else
        {
            s.get_writer().write_string(key, value.to_hex_string());
        }
    }

    void serialize_color_element(serializer& s, color& value)
    {
        if (s.is_reading())
        {
            reader& r = s.get_reader();
            read_color(
                r, value, [&](std::string& text) { r.read_string_element(text); },
                [](const std::string& text) { return fmt::format("Failed to parse color from '{}'", text); });
        }
        else
        {
            s.get_writer().write_string_element(value.to_hex_string());
        }
    }
} // namespace velk
