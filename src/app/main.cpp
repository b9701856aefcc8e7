#include "app/client_main.h"
#include "app/command_line.h"

int main(int argc, char** argv) {
    // Options that only print are answered before anything of the client exists.
    if (const auto exitCode = ovelin::runCommandLineOnly(argc, argv))
        return *exitCode;
    return ovelin::runClient(argc, argv);
}
