// One run at a time reads and writes a job: the folder of the document a run opens, which it reads
// and then saves back (an edit, or a fitting built into a saved part). Two edits at once would each
// read the job as it stood and the later save would undo the earlier's change; the second waits
// until the first has ended instead, then reads what the first saved. The lock is the folder's
// own (flock on the folder itself), so it leaves no file in the job, and the system lets go of it
// however the run ends.
#pragma once

#include <filesystem>
#include <functional>

namespace hostsim {

class JobLock {
public:
    // Holds `folder`, waiting while another run holds it; `waiting` is called once, before the
    // wait, when one does. A folder that cannot be opened, or a file system without locks, is
    // not held: the run goes on as before.
    JobLock(const std::filesystem::path& folder, const std::function<void()>& waiting);
    ~JobLock();
    JobLock(const JobLock&) = delete;
    JobLock& operator=(const JobLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace hostsim
