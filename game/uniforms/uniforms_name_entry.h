#pragma once

#include "engine/localization/localized_text.h"
#include "engine/resources/resource_ptr.h"
#include "engine/utility/integer_types.h"

#include <optional>
#include <string>
#include <string_view>

namespace velk
{
    class serializer;

    // An entry of a uniforms list that definitions refer to by name (unit
    // tags, build kinds, weapon tags, strikecraft kinds): its position in the
    // list is the index the name resolves to. The optional localized name is
    // what players read.
    struct uniforms_name_entry
    {
        std::string name;
        std::optional<resource_ptr<localized_text>> localized_name;

        // Equal names and equal localized name ids (or neither has one).
        friend bool operator==(const uniforms_name_entry& a, const uniforms_name_entry& b);

        // Resolves the localized name again once the text factory exists.
        void refresh_localized_name() const;
    };

    // "name" and the optional "localized_name".
    void serialize(serializer& s, uniforms_name_entry& entry);

    // The text checksums of the name and of the localized name's id, added.
    u32 make_checksum(const uniforms_name_entry& entry);

    // The position of the first entry whose name equals the text (by length
    // and bytes), or none.
    template <typename Entries> std::optional<u64> find_name_entry_index(const Entries& entries, std::string_view text)
    {
        u64 index = 0;
        for (const auto& entry : entries)
        {
            if (std::string_view(entry.name) == text)
            {
                return index;
            }
            ++index;
        }
        return std::nullopt;
    }
} // namespace velk
