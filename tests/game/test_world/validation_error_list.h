#pragma once

#include "game/uniforms/validation_error_sink.h"

#include <string>
#include <string_view>
#include <vector>

namespace velk::testing
{
    // Keeps every text validation reports, in order.
    class validation_error_list final : public validation_error_sink
    {
      public:
        void add_error(std::string_view message) override { errors.emplace_back(message); }

        std::vector<std::string> errors;
    };
} // namespace velk::testing
