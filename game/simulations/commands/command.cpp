#include "game/simulations/commands/command.h"

#include "engine/serialization/bitbuffer_writer.h"
#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, command_latency_data& latency_data)
    {
        serialize(s, "client_send_time", latency_data.client_send_time);
        serialize_with_default(s, "client_send_tick", latency_data.client_send_tick, simulation_tick());
    }

    command::~command() = default;

    void command::serialize(serializer& s)
    {
        velk::serialize(s, "latency_data", _latency_data);
    }

    std::string command::to_string() const
    {
        return std::string(velk::to_string(_command_id));
    }

    bool serialize_command_id(serializer& s, std::string_view key, command_id& id)
    {
        if (s.is_writing())
        {
            s.get_writer().write_i32(key, static_cast<i32>(id));
            return true;
        }
        reader& source = s.get_reader();
        const u64 error_count = source.get_error_count();
        i32 number = 0;
        source.read_i32(key, number);
        if (source.get_error_count() != error_count)
        {
            return false;
        }
        if (number < 0 || number >= static_cast<i32>(command_id::count))
        {
            source.add_enum_out_of_range_error(key, number);
            return false;
        }
        id = static_cast<command_id>(number);
        return true;
    }

    void read_command_with_serialized_size(serializer& s, command& read)
    {
        reader& source = s.get_reader();
        source.begin_read_size_tracking();
        read.serialize(s);
        read.set_serialized_size(source.end_read_size_tracking());
    }

    u64 measure_command_serialized_size(command& measured)
    {
        bitbuffer_writer counter = bitbuffer_writer::make_counting();
        serializer s(counter);
        measured.serialize(s);
        return (counter.get_bit_position() + 7) / 8;
    }
} // namespace velk
