#include "sdk/win32/profile_file.h"

#include <fstream>
#include <limits>

namespace velk::sdk
{
    namespace
    {
        constexpr std::size_t profile_file_read_limit = std::size_t{1} << 20;

        std::string_view trim_profile_text(std::string_view text)
        {
            const std::size_t first = text.find_first_not_of(" \t\r");
            if (first == std::string_view::npos)
            {
                return {};
            }
            const std::size_t last = text.find_last_not_of(" \t\r");
            return text.substr(first, last - first + 1);
        }

        bool are_profile_names_equal(std::string_view a, std::string_view b)
        {
            if (a.size() != b.size())
            {
                return false;
            }
            for (std::size_t i = 0; i < a.size(); ++i)
            {
                char x = a[i];
                char y = b[i];
                x = (x >= 'A' && x <= 'Z') ? static_cast<char>(x - 'A' + 'a') : x;
                y = (y >= 'A' && y <= 'Z') ? static_cast<char>(y - 'A' + 'a') : y;
                if (x != y)
                {
                    return false;
                }
            }
            return true;
        }

        std::optional<std::string> read_profile_file(const std::filesystem::path& file)
        {
            std::ifstream stream(file, std::ios::binary);
            if (!stream)
            {
                return std::nullopt;
            }
            std::string text(profile_file_read_limit, '\0');
            stream.read(text.data(), static_cast<std::streamsize>(text.size()));
            text.resize(static_cast<std::size_t>(stream.gcount()));
            return text;
        }
    } // namespace

    std::optional<std::string> find_profile_value(std::string_view text, std::string_view section, std::string_view key)
    {
        bool is_in_section = false;
        std::size_t position = 0;
        while (position < text.size())
        {
            std::size_t end = text.find('\n', position);
            if (end == std::string_view::npos)
            {
                end = text.size();
            }
            const std::string_view line = trim_profile_text(text.substr(position, end - position));
            position = end + 1;

            if (line.empty() || line.front() == ';' || line.front() == '#')
            {
                continue;
            }
            if (line.front() == '[')
            {
                const std::size_t close = line.find(']');
                is_in_section = close != std::string_view::npos &&
                                are_profile_names_equal(trim_profile_text(line.substr(1, close - 1)), section);
                continue;
            }
            const std::size_t equals = line.find('=');
            if (!is_in_section || equals == std::string_view::npos ||
                !are_profile_names_equal(trim_profile_text(line.substr(0, equals)), key))
            {
                continue;
            }
            std::string_view value = trim_profile_text(line.substr(equals + 1));
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            {
                value = value.substr(1, value.size() - 2);
            }
            return std::string(value);
        }
        return std::nullopt;
    }

    std::string get_private_profile_string(std::string_view section, std::string_view key,
                                           std::string_view default_value, std::size_t max_length,
                                           const std::filesystem::path& file)
    {
        std::optional<std::string> value;
        if (const std::optional<std::string> text = read_profile_file(file))
        {
            value = find_profile_value(*text, section, key);
        }
        std::string result = value.has_value() ? std::move(*value) : std::string(default_value);
        if (result.size() > max_length)
        {
            result.resize(max_length);
        }
        return result;
    }

    std::int32_t get_private_profile_int(std::string_view section, std::string_view key, std::int32_t default_value,
                                         const std::filesystem::path& file)
    {
        const std::optional<std::string> text = read_profile_file(file);
        const std::optional<std::string> value =
            text.has_value() ? find_profile_value(*text, section, key) : std::nullopt;
        if (!value.has_value())
        {
            return default_value;
        }
        std::size_t i = 0;
        const bool is_negative = !value->empty() && value->front() == '-';
        i += is_negative ? 1 : 0;
        std::int64_t number = 0;
        for (; i < value->size() && (*value)[i] >= '0' && (*value)[i] <= '9'; ++i)
        {
            // Wraps like the platform's 32-bit result, without overflowing here.
            number = (number * 10 + ((*value)[i] - '0')) & 0xFFFFFFFF;
        }
        const auto bits = static_cast<std::uint32_t>(number);
        const auto magnitude = static_cast<std::int32_t>(bits);
        return is_negative ? static_cast<std::int32_t>(0u - bits) : magnitude;
    }
} // namespace velk::sdk
