#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    class serializer;
    class resource_id;

    // The layout version of simulation state data.
    inline constexpr u32 simulation_serialization_version = 2;

    // Whether the data being read was written with the current layout
    // version. Data of another version cannot be read as this one: it gets a
    // reader error naming both versions, and the caller refuses the data.
    [[nodiscard]] bool check_simulation_serialization_version(serializer& serializer);

    // A list of records that keep no fields yet, so that a simulation never
    // holds any between ticks: written as the count of empty objects; read,
    // any count but 0 is a reader error naming the key.
    void serialize_records_not_kept_yet(serializer& s, std::string_view key, u64 count);

    // The functions below need simulation_serializer_params installed in the
    // serializer. They exist for every definition class of the game.

    // A definition pointer as the definition's index in its factory under
    // the key, none (left out) for a null pointer. An index read that lies
    // outside the factory's definitions (state data made with another set of
    // definitions) is a reader error and reads as null.
    template <typename DefinitionT>
    void serialize_definition_ptr(serializer& s, std::string_view key, const DefinitionT*& ptr);

    // The same as an element of the enclosing array: a null pointer, or a
    // definition without a valid index, is written as none; reading none
    // leaves the pointer as it is.
    template <typename DefinitionT> void serialize_definition_ptr_element(serializer& s, const DefinitionT*& ptr);

    // A definition pointer as the definition's id text under the key, empty
    // for a null pointer. Reading an empty text, or one that names no loaded
    // definition, gives null.
    template <typename DefinitionT>
    void serialize_resource_definition_ptr(serializer& s, std::string_view key, const DefinitionT*& ptr);

    // The loaded definition with the id, or none.
    template <typename DefinitionT> const DefinitionT* find_definition(serializer& s, const resource_id& id);
} // namespace velk
