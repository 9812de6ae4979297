#pragma once

#include "engine/reflection/basic_reflected_value.h"

namespace velk
{
    // A colour as its hex text, with a swatch, expanding into its four
    // channels as float values. Text that is not a colour changes nothing;
    // an accepted text runs no callbacks (the channel values have their own).
    class reflected_color_value final : public basic_reflected_value<color>
    {
      public:
        reflected_color_value(std::string name, const color* data, bool is_polled = false);
        reflected_color_value(std::string name, color* data, bool is_polled = false);

        std::string to_string() const override;
        void set_from_string(std::string_view text) override;
        reflected_value_item_type get_item_type() const override;
        std::shared_ptr<reflected_object> get_reflected_object() const override;
        std::optional<color> get_color() const override;

      private:
        std::shared_ptr<reflected_object> _channels;
    };
} // namespace velk
