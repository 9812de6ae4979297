#pragma once

#include "game/uniforms/action_uniforms.h"
#include "game/uniforms/attack_target_type_group_uniforms.h"
#include "game/uniforms/culture_uniforms.h"
#include "game/uniforms/debris_uniforms.h"
#include "game/uniforms/exotic_uniforms.h"
#include "game/uniforms/formation_uniforms.h"
#include "game/uniforms/front_end_uniforms.h"
#include "game/uniforms/future_orbit_uniforms.h"
#include "game/uniforms/galaxy_generator_uniforms.h"
#include "game/uniforms/game_renderer_uniforms.h"
#include "game/uniforms/gui_uniforms.h"
#include "game/uniforms/hud_skin_uniforms.h"
#include "game/uniforms/main_view_uniforms.h"
#include "game/uniforms/music_uniforms.h"
#include "game/uniforms/notification_uniforms.h"
#include "game/uniforms/planet_track_uniforms.h"
#include "game/uniforms/planet_uniforms.h"
#include "game/uniforms/player_ai_uniforms.h"
#include "game/uniforms/player_color_uniforms.h"
#include "game/uniforms/player_race_uniforms.h"
#include "game/uniforms/player_uniforms.h"
#include "game/uniforms/random_skybox_filling_uniforms.h"
#include "game/uniforms/research_uniforms.h"
#include "game/uniforms/scenario_uniforms.h"
#include "game/uniforms/special_operation_unit_uniforms.h"
#include "game/uniforms/strikecraft_uniforms.h"
#include "game/uniforms/target_filter_uniforms.h"
#include "game/uniforms/tutorial_uniforms.h"
#include "game/uniforms/unit_bar_uniforms.h"
#include "game/uniforms/unit_build_uniforms.h"
#include "game/uniforms/unit_loot_uniforms.h"
#include "game/uniforms/unit_mutation_uniforms.h"
#include "game/uniforms/unit_tag_uniforms.h"
#include "game/uniforms/unit_uniforms.h"
#include "game/uniforms/user_interface_uniforms.h"
#include "game/uniforms/weapon_uniforms.h"

#include <memory>

namespace velk
{
    class localized_text_factory;
    class resource_system;
    class uniforms_registry;

    // The one object that holds every uniforms group of the game, each under
    // the name of its file, in registry order. Created with the application;
    // its registry is created once the resource system and the localized
    // text exist.
    class game_uniforms
    {
      public:
        // Every group with its defaults; no registry yet.
        game_uniforms();
        ~game_uniforms();

        game_uniforms(const game_uniforms&) = delete;
        game_uniforms& operator=(const game_uniforms&) = delete;

        // Creates the registry and registers every group under its name, in
        // the order of the members below. The localized text factory may be
        // absent.
        void create_registry(resource_system& resources, localized_text_factory* localized_texts);

        // Loads every group (with the enabled mods' patches where the group
        // takes them), reports the reference errors of each group and computes
        // the uniforms checksum.
        void load_all();

        // None until create_registry.
        uniforms_registry* get_registry() const { return _registry.get(); }

        unit_uniforms unit;
        unit_tag_uniforms unit_tag;
        formation_uniforms formation;
        unit_build_uniforms unit_build;
        player_uniforms player;
        player_race_uniforms player_race;
        player_ai_uniforms player_ai;
        unit_mutation_uniforms unit_mutation;
        unit_loot_uniforms loot;
        target_filter_uniforms target_filter;
        attack_target_type_group_uniforms attack_target_type_group;
        action_uniforms action;
        weapon_uniforms weapon;
        planet_uniforms planet;
        player_color_uniforms player_color;
        scenario_uniforms scenario;
        main_view_uniforms main_view;
        unit_bar_uniforms unit_bar;
        gui_uniforms gui;
        front_end_uniforms front_end;
        galaxy_generator_uniforms galaxy_generator;
        random_skybox_filling_uniforms random_skybox_filling;
        strikecraft_uniforms strikecraft;
        exotic_uniforms exotic;
        planet_track_uniforms planet_track;
        culture_uniforms culture;
        debris_uniforms debris;
        research_uniforms research;
        special_operation_unit_uniforms special_operation_unit;
        music_uniforms music;
        game_renderer_uniforms game_renderer;
        user_interface_uniforms user_interface;
        notification_uniforms notification;
        future_orbit_uniforms future_orbit;
        hud_skin_uniforms hud_skin;
        tutorial_uniforms tutorial;

      private:
        std::unique_ptr<uniforms_registry> _registry;
    };
} // namespace velk
