#pragma once

#include "engine/utility/integer_types.h"

#include <string>
#include <string_view>
#include <vector>

namespace velk
{
    // A JSON number text converted: an integer text that fits 64 bits keeps
    // its integer (so that integer fields can take it), any other text is the
    // correctly rounded double. A text beyond the double range reads as an
    // infinity of its sign, which no JSON text can mean otherwise, so that the
    // read of it can name its key; a text below the range reads as a zero of
    // its sign.
    struct json_number
    {
        enum class kind : u32
        {
            // magnitude holds the value.
            non_negative_integer,
            // magnitude holds the value's magnitude, at most 2^63; "-0" is
            // the integer 0.
            negative_integer,
            floating_point,
        };

        kind type = kind::floating_point;
        u64 magnitude = 0;
        f64 value = 0.0;
    };

    // The text must be a valid JSON number (the parser checked it).
    json_number parse_json_number(std::string_view text);

    // A number text taken out of a JSON text before it is parsed.
    struct set_aside_json_number
    {
        u64 offset = 0;
        std::string text;
    };

    // The JSON parser refuses some valid number texts outright as too big (a
    // large positive exponent, an integer part of hundreds of digits) and so
    // would fail the whole document. Before parsing, every number text that
    // has an exponent or an integer part of more than 300 digits is moved to
    // the list (in text order) and replaced by "0.0..." of the same length,
    // which the parser takes; whoever converts the parser's numbers takes the
    // set-aside text for a number at that offset instead. Text in strings is
    // left alone; what is not valid JSON fails the parse the same way before
    // and after.
    void set_aside_json_number_texts(std::string& text, std::vector<set_aside_json_number>& set_aside);
} // namespace velk
