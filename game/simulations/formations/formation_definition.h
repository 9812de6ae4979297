#pragma once

#include "game/simulations/entities/entity_definition.h"

#include <vector>

namespace velk
{
    class json_schema;
    class json_schema_property;

    // The column layout of one group of a rank.
    struct formation_rank_group
    {
        // Larger gives fewer rows and more columns.
        f32 width_scalar = 1.f;
        // The least distance between columns and between rows.
        f32 column_spacing = 0.f;
        f32 row_spacing = 0.f;
    };

    // One block of columns in the left-to-right pattern of a rank.
    struct formation_pattern_item
    {
        u64 group_index = 0;
        f32 column_weight = 1.f;
        // column_weight over the summed weights of the items of the same
        // group; derived after every read, never saved.
        f32 normalized_weight = 1.f;
    };

    // "width_scalar", "column_spacing", "row_spacing".
    void serialize(serializer& s, formation_rank_group& group);
    // "group_index", "column_weight".
    void serialize(serializer& s, formation_pattern_item& item);
    // F(group_index) + F(column_weight) + F(normalized weight).
    u32 make_checksum(const formation_pattern_item& item);

    // How a group of units arranges itself: ranks behind the leader, groups
    // of columns inside each rank and the left-to-right pattern of those
    // groups. Read from its ".formation" file.
    class formation_definition : public entity_definition
    {
      public:
        static constexpr velk::entity_type entity_type = velk::entity_type::formation;

        formation_definition(const resource_id& id, const resource_address& address);

        velk::entity_type get_entity_type() const override { return entity_type; }
        // "rank_distances", "rank_groups", "pattern" {"items"}; the
        // normalized weights are derived after reading.
        void serialize(serializer& s) override;
        // Adds the position-weighted terms of the distances, the groups and
        // the pattern items.
        void make_checksum(u32& checksum) const override;
        // Ranks, groups and pattern must name each other; spacings, widths
        // and weights must be positive finite numbers.
        void validate(entity_definition_validation_params& params) const override;

        // Sets every item's normalized weight from the weights of its group.
        void normalize_column_weights();

        // The schema of ".formation" files, for the schema dump.
        static json_schema make_json_schema();

        std::vector<f32> rank_distances;
        std::vector<formation_rank_group> rank_groups;
        std::vector<formation_pattern_item> pattern_items;
    };

    json_schema_property make_json_schema_formation_rank_group();
    json_schema_property make_json_schema_formation_pattern();
    json_schema_property make_json_schema_formation_pattern_item();
} // namespace velk
