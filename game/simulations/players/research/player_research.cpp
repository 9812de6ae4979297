#include "game/simulations/players/research/player_research.h"

#include "game/simulations/research/research_prerequisites.h"

namespace velk
{
    simulation_query_status player_research::get_research_prerequisites_status(
        const research_prerequisites& prerequisites) const
    {
        return prerequisites.is_met_by(completed_research_subjects)
                   ? simulation_query_status(simulation_query_status_type::ok)
                   : simulation_query_status(simulation_query_status_type::research_prerequisites_not_met);
    }
} // namespace velk
