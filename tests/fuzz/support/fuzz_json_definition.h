#pragma once

#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/entities/entity_definition_validation_params.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace velk::fuzzing
{
    // Reads the bytes as the JSON text of a definition file into the
    // definition, validates it when asked (without uniforms), then checksums
    // it and writes it back: every key must read without crashing, whatever
    // the text.
    template <typename Definition>
    void fuzz_json_definition(const uint8_t* data, size_t size, Definition& definition, bool validate = false)
    {
        const bool report_unused_keys = false;
        json_string_reader reader(std::string(reinterpret_cast<const char*>(data), size), report_unused_keys);
        definition.serialize(reader.get_serializer());
        if (validate)
        {
            entity_definition_validation_params params(nullptr);
            definition.validate(params);
        }
        u32 checksum = 0;
        definition.make_checksum(checksum);
        json_string_writer writer;
        definition.serialize(writer.get_serializer());
        writer.get_string();
    }
} // namespace velk::fuzzing
