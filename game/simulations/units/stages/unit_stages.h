#pragma once

#include "engine/utility/named_integral.h"
#include "game/simulations/units/stages/unit_stage_requirements.h"

#include <string_view>
#include <vector>

namespace velk
{
    class json_schema_property;
    class player;
    class serializer;
    class unit_definition;
    class validation_error_sink;

    // One stage of a unit: what unlocks it.
    struct unit_stage_definition
    {
        unit_stage_requirements requirements;

        friend bool operator==(const unit_stage_definition&, const unit_stage_definition&) = default;
    };

    // "requirements".
    void serialize(serializer& s, unit_stage_definition& stage);

    // The stages of a unit definition in file order; stage 0 is the default
    // form. A new definition holds one stage of type none.
    struct unit_stages_definition
    {
        std::vector<unit_stage_definition> stages = {unit_stage_definition{}};

        friend bool operator==(const unit_stages_definition&, const unit_stages_definition&) = default;
    };

    // "stages", the array of stages (no maximum).
    void serialize(serializer& s, unit_stages_definition& stages);

    // The definition's "stages" object: written only when the stages differ
    // from the one default stage; an absent key gives the default stage.
    void serialize_unit_stages_component(serializer& s, std::string_view key, unit_stages_definition& stages);

    // The stage a player is in: 0 with at most one stage or without a
    // player; otherwise the highest stage from the last down to 1 whose
    // requirements the player meets (type none always does), else 0.
    named_integral<u8> get_unit_stage_index_for_player(const std::vector<unit_stage_definition>& stages,
                                                       const player* player);
    named_integral<u8> get_unit_stage_index_for_player(const unit_definition& definition, const player* player);

    // At least one stage, the first of type none, research stages with
    // prerequisites, and every skin of the definition with as many skin
    // stages as the unit has stages.
    void validate_unit_stages(const std::vector<unit_stage_definition>& stages, validation_error_sink& errors,
                              const unit_definition& definition);

    // The ordered sum over the stages of their type plus their research
    // prerequisites checksum.
    u32 make_checksum(const unit_stages_definition& stages);

    // The stages object (a required "stages" array of "unit_stage_definition"),
    // one stage (a required "requirements" referring to "unit_stage_requirements").
    json_schema_property make_json_schema_unit_stages();
    json_schema_property make_json_schema_unit_stage_definition();
} // namespace velk
