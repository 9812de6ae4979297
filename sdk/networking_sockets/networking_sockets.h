#pragma once

// Stand-in for the networking-sockets library: connections, listen sockets,
// poll groups, reliable and unreliable messages and connection-status
// callbacks, carried by ENet over real UDP sockets. See README.md.

#include <array>
#include <cstddef>
#include <cstdint>

namespace velk::sdk::networking_sockets
{
    using connection_handle = std::uint32_t;
    using listen_socket_handle = std::uint32_t;
    using poll_group_handle = std::uint32_t;

    inline constexpr connection_handle invalid_connection = 0;
    inline constexpr listen_socket_handle invalid_listen_socket = 0;
    inline constexpr poll_group_handle invalid_poll_group = 0;

    // The largest message that can be sent.
    inline constexpr std::uint32_t max_message_size_send = 524'288;
    // What a connection may have queued and not yet delivered unless its
    // configuration says otherwise.
    inline constexpr std::int32_t default_send_buffer_size = 524'288;

    enum class result : std::int32_t
    {
        none = 0,
        ok = 1,
        fail = 2,
        no_connection = 3,
        invalid_param = 8,
        invalid_state = 11,
        limit_exceeded = 25,
    };

    enum class connection_state : std::int32_t
    {
        none = 0,
        connecting = 1,
        finding_route = 2,
        connected = 3,
        closed_by_peer = 4,
        problem_detected_locally = 5,
        // States the library uses inside; callbacks never carry them here.
        fin_wait = -1,
        linger = -2,
        dead = -3,
        force_32_bit = 0x7fffffff,
    };

    // End reasons: the application's own lie in [app_min, app_max].
    inline constexpr std::int32_t end_reason_invalid = 0;
    inline constexpr std::int32_t end_reason_app_min = 1000;
    inline constexpr std::int32_t end_reason_app_max = 1999;
    inline constexpr std::int32_t end_reason_app_exception_min = 2000;
    inline constexpr std::int32_t end_reason_misc_generic = 5001;
    inline constexpr std::int32_t end_reason_misc_timeout = 5003;

    // Send flags.
    inline constexpr std::int32_t send_unreliable = 0;
    inline constexpr std::int32_t send_no_nagle = 1;
    inline constexpr std::int32_t send_reliable = 8;
    inline constexpr std::int32_t send_unreliable_no_nagle = send_unreliable | send_no_nagle;
    inline constexpr std::int32_t send_reliable_no_nagle = send_reliable | send_no_nagle;

    enum class debug_output_type : std::int32_t
    {
        none = 0,
        bug = 1,
        error = 2,
        important = 3,
        warning = 4,
        msg = 5,
        verbose = 6,
        debug = 7,
        everything = 8,
    };

    using debug_output_function = void (*)(debug_output_type type, const char* message);

    enum class config_key : std::int32_t
    {
        invalid = 0,
        send_buffer_size = 9,
        timeout_initial = 24,
        timeout_connected = 25,
        mtu_packet_size = 32,
        mtu_data_size = 33,
        connection_user_data = 40,
        callback_connection_status_changed = 201,
    };

    enum class config_data_type : std::int32_t
    {
        int32 = 1,
        int64 = 2,
        float32 = 3,
        string = 4,
        ptr = 5,
    };

    enum class config_scope : std::int32_t
    {
        global = 1,
        sockets_interface = 2,
        listen_socket = 3,
        connection = 4,
    };

    enum class get_config_value_result : std::int32_t
    {
        bad_value = -1,
        bad_scope_object = -2,
        buffer_too_small = -3,
        ok = 1,
        ok_inherited = 2,
    };

    // One configuration value handed to a listen or connect call.
    struct config_value
    {
        config_key key = config_key::invalid;
        config_data_type type = config_data_type::int32;
        union
        {
            std::int32_t int32;
            std::int64_t int64;
            float float32;
            const char* string;
            void* ptr;
        } value{};

        void set_int32(config_key k, std::int32_t v)
        {
            key = k;
            type = config_data_type::int32;
            value.int64 = 0;
            value.int32 = v;
        }
        void set_int64(config_key k, std::int64_t v)
        {
            key = k;
            type = config_data_type::int64;
            value.int64 = v;
        }
        void set_ptr(config_key k, void* v)
        {
            key = k;
            type = config_data_type::ptr;
            value.ptr = v;
        }
    };

    // An address: IPv6, with IPv4 held in the mapped form ::ffff:a.b.c.d.
    struct ip_addr
    {
        std::array<std::uint8_t, 16> ipv6{};
        std::uint16_t port = 0;

        // The size of a buffer that holds any address text with its port.
        static constexpr std::size_t max_string = 48;

        void clear();
        bool is_all_zeros() const;
        void set_ipv4(std::uint32_t ip, std::uint16_t port);
        bool is_ipv4() const;
        // The address in host order, 0 when it is not IPv4.
        std::uint32_t get_ipv4() const;
        // Numeric forms only: "a.b.c.d", "a.b.c.d:port", "[v6]:port" or
        // "v6"; no name lookups. False (and cleared) when it does not parse.
        bool parse_string(const char* text);
        // "a.b.c.d:port" or "[v6]:port" (without ":port" when not asked for).
        void to_string(char* buffer, std::size_t buffer_size, bool with_port) const;
    };

    struct connection_info
    {
        listen_socket_handle listen_socket = invalid_listen_socket;
        ip_addr remote_address;
        std::int64_t user_data = -1;
        connection_state state = connection_state::none;
        std::int32_t end_reason = end_reason_invalid;
        char end_debug[128] = {};
        char connection_description[128] = {};
    };

    // What a connection-status callback receives.
    struct connection_status_changed
    {
        connection_handle connection = invalid_connection;
        connection_info info;
        connection_state old_state = connection_state::none;
    };

    using connection_status_changed_function = void (*)(connection_status_changed* status);

    struct connection_real_time_status
    {
        connection_state state = connection_state::none;
        std::int32_t ping = 0;
        float connection_quality_local = 0.0f;
        float connection_quality_remote = 0.0f;
        float out_packets_per_sec = 0.0f;
        float out_bytes_per_sec = 0.0f;
        float in_packets_per_sec = 0.0f;
        float in_bytes_per_sec = 0.0f;
        std::int32_t send_rate_bytes_per_sec = 0;
        std::int32_t pending_unreliable = 0;
        std::int32_t pending_reliable = 0;
        std::int32_t sent_unacked_reliable = 0;
        std::int64_t queue_time_usec = 0;
    };

    // Lanes are not carried; calls must ask for none.
    struct connection_real_time_lane_status;

    namespace detail
    {
        struct message_storage;
    }

    // A received message. The receiver owns it until it calls release.
    struct message
    {
        const void* data = nullptr;
        std::uint32_t size = 0;
        connection_handle connection = invalid_connection;
        std::int64_t connection_user_data = 0;
        std::int64_t message_number = 0;
        std::int32_t flags = 0;

        void release();

        detail::message_storage* storage = nullptr;
    };

    // The sockets interface. All calls come from one thread; every call
    // services the sockets (there is no thread of the library's own).
    class sockets
    {
      public:
        listen_socket_handle create_listen_socket_ip(const ip_addr& address, int option_count,
                                                     const config_value* options);
        connection_handle connect_by_ip_address(const ip_addr& address, int option_count, const config_value* options);
        result accept_connection(connection_handle connection);
        bool close_connection(connection_handle connection, int reason, const char* debug_text, bool linger);
        bool close_listen_socket(listen_socket_handle socket);
        bool get_listen_socket_address(listen_socket_handle socket, ip_addr* address);
        bool set_connection_user_data(connection_handle connection, std::int64_t user_data);
        std::int64_t get_connection_user_data(connection_handle connection);

        result send_message_to_connection(connection_handle connection, const void* data, std::uint32_t size,
                                          int send_flags, std::int64_t* out_message_number);
        int receive_messages_on_connection(connection_handle connection, message** out_messages, int max_messages);

        bool get_connection_info(connection_handle connection, connection_info* info);
        result get_connection_real_time_status(connection_handle connection, connection_real_time_status* status,
                                               int lane_count, connection_real_time_lane_status* lanes);

        poll_group_handle create_poll_group();
        bool destroy_poll_group(poll_group_handle poll_group);
        bool set_connection_poll_group(connection_handle connection, poll_group_handle poll_group);
        int receive_messages_on_poll_group(poll_group_handle poll_group, message** out_messages, int max_messages);

        // Services the sockets, then delivers the status changes posted so far.
        void run_callbacks();
    };

    // The utilities interface: usable before the library starts.
    class utils
    {
      public:
        // Messages up to the detail level go to the function (null: none).
        void set_debug_output_function(debug_output_type detail_level, debug_output_function function);
        get_config_value_result get_config_value(config_key key, config_scope scope, std::intptr_t scope_object,
                                                 config_data_type* out_type, void* out_value, std::size_t* size);
    };

    // Starts the library; the identity must be null. On failure the error
    // text (1,024 bytes) says why.
    bool init(const void* identity, char* error_text);
    void kill();

    // The sockets interface while the library runs, else null.
    sockets* get_sockets();
    utils* get_utils();

    // What tests use to make the library misbehave.
    namespace test_hooks
    {
        // The next send answers this result without sending; each call adds one.
        void force_send_result(result value);
        void clear_forced_send_results();
        // The connection's peer vanishes without a word: the local side stops
        // answering and reports a local problem, and the far side times out.
        void drop_peer(connection_handle connection);
    } // namespace test_hooks
} // namespace velk::sdk::networking_sockets
