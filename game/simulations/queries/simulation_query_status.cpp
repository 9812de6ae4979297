#include "game/simulations/queries/simulation_query_status.h"

#include "engine/utility/assert.h"
#include "game/simulations/research/research_domain.h"
#include "game/simulations/units/structures/structure_slot_type.h"

namespace velk
{
    simulation_query_status::simulation_query_status(simulation_query_status_type type) : _type(type)
    {
        VELK_ASSERT(type != simulation_query_status_type::insufficient_exotics);
    }

    simulation_query_status::simulation_query_status(simulation_query_status_type type, exotic_type_index exotic_type)
        : _type(type), _exotic_type(exotic_type)
    {
        VELK_ASSERT(type == simulation_query_status_type::insufficient_exotics);
    }

    simulation_query_status::simulation_query_status(simulation_query_status_type type,
                                                     const unit_constraint& failed_constraint)
        : _type(type), _failed_constraint(&failed_constraint)
    {
        VELK_ASSERT(type == simulation_query_status_type::target_has_failed_stateless_constraint ||
                    type == simulation_query_status_type::target_has_failed_stateful_constraint);
    }

    bool simulation_query_status::is_insufficient_assets() const
    {
        return _type == simulation_query_status_type::insufficient_credits ||
               _type == simulation_query_status_type::insufficient_metal ||
               _type == simulation_query_status_type::insufficient_crystal;
    }

    simulation_query_status make_insufficient_research_points_status(research_domain domain)
    {
        switch (domain)
        {
        case research_domain::civilian:
            return simulation_query_status_type::insufficient_civilian_research_points;
        case research_domain::military:
            return simulation_query_status_type::insufficient_military_research_points;
        case research_domain::count:
            VELK_ASSERT(false);
            break;
        }
        return simulation_query_status_type::ok;
    }

    simulation_query_status make_insufficient_structure_slots_status(structure_slot_type slot_type, bool is_at_max)
    {
        switch (slot_type)
        {
        case structure_slot_type::civilian:
            return is_at_max ? simulation_query_status_type::insufficient_civilian_structure_slots_at_max
                             : simulation_query_status_type::insufficient_civilian_structure_slots;
        case structure_slot_type::military:
            return is_at_max ? simulation_query_status_type::insufficient_military_structure_slots_at_max
                             : simulation_query_status_type::insufficient_military_structure_slots;
        case structure_slot_type::count:
            VELK_ASSERT(false);
            break;
        }
        return simulation_query_status_type::insufficient_civilian_structure_slots;
    }
} // namespace velk
