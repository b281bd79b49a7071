/*
 * Runs the app headless and answers each command read from standard input with a JSON reply; a
 * single failed command makes the exit status a failure, but the later ones still run.
 */
#include <cstdlib>
#include <iostream>

#include "app/App.h"
#include "drive/Driver.h"

int main(int argc, char** argv) {
    using namespace glacet;
    return RunApp(argc, argv, RunMode::Headless, [](App&) {
        int status = EXIT_SUCCESS;
        for (std::string line; std::getline(std::cin, line);) {
            if (!Driver::IsCommand(line)) continue;
            const Json reply = Driver::Execute(line);
            // Flushed at once, so that a program at the other end of a pipe can read the reply
            // before it sends its next command.
            std::cout << DumpJson(reply) << '\n' << std::flush;
            if (!JsonBool(reply, "ok")) status = EXIT_FAILURE;
        }
        return status;
    });
}
