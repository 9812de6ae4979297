#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // Every key the program understands. Files hold keys by name.
    enum class keyboard_key : u32
    {
        backspace,
        del,
        home,
        end,
        page_down,
        page_up,
        enter,
        escape,
        tab,
        caps_lock,
        alt,
        ctrl,
        shift,
        space,
        left,
        right,
        down,
        up,
        pause,
        insert,
        help,
        semi_colon,
        comma,
        period,
        forward_slash,
        back_slash,
        tilde,
        open_bracket,
        close_bracket,
        plus,
        minus,
        quote,
        print_screen,
        scroll_lock,
        a,
        b,
        c,
        d,
        e,
        f,
        g,
        h,
        i,
        j,
        k,
        l,
        m,
        n,
        o,
        p,
        q,
        r,
        s,
        t,
        u,
        v,
        w,
        x,
        y,
        z,
        n0,
        n1,
        n2,
        n3,
        n4,
        n5,
        n6,
        n7,
        n8,
        n9,
        f1,
        f2,
        f3,
        f4,
        f5,
        f6,
        f7,
        f8,
        f9,
        f10,
        f11,
        f12,
        count,
    };

    // The key's name ("backspace", "a", "n0", "f1"); count asserts and gives
    // "???", larger values give an empty text.
    std::string_view keyboard_key_to_string(keyboard_key key);

    // The key's name for players ("Backspace", "A", "0", "F1"); count asserts
    // and gives "???", as do larger values.
    std::u16string_view keyboard_key_to_display_string(keyboard_key key);

    // The name by which the serializer reads and writes keys.
    inline std::string_view to_string(keyboard_key key)
    {
        return keyboard_key_to_string(key);
    }
} // namespace velk
