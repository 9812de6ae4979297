#pragma once

#include "engine/math/int2.h"
#include "game/simulations/entities/entity_definition.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/research/research_domain.h"
#include "game/simulations/research/research_prerequisites.h"

#include <string>

namespace velk
{
    // A subject players research.
    // Read from its ".research_subject" file. So far where it sits in the
    // research tree, what it costs and what it needs first; its effects on
    // completion come with the research.
    class research_subject_definition : public entity_definition
    {
      public:
        static constexpr velk::entity_type entity_type = velk::entity_type::research_subject;

        research_subject_definition(const resource_id& id, const resource_address& address);

        velk::entity_type get_entity_type() const override { return entity_type; }
        // "domain" (by name, default "civilian"), "tier" (default 0),
        // "field" (default empty), "field_coord" (default 0, 0),
        // "research_time" (default 0), "price" (default none),
        // "prerequisites" (left out when empty).
        void serialize(serializer& s) override;
        void make_checksum(u32& checksum) const override;
        // In order: the tier below the research uniforms' "max_tier_count",
        // a field row not below 0, the tier the field column implies, a
        // research time above 0, a price not below 0, the prerequisites (none
        // of a higher tier).
        void validate(entity_definition_validation_params& params) const override;

        research_domain domain = research_domain::civilian;
        // The tier within the domain; a negative tier is never held.
        i32 tier = 0;
        // The field of the domain the subject is drawn in, and its cell
        // there; x runs across tiers.
        std::string field;
        int2 field_coord;
        // The base research duration in seconds.
        f32 research_time = 0.f;
        asset_values price;
        research_prerequisites prerequisites;
        // Completing the subject keeps a player without planets in play while
        // a synergy ally still holds one.
        bool provides_victory_condition_alliance_guard = false;
    };
} // namespace velk
