#pragma once

#include "game/simulations/exotics/exotic_type_index.h"
#include "game/simulations/queries/simulation_query_status_type.h"

namespace velk
{
    class unit_constraint;
    enum class research_domain : u32;
    enum class structure_slot_type : u32;

    // The answer of every query: ok, or the one reason why the action may not
    // be taken, with the detail that some reasons carry.
    class simulation_query_status
    {
      public:
        // A status without detail. insufficient_exotics always names its
        // exotic, so building it here asserts.
        simulation_query_status(simulation_query_status_type type);

        // insufficient_exotics with the exotic that is missing.
        simulation_query_status(simulation_query_status_type type, exotic_type_index exotic_type);

        // target_has_failed_stateless_constraint or
        // target_has_failed_stateful_constraint with the constraint that failed.
        simulation_query_status(simulation_query_status_type type, const unit_constraint& failed_constraint);

        simulation_query_status_type get_type() const { return _type; }
        exotic_type_index get_exotic_type() const { return _exotic_type; }
        const unit_constraint* get_failed_constraint() const { return _failed_constraint; }

        bool is_ok() const { return _type == simulation_query_status_type::ok; }

        // insufficient_credits, insufficient_metal or insufficient_crystal: what
        // a purchase on the market can make up for.
        bool is_insufficient_assets() const;
        // insufficient_civilian_research_tier or insufficient_military_research_tier.
        bool is_insufficient_research_tier() const
        {
            return _type == simulation_query_status_type::insufficient_civilian_research_tier ||
                   _type == simulation_query_status_type::insufficient_military_research_tier;
        }

        friend bool operator==(const simulation_query_status&, const simulation_query_status&) = default;

      private:
        simulation_query_status_type _type;
        exotic_type_index _exotic_type;
        const unit_constraint* _failed_constraint = nullptr;
    };

    // insufficient_civilian_research_points or
    // insufficient_military_research_points; any other domain asserts and
    // gives ok.
    simulation_query_status make_insufficient_research_points_status(research_domain domain);

    // The plain or at-maximum form of the slot type's insufficient slots;
    // any other slot type asserts and gives the plain civilian status.
    simulation_query_status make_insufficient_structure_slots_status(structure_slot_type slot_type, bool is_at_max);
} // namespace velk
