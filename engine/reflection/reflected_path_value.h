#pragma once

#include "engine/reflection/basic_reflected_value.h"

#include <filesystem>

namespace velk
{
    // A file-system path in a text entry, shown and edited as UTF-8.
    class reflected_path_value final : public basic_reflected_value<std::filesystem::path>
    {
      public:
        using basic_reflected_value<std::filesystem::path>::basic_reflected_value;

        std::string to_string() const override;
        void set_from_string(std::string_view text) override;
        reflected_value_item_type get_item_type() const override;
    };
} // namespace velk
