#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/exotics/exotic_counts.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/players/player_alliance_offer.h"
#include "game/simulations/queries/simulation_query_status_type.h"

#include <array>
#include <optional>

namespace velk
{
    class player;
    class serializer;
    class simulation;

    inline constexpr std::size_t player_alliance_offer_count = 100;

    // What a side still has to pay into an offer beyond its commitments.
    struct player_alliance_offer_payment
    {
        asset_values assets;
        exotic_counts exotics;
    };

    // A query's answer: the first failing check, and what the player pays
    // when it is ok.
    struct player_alliance_offer_query
    {
        simulation_query_status_type status = simulation_query_status_type::ok;
        player_alliance_offer_payment payment;

        bool is_ok() const { return status == simulation_query_status_type::ok; }
    };

    // The side of the player in the offer, none when it is neither.
    player_alliance_offer_party* find_offer_party(player_alliance_offer& offer, player_index index);
    const player_alliance_offer_party* find_offer_party(const player_alliance_offer& offer, player_index index);
    // The other side's player index, none when the index is neither side.
    player_index get_offer_other_player_index(const player_alliance_offer& offer, player_index index);
    // The offer's duration less the seconds since its last change (may be
    // negative); none without a last change.
    std::optional<f32> get_offer_seconds_left(const simulation& simulation, const player_alliance_offer& offer);

    // The one offer of every pair of playable players: the pair {a, b}
    // shares the record max(a, b) + min(a, b) x 10.
    class player_alliance_offer_manager
    {
      public:
        player_alliance_offer_manager() { reset(); }

        // Every pair's record fresh: version 0, nothing offered, player_a
        // the larger index and player_b the smaller.
        void reset();

        // The record of the pair; none when an index is none, 10 or more,
        // or both are the same.
        player_alliance_offer* find_record(player_index a, player_index b);
        const player_alliance_offer* find_record(player_index a, player_index b) const;
        const std::array<player_alliance_offer, player_alliance_offer_count>& get_offers() const { return _offers; }

        // May the envoy store the offer? Peer data is read against the
        // record: whose turn it is and whether it exists come from the
        // record, amounts and lock durations must be finite and not
        // negative, and both sides must be distinct playable players.
        player_alliance_offer_query can_update_offer(const simulation& simulation, const player& envoy,
                                                     const player_alliance_offer& offer) const;
        // Stores the offer as the record, takes the envoy's payment into
        // its commitments and tells the listener; a gift is accepted at once.
        void update_offer(simulation& simulation, player& envoy, const player_alliance_offer& offer,
                          const player_alliance_offer_query& query);

        // May the player accept the record the offer names? The offer must
        // match the record in version, sides, alliances and lock.
        player_alliance_offer_query can_finalize_offer(const simulation& simulation, const player& acceptor,
                                                       const player_alliance_offer& offer) const;
        // Carries the record out: payments, refunds, alliances, lock and
        // what changes hands; the record is cleared.
        void accept_offer(simulation& simulation, player& acceptor, const player_alliance_offer& offer,
                          const player_alliance_offer_query& query);

        // May the player decline the record the offer names?
        simulation_query_status_type can_decline_offer(const player& decliner,
                                                       const player_alliance_offer& offer) const;
        // Both sides get their commitments back and the record is cleared.
        void decline_offer(simulation& simulation, player& decliner, const player_alliance_offer& offer);

        // Every pending offer whose time ran out: refunded and cleared.
        void update(simulation& simulation);

        // The player lost: every pending offer it is part of is refunded,
        // cleared and its version advanced, as when it expires.
        void on_player_lost(simulation& simulation, const player& lost);

        // The 100 records' checksums weighted by position.
        u32 make_checksum() const;

        // "offers": exactly 100 records.
        friend void serialize(serializer& s, player_alliance_offer_manager& manager);

      private:
        void expire_record(simulation& simulation, player_alliance_offer& record);

        std::array<player_alliance_offer, player_alliance_offer_count> _offers;
    };

    void serialize(serializer& s, player_alliance_offer_manager& manager);

    // Refunds what the player committed towards the other beyond what its
    // side of the offer keeps (everything without an offer), then empties
    // the commitment.
    void return_committed_offer_assets(player& payer, const player& other, const player_alliance_offer* offer);
} // namespace velk
