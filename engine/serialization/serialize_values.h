#pragma once

#include "engine/serialization/value_compression.h"
#include "engine/utility/integer_types.h"

#include <string>
#include <string_view>

namespace velk
{
    class serializer;

    // Keyed values: reading calls the reader's read operation of the value's
    // type with the key, writing the writer's write operation. A value whose
    // read fails keeps its content with the JSON reader.
    void serialize(serializer& s, std::string_view key, f32& value);
    void serialize(serializer& s, std::string_view key, f64& value);
    void serialize(serializer& s, std::string_view key, i32& value);
    void serialize(serializer& s, std::string_view key, u8& value);
    void serialize(serializer& s, std::string_view key, u16& value);
    void serialize(serializer& s, std::string_view key, u32& value);
    void serialize(serializer& s, std::string_view key, u32& value, const value_compression& compression);
    void serialize(serializer& s, std::string_view key, i64& value);
    void serialize(serializer& s, std::string_view key, u64& value);
    void serialize(serializer& s, std::string_view key, bool& value);
    void serialize(serializer& s, std::string_view key, std::string& value);
    void serialize(serializer& s, std::string_view key, std::u16string& value);

    // A 64-bit size or count, through the reader's and writer's size operations.
    void serialize_size(serializer& s, std::string_view key, u64& size);

    // A 64-bit size carried as an unsigned 32-bit value; it must fit.
    void serialize_size_as_u32(serializer& s, std::string_view key, u64& size);

    // Unkeyed elements of the enclosing array.
    void serialize_element(serializer& s, u8& value);
    void serialize_element(serializer& s, u16& value);
    void serialize_element(serializer& s, u32& value);
    void serialize_element(serializer& s, u64& value);
    void serialize_element(serializer& s, i32& value);
    void serialize_element(serializer& s, i64& value);
    void serialize_element(serializer& s, f32& value);
    void serialize_element(serializer& s, f64& value);
    void serialize_element(serializer& s, bool& value);
    void serialize_element(serializer& s, std::string& value);
} // namespace velk
