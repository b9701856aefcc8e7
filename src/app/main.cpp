#include "app/client_main.h"

int main(int argc, char** argv) {
    return ovelin::runClient(argc, argv);
}
