#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/economy/asset_values.h"

#include <array>
#include <string>
#include <vector>

namespace velk
{
    class research_subject_definition;
    class serializer;
    class validation_error_sink;
    template <typename T> class resource_ptr;

    // One tier of a player's research domain: acquired for its price over
    // its acquire time once the domain's research points reach its
    // requirement; the domain's subjects of the tier need it.
    struct research_tier_definition
    {
        f32 acquire_time = 0.f;
        i32 required_research_points = 0;
        asset_values price;
        std::string button_background;
    };

    // A group of a domain's subjects in the research window.
    struct research_field_definition
    {
        std::string id;
        std::string name;
        std::string picture;
    };

    // One research domain of a player definition: its tiers (tier 0 first),
    // its fields and how the interface names and draws it.
    struct research_domain_definition
    {
        std::vector<research_tier_definition> research_tiers;
        std::vector<research_field_definition> research_fields;
        std::string full_name;
        std::string partial_name;
        std::string partial_name_uppercase;
        std::string research_points_name;
        std::string research_rate_name;
        std::string button_background;
        std::string compressed_research_field_picture;
        std::string hud_icon;
        std::string tooltip_icon;

        // Whether one of the fields has the id.
        bool has_field(const std::string& id) const;
    };

    // "acquire_time" (not finite is a reader error), "required_research_points",
    // "price", "button_background"; all required.
    void serialize(serializer& s, research_tier_definition& definition);
    // "id", "name", "picture"; all required.
    void serialize(serializer& s, research_field_definition& definition);
    // "research_tiers" and "research_fields" (empty by default), then the
    // names and pictures ("partial_name_uppercase" and "tooltip_icon"
    // optional).
    void serialize(serializer& s, research_domain_definition& definition);

    // F(acquire time) + required points + the price's checksum, weighted by
    // the tier's place; plus the fields' id checksums weighted likewise.
    u32 make_checksum(const research_domain_definition& definition);

    // The research subjects of one field keyed by their cell, in list order:
    // each cell a second subject takes is reported ("Overlapping field_coord
    // found. '{}' and '{}' both use {}.", the first taker, the second and
    // "x, y").
    void validate_research_field_coords(const std::string& field_id, validation_error_sink& errors,
                                        const std::vector<resource_ptr<research_subject_definition>>& subjects);
} // namespace velk
