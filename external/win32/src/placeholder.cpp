// Filled in with the stand-in.
namespace zembra_win32_placeholder { int unused = 0; }
