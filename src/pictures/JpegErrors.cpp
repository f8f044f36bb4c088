#include "pictures/JpegErrors.h"

namespace {

// The manager is the first member, so libjpeg's pointer to it is one to the whole.
JpegErrors& ErrorsOf(j_common_ptr common)
{
    return *reinterpret_cast<JpegErrors*>(common->err);
}

} // namespace

void JpegErrors::attach(jpeg_error_mgr*& common)
{
    common = jpeg_std_error(&manager);
    manager.error_exit = [](j_common_ptr info) {
        JpegErrors& errors = ErrorsOf(info);
        info->err->format_message(info, errors.message);
        errors.leave(info->err->msg_code);
    };
    manager.emit_message = [](j_common_ptr, int) {};
}

void JpegErrors::leave(int faultCode)
{
    code = faultCode;
    std::longjmp(escape, 1);
}
