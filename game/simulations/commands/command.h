#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/commands/command_id.h"
#include "game/simulations/players/player_index.h"
#include "game/simulations/time/simulation_tick.h"

#include <memory>
#include <optional>
#include <string>

namespace velk
{
    class serializer;
    class simulation;

    // When the sending client sent a command, for its latency report; it has
    // no effect on the game.
    struct command_latency_data
    {
        // The client's elapsed seconds.
        f32 client_send_time = 0.f;
        simulation_tick client_send_tick;

        friend bool operator==(const command_latency_data&, const command_latency_data&) = default;
    };

    // "client_send_time" and "client_send_tick" (left out without a value).
    void serialize(serializer& s, command_latency_data& latency_data);

    // One player action: the lockstep's only input. Every peer executes the
    // same commands at the same ticks in the same order, so a command's
    // serialized form and checksum must be identical everywhere.
    //
    // Each kind is a class named after its id with the suffix _command. Its
    // public fields are filled by its creator (or read by make_command's
    // caller); serialize names them after the base's latency data, and
    // get_checksum adds them by the commands' checksum rule.
    class command
    {
      public:
        explicit command(command_id id) : _command_id(id) {}
        virtual ~command();

        command(const command&) = delete;
        command& operator=(const command&) = delete;

        // Carries the command out for the issuing player, on the tick thread
        // inside the tick. What it names is looked up as live and controllable
        // by that player; anything else is refused silently.
        virtual void execute(simulation& simulation, player_index issuing_player) = 0;

        // The object's fields: "latency_data" first, then the kind's own.
        virtual void serialize(serializer& s);

        // The kind's own fields by the commands' checksum rule; neither the
        // id nor the latency data take part.
        virtual u32 get_checksum() const = 0;

        // The name of the command's id.
        virtual std::string to_string() const;

        command_id get_command_id() const { return _command_id; }

        command_latency_data& get_latency_data() { return _latency_data; }
        const command_latency_data& get_latency_data() const { return _latency_data; }

        // The whole bytes the command's fields took in the bit buffer it was
        // read from; never serialized. The server sizes its updates with it.
        std::optional<u64> get_serialized_size() const { return _serialized_size; }
        void set_serialized_size(std::optional<u64> size) { _serialized_size = size; }

      private:
        command_id _command_id;
        command_latency_data _latency_data;
        std::optional<u64> _serialized_size;
    };

    using command_ptr = std::unique_ptr<command>;

    // A new command of the id with every field at its default (ids without a
    // value, empty lists and texts, false, 0, and the defaults of the kind),
    // owned by the caller. None for the count (after an assertion) and any
    // larger value.
    command_ptr make_command(command_id id);

    // The command id under the key as a signed 32-bit number. Reading leaves
    // the id as it was and adds "enum out of range. key={} value={}" for a
    // number outside 0 to 72; answers whether an id was read.
    bool serialize_command_id(serializer& s, std::string_view key, command_id& id);

    // Reads the command's fields, keeping the whole bytes they took as its
    // serialized size (where the reader knows it, the bit buffer).
    void read_command_with_serialized_size(serializer& s, command& read);

    // The bytes the command's fields take in a bit buffer: what the server
    // sets for the commands it makes itself, since they never arrive in a
    // packet.
    u64 measure_command_serialized_size(command& measured);
} // namespace velk
