// Linked into the tests of a sanitized build. LeakSanitizer is told what the system's libraries
// keep until the process ends, so that whatever else it reports is ours.

extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n"
           "leak:_dri.so\n" // Mesa
           "leak:libGLX_mesa.so\n"
           "leak:QSGBatchRenderer::Renderer::\n"
           "leak:QSGTexture::QSGTexture\n" // of the software renderer's last frame
           "leak:QTest::createTouchDevice\n";
}

/// This toolchain's LeakSanitizer misreads the blocks of thread-local storage that this C library
/// gives to libraries loaded at run time, and now and then crashes on one while it scans. Those
/// blocks hold nothing of ours.
extern "C" const char *__asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

/// Keeps Mesa's driver loaded: what an unloaded library leaked could not be told by its name.
extern "C" int dlclose(void *)
{
    return 0;
}
