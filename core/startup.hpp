// What both programs set up before anything else runs, and the progress lines the demo
// writes while it starts, runs and ends.
#pragma once

#include <string_view>

namespace core {

// Opens /dev/null on whichever of descriptors 0, 1 and 2 is closed, so that no file or
// connection opened later takes its number and receives the lines meant for the streams;
// and ignores SIGPIPE, so that a write to a pipe whose reader has left fails with EPIPE
// instead of killing the process. Where /dev/null cannot be opened, ends the process with
// the error line and status 1.
void prepareProcess(std::string_view argv0);

// One line on standard output, flushed at once; a line that cannot be written is dropped.
void progress(std::string_view line);

}  // namespace core
