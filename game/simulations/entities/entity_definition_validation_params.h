#pragma once

#include "engine/utility/named_integral.h"
#include "game/uniforms/validation_error_sink.h"
#include "game/simulations/planets/planet_track_type.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk
{
    class game_uniforms;
    class entity_definition;

    // Anything a validation can be inside of that has a name to print: the
    // weapon being checked, for one.
    class validation_named_context
    {
      public:
        virtual ~validation_named_context() = default;
        virtual std::string get_name_text() const = 0;
    };

    // Collects the errors a definition's validation finds. A validation sets
    // the contexts of the part it checks and clears them afterwards;
    // add_error prints the contexts that are set before the message, so that
    // every message says where the problem is.
    class entity_definition_validation_params : public validation_error_sink
    {
      public:
        explicit entity_definition_validation_params(const game_uniforms* uniforms) : uniforms(uniforms) {}
        void add_error(std::string_view message) override;

        const game_uniforms* uniforms;
        std::vector<std::string> errors;
        const validation_named_context* weapon_context = nullptr;
        // A position in an array being checked; no value means none.
        named_integral<u8> index_context;
        std::optional<std::string> planet_type_context;
        std::optional<planet_track_type> planet_track_context;
        std::array<const entity_definition*, 4> definition_contexts = {};
    };
} // namespace velk
