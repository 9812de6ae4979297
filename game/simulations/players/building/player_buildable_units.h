#pragma once

#include "engine/utility/integer_types.h"

#include <array>
#include <vector>

namespace velk
{
    class player;
    class unit_build_kind;
    class unit_definition;

    inline constexpr std::size_t player_buildable_build_kind_count = 20;
    inline constexpr std::size_t player_buildable_ship_role_count = 6;

    // A player's buildable units sorted once at set-up: ships by build kind
    // and by primary role, structures by slot, the unit-factory structures
    // and the structures that play a special part.
    class player_buildable_units
    {
      public:
        struct build_kind_data
        {
            std::vector<const unit_definition*> buildable_units;
            u64 free_unit_count = 0;
        };

        explicit player_buildable_units(player* this_player) : _this_player(this_player) {}

        // Fills the tables from the definition's "buildable_units" and
        // "structures". Definition data never reaches an assertion here: a
        // buildable unit without a build part or with a build kind that is
        // unset or 20 or more, and a structure without a structure part, are
        // skipped (the definition's validation reports them).
        void setup();

        // The first unit-factory structure whose factory lists the kind.
        const unit_definition* find_unit_factory_structure(const unit_build_kind& build_kind) const;

        u32 make_checksum() const;

        std::array<build_kind_data, player_buildable_build_kind_count> build_kind_datas;
        std::array<std::vector<const unit_definition*>, player_buildable_ship_role_count> ships_with_primary_role;
        std::array<std::vector<const unit_definition*>, 2> structure_definitions;
        std::vector<const unit_definition*> unit_factory_structure_definitions;
        const unit_definition* starbase = nullptr;
        // For civilian_research_rate and military_research_rate.
        std::array<const unit_definition*, 2> research_rate_structures{};
        const unit_definition* trade_port_structure = nullptr;
        const unit_definition* culture_provider_structure = nullptr;
        const unit_definition* phase_resonance_syncronizer_structure = nullptr;
        const unit_definition* phase_lane_stabilizer_structure = nullptr;
        const unit_definition* titan = nullptr;

      private:
        player* _this_player;
    };
} // namespace velk
