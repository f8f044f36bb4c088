#include "shell/HandlerGuard.h"

#include "model/ArithmeticMode.h"
#include "model/ProgramError.h"
#include "shell/ErrorBox.h"

#include <QCoreApplication>
#include <QTimer>

#include <exception>
#include <new>

namespace {

// A program error's message whole, whatever characters it holds (what() would end it
// at a NUL); a failure to allocate memory in the user's words.
std::string_view MessageOf(const std::exception& failure)
{
    if (const auto* error = dynamic_cast<const ProgramError*>(&failure))
        return error->message();
    if (dynamic_cast<const std::bad_alloc*>(&failure))
        return OutOfMemoryMessage;
    return failure.what();
}

} // namespace

void ReportFailure(std::string_view message)
{
    const QString text = QString::fromUtf8(message.data(), qsizetype(message.size()));
    QTimer::singleShot(0, QCoreApplication::instance(), [text] { ShowErrorBox(text); });
}

void Guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& failure) {
        SetArithmeticMode();
        ReportFailure(MessageOf(failure));
    }
}
