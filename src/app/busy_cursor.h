#pragma once
// The busy cursor while a long operation runs; nested operations restore the cursor of before
// only at the outermost end.

namespace ravelo {

class TBusyCursor {
public:
    TBusyCursor();
    ~TBusyCursor();
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
    static int Depth();
};

}  // namespace ravelo
