/*
 * Clears two capabilities in the calling thread's effective set through raw capget and capset
 * calls, and puts the saved sets back on destruction.
 */
#include "harness/as_a_player.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace harness {

AsAPlayer::AsAPlayer()
{
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    header_.pid = 0;
    if (syscall(SYS_capget, &header_, saved_) != 0)
        return;
    __user_cap_data_struct fewer[2] = {saved_[0], saved_[1]};
    // Only the effective bits go: the permitted ones stay, which lets the destructor raise them
    // again.
    fewer[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    ok_ = syscall(SYS_capset, &header_, fewer) == 0;
}

AsAPlayer::~AsAPlayer()
{
    if (ok_)
        syscall(SYS_capset, &header_, saved_);
}

}  // namespace harness
