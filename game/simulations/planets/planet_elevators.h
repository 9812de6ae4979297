#pragma once

#include "engine/math/float3.h"
#include "engine/math/float3x3.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/players/player_index.h"

#include <optional>
#include <vector>

namespace velk
{
    struct random_stream;
    class serializer;
    struct planet_elevators_definition;

    // Where an elevator stands: relative to its planet's centre, upright on
    // the surface.
    struct planet_elevator_basis
    {
        float3 position;
        float3x3 rotation;

        friend bool operator==(const planet_elevator_basis&, const planet_elevator_basis&) = default;
    };

    // One elevator of a planet: its id (unique within the planet), basis,
    // the mesh it uses among its owner's meshes and the positions of the
    // elevators it is connected to.
    struct planet_elevator_instance
    {
        u64 id = 0;
        planet_elevator_basis basis;
        u64 mesh_index = 0;
        std::vector<u64> connection_indices;
    };

    // What an update of a planet's elevators reads of the planet and of the
    // game. The renderer fills it: the surface radius comes from the
    // planet's mesh (0 without one).
    struct planet_elevator_context
    {
        // The "planet_elevators" part of the last owner's definition; none
        // when the planet never had such an owner.
        const planet_elevators_definition* owner_definition = nullptr;
        bool can_have_planet_elevators = false;
        // The planet's current level, when it has one.
        std::optional<i32> level;
        f32 surface_radius = 0.f;
        f32 min_buffer_distance_surface_radius_scalar = 0.f;
        f32 max_connection_distance_surface_radius_scalar = 0.f;
    };

    // The decorative elevators of a planet. They never influence the
    // simulation: nothing in the tick reads them, and they are placed with
    // a stream seeded from the clock.
    struct planet_elevators
    {
        // The last owner whose definition has elevators.
        player_index last_known_owner_player;
        std::vector<planet_elevator_instance> elevator_instances;
        u64 next_elevator_id = 0;

        // Brings the elevator count to its target (none without the planet
        // type's permission, the owner's part or a level above 0) and
        // rebuilds the connections when it changed. Returns the bases of the
        // removed elevators that show an explosion: with play_effects, every
        // removed one.
        std::vector<planet_elevator_basis> update(const planet_elevator_context& context, bool play_effects);
        // Appends an elevator placed with the stream; needs the owner's part.
        void add_elevator(const planet_elevator_context& context, random_stream& stream);
        // Removes the last elevator and answers its basis; none when there is
        // none.
        std::optional<planet_elevator_basis> remove_last_elevator();
        // Connects every two elevators closer than the reach, in index order.
        void rebuild_connections(const planet_elevator_context& context);
        planet_elevator_basis make_elevator_basis(const planet_elevator_context& context, random_stream& stream) const;
    };

    // The number of elevators a planet at the level shows: the starting
    // count plus level times the per-level count (halves away from zero)
    // when the level is above 0, else 0; never above the definition's bound.
    u64 get_planet_elevator_target_count(const planet_elevators_definition& definition, std::optional<i32> level);

    // "position", "rotation".
    void serialize(serializer& s, planet_elevator_basis& basis);
    // "id", "basis", "mesh_index",
    // "connection_indices".
    void serialize(serializer& s, planet_elevator_instance& instance);
    // "last_known_owner_player" (only when set), "elevator_instances",
    // "next_elevator_id". More elevators than any definition allows, a
    // connection to itself or to no elevator, or an id not below the next
    // id is a reader error that keeps no elevator.
    void serialize(serializer& s, planet_elevators& elevators);

    // One random car path of a player: the stretch of a connection it covers
    // (0 <= begin_t < end_t <= 1), its direction and its time offset.
    struct planet_elevator_car_path
    {
        bool is_forward = true;
        f32 begin_t = 0.f;
        f32 end_t = 1.f;
        f32 travel_time_offset = 0.f;

        friend bool operator==(const planet_elevator_car_path&, const planet_elevator_car_path&) = default;
    };

    // Where a car is drawn.
    struct planet_elevator_car_transform
    {
        float3 position;
        float3x3 rotation;
    };

    // A player's elevator cars: random paths drawn from the player's id and
    // the counts copied from its definition. Car positions are pure
    // functions of the simulated time.
    class planet_elevator_cars
    {
      public:
        // Draws the paths (which must be empty) from a stream seeded with
        // the player's id; nothing without the part. A min_t_delta not above
        // 0 is alerted ("car_path_min_t_delta must be > 0.f") and gives no
        // path.
        void setup_car_paths(const planet_elevators_definition* definition, u64 player_id);
        void clear();

        // The car's place on the connection from start to end at the
        // elapsed time; none when it is off its stretch or there is no path.
        std::optional<planet_elevator_car_transform> get_car_transform(f64 elapsed_seconds, const float3& start,
                                                                       const float3& end, const float3& direction,
                                                                       const float3& tangent, const float3& up,
                                                                       u64 elevator_id, u64 connection_index,
                                                                       u64 car_index) const;

        const std::vector<planet_elevator_car_path>& get_car_paths() const { return _car_paths; }
        u64 get_elevator_connection_car_count() const { return _elevator_connection_car_count; }
        f32 get_max_travel_time() const { return _max_travel_time; }
        f32 get_tangent_offset_distance() const { return _tangent_offset_distance; }

        // "car_paths", "elevator_connection_car_count", "max_travel_time",
        // "tangent_offset_distance". Counts above the definition bounds,
        // non-finite numbers and paths outside 0 <= begin_t <= end_t <= 1
        // are reader errors that keep no path.
        friend void serialize(serializer& s, planet_elevator_cars& cars);

      private:
        std::vector<planet_elevator_car_path> _car_paths;
        u64 _elevator_connection_car_count = 0;
        f32 _max_travel_time = 0.f;
        f32 _tangent_offset_distance = 0.f;
    };

    // "is_forward", "begin_t", "end_t", "travel_time_offset".
    void serialize(serializer& s, planet_elevator_car_path& path);
    void serialize(serializer& s, planet_elevator_cars& cars);
} // namespace velk
