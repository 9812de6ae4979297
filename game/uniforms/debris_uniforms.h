#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/utility/integer_types.h"
#include "game/uniforms/uniforms.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velk
{
    class unit_definition;

    // The two sizes of generic debris pieces, in the order their counts are drawn.
    enum class debris_size : u32
    {
        small_debris = 0,
        large_debris = 1,
    };
    inline constexpr u64 debris_size_count = 2;

    // "small_debris", "large_debris"; "???" for any other value.
    const char* to_string(debris_size size);

    // The generic pieces of one named group, per size.
    struct debris_group
    {
        std::array<std::vector<resource_ptr<unit_definition>>, debris_size_count> sizes;
    };

    // "sizes": an object with the plain lists "small_debris" and "large_debris".
    void serialize(serializer& s, debris_group& group);
    void serialize_element(serializer& s, debris_group& group);
    // Over the two lists, small first: (list checksum, 1 when 0) x position.
    u32 make_checksum(const debris_group& group);

    // The uniforms group "debris": the named groups generic debris pieces are
    // drawn from. A mod's file replaces the game's whole.
    class debris_uniforms final : public uniforms
    {
      public:
        bool affects_simulation() const override { return true; }
        // "groups": [name, group] pairs, written in name order; a repeated
        // name is a reader error and the first group stays.
        void serialize(serializer& s) override;
        // Over the groups in name order: (group checksum + name checksum, 1
        // when 0) x position.
        void make_checksum(u32& checksum) const override;
        // Every piece of every group must have a debris and a physics part.
        void validate(uniforms_validation_params& params) override;

        // The group of that name, or null.
        const debris_group* find_group(std::string_view name) const;

        std::map<std::string, debris_group, std::less<>> groups;
    };
} // namespace velk
