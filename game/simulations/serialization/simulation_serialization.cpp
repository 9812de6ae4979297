#include "game/simulations/serialization/simulation_serialization.h"

#include "engine/serialization/serialize.h"
#include "game/simulations/entities/entity_definition_factories.h"
#include "game/simulations/serialization/simulation_serializer_params.h"

#include <fmt/format.h>

#include <type_traits>

namespace velk
{
    namespace
    {
        template <typename DefinitionT>
        entity_definition_factory<DefinitionT>& get_definition_factory(entity_definition_factories& factories)
        {
            if constexpr (std::is_same_v<DefinitionT, unit_definition>)
                return factories.unit;
            else if constexpr (std::is_same_v<DefinitionT, unit_item_definition>)
                return factories.unit_item;
            else if constexpr (std::is_same_v<DefinitionT, unit_skin_definition>)
                return factories.unit_skin;
            else if constexpr (std::is_same_v<DefinitionT, player_definition>)
                return factories.player;
            else if constexpr (std::is_same_v<DefinitionT, research_subject_definition>)
                return factories.research_subject;
            else if constexpr (std::is_same_v<DefinitionT, ability_definition>)
                return factories.ability;
            else if constexpr (std::is_same_v<DefinitionT, action_data_source_definition>)
                return factories.action_data_source;
            else if constexpr (std::is_same_v<DefinitionT, buff_definition>)
                return factories.buff;
            else if constexpr (std::is_same_v<DefinitionT, exotic_definition>)
                return factories.exotic;
            else if constexpr (std::is_same_v<DefinitionT, flight_pattern_definition>)
                return factories.flight_pattern;
            else if constexpr (std::is_same_v<DefinitionT, formation_definition>)
                return factories.formation;
            else if constexpr (std::is_same_v<DefinitionT, npc_reward_definition>)
                return factories.npc_reward;
            else
            {
                static_assert(std::is_same_v<DefinitionT, weapon_definition>);
                return factories.weapon;
            }
        }

        // The factory of the definition class, through the installed params.
        template <typename DefinitionT> entity_definition_factory<DefinitionT>* find_factory(serializer& s)
        {
            simulation_serializer_params* const params = simulation_serializer_params::get(s);
            if (!VELK_CHECK(params != nullptr) || !VELK_CHECK(params->entity_definition_factories != nullptr))
            {
                return nullptr;
            }
            return &get_definition_factory<DefinitionT>(*params->entity_definition_factories);
        }

        // The stored definition at an index read from data; an index outside
        // the stored definitions is a reader error.
        template <typename DefinitionT>
        const DefinitionT* get_definition_by_read_index(serializer& s, entity_definition_factory<DefinitionT>& factory,
                                                        entity_definition_index index)
        {
            if (index.raw_value() >= factory.get_entity_definition_count())
            {
                s.get_reader().add_error(fmt::format("definition index out of range. type={} index={} count={}",
                                                     to_string(DefinitionT::entity_type), index.raw_value(),
                                                     factory.get_entity_definition_count()));
                return nullptr;
            }
            return factory.get_definition_by_index(index);
        }

        // The index a definition is written with: none for null and for a
        // definition that is not one of its factory's stored definitions.
        template <typename DefinitionT> entity_definition_index get_written_index(const DefinitionT* ptr)
        {
            return ptr != nullptr ? ptr->get_index() : entity_definition_index();
        }
    } // namespace

    bool check_simulation_serialization_version(serializer& serializer)
    {
        VELK_ASSERT(serializer.is_reading());
        reader& source = serializer.get_reader();
        const u32 version = source.get_version();
        if (version == simulation_serialization_version)
        {
            return true;
        }
        source.add_error(fmt::format("Loading simulation data that was saved with a different serialization "
                                     "version.\n\nsaved :{}\nloaded:{}",
                                     version, simulation_serialization_version));
        return false;
    }

    void serialize_records_not_kept_yet(serializer& s, std::string_view key, u64 count)
    {
        if (s.is_writing())
        {
            writer& destination = s.get_writer();
            destination.begin_array(key, count, {}, false, false);
            for (u64 i = 0; i < count; ++i)
            {
                destination.begin_element_object();
                destination.end_element_object();
            }
            destination.end_array();
            return;
        }
        reader& source = s.get_reader();
        u64 read_count = 0;
        source.begin_array(key, read_count, {}, false);
        if (read_count != 0)
        {
            source.add_error(fmt::format("records that are not kept yet. key={} count={}", key, read_count));
        }
        source.end_array();
    }

    template <typename DefinitionT>
    void serialize_definition_ptr(serializer& s, std::string_view key, const DefinitionT*& ptr)
    {
        entity_definition_factory<DefinitionT>* const factory = find_factory<DefinitionT>(s);
        if (factory == nullptr)
        {
            return;
        }
        if (s.is_reading())
        {
            entity_definition_index index;
            serialize_with_default(s, key, index, entity_definition_index());
            ptr = index.has_value() ? get_definition_by_read_index(s, *factory, index) : nullptr;
        }
        else
        {
            entity_definition_index index = get_written_index(ptr);
            serialize_with_default(s, key, index, entity_definition_index());
        }
    }

    template <typename DefinitionT> void serialize_definition_ptr_element(serializer& s, const DefinitionT*& ptr)
    {
        entity_definition_factory<DefinitionT>* const factory = find_factory<DefinitionT>(s);
        if (factory == nullptr)
        {
            return;
        }
        if (s.is_reading())
        {
            u32 raw_index = entity_definition_index::invalid_value;
            serialize_element(s, raw_index);
            if (raw_index != entity_definition_index::invalid_value)
            {
                ptr = get_definition_by_read_index(s, *factory, entity_definition_index(raw_index));
            }
        }
        else
        {
            u32 raw_index = get_written_index(ptr).raw_value();
            serialize_element(s, raw_index);
        }
    }

    template <typename DefinitionT>
    void serialize_resource_definition_ptr(serializer& s, std::string_view key, const DefinitionT*& ptr)
    {
        if (s.is_reading())
        {
            const resource_id id = resource_id::read(s.get_reader(), key);
            ptr = id.empty() ? nullptr : find_definition<DefinitionT>(s, id);
        }
        else
        {
            VELK_ASSERT(simulation_serializer_params::get(s) != nullptr);
            resource_id::write(s.get_writer(), key, ptr != nullptr ? ptr->get_id() : resource_id());
        }
    }

    template <typename DefinitionT> const DefinitionT* find_definition(serializer& s, const resource_id& id)
    {
        entity_definition_factory<DefinitionT>* const factory = find_factory<DefinitionT>(s);
        if (factory == nullptr)
        {
            return nullptr;
        }
        // The factory's map holds only definitions of its own class.
        return static_cast<const DefinitionT*>(factory->find_entity_definition(id));
    }

#define VELK_INSTANTIATE_DEFINITION_PTR_SERIALIZATION(DefinitionT)                                                     \
    template void serialize_definition_ptr<DefinitionT>(serializer&, std::string_view, const DefinitionT*&);           \
    template void serialize_definition_ptr_element<DefinitionT>(serializer&, const DefinitionT*&);                     \
    template void serialize_resource_definition_ptr<DefinitionT>(serializer&, std::string_view, const DefinitionT*&);  \
    template const DefinitionT* find_definition<DefinitionT>(serializer&, const resource_id&);

    VELK_INSTANTIATE_DEFINITION_PTR_SERIALIZATION(unit_definition)
    VELK_INSTANTIATE_DEFINITION_PTR_SERIALIZATION(unit_item_definition)
    VELK_INSTANTIATE_DEFINITION_PTR_SERIALIZATION(unit_skin_definition)
    VELK_INSTANTIATE_DEFINITION_PTR_SERIALIZATION(player_definition)
    VELK_INSTANTIATE_DEFINITION_PTR_SERIALIZATION(research_subject_definition)
    VELK_INSTANTIATE_DEFINITION_PTR_SERIALIZATION(ability_definition)
    VELK_INSTANTIATE_DEFINITION_PTR_SERIALIZATION(action_data_source_definition)
    VELK_INSTANTIATE_DEFINITION_PTR_SERIALIZATION(buff_definition)
    VELK_INSTANTIATE_DEFINITION_PTR_SERIALIZATION(exotic_definition)
    VELK_INSTANTIATE_DEFINITION_PTR_SERIALIZATION(flight_pattern_definition)
    VELK_INSTANTIATE_DEFINITION_PTR_SERIALIZATION(formation_definition)
    VELK_INSTANTIATE_DEFINITION_PTR_SERIALIZATION(npc_reward_definition)
    VELK_INSTANTIATE_DEFINITION_PTR_SERIALIZATION(weapon_definition)

#undef VELK_INSTANTIATE_DEFINITION_PTR_SERIALIZATION
} // namespace velk
