#include <gmock/gmock.h>

#include "base/ThreadPool.h"

// GCC 12's leak check guesses where the thread-local data of a loaded library lies, and now and then crashes on it.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const int status = RUN_ALL_TESTS();
    Base::ThreadPool::Stop();
    return status;
}
