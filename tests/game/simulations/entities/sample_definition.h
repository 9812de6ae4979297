#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/entity_definition.h"
#include "game/simulations/entities/entity_definition_factory.h"
#include "game/simulations/entities/entity_definition_validation_params.h"
#include "game/simulations/planets/planet_track_type.h"

#include <fmt/format.h>

#include <string>

namespace velk::testing
{
    // A definition with a text, a number, an enumeration and a reference to
    // another sample, for driving the factory engine through real files.
    class sample_definition : public entity_definition
    {
      public:
        static constexpr velk::entity_type entity_type = velk::entity_type::unit;

        sample_definition(const resource_id& id, const resource_address& address) : entity_definition(id, address) {}

        velk::entity_type get_entity_type() const override { return entity_type; }

        void serialize(serializer& s) override
        {
            velk::serialize_with_default(s, "name", name, std::string());
            velk::serialize_with_default(s, "value", value, 0u);
            velk::serialize_with_default(s, "track", track, planet_track_type::defense);
            velk::serialize_resource_id_with_default(s, "other", other, "");
        }

        void make_checksum(u32& checksum) const override { checksum += value; }

        void resolve_localized_texts(const localized_text_factory&) override { ++localized_text_resolutions; }

        void validate(entity_definition_validation_params& params) const override
        {
            if (!other.empty() && s_checked_factory != nullptr)
            {
                // The message names the field the reference came from.
                s_checked_factory->check_id(
                    other, [&params](std::string_view error) { params.add_error(fmt::format("other: {}", error)); });
            }
        }

        std::string name;
        u32 value = 0;
        planet_track_type track = planet_track_type::defense;
        resource_id other;
        u32 localized_text_resolutions = 0;

        static inline resource_factory* s_checked_factory = nullptr;
    };

    class sample_definition_factory final : public entity_definition_factory<sample_definition>
    {
      public:
        using entity_definition_factory<sample_definition>::entity_definition_factory;

        std::unique_ptr<sample_definition> create_definition(const resource_id& id,
                                                             const resource_address& address) override
        {
            return std::make_unique<sample_definition>(id, address);
        }
    };

    inline entity_definition_factory_params make_sample_params()
    {
        entity_definition_factory_params params;
        params.type_name = "sample_definition";
        params.builder.name = "sample_definition";
        params.builder.binary_extension = ".sample_bin";
        params.builder.text_extension = ".sample";
        params.entity_type_name = "sample";
        return params;
    }
} // namespace velk::testing
