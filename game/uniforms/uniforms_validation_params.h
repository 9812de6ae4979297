#pragma once

#include "game/uniforms/validation_error_sink.h"

#include <string>
#include <vector>

namespace velk
{
    class game_uniforms;

    // The error sink a uniforms group validates into: every text is kept
    // unchanged, in order.
    class uniforms_validation_params final : public validation_error_sink
    {
      public:
        explicit uniforms_validation_params(const game_uniforms& uniforms) : _game_uniforms(uniforms) {}

        void add_error(std::string_view message) override;

        const game_uniforms& get_game_uniforms() const { return _game_uniforms; }
        const std::vector<std::string>& get_errors() const { return _errors; }

      private:
        const game_uniforms& _game_uniforms;
        std::vector<std::string> _errors;
    };
} // namespace velk
