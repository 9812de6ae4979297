#pragma once

#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/queries/simulation_query.h"

#include <optional>

namespace velk
{
    class player;
    class unit;
    class unit_definition;

    // Whether a player may stop building a structure at a planet, and which
    // one: the last unbuilt living structure of the definition.
    class can_stop_build_structure_query final : public simulation_query
    {
      public:
        can_stop_build_structure_query(const unit& planet, const player* player, const unit_definition& definition);

        // The same for one given structure of the planet: none when it is not
        // in the planet's list, finished or dead.
        static can_stop_build_structure_query make_for_structure(const unit& planet, const player* player,
                                                                 const unit& structure);

        simulation_query_status get_status() const override;

        bool is_owner = false;
        unit* structure = nullptr;
        // What goes back to the player; it comes with the purchase price of
        // the structure's build data and stays unset until then.
        std::optional<asset_values> refund;

      private:
        can_stop_build_structure_query() = default;
    };
} // namespace velk
