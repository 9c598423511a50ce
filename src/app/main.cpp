#include "app/Platform.h"
#include <iostream>
int main(int argc, char** argv)
{
    std::cout << "Delvora v0.7.2" << std::endl;
    return 0;
}
