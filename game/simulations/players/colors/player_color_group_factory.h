#pragma once

#include "engine/resources/basic_resource_factory.h"
#include "game/simulations/players/colors/player_color_group.h"

namespace velk
{
    // The factory of colour groups: ".player_color_group" files in
    // "player_colors". While it lives, colour group references resolve
    // through it; a group whose file is missing keeps every default.
    class player_color_group_factory final : public basic_resource_factory<player_color_group>
    {
      public:
        explicit player_color_group_factory(resource_system& resources);
        ~player_color_group_factory() override;

        player_color_group_factory(const player_color_group_factory&) = delete;
        player_color_group_factory& operator=(const player_color_group_factory&) = delete;

      protected:
        std::unique_ptr<player_color_group> load(const resource_id& id, const resource_address& address,
                                                 const void* opaque_params) override;
        void reload(player_color_group& loaded) override;

      private:
        // Reads the group's file over its defaults; reader errors are reported.
        void read_player_color_group(player_color_group& group, const resource_address& address);
    };
} // namespace velk
