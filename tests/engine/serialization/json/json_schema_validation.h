#pragma once

#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace velk::testing
{
    // Runs a program (no shell) and answers its exit code, or -1.
    inline int run_program(const std::vector<std::string>& arguments)
    {
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
        {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        const pid_t child = ::fork();
        if (child == 0)
        {
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child)
        {
            return -1;
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Whether an independent draft-07 validator (python's jsonschema) is
    // there to check the schemas we write.
    inline bool has_json_schema_validator()
    {
        return run_program({"python3", "-c", "import jsonschema"}) == 0;
    }

    // Checks that the schema file is a well-formed draft-07 schema and
    // validates the JSON file against it: 0 when the file is valid, 1 when
    // it is not, anything else when the check itself failed.
    inline int validate_json_file(const std::string& schema_path, const std::string& json_path)
    {
        static const std::string validate =
            "import json, sys, jsonschema\n"
            "schema = json.load(open(sys.argv[1]))\n"
            "jsonschema.Draft7Validator.check_schema(schema)\n"
            "errors = list(jsonschema.Draft7Validator(schema).iter_errors(json.load(open(sys.argv[2]))))\n"
            "sys.exit(1 if errors else 0)\n";
        return run_program({"python3", "-c", validate, schema_path, json_path});
    }
} // namespace velk::testing
