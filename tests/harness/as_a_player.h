// Tests of files the player may not read or write run as root in CI, and
// root ignores permission bits. Within the scope of an AsAPlayer the test
// obeys them like anyone else: the thread's CAP_DAC_OVERRIDE and
// CAP_DAC_READ_SEARCH are set aside, and taken back at the end.
#pragma once
#include <linux/capability.h>

namespace harness {

class AsAPlayer {
public:
    AsAPlayer();
    ~AsAPlayer();
    AsAPlayer(const AsAPlayer &) = delete;
    AsAPlayer &operator=(const AsAPlayer &) = delete;
    // False when the permissions could not be changed: the test cannot tell.
    bool ok() const { return ok_; }

private:
    __user_cap_header_struct header_;
    __user_cap_data_struct saved_[2] = {};
    bool ok_ = false;
};

}  // namespace harness
