#pragma once

#include "engine/serialization/serializer.h"

#include <string_view>

namespace velk
{
    // A record: a type whose one field-list function is found by argument-
    // dependent lookup:
    //     void serialize(serializer& s, my_record& record);
    // It names the fields in a fixed order with the keyed helpers; the same
    // function reads and writes. Records then work everywhere a value does:
    // as an object under a key, as an array element, in vectors, maps, with
    // defaults and as optional values.
    template <typename T>
    concept serializable_record = requires(serializer& s, T& record)
    {
        serialize(s, record);
    };

    // Opens and closes an object under a key on whichever side the
    // serializer holds, for functions that write an object's members
    // themselves.
    void begin_object(serializer& s, std::string_view key);
    void end_object(serializer& s);

    // Opens and closes an object under a key on whichever side the
    // serializer holds, for functions that write an object's members
    // themselves.
    void begin_object(serializer& s, std::string_view key);
    void end_object(serializer& s);

    // begin_object with the key, the record's fields, end_object.
    template <serializable_record T> void serialize_object(serializer& s, std::string_view key, T& record)
    {
        if (s.is_reading())
        {
            reader& r = s.get_reader();
            r.begin_object(key);
            serialize(s, record);
            r.end_object();
        }
        else
        {
            writer& w = s.get_writer();
            w.begin_object(key);
            serialize(s, record);
            w.end_object();
        }
    }

    // The record as an unkeyed object element of the enclosing array.
    template <serializable_record T> void serialize_element_object(serializer& s, T& record)
    {
        if (s.is_reading())
        {
            reader& r = s.get_reader();
            r.begin_element_object();
            serialize(s, record);
            r.end_element_object();
        }
        else
        {
            writer& w = s.get_writer();
            w.begin_element_object();
            serialize(s, record);
            w.end_element_object();
        }
    }

    // The keyed form of a record is an object under the key.
    template <serializable_record T> void serialize(serializer& s, std::string_view key, T& record)
    {
        serialize_object(s, key, record);
    }

    // The element form of a record is an element object.
    template <serializable_record T> void serialize_element(serializer& s, T& record)
    {
        serialize_element_object(s, record);
    }
} // namespace velk
