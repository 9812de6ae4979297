#pragma once

#include <string>
#include <string_view>

namespace velk
{
    // A text the player reads, in UTF-16: what a resource_ptr<localized_text>
    // resolves to. Immutable and shared between the tables that hold it.
    class localized_text
    {
      public:
        explicit localized_text(std::u16string text) : _text(std::move(text)) {}

        const std::u16string& get_text() const { return _text; }
        operator std::u16string_view() const { return _text; }

      private:
        const std::u16string _text;
    };
} // namespace velk
