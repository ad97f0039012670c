#include <gmock/gmock.h>

#include "base/ThreadPool.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const int status = RUN_ALL_TESTS();
    Base::ThreadPool::Stop();
    return status;
}
