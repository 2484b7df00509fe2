// Filled in with the stand-in.
namespace zembra_kernel_placeholder { int unused = 0; }
