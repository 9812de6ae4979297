#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/exotics/exotic_type_index.h"
#include "game/simulations/players/economy/purchase_source.h"

#include <optional>
#include <vector>

namespace velk
{
    class simulation;

    // An exotic the player holds, with what it is set aside for.
    struct held_exotic
    {
        exotic_type_index type;
        std::optional<purchase_source> reservation;
    };

    // An exotic ordered at the player's exotic factories for a reservation.
    struct exotic_build_request
    {
        exotic_type_index type;
        purchase_source reservation;
    };

    // A player's exotics and exotic deliverables. So far the held exotics
    // with their reservations and the builds ordered for purchases; the
    // factories, markets and deliveries come with the player economy.
    class player_exotics
    {
      public:
        // Recounts the player's active exotic factories.
        void update_exotic_factories() {}
        void update_deliverables(simulation&, f32) {}

        // Whether a held exotic of the type is set aside for a research
        // subject still waiting for its exotics (one that started has spent
        // them).
        bool can_release_research_reservation(exotic_type_index type) const;
        // Frees the most recently held such exotic; there must be one.
        void release_research_reservation(exotic_type_index type);
        // Sets aside the first free held exotic of the type; false when none is free.
        bool reserve_held_exotic(exotic_type_index type, const purchase_source& reservation);
        // Orders one exotic of the type for the reservation, with market help.
        void make_can_build_exotic_query_with_market(simulation& simulation, exotic_type_index type,
                                                     const purchase_source& reservation);

        std::vector<held_exotic> held_exotics;
        std::vector<exotic_build_request> build_requests;
    };
} // namespace velk
