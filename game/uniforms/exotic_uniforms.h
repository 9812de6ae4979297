#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/strings/hashed_string.h"
#include "game/simulations/exotics/exotic_definition.h"
#include "game/uniforms/uniforms.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk
{
    struct exotic_type;

    // One exotic kind of the group: its id and the definition that describes it.
    struct exotic_type_data
    {
        hashed_string name;
        resource_ptr<exotic_definition> entity;
    };

    // "name" and "entity".
    void serialize(serializer& s, exotic_type_data& data);

    // The uniforms group "exotic": the exotic kinds of the game, at most ten;
    // a kind's position in the list is its index.
    class exotic_uniforms final : public uniforms
    {
      public:
        bool affects_simulation() const override { return true; }
        bool should_load_with_patches() const override { return true; }
        // "overwrite_type_datas" and "type_datas" by the patch merge rule.
        void serialize_patch(serializer& s) override;
        void reset_for_patches() override;
        // Over the kinds, position-weighted: the name's and the entity id's
        // text checksums.
        void make_checksum(u32& checksum) const override;
        // Alerts "Too many exotic types. found={} , max={}" past ten kinds,
        // then checks that every entity names an exotic definition.
        void validate(uniforms_validation_params& params) override;

        // The position of the first kind of that id, or none.
        std::optional<u64> find_exotic_type(std::string_view id) const;

        std::vector<exotic_type_data> type_datas;
    };

    // Sets the kind's index from its id; an id the group lacks adds
    // "exotic_type not found in uniforms: {}" and takes kind 0, so that the
    // definition stays usable. An empty id stays unresolved.
    void resolve_exotic_type_id(const exotic_uniforms& uniforms, exotic_type& type, std::vector<std::string>& errors);
} // namespace velk
