#pragma once

// The commands that drive a player's research.

#include "engine/utility/named_integral.h"
#include "game/simulations/commands/command.h"
#include "game/simulations/entities/entity.h"
#include "game/simulations/research/research_domain.h"

namespace velk
{
    class start_acquire_research_tier_command final : public command
    {
      public:
        start_acquire_research_tier_command() : command(command_id::start_acquire_research_tier) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        research_domain domain = research_domain::civilian;
        named_integral<i32> tier;
        bool will_use_market = false;
    };

    class stop_acquire_research_tier_command final : public command
    {
      public:
        stop_acquire_research_tier_command() : command(command_id::stop_acquire_research_tier) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        research_domain domain = research_domain::civilian;
        named_integral<i32> tier;
    };

    // The subject is the player's research subject entity, not its definition.
    class start_research_command final : public command
    {
      public:
        start_research_command() : command(command_id::start_research) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        entity_id research_subject_id;
        bool will_use_market = false;
    };

    class stop_research_command final : public command
    {
      public:
        stop_research_command() : command(command_id::stop_research) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        entity_id research_subject_id;
    };

    // The new index takes no part in the checksum.
    class move_research_command final : public command
    {
      public:
        move_research_command() : command(command_id::move_research) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        entity_id research_subject_id;
        u64 new_index = 0;
    };
} // namespace velk
