#pragma once

#include "engine/utility/integer_types.h"

#include <array>
#include <vector>

namespace velk
{
    class player;
    class serializer;
    class unit_definition;

    inline constexpr std::size_t player_buildable_strikecraft_kind_count = 5;

    // A player's buildable strikecraft sorted once at set-up by strikecraft
    // kind, each kind's list in the order of the definition's list.
    class player_buildable_strikecraft
    {
      public:
        struct strikecraft_kind_data
        {
            std::vector<const unit_definition*> buildable_strikecrafts;
        };

        explicit player_buildable_strikecraft(player* this_player) : _this_player(this_player) {}

        // Fills the lists from the definition's "buildable_strikecraft".
        // Definition data never reaches an assertion here: an entry naming no
        // unit, one without a strikecraft part, with an unresolved kind or a
        // kind of 5 or more is skipped (the definition's validation reports
        // the first two).
        void setup();

        // "strikecraft_kind_datas": always 5 objects, each with its
        // "buildable_strikecrafts" as definition references.
        friend void serialize(serializer& s, player_buildable_strikecraft& strikecraft);
        // Each kind's list of definition ids weighted by the kind's position.
        u32 make_checksum() const;

        std::array<strikecraft_kind_data, player_buildable_strikecraft_kind_count> strikecraft_kind_datas;

      private:
        player* _this_player;
    };

    void serialize(serializer& s, player_buildable_strikecraft& strikecraft);
    // "buildable_strikecrafts"; an entry naming no loaded unit definition
    // is a reader error.
    void serialize(serializer& s, player_buildable_strikecraft::strikecraft_kind_data& data);
} // namespace velk
