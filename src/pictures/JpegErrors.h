#pragma once

// libjpeg's error manager as all of this program's JPEG code sets it up: a fatal error
// keeps libjpeg's message code and text and leaves by longjmp to the caller's
// setjmp on escape; warnings and trace messages are dropped, so damaged data is
// read as far as it goes. It does not call setjmp itself: only the caller's frame can.

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared before it
#include <jpeglib.h>

struct JpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf escape{};
    int code = 0;
    char message[JMSG_LENGTH_MAX] = {};

    // Before jpeg_create_compress or jpeg_create_decompress: common is the
    // compressor's or decompressor's err owner, such as &decompressor.err.
    void attach(jpeg_error_mgr*& common);

    // Leaves with a code of the caller's own, as error_exit leaves with libjpeg's.
    [[noreturn]] void leave(int faultCode);
};
