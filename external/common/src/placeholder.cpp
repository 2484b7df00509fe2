// Filled in with the stand-in.
namespace zembra_common_placeholder { int unused = 0; }
