#pragma once

#include "engine/utility/integer_types.h"
#include "engine/utility/named_integral.h"
#include "game/simulations/exotics/exotic_type_index.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/players/economy/purchase_source.h"
#include "game/simulations/queries/simulation_query_status.h"

#include <optional>
#include <vector>

namespace velk
{
    class player;
    class serializer;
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

    struct player_exotic_deliverable_id_tag;
    using player_exotic_deliverable_id = named_integral<u32, player_exotic_deliverable_id_tag>;

    // One exotic in the player's exotic build queue.
    struct player_exotic_deliverable
    {
        player_exotic_deliverable_id id;
        exotic_type_index exotic_index;
        // What was paid, kept for the refund.
        asset_values price;
        // 0 to 1.
        f32 percentage_progress = 0.f;

        friend bool operator==(const player_exotic_deliverable&, const player_exotic_deliverable&) = default;
    };

    // "id", "exotic_index", "price", "percentage_progress"; an exotic kind
    // past the ten kinds or a progress that is not finite is a reader error.
    void serialize(serializer& s, player_exotic_deliverable& deliverable);

    // What stopping one queued exotic would do: the entry (its position in
    // the queue) and the refund; not building that exotic when none.
    struct can_cancel_exotic_deliverable_query
    {
        std::optional<u64> index;
        f32 progress = 0.f;
        std::optional<asset_values> refund;

        simulation_query_status get_status() const;
    };

    // A player's exotics and exotic deliverables. So far the held exotics
    // with their reservations, the builds ordered for purchases, and the
    // build queue the player fills and empties by command; the factories'
    // progress, the build prices, markets and deliveries come with the
    // player economy.
    class player_exotics
    {
      public:
        // not buildable ever without the owner's build entry for the kind,
        // no factory without a functional exotic factory built or being
        // built, then whether the owner's balance covers the price.
        simulation_query_status get_can_build_exotic_status(const simulation& simulation, const player& owner,
                                                            exotic_type_index type) const;
        // The query, then the price paid and a new entry at the back of the
        // queue; the listener hears of the change.
        simulation_query_status build_exotic(simulation& simulation, player& owner, exotic_type_index type,
                                             bool will_use_market);
        // Among the entries of the kind, the one with the least progress
        // (the first of equals), with its refund.
        can_cancel_exotic_deliverable_query make_can_cancel_exotic_deliverable_query(const simulation& simulation,
                                                                                     exotic_type_index type) const;
        // The same for the entry of the id.
        can_cancel_exotic_deliverable_query make_can_cancel_exotic_deliverable_query_for_id(
            const simulation& simulation, player_exotic_deliverable_id id) const;
        // When the query is ok: the refund goes to the owner, the entry
        // leaves the queue and the listener hears of the change.
        void cancel_exotic_deliverable(simulation& simulation, player& owner,
                                       const can_cancel_exotic_deliverable_query& query);
        // Moves the entry of the id to min(to_index, the queue's length
        // without it); false when no entry has the id.
        bool move_exotic_deliverable(player_exotic_deliverable_id id, u64 to_index);

        // Recounts the player's active exotic factories.
        void update_exotic_factories() {}
        // One step of the queue: each operational, functional factory of the
        // owner (in list order) takes the next entry whose research is met
        // and adds the seconds over the exotic's build time (all of it with
        // instant builds or no build time); an entry reaching 1 is built:
        // it leaves the queue and the owner holds one more of the kind.
        void update_deliverables(simulation& simulation, player& owner, f32 elapsed_seconds);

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
        // Given to the next entry; only grows.
        player_exotic_deliverable_id next_deliverable_id{0};
        // In queue order.
        std::vector<player_exotic_deliverable> deliverables;
    };

    // "next_deliverable_id" and "deliverables" (the build queue). A saved
    // queue with an id repeated or not below the next id is a reader error.
    void serialize(serializer& s, player_exotics& exotics);
    // The next id plus the queue's position-weighted entries (id, kind,
    // price and progress).
    u32 make_checksum(const player_exotics& exotics);
} // namespace velk
