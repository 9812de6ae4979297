#pragma once

#include "game/simulations/entities/entity_definition.h"

#include <memory>

namespace velk
{
    struct player_unity_definition;

    // Playable and NPC player races: their settings, limits and starting fleets.
    // Read from its ".player" file. So far the unity part; the other fields
    // come with the players.
    class player_definition : public entity_definition
    {
      public:
        static constexpr velk::entity_type entity_type = velk::entity_type::player;

        player_definition(const resource_id& id, const resource_address& address);
        ~player_definition() override;

        velk::entity_type get_entity_type() const override { return entity_type; }
        // "unity" (optional).
        void serialize(serializer& s) override;
        void make_checksum(u32& checksum) const override;

        // Present when the player has a unity mana pool.
        std::unique_ptr<player_unity_definition> unity;
    };
} // namespace velk
