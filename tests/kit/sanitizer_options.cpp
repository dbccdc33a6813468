// The sanitizer settings every test program starts with, whoever runs it.
//
// LeakSanitizer of GCC 12 guesses the size of a library's thread-local
// block from a header it expects in front of the block whenever the block
// starts 16 bytes into a page. Qt's JPEG plugin loads libjpeg, whose small
// thread-local block is allocated on the heap when first used; where it
// lands depends on every allocation before it, so for some builds and
// locales it starts 16 bytes into a page, the "header" is the allocator's
// own bytes, and the leak check at exit scans a range that is not mapped:
// "Tracer caught signal 11". Not following __tls_get_addr leaves such
// blocks unscanned; they hold no pointer of ours, so no leak goes unseen.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
