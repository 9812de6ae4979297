#pragma once

#include <string_view>

namespace velk
{
    // Where validation reports what it finds: one text per problem. The
    // uniforms groups validate through it, and so do the entity definitions.
    class validation_error_sink
    {
      public:
        // Slot 0.
        virtual void add_error(std::string_view message) = 0;
        // Slot 1.
        virtual ~validation_error_sink();

      protected:
        validation_error_sink() = default;
        validation_error_sink(const validation_error_sink&) = default;
        validation_error_sink& operator=(const validation_error_sink&) = default;
    };
} // namespace velk
